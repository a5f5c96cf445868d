/*
 * Moves banks, presets, controller maps and arpeggiator patterns between the plugin, files and the
 * copy buffers. `FilePrompt` gets a reader or the printed contents, and a callback that finishes
 * the job. Loaded and pasted presets both end in `replaceCurrentProgram`, and every new pattern
 * ends in `setArpPattern`. Saved programs are also recorded in the bank, as the state that later
 * edits are measured against.
 */
#include "core/a_plugin.h"
#include "core/file_prompt.h"
#include "core/files/ecs_file.h"
#include "core/files/program_file.h"

namespace velmora {
namespace {

constexpr FileKind kBankFile{"Bank", ".fxb", Folder::Bank};
constexpr FileKind kPresetFile{"Preset", ".fxp", Folder::Preset};
constexpr FileKind kEcsFile{"ECS", ".ecs", Folder::Ecs};
constexpr FileKind kArpFile{"Arp", ".arp", Folder::Arp};

// Copies the programs out of the bank, so edits made afterwards do not reach the result.
std::vector<Program> programsOf(const ProgramBank& bank) {
    std::vector<Program> programs;
    for (int number = 0; number < kProgramCount; ++number)
        programs.push_back(bank[number].copy());
    return programs;
}

void keepAsSaved(ProgramBank& bank, const std::vector<Program>& programs) {
    for (int number = 0; number < kProgramCount; ++number)
        bank.keepAsSaved(number, programs[number]);
}

// The values are recorded as saved right after they are stored, so a freshly loaded bank does not
// count as edited.
void takeBankFile(ProgramBank& bank, const std::vector<Program>& programs) {
    for (int number = 0; number < kProgramCount; ++number)
        bank[number].store(programs[number]);
    keepAsSaved(bank, programs);
}

// `valueOf` is asked for the parameters from `kFirstArpParam` on, while the pattern itself is
// indexed from 0.
ArpPattern arpPatternOf(auto valueOf) {
    ArpPattern pattern;
    for (int i = 0; i < kArpParamCount; ++i)
        pattern[i] = valueOf(kFirstArpParam + i);
    return pattern;
}

// Takes the displayed values instead of the stored ones, so copying and saving give the pattern
// that the user sees.
ArpPattern shownArpPattern(const ParamValues& params) {
    return arpPatternOf([&](Param param) { return params.getDisplayParameter(param); });
}

} // namespace

void APlugin::loadBank(Dialogs& dialogs) {
    FilePrompt(kBankFile, userSettings, dialogs).load(readBankFile, [this, &dialogs](std::vector<Program> programs) {
        // The lambda owns the programs, so it stays usable if the question is answered after the
        // load callback has returned.
        const auto replaceBank = [this, programs = std::move(programs)] {
            takeBankFile(bank, programs);
            // Selecting the same number again is what brings the new values from the bank into the
            // live parameters.
            setProgram(getProgram());
        };
        if (userSettings.isOn(Option::WarningLevel) && hasEditedPrograms())
            dialogs.askYesNo("The current bank has unsaved edits. Load the new bank anyway?", replaceBank);
        else
            replaceBank();
    });
}

void APlugin::saveBank(Dialogs& dialogs) {
    // Taken once, for both the file and the callback: an edit made while the dialog is open is not
    // in the file and must not be recorded as saved.
    const std::vector<Program> programs = programsOf(bank);
    FilePrompt(kBankFile, userSettings, dialogs).save("Bank", printBankFile(programs), [this, programs] {
        keepAsSaved(bank, programs);
    });
}

void APlugin::loadPreset(Dialogs& dialogs) {
    FilePrompt(kPresetFile, userSettings, dialogs).load(readPresetFile, [this](const Program& preset) {
        replaceCurrentProgram(preset);
    });
}

void APlugin::savePreset(Dialogs& dialogs) {
    const Program preset = bank.current().copy();
    // The number is fixed now, because another program may be current by the time the file is
    // saved.
    const auto onSaved = [this, preset, number = getProgram()] { bank.keepAsSaved(number, preset); };
    FilePrompt(kPresetFile, userSettings, dialogs).save(preset.name, printPresetFile(preset), onSaved);
}

void APlugin::copyPreset() {
    copiedPreset = bank.current().copy();
}

void APlugin::pastePreset() {
    if (copiedPreset)
        replaceCurrentProgram(*copiedPreset);
    else
        messages.post("No preset has been copied yet.");
}

void APlugin::renamePreset(Dialogs& dialogs) {
    dialogs.textInputDialog("Preset name", "Rename Preset", programName(getProgram()).c_str(),
                            [this](const std::string& name) {
                                setProgramName(name);
                                updateDisplay();
                            });
}

// Takes its argument by value because it overwrites one entry; the caller's preset, such as
// `copiedPreset`, stays as it was.
void APlugin::replaceCurrentProgram(Program replacement) {
    // In program 0 this parameter chooses the factory bank.
    replacement.values[indexOf(Param::FactoryBank)] = params()[Param::FactoryBank];
    bank.replace(getProgram(), replacement);
    setProgram(getProgram());
}

void APlugin::loadEcs(Dialogs& dialogs) {
    // The file replaces the whole map, so controllers assigned before do not keep their old
    // targets.
    FilePrompt(kEcsFile, userSettings, dialogs).load(readEcsFile, [this](const CcMap& map) {
        controllers.mapAll(map);
    });
}

void APlugin::saveEcs(Dialogs& dialogs) {
    FilePrompt(kEcsFile, userSettings, dialogs).save("Controllers", printEcsFile(controllers.all()));
}

void APlugin::loadArp(Dialogs& dialogs) {
    FilePrompt(kArpFile, userSettings, dialogs).load(readArpFile, [this](const ArpPattern& pattern) {
        setArpPattern(pattern);
    });
}

void APlugin::saveArp(Dialogs& dialogs) {
    FilePrompt(kArpFile, userSettings, dialogs)
        .save(programName(getProgram()), printArpFile(shownArpPattern(params())));
}

void APlugin::copyArp() {
    copiedArp = shownArpPattern(params());
}

void APlugin::pasteArp() {
    if (copiedArp)
        setArpPattern(*copiedArp);
    else
        messages.post("No arpeggiator pattern has been copied yet.");
}

void APlugin::clearArp() {
    setArpPattern(arpPatternOf([](Param param) { return paramInfo(param).defaultValue; }));
}

void APlugin::setArpPattern(const ArpPattern& pattern) {
    setSnapshotMode(SnapshotMode::Live); // a held snapshot would hide the new pattern
    // Each step is set as an automated parameter, not written into the program directly.
    for (int i = 0; i < kArpParamCount; ++i)
        setParameterAutomated(indexOf(kFirstArpParam + i), pattern[i]);
    flagsForEditor.arpDisplayChanged.raise();
}

} // namespace velmora
