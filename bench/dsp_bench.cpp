// The innermost loops on their own, run as the engine runs them: 16 voices in turn for each frame.

#include "dsp/filter_slot.h"
#include "engine/oscillator.h"

#include <benchmark/benchmark.h>

#include <vector>

namespace velmora {
namespace {

constexpr int kVoiceCount = 16;
constexpr int kBlockSize = 256;
constexpr float kSampleRate = 48000;

void measure(benchmark::State& state, auto& voices, auto renderVoice) {
    for (auto _ : state) {
        for (int frame = 0; frame < kBlockSize; ++frame) {
            float sum = 0;
            for (auto& voice : voices)
                sum += renderVoice(voice, frame);
            benchmark::DoNotOptimize(sum);
        }
    }
    using benchmark::Counter;
    state.counters["voice frame"] =
        Counter(kVoiceCount * kBlockSize, Counter::kIsIterationInvariantRate | Counter::kInvert);
}

void oscillator(benchmark::State& state, int wave, OscillatorSettings settings) {
    std::vector<Oscillator> voices(kVoiceCount);
    for (int note = 48; Oscillator & voice : voices) {
        const float frequency = 110 * std::exp2(static_cast<float>(note - 57) / 12);
        voice.setWave(wave, note);
        voice.setIncrement(truncateToInt(kPhaseMask * frequency / kSampleRate) / settings.oversamplingN, 1.01f, 0.99f);
        voice.setSymmetry(settings.spreadOn ? static_cast<float>(note) / 128 : 0.5f);
        voice.levelRamp.jumpTo(1);
        voice.pmFmRamp.jumpTo(1);
        voice.linearModRamp.jumpTo(0.5f);
        note += 3;
    }
    NoiseGenerator noise;
    benchmark::DoNotOptimize(settings);
    measure(state, voices, [&](Oscillator& voice, int frame) {
        return settings.modMode == OscModMode::Off
                   ? voice.tick(settings, noise)
                   : voice.tick(settings, noise, static_cast<float>(frame) / kBlockSize);
    });
}
BENCHMARK_CAPTURE(oscillator, sine4Fold, 0, {.oversamplingN = 4});
BENCHMARK_CAPTURE(oscillator, fm4Fold, 0, {.oversamplingN = 4, .modMode = OscModMode::Fm1});
BENCHMARK_CAPTURE(oscillator, ring4Fold, 0, {.oversamplingN = 4, .modMode = OscModMode::Ring1});
BENCHMARK_CAPTURE(oscillator, spreadAndSub32Fold, 1, {.oversamplingN = 32, .spreadOn = true, .subOn = true});
BENCHMARK_CAPTURE(oscillator, pinkNoise, kPinkNoiseWave, {});

/// A `sweep` moves the cutoff at every coefficient update.
void filter(benchmark::State& state, FilterType type, bool sweep) {
    constexpr int kFramesPerUpdate = 4;
    std::vector voices(kVoiceCount, FilterSlot(FilterSlot::Use::Voice));
    FilterContext context{kSampleRate};
    benchmark::DoNotOptimize(context);
    measure(state, voices, [&](FilterSlot& voice, int frame) {
        if (frame % kFramesPerUpdate == 0)
            voice.updateFilterCoefficients({type, 1000 + static_cast<float>(sweep ? frame : 0), 0.5f, 1}, context);
        return voice.filterTick(type, toBipolar(static_cast<float>(frame) / kBlockSize), context);
    });
}
BENCHMARK_CAPTURE(filter, lowPass24, FilterType::LowPass24, false);
BENCHMARK_CAPTURE(filter, lowPass24Swept, FilterType::LowPass24, true);
BENCHMARK_CAPTURE(filter, lowPass24BSwept, FilterType::LowPass24B, true);
BENCHMARK_CAPTURE(filter, lowPass36Swept, FilterType::LowPass36, true);
BENCHMARK_CAPTURE(filter, combSwept, FilterType::CombPositive, true);
BENCHMARK_CAPTURE(filter, vocalSwept, FilterType::Vocal, true);

} // namespace
} // namespace velmora
