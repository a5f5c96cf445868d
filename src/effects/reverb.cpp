/*
 * Builds a reverb tail by recirculating the input through comb loops of unequal length, summing
 * them for each side and smearing the sums in series. All loops share one delay line whose entries
 * hold a value per comb, so a single write serves them all while each reads at its own distance. A
 * nonzero `setSampleRate` must come first, because `setFilters` and `setSize` divide by the rate.
 */
#include "effects/reverb.h"

#include "effects/knob_scales.h"

#include <numeric>

namespace velmora {
namespace {

// The lengths of the left side, in frames at the tuning rate.
constexpr float kTuningRate = 44100;
// The order matters: the first comb skips the onset delay, and `setSize` scales even and odd
// entries by different factors.
constexpr std::array<float, 10> kCombTunings{1116, 1188, 1277, 1356, 1422, 1491, 1557, 1617, 1680, 1046};
constexpr std::array<float, 4> kAllpassTunings{556, 441, 341, 225};
constexpr float kRightSideExtra = 23;

constexpr float kLoopOffset = 1e-12f; // against denormals
constexpr float kAllpassFeedback = 0.5f;
constexpr float kOutputGain = 0.025f;

} // namespace

void Reverb::setSampleRate(float newRate) {
    if (newRate == 0 || newRate == rate)
        return;
    rate = newRate;
    for (std::size_t i = 0; i < kAllpassTunings.size(); ++i) {
        const int longest = leftDiffuser[i].line.kSize;
        leftDiffuser[i].length = scaledLength(kAllpassTunings[i], longest);
        rightDiffuser[i].length = scaledLength(kAllpassTunings[i] + kRightSideExtra, longest);
    }
    // The comb lengths start at 0, so this makes them valid until the caller sets its own size.
    setSize(1);
    clear();
}

void Reverb::clear() {
    dampingStates = lowStates = highStates = {};
    // The onset line itself is not wiped. With the count at 0, `combInputs` uses the direct input
    // until the line holds enough new frames.
    onsetFill = 0;
    combLine.clear();
    for (Diffuser* diffuser : {&leftDiffuser, &rightDiffuser})
        for (ReverbAllpass& allpass : *diffuser)
            allpass.line.clear();
}

int Reverb::scaledLength(float tuning, int longest) const {
    // Rounds to the nearest frame: 1116 at 48 kHz is 1214.7 and becomes 1215.
    return std::clamp(truncateToInt(rate / kTuningRate * tuning + 0.5f), 1, longest);
}

void Reverb::setDecay(float knob) {
    // Runs from 0.65 at knob 0 to 0.98 at knob 1. It stays below 1, so the loops die away.
    feedback = std::log10(20 * knob + 1) * 0.249579f + 0.65f;
}

void Reverb::setFilters(float lowPassKnob, float highPassKnob) {
    const auto coefficient = [this](float knob) { return 2 * std::min(0.3f, knobFrequency(knob) / rate); };
    const float low = coefficient(lowPassKnob);
    const float high = coefficient(highPassKnob);
    // Below 0.01 the low cut is off, which at 44.1 kHz means a cutoff under 220.5 Hz.
    highCoef = high < 0.01f ? 0 : high;
    if (highCoef == 0)
        highStates = {}; // frozen, they would feed the loops with DC for ever
    // At the end of the knob only the right side opens fully.
    std::fill_n(lowCoefs.begin(), kCombsPerSide, low);
    std::fill_n(lowCoefs.begin() + kCombsPerSide, kCombsPerSide, low > 0.59f ? 1 : low);
}

void Reverb::setSize(float size) {
    // Limiting each comb alone would give them all one length, and the reverb would ring at that pitch.
    constexpr float kLongestTuning = std::ranges::max(kCombTunings) + kRightSideExtra;
    // At 192 kHz the limit is 16384 / 1703 * 44100 / 192000, about 2.2, so a size of 4 shrinks to
    // that for all combs alike and their ratios survive.
    const float fittingSize = std::min(size, CombLine::kSize / kLongestTuning * kTuningRate / rate);
    for (int k = 0; k < kCombsPerSide; ++k) {
        const float scale = fittingSize * combFactors[k % 2];
        combLengths[k] = scaledLength(scale * kCombTunings[k], CombLine::kSize);
        combLengths[kCombsPerSide + k] = scaledLength(scale * (kCombTunings[k] + kRightSideExtra), CombLine::kSize);
    }
}

inline float ReverbAllpass::process(float in) {
    // An impulse leaves at once as -1, then returns every `length` frames as 1, 0.5, 0.25 and so
    // on.
    const float delayed = line.read(length) + kLoopOffset;
    line.write(in + delayed * kAllpassFeedback);
    return delayed - in;
}

inline Reverb::PerComb Reverb::combInputs(Stereo in) {
    const float delayed = onset.pass(in.left, onsetDelay);
    onsetFill = std::min(onsetFill + 1, onset.kSize);
    const float late = onsetFill > onsetDelay ? delayed : in.left;

    PerComb inputs;
    for (int i = 0; i < kCombCount; ++i)
        inputs[i] = i == 0 ? in.left : i < kCombsPerSide ? late : in.right;
    return inputs;
}

inline Reverb::PerComb Reverb::runCombs(const PerComb& inputs) {
    PerComb outputs;
    for (int i = 0; i < kCombCount; ++i)
        outputs[i] = combLine.read(combLengths[i])[i];

    PerComb recorded;
    for (int i = 0; i < kCombCount; ++i) {
        dampingStates[i] = dampingStates[i] * damping + kLoopOffset + outputs[i] * (1 - damping);
        const float looped = inputs[i] + dampingStates[i] * feedback;
        lowStates[i] = looped * lowCoefs[i] + lowStates[i] * (1 - lowCoefs[i]);
        // Tracks the lows, which the next line subtracts to make a high-pass. With `highCoef` and
        // the states at 0 it takes nothing away.
        highStates[i] = lowStates[i] * highCoef + highStates[i] * (1 - highCoef);
        recorded[i] = lowStates[i] - highStates[i];
    }
    combLine.write(recorded);
    return outputs;
}

Stereo Reverb::process(Stereo in) {
    const PerComb outputs = runCombs(combInputs(in));
    const auto firstRight = outputs.begin() + kCombsPerSide;
    Stereo sum{std::reduce(outputs.begin(), firstRight), std::reduce(firstRight, outputs.end())};
    for (std::size_t i = 0; i < leftDiffuser.size(); ++i)
        sum = {leftDiffuser[i].process(sum.left), rightDiffuser[i].process(sum.right)};
    return sum * kOutputGain;
}

} // namespace velmora
