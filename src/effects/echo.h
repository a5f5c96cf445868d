#pragma once

#include "effects/delay_line.h"
#include "effects/effect.h"
#include "effects/knob_scales.h"

namespace velmora {

template <typename Sample>
using EchoLine = DelayLine<Sample, static_cast<int>(kMaxDelayFrames) + 1>;

/// The length of a digital echo before its wobble, from the frames that its knobs ask for.
constexpr float limitedEchoLength(float frames) {
    return std::min(frames, kMaxDelayFrames - 1);
}

inline float echoFrames(float knob, const FxControls& controls, const FxContext& context) {
    return echoFrames(knob, controls.freeTime(), context.currentSampleRate, context.samplesPerWholeNote);
}

/// `gain` for the longer of two lines, and for the other the feedback that makes it decay as fast. The longer one
/// counts with `extraFrames` more.
inline Stereo equalDecayGains(float gain, Stereo lengths, float extraFrames = 0) {
    const auto [shorter, longer] = std::minmax(lengths.left, lengths.right);
    const float matched = sign(gain) * std::pow(std::abs(gain) + 0.0001f, shorter / (longer + extraFrames));
    return lengths.left > lengths.right ? Stereo{gain, matched} : Stereo{matched, gain};
}

/// What a feedback and a cross-feed must be divided by for their sum to stay below 1.
inline float loopGainExcess(float feedback, float cross) {
    return std::max(1.0f, std::abs(feedback) + std::abs(cross) + 0.0001f);
}

/// One step of a delay length on its way to `target`. It jumps where the two differ by more than `jumpRatio`.
constexpr float glidedLength(float length, float target, float jumpRatio) {
    const float next = smoothed(length, target, 0.999f);
    return next * jumpRatio < target || next > target * jumpRatio ? target : next;
}

/// Adds unfiltered repeats to a signal: the second half of "Ch./Del." and of "WahDelay".
class EchoStage {
public:
    explicit EchoStage(float jumpRatio) : jumpRatio(jumpRatio) {}

    /// Both types have the time, the feedback and the volume on the knobs e, f and g.
    void update(const FxControls& controls, const FxContext& context) {
        target = limitedEchoLength(echoFrames(controls.raw.e, controls, context));
        feedback = controls.raw.f;
        volume = controls.raw.g;
    }

    Stereo process(Stereo in, const FxContext& context) {
        if (context.tick16() || length == 0)
            length = glidedLength(length, target, jumpRatio);
        const Stereo echo = fxBuffer.readLinear(length);
        fxBuffer.write(clipped(in + echo * feedback, kRunawayLimit));
        return in + echo * volume;
    }

private:
    float jumpRatio;
    float target = 0;
    float length = 0;
    float feedback = 0;
    float volume = 1;
    EchoLine<Stereo> fxBuffer;
};

} // namespace velmora
