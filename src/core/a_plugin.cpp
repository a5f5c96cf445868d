/*
 * Answers the host's calls that concern the plug-in as a whole: setup, housekeeping, identity and
 * the start and end of edits. Work that the audio thread may not do is left as requests, and the
 * editor, resume and suspend calls carry it out through `catchUp`. While none of these calls
 * comes, such work waits. Several methods do their own part first and then pass the call on to
 * `AudioEffectX`.
 */
#include "core/a_plugin.h"

#include "core/unique_id.h"

namespace velmora {
namespace {

constexpr std::string_view kProductName = "Velmora-7NX";
constexpr std::string_view kVendorName = "Halvik";
constexpr int kVendorVersion = 0x010605;
constexpr int kChannelCount = 2;

} // namespace

// The engine keeps to objects declared before it in the class, so it has to remain the last
// member. The inverted seed gives `random` a different start from the engine's.
APlugin::APlugin(HostCallback audioMaster, std::uint32_t seed)
    : AudioEffectX(audioMaster, kProgramCount, kParameterCount),
      host(getHostProductString()),
      random(~seed),
      engine(parameters.values(), programFlags, flagsForEditor, *this, seed) {
    descriptor.numInputs = kChannelCount;
    descriptor.numOutputs = kChannelCount;
    descriptor.uniqueID = kUniqueId;
    canProcessReplacing(true);
    isSynth(true);
    programsAreChunks(host.takesChunks());

    readMidiChannel();
    selectProgram(0);
    // Set last, when the channel has been read and program 0 is selected.
    programFlags.engineReady = true;
}

APlugin::~APlugin() {
    setEditor(nullptr); // while everything that it refers to is still there
    // An exception that left a destructor would end the host's whole process.
    try {
        controllers.saveLearned();
    } catch (const std::exception&) {
        // Out of memory; a setting that cannot be written is dropped.
    }
}

std::intptr_t APlugin::dispatcher(EffectOpcode opcode, int index, std::intptr_t value, void* ptr, float opt) {
    using enum EffectOpcode;
    // Comes before the call is passed on, so the editor meets refreshed settings.
    if (opcode == EditorOpen || opcode == EditorIdle || opcode == EditorClose)
        catchUp();
    return AudioEffectX::dispatcher(opcode, index, value, ptr, opt);
}

void APlugin::resume() {
    catchUp();
    AudioEffectX::resume();
}

void APlugin::suspend() {
    // Only leaves a request, which the engine receives at the start of a later process call.
    engineRequests.resetPlayState();
    catchUp();
}

void APlugin::catchUp() {
    controllers.saveLearned();
    userSample.freeRetired();
    userSettings.refresh();
    // The host is told at most once for each call, however many changes came before.
    if (hostDisplayStale.take())
        updateDisplay();
}

bool APlugin::getOutputProperties(int index, VstPinProperties& properties) const {
    // Only 0 and 1 are valid. The label counts from 1, so index 0 gives the product name followed
    // by 1.
    if (index < 0 || index >= kChannelCount)
        return false;
    copyToHost(ValueText(kProductName) + " " + numberText(index + 1), properties.label);
    properties.flags = kVstPinIsActive | kVstPinIsStereo;
    return true;
}

bool APlugin::getEffectName(char* text) const {
    return getProductString(text);
}

bool APlugin::getVendorString(char* text) const {
    copyToHost(kVendorName, text);
    return true;
}

bool APlugin::getProductString(char* text) const {
    copyToHost(kProductName, text);
    return true;
}

int APlugin::getVendorVersion() const {
    return kVendorVersion;
}

// Answers 1 for these three capabilities and 0 for anything else.
int APlugin::canDo(std::string_view capability) const {
    return capability == "receiveVstEvents" || capability == "receiveVstMidiEvent" ||
           capability == "receiveVstTimeInfo";
}

std::intptr_t APlugin::vendorSpecific(int index, std::intptr_t value, void*, float opt) {
    // The wheel's movement arrives in `opt`. The result is 1 only if an editor exists and its
    // `onWheel` accepts the movement, otherwise 0.
    const bool isWheel = index == fourCharacterCode("stCA") && value == fourCharacterCode("Whee");
    return isWheel && getEditor() && getEditor()->onWheel(opt);
}

bool APlugin::beginEdit(int index) {
    // Holds a single index, so a second edit begun before the first has ended takes its place, and
    // the end of either sets it to -1.
    flagsForEditor.editedParameter = index;
    return AudioEffectX::beginEdit(index);
}

bool APlugin::endEdit(int index) {
    flagsForEditor.editedParameter = -1;
    return AudioEffectX::endEdit(index);
}

} // namespace velmora
