#pragma once

#include "engine/engine.h"
#include "support/audio_measures.h"

#include <gmock/gmock.h>

#include <memory>
#include <vector>

namespace velmora::test {

inline constexpr int kRate = 48000;
inline constexpr int kSawWave = 1;

constexpr int ms(double milliseconds) {
    return static_cast<int>(milliseconds * kRate / 1000);
}

/// The setting of an envelope stage or a strum that lasts `milliseconds`.
inline float timeSetting(float milliseconds) {
    return std::log2(milliseconds) / 14;
}

inline double hertzOfKey(double key) {
    return 110 * std::exp2((key - 57) / 12);
}

/// The pitch of a sine on the scale of note numbers.
inline double pitchOf(Samples samples) {
    return 57 + 12 * std::log2(hertzOf(samples, kRate) / 110);
}

using Keys = std::vector<int>;

struct Audio {
    Samples from(int start, int length) const { return Samples(left).subspan(start, length); }

    std::vector<float> left;
    std::vector<float> right;
};

/// An engine with an owner that records what it is asked. Its program is a steady sine at full level, with no filter
/// and the shortest attack and release. Set the parameters, `start`, then play.
class EngineRig : public EngineHost {
public:
    EngineRig() {
        using enum Param;
        for (const Param param : {AnalogDrift, VelocityToVolume, Oversampling, FilterType, AmpRelease, Osc1FreeRunning,
                                  Osc2FreeRunning, Osc3FreeRunning})
            set(param, 0);
        for (const Param param : {MainVolume, Osc1Volume, Osc2Volume, Osc3Volume})
            set(param, 1);
        for (const Param param : {FilterKeyTracking, DecayReleaseShape})
            set(param, 0.5f);
        engine->setSampleRate(kRate);
        flags.engineReady = true;
    }
    virtual ~EngineRig() = default;

    void set(Param param, float value) { params.store(param, value); }
    void choose(Param param, auto entry) { set(param, choiceValue(param, entry)); }

    /// Routes slot "Mod 1" or a later one. `amount` is in -1..1.
    void route(ModSource source, ModDest dest, float amount, int slot = 0) {
        const ModSlotParams ids = modSlotParams(slot);
        choose(ids.source, source);
        choose(ids.destination, dest);
        set(ids.amount, toUnipolar(amount));
    }

    void start() { engine->applyProgram(); }

    void send(int status, int data1, int data2 = 0, int deltaFrames = 0) {
        engine->queueMidi({deltaFrames, std::uint8_t(status), std::uint8_t(data1), std::uint8_t(data2)});
    }
    void press(int key, int velocity = 127) { send(0x90, key, velocity); }
    void pressAll(const Keys& keys) {
        for (const int key : keys)
            press(key);
    }
    void lift(int key) { send(0x80, key); }
    void control(int controller, int value) { send(0xB0, controller, value); }

    /// Renders in place, over an input that holds `input` throughout.
    Audio render(int frames, int blockSize = 256) {
        Audio audio{std::vector(frames, input), std::vector(frames, input)};
        for (int done = 0; done < frames; done += blockSize) {
            const int length = std::min(blockSize, frames - done);
            float* const channels[] = {&audio.left[done], &audio.right[done]};
            engine->processReplacing(channels, channels, length);
            if (song && song->playing)
                song->ppqPos += length * song->tempo / 60 / kRate;
        }
        return audio;
    }

    /// What sounds once the latest events have taken effect and quick releases are over.
    Audio settled(int frames = ms(100)) {
        render(ms(50));
        return render(frames);
    }
    double pitch() { return pitchOf(settled().left); }
    float level() { return peakOf(settled().left); }

    /// The keys from 72 up whose sines sound.
    Keys soundingKeys() { return keysIn(settled(ms(150)).left); }
    static Keys keysIn(Samples samples) {
        Keys keys;
        for (int key = 72; key < 128; ++key)
            if (amplitudeAt(samples, hertzOfKey(key), kRate) > 0.1)
                keys.push_back(key);
        return keys;
    }

    std::optional<Transport> transport() override { return song; }
    void setParameterFromMidi(Param param, float value) override { set(param, value); }
    void controllerMoved(int controller, float) override { offeredControllers.push_back(controller); }
    bool selectProgramFromMidi(int program) override {
        selectedPrograms.push_back(program);
        return true;
    }
    void prepareProgram(TuningTable&) override { ++programsPrepared; }
    SampleView loadVocoderSample() override {
        ++samplesLoaded;
        return {sample, kRate / 2};
    }
    bool isOldArpFixOn() override { return oldArpFix; }

    ParamValues params;
    ProgramFlags flags;
    EditorFlags editorFlags;
    std::unique_ptr<Engine> engine = std::make_unique<Engine>(params, flags, editorFlags, *this, 1);

    std::optional<Transport> song = Transport{.ppqPosValid = true, .tempoValid = true};
    float input = 0;
    bool oldArpFix = false;
    std::vector<std::int16_t> sample;

    std::vector<int> offeredControllers;
    std::vector<int> selectedPrograms;
    int programsPrepared = 0;
    int samplesLoaded = 0;
};

class EngineTest : public testing::Test, public EngineRig {};

} // namespace velmora::test
