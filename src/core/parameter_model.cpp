/*
 * Keeps parallel copies of the current program's values, so that an edit can be compared with what
 * was loaded and taken back later. Edits come in through `set`, which snaps the value, passes it
 * through `setGenerated` to `store`, and then updates the modified flag and tells the editor.
 * `store` writes the live value and a program record together. The recall methods and `reload`
 * call it directly and so leave the edited and generated copies alone.
 */
#include "core/parameter_model.h"

namespace velmora {
namespace {

constexpr bool isBetween(Param param, int first, int last) {
    return indexOf(param) >= first && indexOf(param) <= last;
}

/// The parameters that are stored and no more: they neither count as a modification nor reach the editor.
constexpr bool isStoredQuietly(Param param) {
    // Tested before the ranges, so these two count as edits wherever their numbers fall.
    if (param == Param::StrumTime || param == Param::StrumSync)
        return false;
    return isBetween(param, 331, 674) || isBetween(param, 701, 749);
}

constexpr bool survivesInit(Param param) {
    return isBetween(param, 630, 668);
}

/// What a snapshot brings back: the whole arpeggiator but for its slides and its sync switch.
constexpr bool isCommittedBySnapshot(Param param) {
    const bool isArpParameter = param >= Param::ArpSteps && param < Param::ArpStepFree + kArpStepCount;
    return isArpParameter && param != Param::ArpSync && !isInRun(param, Param::ArpStepSlide, kArpStepCount);
}

} // namespace

ParameterModel::ParameterModel(ProgramBank& bank, EditorFlags& editorFlags) : bank(bank), editorFlags(editorFlags) {
    defaultValues.storeAll(defaultProgramValues());
}

void ParameterModel::set(Param param, float value) {
    const float stored = snapped(param, value);
    editedValues[param] = value;
    setGenerated(param, stored);
    if (isStoredQuietly(param))
        return;

    // Compared before the original is snapped: when `load` passes 0.7 for a switch, the original
    // is also 0.7 and nothing counts as modified. Only then does the original become 1.
    noteChange(param, value);
    if (stored != value)
        originalValues[param] = stored;

    // The editor answers a new effect type with that type's knob values, which only its own menu may cause.
    if (!isInRun(param, Param::FxType, kFxSlotCount))
        editorFlags.changedParameters.mark(param);
}

void ParameterModel::setGenerated(Param param, float value) {
    generatedValues[param] = value;
    store(param, value, bank.current());
}

void ParameterModel::setCarriedValue(float value) {
    bank.current().carriedValues.front() = value;
    if (value == lastSetCarriedValue)
        return;
    lastSetCarriedValue = value;
    if (value != 0)
        presetModified = true;
}

void ParameterModel::store(Param param, float value, ProgramRecord& record) {
    paramValues.store(param, value);
    record.values[param] = value;
}

void ParameterModel::noteChange(Param param, float value) {
    if (value == lastSetValues[param])
        return;
    lastSetValues[param] = value;
    // Returning to the original value does not clear the flag; `load` and `recallOriginal` do.
    if (value != originalValues[param])
        presetModified = true;
}

void ParameterModel::load(const ProgramValues& loaded) {
    presetModified = false;
    // Must precede the calls of `set`, which would otherwise compare the new values with the
    // previous program's originals.
    originalValues.storeAll(loaded);
    for (const Param param : kAllParams)
        set(param, loaded[indexOf(param)]);
    editorFlags.refreshAllControls.raise();
}

void ParameterModel::reload(const ProgramValues& loaded) {
    // Bypasses `set`, so `presetModified` and the generated values stay, and `recallGenerated` can
    // bring the edits back.
    for (const Param param : kReloadedParams) {
        originalValues[param] = loaded[indexOf(param)];
        store(param, loaded[indexOf(param)], bank.current());
    }
    editorFlags.refreshAllControls.raise();
}

void ParameterModel::recallOriginal(ProgramRecord& record) {
    presetModified = false;
    recall(originalValues, record);
}

void ParameterModel::recallGenerated(ProgramRecord& record) {
    presetModified = true;
    recall(generatedValues, record);
}

void ParameterModel::recall(const SharedValues& from, ProgramRecord& record) {
    for (const Param param : kAllParams)
        store(param, from[param], record);
    editorFlags.refreshAllControls.raise();
}

void ParameterModel::resetToDefaults(ProgramRecord& record) {
    presetModified = true;
    for (const Param param : kAllParams) {
        if (param == Param::FactoryBank)
            continue; // on program 0 its default would switch the bank behind the names
        generatedValues[param] = defaultValues[param];
        // The kept value becomes the original too, so a later `recallOriginal` does not undo it.
        if (survivesInit(param))
            originalValues[param] = paramValues[param];
        store(param, survivesInit(param) ? paramValues[param] : defaultValue(param), record);
    }
    editorFlags.refreshAllControls.raise();
}

void ParameterModel::setSnapshotMode(SnapshotMode mode) {
    // Asking for `Frozen` again while frozen keeps the first snapshot.
    if (mode == paramValues.snapshotMode)
        return;
    if (mode == SnapshotMode::Frozen) {
        paramValues.freeze();
        everFrozen = true;
    }
    // Without an earlier freeze there is no snapshot to commit.
    if (mode == SnapshotMode::Commit && everFrozen)
        commitSnapshot();
    // `Commit` is a single action, not a lasting state, so it ends in `Live`.
    paramValues.snapshotMode = mode == SnapshotMode::Frozen ? SnapshotMode::Frozen : SnapshotMode::Live;
    editorFlags.refreshAllControls.raise();
}

void ParameterModel::commitSnapshot() {
    for (const Param param : kAllParams)
        if (isCommittedBySnapshot(param))
            set(param, paramValues.frozen(param));
    set(Param::PlayMode, choiceValue(Param::PlayMode, PlayMode::Arp));
}

} // namespace velmora
