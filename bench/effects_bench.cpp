// Each effect type alone in a chain at 48 kHz, with sound passing and the control updates included.

#include "dsp/noise.h"
#include "params/names.h"
#include "support/fx_rig.h"

#include <benchmark/benchmark.h>

namespace velmora {
namespace {

using test::FxRig;
using test::kLivelyKnobs;

constexpr int kBlockSize = 256;

/// The costliest settings: the most stages, a speaker, a curve that needs the math library.
FxKnobs knobsFor(FxType type) {
    FxKnobs knobs = kLivelyKnobs;
    if (type == FxType::Phaser || type == FxType::AnaloguePhaser)
        knobs.a = 1;
    else if (type == FxType::FxFilter)
        knobs.a = 0.9f;
    else if (type == FxType::MultiDistort)
        knobs.a = 0.1f;
    return knobs;
}

void effect(benchmark::State& state) {
    const auto type = static_cast<FxType>(state.range(0));
    FxRig rig(type, knobsFor(type));
    NoiseGenerator noise;
    for (auto _ : state)
        for (int frame = 0; frame < kBlockSize; ++frame)
            benchmark::DoNotOptimize(rig.step(Stereo{noise.white(), noise.white()} * 0.3f));

    state.SetLabel(std::string(FxTypeLongNames[state.range(0)]));
    state.counters["x real time"] =
        benchmark::Counter(kBlockSize * rig.context.invSampleRate, benchmark::Counter::kIsIterationInvariantRate);
}
BENCHMARK(effect)->DenseRange(0, kFxTypeCount - 1)->Unit(benchmark::kMicrosecond);

/// What a program change costs the effects, with the types that take longest to set up.
void resetAllSlots(benchmark::State& state, FxType type) {
    FxRig rig(type, kLivelyKnobs);
    for (auto _ : state) {
        for (int slot = 0; slot < kFxSlotCount; ++slot)
            rig.chain.resetFxSlot(slot, type, rig.context);
        rig.chain.updateFxSlots(rig.params, rig.offsets, rig.context, true);
    }
}
BENCHMARK_CAPTURE(resetAllSlots, cabinet, FxType::Cabinet)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(resetAllSlots, vocoder, FxType::Vocoder)->Unit(benchmark::kMicrosecond);

void createChain(benchmark::State& state) {
    for (auto _ : state) {
        FxChain chain;
        benchmark::DoNotOptimize(chain);
    }
}
BENCHMARK(createChain)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace velmora
