// The innermost loops on their own, run as the engine runs them: 16 voices in turn for each frame.

#include "dsp/filter_slot.h"
#include "engine/oscillator.h"
#include "figures.h"

#include <vector>

namespace velmora::bench {
namespace {

constexpr int kVoiceCount = 16;
constexpr int kBlockSize = 256;
constexpr float kSampleRate = 48000;

// One iteration renders a whole block, 16 x 256 = 4096 calls of `renderVoice`, and the mean time
// is divided by that count: 40.96 microseconds for an iteration are reported as 10 ns.
void measure(benchmark::State& state, const char* title, auto& voices, auto renderVoice) {
    const double seconds = meanSeconds(state, [&] {
        for (int frame = 0; frame < kBlockSize; ++frame) {
            float sum = 0;
            for (auto& voice : voices)
                sum += renderVoice(voice, frame);
            // Without a use of the sum, the compiler could drop the rendering along with it.
            benchmark::DoNotOptimize(sum);
        }
    });
    report(state, {{title, seconds / (kVoiceCount * kBlockSize) * 1e9, "ns for each voice and frame"}});
}

void oscillator(benchmark::State& state, const char* title, int wave, OscillatorSettings settings) {
    std::vector<Oscillator> voices(kVoiceCount);
    // The voices lie three semitones apart, from note 48 to 93, which is about 65 Hz to 880 Hz.
    // Note 57 is the 110 Hz reference.
    for (int note = 48; Oscillator & voice : voices) {
        const float frequency = 110 * std::exp2(static_cast<float>(note - 57) / 12);
        voice.configure(settings);
        voice.setWave(wave, note);
        // The phase step of one output frame is divided among the oversampled steps. At 880 Hz a
        // frame covers 880 / 48000 of the phase range, and at 4-fold each step a quarter of that.
        voice.setIncrement(truncateToInt(kPhaseMask * frequency / kSampleRate) / settings.oversamplingN, 1.01f, 0.99f);
        voice.setSymmetry(settings.spreadOn ? static_cast<float>(note) / 128 : 0.5f);
        voice.levelRamp.jumpTo(1);
        voice.pmFmRamp.jumpTo(1);
        voice.linearModRamp.jumpTo(0.5f);
        note += 3;
    }
    OscillatorNoise noise(1);
    // With modulation on, the modulator is a ramp from 0 to 255/256 that restarts with each block.
    // The noise source is shared by all voices.
    measure(state, title, voices, [&](Oscillator& voice, int frame) {
        return settings.modMode == OscModMode::Off ? voice.tick(noise)
                                                   : voice.tick(noise, static_cast<float>(frame) / kBlockSize);
    });
}
BENCHMARK_CAPTURE(oscillator, sine, "Sine, 4-fold", 0, {.oversamplingN = 4});
BENCHMARK_CAPTURE(oscillator, fm, "Sine with FM, 4-fold", 0, {.oversamplingN = 4, .modMode = OscModMode::Fm1});
BENCHMARK_CAPTURE(oscillator, ring, "Sine with ring modulation, 4-fold", 0,
                  {.oversamplingN = 4, .modMode = OscModMode::Ring1});
BENCHMARK_CAPTURE(oscillator, spread, "Saw with Spread and sub, 32-fold", 1,
                  {.oversamplingN = 32, .spreadOn = true, .subOn = true});
BENCHMARK_CAPTURE(oscillator, pinkNoise, "Pink noise", kPinkNoiseWave, {});

/// A `sweep` moves the cutoff at every coefficient update.
void filter(benchmark::State& state, const char* title, FilterType type, bool sweep) {
    constexpr int kFramesPerUpdate = 4;
    std::vector voices(kVoiceCount, FilterSlot(FilterSlot::Use::Voice));
    FilterContext context{kSampleRate};
    // Keeps the compiler from treating the context's contents as known constants inside the loop.
    benchmark::DoNotOptimize(context);
    measure(state, title, voices, [&](FilterSlot& voice, int frame) {
        // Frame 0 passes this test, so coefficients are set before the first tick. A sweep goes
        // from 1000 at frame 0 to 1252 at frame 252 and starts over in the next block; without it
        // the same 64 updates are made with a steady 1000.
        if (frame % kFramesPerUpdate == 0)
            voice.updateFilterCoefficients({type, 1000 + static_cast<float>(sweep ? frame : 0), 0.5f, 1}, context);
        return voice.filterTick(type, toBipolar(static_cast<float>(frame) / kBlockSize), context);
    });
}
// This case and the next differ only in the sweep, so comparing them shows what a moving cutoff
// costs.
BENCHMARK_CAPTURE(filter, lowPass24, "24 dB low-pass", FilterType::LowPass24, false);
BENCHMARK_CAPTURE(filter, lowPass24Swept, "24 dB low-pass, swept", FilterType::LowPass24, true);
BENCHMARK_CAPTURE(filter, ladderSwept, "24 dB ladder, swept", FilterType::LowPass24B, true);
BENCHMARK_CAPTURE(filter, lowPass36Swept, "36 dB low-pass, swept", FilterType::LowPass36, true);
BENCHMARK_CAPTURE(filter, combSwept, "Comb, swept", FilterType::CombPositive, true);
BENCHMARK_CAPTURE(filter, vocalSwept, "Vocal filter, swept", FilterType::Vocal, true);

} // namespace
} // namespace velmora::bench
