/*
 * Gives the host and the editor access to parameters by index. Writes pass through `setParameter`,
 * which cleans the value, handles the parameters that act as commands, stores the value and then
 * raises what must follow from it. Reads check the index and answer 0 for one that is out of
 * range.
 */
#include "core/a_plugin.h"

#include "params/typed_entry.h"
#include "params/value_text.h"

#include <cmath>

namespace velmora {
namespace {

/// KORE sends a program number in the third and later decimal places of a value.
int programFromParameter(float value) {
    // The value 0.50042 gives 50.042 percent; the fraction 0.042 times 250 is 10.5, so program 10
    // is chosen. A fraction of 0.9 would give 225 and is cut to the last program.
    const double percent = value * 100.0f;
    return std::min(static_cast<int>((percent - std::trunc(percent)) * 250), kProgramCount - 1);
}

constexpr bool namesAFile(Param param) {
    return param == Param::SamplePathMode || param == Param::SampleFileType || param == Param::TuningLoaded ||
           isInRun(param, Param::SampleName, kSampleNameLength) || isInRun(param, Param::TuningName, kTuningNameLength);
}

} // namespace

void APlugin::setParameter(int index, float value) {
    // NaN must go first, because `clamp` would let it through; infinities end up at 0 or 1.
    if (std::isnan(value))
        return;
    value = std::clamp(value, 0.0f, 1.0f);
    // The index just past the last parameter is not a parameter, but its value is still kept.
    if (index == kParameterCount)
        parameters.setCarriedValue(value);
    if (!isParameterIndex(index))
        return;

    const auto param = static_cast<Param>(index);
    // Compared before the value is stored, since afterwards the two would always be equal.
    const bool renamesFile = namesAFile(param) && value != params()[param];
    if (param == Param::ReloadProgram && asksForReload(value))
        reloadProgramValues();
    if (host.hostIsKore)
        obeyKore(param, value);
    // Remembered before the write below, which can switch the bank.
    const int previousBank = bank.getFactoryBankIndex();
    parameters.set(param, value);
    if (param == Param::FactoryBank)
        followFactoryBank(previousBank);
    lastWritten = param;
    // Raised after the value is stored, so whoever answers it finds the new name.
    if (renamesFile)
        fileNamesChanged.raise();
}

/// A host that restores all parameters in order writes the reload command last, and must not undo its own work.
bool APlugin::asksForReload(float value) const {
    // If the parameter just before `ReloadProgram` was the last one written, this write is taken
    // as the end of a restore and reloads nothing, except under KORE.
    const bool endsRestoring = lastWritten + 1 == Param::ReloadProgram;
    return host.hostIsKore || (value != params()[Param::ReloadProgram] && !endsRestoring);
}

/// KORE changes programs by writing all parameters in order; the engine waits from the first to the last.
void APlugin::obeyKore(Param param, float value) {
    if (param == Param::None) {
        bank.setCurrentNumber(programFromParameter(value));
        programFlags.engineReady = false;
    } else if (param == Param::ReloadProgram) {
        programFlags.engineReady = true;
    }
}

float APlugin::getParameter(int index) const {
    return isParameterIndex(index) ? params()[static_cast<Param>(index)] : 0;
}

void APlugin::getParameterName(int index, char* text) const {
    copyToHost(parameterName(index, params()), text);
}

void APlugin::getParameterDisplay(int index, char* text) const {
    copyToHost(parameterText(index, params()), text);
}

void APlugin::getParameterLabel(int, char* text) const {
    copyToHost(" ", text); // the unit is part of the value's text
}

void APlugin::enterParameterValue(int index, Dialogs& dialogs) {
    const auto entry = typedEntry(index, params());
    // No entry means that this parameter cannot be typed in, so no dialog opens.
    if (!entry)
        return;
    dialogs.textInputDialog(std::string(entry->prompt), std::string(parameterName(index, params())),
                            entry->initialText.c_str(), [this, index, entry](const std::string& typed) {
                                // An empty answer leaves the value alone instead of being read as
                                // a number.
                                if (!typed.empty())
                                    setParameter(index, entry->toValue(typed));
                            });
}

float APlugin::getDefaultValue(int index) const {
    return isParameterIndex(index) ? parameters.defaultValue(static_cast<Param>(index)) : 0;
}

void APlugin::setDefaultValue(int index, float value) {
    if (isParameterIndex(index))
        parameters.setDefaultValue(static_cast<Param>(index), storableValue(value, 0));
}

float APlugin::getDisplayParameter(int index) const {
    return isParameterIndex(index) ? params().getDisplayParameter(static_cast<Param>(index)) : 0;
}

void APlugin::setDisplayParameter(int index, float value) {
    // While a snapshot is shown, edits are dropped, because the display does not show the live
    // values.
    if (getSnapshotMode() == SnapshotMode::Live)
        setParameterAutomated(index, value);
}

} // namespace velmora
