#pragma once

#include "engine/frame_renderer.h"
#include "engine/midi_event_queue.h"
#include "engine/midi_handler.h"

namespace velmora {

/// The synthesizer: MIDI and audio in, audio out. It is single-threaded: call it on the audio thread, or while that
/// thread is stopped. It is large, so keep it (or its owner) on the heap. Construction calls nothing of `host`.
class Engine {
public:
    static constexpr int kOmni = MidiHandler::kOmni;

    Engine(const ParamValues& params, ProgramFlags& programFlags, EditorFlags& editorFlags, EngineHost& host,
           std::uint32_t seed);
    Engine(const Engine&) = delete;

    /// Rates are held to 1000 Hz .. 10 MHz, and the rate that is already set changes nothing. May allocate.
    void setSampleRate(float sampleRate);

    /// Queues an event for the coming blocks. It is dropped if 250 are waiting already.
    void queueMidi(const MidiEvent& event);

    /// Two channels in and out; they may be the same buffers. Both entries overwrite the outputs.
    void processReplacing(const float* const* inputs, float* const* outputs, int sampleFrames);
    void process(const float* const* inputs, float* const* outputs, int sampleFrames);

    /// Brings the engine in line with the parameters and lowers both pending flags. Calls `prepareProgram` first.
    void applyProgram();

    /// Releases all voices and forgets the held keys and the pitch to glide from.
    void resetPlayState();

    void auditionNoteOn();
    void auditionNoteOff();

    /// 0..15 or `kOmni`. Does not apply the program.
    void setMidiChannel(int channel);
    void setA4Reference(float hertz);

    /// Heard while `Param::TuningLoaded` is on.
    void setTuning(const TuningTable& table);

    /// Plays `sample` from its start. The sample lent before is not read again.
    void setSample(SampleView sample);

private:
    enum class WhileNotReady { KeepRendering, StaySilent };

    void processBlock(const float* const* inputs, float* const* outputs, int sampleFrames, WhileNotReady policy);
    void processMidiEvents();
    Stereo nextFrame(float inputLeft, float inputRight, WhileNotReady policy);
    void keepHouse();

    ProgramFlags& programFlags;
    EditorFlags& editorFlags;
    EngineHost& host;
    Random random;
    OscillatorNoise noise;
    std::uint32_t frameCounter = 0; // stands still while the engine is not ready
    float lastHostSampleRate = -1;
    Stereo lastOut{};

    MidiEventQueue midiEvents;
    Controls controls;
    VoicePool voices;
    EffectsStage effects;
    PlayState playState;
    MidiHandler midiHandler;
    FrameRenderer renderer;
};

} // namespace velmora
