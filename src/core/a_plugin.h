#pragma once

#include "core/bank_chunk.h"
#include "core/controller_map.h"
#include "core/engine_requests.h"
#include "core/files/arp_file.h"
#include "core/host_identity.h"
#include "core/message_queue.h"
#include "core/parameter_model.h"
#include "core/settings.h"
#include "core/settling_request.h"
#include "core/takeover.h"
#include "core/user_sample.h"
#include "core/user_tuning.h"
#include "dsp/random.h"
#include "engine/engine.h"
#include "platform/os/clock.h"
#include "platform/os/dialogs.h"
#include "platform/vst/audio_effect_x.h"

namespace velmora {

/// The instrument as the host and the editor see it. It is large, so create it on the heap.
///
/// It never calls the editor: what changed is left in `editorFlags()` and `takeMessage()`. An operation that takes
/// `Dialogs` asks the user, and acts when the answer comes. A parameter index or program number out of range is
/// ignored, or reads as 0 or as an empty text.
class APlugin final : public AudioEffectX, private EngineHost {
public:
    /// In place of a program number.
    static constexpr int kCurrentProgram = -1;

    explicit APlugin(HostCallback audioMaster, std::uint32_t seed = tickCount());
    ~APlugin() override;

    // The host's calls (a_plugin.cpp)
    std::intptr_t dispatcher(EffectOpcode opcode, int index, std::intptr_t value, void* ptr, float opt) override;
    void resume() override;
    void suspend() override;
    bool getOutputProperties(int index, VstPinProperties& properties) const override;
    bool getEffectName(char* text) const override;
    bool getVendorString(char* text) const override;
    bool getProductString(char* text) const override;
    int getVendorVersion() const override;
    int canDo(std::string_view capability) const override;
    std::intptr_t vendorSpecific(int index, std::intptr_t value, void* ptr, float opt) override;
    bool beginEdit(int index) override;
    bool endEdit(int index) override;
    bool hostIsReaper() const { return host.hostIsReaper; }

    // What the editor's idle serves
    EditorFlags& editorFlags() { return flagsForEditor; }
    std::optional<std::string> takeMessage() { return messages.take(); }

    // Sound (a_plugin_audio.cpp)
    void setSampleRate(float sampleRate) override;
    int processEvents(const VstEvents& events) override;
    void processReplacing(float** inputs, float** outputs, int frames) override;
    void process(float** inputs, float** outputs, int frames) override;
    void auditionNoteOn() { engineRequests.auditionNoteOn(); }
    void auditionNoteOff() { engineRequests.auditionNoteOff(); }

    // Parameters (a_plugin_parameters.cpp). Names and texts come from `params()` through params/value_text.h.
    const ParamValues& params() const { return parameters.values(); }
    void setParameter(int index, float value) override;
    float getParameter(int index) const override;
    void getParameterName(int index, char* text) const override;
    void getParameterDisplay(int index, char* text) const override;
    void getParameterLabel(int index, char* text) const override;
    void enterParameterValue(int index, Dialogs& dialogs);

    /// The defaults of the effect knobs follow the type that the editor chooses.
    float getDefaultValue(int index) const;
    void setDefaultValue(int index, float value);

    // The snapshot and the arpeggiator's display
    SnapshotMode getSnapshotMode() const { return params().snapshotMode; }
    void setSnapshotMode(SnapshotMode mode) { parameters.setSnapshotMode(mode); }
    float getDisplayParameter(int index) const;

    /// An automated edit, ignored while a snapshot is held.
    void setDisplayParameter(int index, float value);

    int getArpStep() const { return flagsForEditor.currentArpStep; }
    int getArpSelectionStart() const { return flagsForEditor.arpSelectionStart; }
    int getArpSelectionEnd() const { return flagsForEditor.arpSelectionEnd; }
    void setArpSelectionStart(int step) { flagsForEditor.arpSelectionStart = step; }
    void setArpSelectionEnd(int step) { flagsForEditor.arpSelectionEnd = step; }

    // Programs (a_plugin_programs.cpp)
    void setProgram(int program) override;
    int getProgram() const override { return bank.currentNumber(); }
    void setProgramName(std::string_view name) override;
    void getProgramName(char* text) const override;
    bool getProgramNameIndexed(int program, char* text) const override;
    ProgramName programName(int program) const;
    std::span<std::byte> getChunk(bool isPreset) override;
    bool setChunk(std::span<const std::byte> chunk, bool isPreset) override;

    int getFactoryBankIndex() const { return bank.getFactoryBankIndex(); }
    void loadFactoryBank(int bankIndex);
    void initPreset(int program = kCurrentProgram);
    void recallOriginalPreset(int program = kCurrentProgram);
    void recallGeneratedPreset(int program = kCurrentProgram);
    bool isPresetModified() const { return parameters.isModified(); }

    /// Whether any of the programs holds something that loading a bank would drop for good.
    bool hasEditedPrograms() const { return bank.hasEdits(); }

    /// True from a selection until the audio thread has applied it, so for as long as the host does not process.
    bool isProgramChangePending() const { return programFlags.programChangePending; }

    // Settings and MIDI learning (a_plugin_settings.cpp)
    Settings& settings() { return userSettings; }
    void setOldArpFix(bool on) { userSettings.set(Option::OldArpFix, on); }
    void updateA4Reference() { userSettings.refresh(); }

    /// Takes up the stored receive channel and has the program applied again.
    void reloadMidiChannel();

    /// Arms learning for a parameter, or unmaps all of its controllers.
    void setMidiLatch(int index, bool arm);
    void learnMidiCC(int index, Dialogs& dialogs);
    void clearMidiLearn();

    // Variation and morph (a_plugin_generators.cpp). `mode` is 1..4; a refused morph leaves a message.
    void makeVariation(int mode);
    void morphPresets();

    /// The programs that the manager has put aside for the morph menus. Only the editor uses them.
    int storedMorphA = 0;
    int storedMorphB = 0;

    // Tuning and sample (a_plugin_tuning_and_sample.cpp)
    void loadTuningFile(Dialogs& dialogs);
    void resetTuning();
    std::string getTuningName() const;
    void loadUserSample(Dialogs& dialogs);
    std::string getSampleNameText() const;

    // The file menus (a_plugin_files.cpp). A failure is reported through `dialogs`, and `loadBank` itself asks before
    // it drops edits. What is saved, loaded or pasted is what selecting that program loads from then on.
    void loadBank(Dialogs& dialogs);
    void saveBank(Dialogs& dialogs);
    void loadPreset(Dialogs& dialogs);
    void savePreset(Dialogs& dialogs);
    void copyPreset();
    void pastePreset();
    void renamePreset(Dialogs& dialogs);
    void loadEcs(Dialogs& dialogs);
    void saveEcs(Dialogs& dialogs);
    void loadArp(Dialogs& dialogs);
    void saveArp(Dialogs& dialogs);
    void copyArp();
    void pasteArp();
    void clearArp();

private:
    std::optional<Transport> transport() override;
    void setParameterFromMidi(Param param, float value) override;
    void controllerMoved(int controller, float value) override;
    bool selectProgramFromMidi(int program) override;
    void prepareProgram(TuningTable& tuning) override;
    SampleView loadVocoderSample() override;
    bool isOldArpFixOn() override;

    /// The first thing in each process call: passes on to the engine what other threads have left for it.
    void handOverToEngine();

    /// Reads the tuning and the sample whose names have changed without a program being selected.
    void followFileNames();

    /// Does, on another thread, what the audio thread may not, and looks for changed settings.
    void catchUp();

    /// `setProgram` without telling the host, and so fit for the audio thread.
    void selectProgram(int program);
    void reloadProgramValues();
    void reloadFactoryProgram();
    void followFactoryBank(int previousBank);
    bool asksForReload(float value) const;
    void obeyKore(Param param, float value);
    ProgramRecord& recordOf(int program);
    void readMidiChannel();

    /// The engine fades out between these two, so that a half-written program is not heard.
    void beginGenerating();
    void endGenerating();

    void chooseSample(const std::string& path);
    void replaceCurrentProgram(Program replacement);
    void setArpPattern(const ArpPattern& pattern);

    const HostIdentity host;
    Settings userSettings;
    EditorFlags flagsForEditor;
    MessageQueue messages;
    Request hostDisplayStale;

    ProgramBank bank;
    BankChunk bankChunk{};
    ParameterModel parameters{bank, flagsForEditor};
    SharedName currentProgramName; // comes back with the original values
    SharedName loadedProgramName;  // comes back with the generated values
    Relaxed<Param> lastWritten = Param::None;

    ControllerMap controllers;
    Takeover takeover;

    UserTuning userTuning{parameters, userSettings.folder(Folder::Tuning)};
    UserSample userSample{parameters.values(), userSettings.folder(Folder::Sample), messages};
    SettlingRequest fileNamesChanged; // a host writes a name one character at a time

    // Only the GUI thread uses these.
    Random random;
    std::string lastSamplePath;
    std::optional<Program> copiedPreset;
    std::optional<ArpPattern> copiedArp;

    ProgramFlags programFlags;
    EngineRequests engineRequests;
    int engineA4 = Settings::kDefaultA4;
    Engine engine;
};

} // namespace velmora
