/*
 * Maps the knobs to delay lengths and reverberator settings, then runs each frame through them in
 * series. The comb drift is sampled in `update`, so it stands still between updates.
 */
#include "effects/reverb_effect.h"

namespace velmora {
namespace {

/// A factor that wanders by 0.2 % in about a minute.
float drift(float cyclesPerFrame, const FxContext& context) {
    return 1 + 0.002f * std::sin(kTwoPi * cyclesPerFrame * static_cast<float>(context.frameCounter));
}

} // namespace

void ReverbEffect::update(const FxControls& controls, const FxContext& context) {
    const FxKnobs& knobs = controls.raw;
    // From 0.5 ms to 512 ms; knob 0.5 gives 16 ms, or 706 frames at 44.1 kHz.
    const float preDelayFrames = std::exp2(10 * knobs.a) / 2000 * context.currentSampleRate + 1;
    preDelay = std::min(truncateToInt(preDelayFrames), preDelayLine.kSize - 1);
    reverb.setCombFactors(drift(3.446095e-7f, context), drift(3.4942008e-7f, context));
    reverb.setDecay(knobs.b);
    reverb.setDamp(knobs.c);
    reverb.setFilters(knobs.d, knobs.e);
    spread = static_cast<int>(std::exp2(13 * knobs.f) + 1);
    // From 1/64 to 4, with 1 at knob 0.75. This must follow `setCombFactors`, whose factors it
    // applies.
    reverb.setSize(std::exp2(8 * knobs.g - 6));
}

Stereo ReverbEffect::process(Stereo in, const FxContext& context) {
    if (context.tick16())
        reverb.setOnsetDelay(static_cast<int>((onsetLfo.next(2.2624e-5f) * 0.1f + 0.9f) * 8));
    const Stereo tail = reverb.process(preDelayLine.pass(in, preDelay));
    return Stereo{tail.left, spreadLine.pass(tail.right, spread)} * 0.9f;
}

} // namespace velmora
