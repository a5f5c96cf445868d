#pragma once

#include "host/plugin_library.h"

#include <array>
#include <cstddef>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace velmora::host {

struct HostSettings {
    float sampleRate = 48000;
    int blockSize = 256;
    std::string productString = "velmora-host"; // some plug-ins offer chunks only to hosts that they know
    bool resumed = true;                        // false leaves `resume` to the caller
};

/// The song as the plug-in is told of it.
struct SongPosition {
    double tempo = 120;
    double ppqPos = 0; // in quarter notes; it advances while playing
    bool playing = false;
};

struct StereoAudio {
    explicit StereoAudio(std::size_t frames = 0) : left(frames), right(frames) {}

    std::vector<float> left;
    std::vector<float> right;
};

/// One instance of a plug-in with at most two inputs and two outputs, and the host's side of the talk with it.
///
/// The transport, MIDI and rendering belong to one thread. Of those calls, only `render` allocates.
class PluginInstance {
public:
    static constexpr std::size_t kEventCapacity = 1024;

    /// Throws `std::runtime_error` if the plug-in gives no usable instance.
    explicit PluginInstance(PluginEntry entry, HostSettings hostSettings = {});
    explicit PluginInstance(const PluginLibrary& library, HostSettings hostSettings = {})
        : PluginInstance(library.entry(), std::move(hostSettings)) {}
    PluginInstance(const PluginInstance&) = delete;
    PluginInstance& operator=(const PluginInstance&) = delete;
    ~PluginInstance();

    /// The raw interface, for what has no operation here.
    AEffect& effect() const { return *descriptor; }
    std::intptr_t dispatch(EffectOpcode opcode, int index = 0, std::intptr_t value = 0, void* ptr = nullptr,
                           float opt = 0) const;
    /// The text that the plug-in writes for `opcode`.
    std::string text(EffectOpcode opcode, int index = 0) const;

    const HostSettings& settings() const { return host; }
    void resume() { dispatch(EffectOpcode::MainsChanged, 0, 1); }
    void suspend() { dispatch(EffectOpcode::MainsChanged, 0, 0); }

    void setParameter(int index, float value) { descriptor->setParameter(descriptor, index, value); }
    float getParameter(int index) const { return descriptor->getParameter(descriptor, index); }

    void setProgram(int program) { dispatch(EffectOpcode::SetProgram, 0, program); }
    int getProgram() const { return static_cast<int>(dispatch(EffectOpcode::GetProgram)); }

    /// Empty if the plug-in offers none.
    std::vector<std::byte> getChunk(bool isPreset = false) const;
    bool setChunk(std::span<const std::byte> chunk, bool isPreset = false);

    /// With nothing, the plug-in gets no time information.
    void setTransport(std::optional<SongPosition> position);

    /// Queues a message for the next block, `deltaFrames` into it. Throws `std::length_error` beyond `kEventCapacity`.
    void sendMidi(int status, int data1, int data2 = 0, int deltaFrames = 0);
    void noteOn(int note, int velocity = 100, int deltaFrames = 0) { sendMidi(0x90, note, velocity, deltaFrames); }
    void noteOff(int note, int deltaFrames = 0) { sendMidi(0x80, note, 0, deltaFrames); }

    /// Renders one block of any size from two inputs into two outputs.
    void process(float** inputs, float** outputs, int frames);

    /// Renders from silent inputs, in blocks of the announced size. Both spans have the same length.
    void renderInto(std::span<float> left, std::span<float> right);
    StereoAudio render(std::size_t frames);

    /// Nothing if the plug-in has no editor.
    std::optional<ERect> editorRect() const;
    bool openEditor(void* parentWindow) { return dispatch(EffectOpcode::EditorOpen, 0, 0, parentWindow) != 0; }
    void idleEditor() { dispatch(EffectOpcode::EditorIdle); }
    void closeEditor() { dispatch(EffectOpcode::EditorClose); }

    /// Hear what the plug-in reports, on the thread that it reports from.
    std::function<void(int index, float value)> onAutomate;
    std::function<void(int index)> onBeginEdit;
    std::function<void(int index)> onEndEdit;
    std::function<void()> onUpdateDisplay;

private:
    static std::intptr_t hostCallback(AEffect*, HostOpcode, std::int32_t index, std::intptr_t value, void* ptr,
                                      float opt);
    std::intptr_t answer(HostOpcode opcode, int index, void* ptr, float opt);
    void create(PluginEntry entry);
    void deliverMidi();
    void advanceTransport(int frames);

    HostSettings host;
    AEffect* descriptor = nullptr;
    std::optional<VstTimeInfo> timeInfo;
    std::array<VstMidiEvent, kEventCapacity> midiEvents;
    VstEventList<kEventCapacity> eventList;
    std::vector<float> silence;
};

} // namespace velmora::host
