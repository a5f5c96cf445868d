/*
 * Selects, names, restores and serializes programs. A selection copies the program from the bank
 * into the live parameters and leaves a flag for the engine side to apply it; `setProgram` also
 * updates the host's display, which `selectProgram` leaves to its caller. Whatever replaces bank
 * contents as a whole selects a program afterwards, so that the live values follow.
 */
#include "core/a_plugin.h"

namespace velmora {
namespace {

constexpr std::string_view kInitName = "Default";

constexpr bool isProgramNumber(int program) {
    return program >= 0 && program < kProgramCount;
}

} // namespace

void APlugin::setProgram(int program) {
    if (!isProgramNumber(program))
        return;
    selectProgram(program);
    updateDisplay();
}

void APlugin::selectProgram(int program) {
    programFlags.programChangePending = true;
    bank.setCurrentNumber(program);
    reloadFactoryProgram();

    // One copy serves both uses below, so `takeover` waits for exactly the values that are loaded.
    const ProgramValues values = bank.source(program);
    for (const Param param : kAllParams)
        takeover.await(param, values[indexOf(param)]);
    parameters.load(values);

    userSample.allowNextMessage();
    // Set last, once the new values are in place to be applied.
    programFlags.programApplyPending = true;
}

void APlugin::reloadProgramValues() {
    const ProgramValues values = bank.source(getProgram());
    // Covers only the parameters in `kReloadedParams`, and moves their takeover points instead of
    // starting to wait anew as a selection does.
    for (const Param param : kReloadedParams)
        takeover.move(param, values[indexOf(param)]);
    parameters.reload(values);
    fileNamesChanged.raise();
}

/// Only the names are taken afresh: values that were set since the selection may be a host's restored sound.
void APlugin::reloadFactoryProgram() {
    const ProgramName name = bank.current().name.load();
    // The two names start out equal but serve different recalls: `recallOriginalPreset` uses the
    // first and `recallGeneratedPreset` the second.
    currentProgramName.store(name);
    loadedProgramName.store(name);
    flagsForEditor.namesChanged.raise();
}

void APlugin::loadFactoryBank(int bankIndex) {
    if (bankIndex < 0 || bankIndex >= kFactoryBankCount)
        return;
    bank.loadFactoryBank(bankIndex);
    setProgram(0);
}

void APlugin::setProgramName(std::string_view name) {
    name = sanitizeName(name);
    // A name with nothing left after sanitizing is ignored, and the old one stays.
    if (name.empty())
        return;
    bank.current().name.store(name);
    flagsForEditor.namesChanged.raise();
}

void APlugin::getProgramName(char* text) const {
    copyToHost(bank.current().name.load().view().substr(0, kShownNameLength), text);
}

bool APlugin::getProgramNameIndexed(int program, char* text) const {
    if (!isProgramNumber(program))
        return false;
    copyToHost(sanitizeName(programName(program)), text);
    return true;
}

ProgramName APlugin::programName(int program) const {
    return isProgramNumber(program) ? bank[program].name.load() : ProgramName();
}

std::span<std::byte> APlugin::getChunk(bool isPreset) {
    if (isPreset || !host.takesChunks())
        return {};
    // The span returned points into the member `bankChunk`, so the next call overwrites what the
    // host was given.
    writeBankChunk(bank, bankChunk);
    return bankChunk;
}

bool APlugin::setChunk(std::span<const std::byte> chunk, bool isPreset) {
    // Answers true although nothing is read, so the host does not see a failure.
    if (isPreset || !host.takesChunks())
        return true;
    // A shorter chunk is refused before the bank is touched; of a longer one only the first
    // `kBankChunkSize` bytes are read.
    if (chunk.size() < kBankChunkSize)
        return false;
    readBankChunk(chunk.first<kBankChunkSize>(), bank);
    setProgram(getProgram());
    return true;
}

/// A host that restores a sound by its parameters switches the bank with them, and the list must name what it loads.
void APlugin::followFactoryBank(int previousBank) {
    if (bank.getFactoryBankIndex() == previousBank)
        return;
    bank.followFactoryBank(previousBank);
    reloadFactoryProgram();
}

ProgramRecord& APlugin::recordOf(int program) {
    // Numbers out of range are clamped, so with 128 programs 200 means program 127.
    return program == kCurrentProgram ? bank.current() : bank[std::clamp(program, 0, kProgramCount - 1)];
}

void APlugin::initPreset(int program) {
    ProgramRecord& record = recordOf(program);
    parameters.resetToDefaults(record);
    record.name.store(kInitName);
    setProgramName(kInitName);
    loadedProgramName.store(kInitName);
    updateDisplay();
}

void APlugin::recallOriginalPreset(int program) {
    parameters.recallOriginal(recordOf(program));
    setProgramName(currentProgramName.load());
    // The recalled values may name another tuning or sample, which the audio thread then has to
    // follow.
    fileNamesChanged.raise();
}

void APlugin::recallGeneratedPreset(int program) {
    parameters.recallGenerated(recordOf(program));
    setProgramName(loadedProgramName.load());
    fileNamesChanged.raise();
}

} // namespace velmora
