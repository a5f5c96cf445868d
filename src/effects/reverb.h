#pragma once

#include "effects/delay_line.h"
#include "effects/stereo.h"

namespace velmora {

/// Smears the combs' echoes in time.
struct ReverbAllpass {
    float process(float in);

    int length = 1;
    DelayLine<float, 16384> line;
};

/// Ten feedback combs in parallel and four allpasses in series for each channel.
class Reverb {
public:
    /// A new rate empties the reverb; `setSize` and `setFilters` must follow.
    void setSampleRate(float newRate);

    // These take knob values.
    void setDecay(float knob);
    void setDamp(float knob) { damping = 0.55f * knob; }
    void setFilters(float lowPassKnob, float highPassKnob);

    /// Factors for the lengths of the even and the odd combs, which the next `setSize` applies.
    void setCombFactors(float even, float odd) { combFactors = {even, odd}; }
    void setSize(float size);

    /// All combs of the left side but the first start this many frames late.
    void setOnsetDelay(int frames) { onsetDelay = std::clamp(frames, 1, onset.kSize - 1); }

    Stereo process(Stereo in);

private:
    static constexpr int kCombsPerSide = 10;
    static constexpr int kCombCount = 2 * kCombsPerSide;

    /// A value for each comb, the left ones first. Laid out like this, all the loop filters run as vectors.
    using PerComb = std::array<float, kCombCount>;
    using CombLine = DelayLine<PerComb, 16384>;

    using Diffuser = std::array<ReverbAllpass, 4>;

    void clear();
    int scaledLength(float tuning, int longest) const;
    PerComb combInputs(Stereo in);
    PerComb runCombs(const PerComb& inputs);

    float rate = 0;
    float feedback = 0;
    float damping = 0;
    float highCoef = 0;
    PerComb lowCoefs{};
    PerComb dampingStates{};
    PerComb lowStates{};
    PerComb highStates{};
    std::array<float, 2> combFactors{1, 1};
    int onsetDelay = 1;
    int onsetFill = 0;
    DelayLine<float, 16> onset;
    std::array<int, kCombCount> combLengths{};
    Diffuser leftDiffuser;
    Diffuser rightDiffuser;
    CombLine combLine;
};

} // namespace velmora
