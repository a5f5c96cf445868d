// Each effect type alone in a chain at 48 kHz, with sound passing and the control updates included.

#include "dsp/noise.h"
#include "figures.h"
#include "params/names.h"
#include "support/fx_rig.h"

namespace velmora::bench {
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
    const double seconds = meanSeconds(state, [&] {
        for (int frame = 0; frame < kBlockSize; ++frame)
            benchmark::DoNotOptimize(rig.step(Stereo{noise.white(), noise.white()} * 0.3f));
    });
    report(state, {{std::string(FxTypeLongNames[state.range(0)]), kBlockSize * rig.context.invSampleRate / seconds,
                    "x real time", atLeast(250)}});
}
BENCHMARK(effect)->DenseRange(1, kFxTypeCount - 1)->MinTime(0.2);

} // namespace
} // namespace velmora::bench
