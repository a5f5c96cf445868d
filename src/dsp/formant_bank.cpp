/*
 * Computes where the four formant bands lie and tunes their band-passes. A layout function turns
 * the vowel position into multiples of the cutoff; `tune` scales these by the actual cutoff and
 * stores coefficients band by band for `step`. The filter state is left alone, so the vowel can
 * move while sound runs.
 */
#include "dsp/formant_bank.h"

#include "dsp/biquad_design.h"

namespace velmora {
namespace {

/// In Hz, at a cutoff of `kVowelCutoff`.
constexpr std::array<FormantBank::Bands, 5> vowelFormants = {{
    {650, 1080, 2650, 2900}, // A
    {400, 1700, 2600, 3200}, // E
    {290, 1870, 2800, 3250}, // I
    {400, 800, 2800, 3000},  // O
    {350, 600, 2700, 2900},  // U
}};
constexpr float kVowelCutoff = 440;

constexpr float kHighestCentre = 0.4f;

/// How far the outer bands lie from the cutoff, in octaves. Modulation may take the vowel far outside its range.
float spreadOctaves(float vowel) {
    // Keeps `exp2` and its reciprocal finite.
    constexpr float kFarthest = 24;
    return clip(2 * vowel / FormantBank::kVowelRange, -kFarthest, kFarthest);
}

} // namespace

FormantBank::Bands FormantBank::vocal(float vowel) {
    // Negative positions stay at A, while those past the range wrap round. The row therefore never
    // exceeds 4.
    const float position = vowel < kVowelRange ? std::max(vowel, 0.0f) : std::fmod(vowel, kVowelRange);
    const int row = truncateToInt(position);
    const float blend = position - static_cast<float>(row);
    const Bands& from = vowelFormants[row];
    // At 4.5 this blends U with A: the first band is 500 Hz, or about 1.14 times the cutoff.
    const Bands& to = vowelFormants[(row + 1) % vowelFormants.size()];
    Bands layout;
    for (std::size_t band = 0; band < layout.size(); ++band)
        layout[band] = ((1 - blend) * from[band] + blend * to[band]) / kVowelCutoff;
    return layout;
}

FormantBank::Bands FormantBank::twoPairs(float vowel) {
    const float ratio = std::exp2(spreadOctaves(vowel));
    return {1 / ratio, 1 / ratio, ratio, ratio};
}

FormantBank::Bands FormantBank::evenSpread(float vowel) {
    // A third of the octaves, so neighbouring bands lie equally far apart: at the widest, 1/4,
    // 0.63, 1.59 and 4.
    const float inner = std::exp2(spreadOctaves(vowel) / 3);
    const float outer = inner * inner * inner;
    return {1 / outer, 1 / inner, inner, outer};
}

void FormantBank::tune(Bands layout, float frequency, float resonance) {
    const float relativeWidth = 0.39f * resonance + 0.1f;
    for (std::size_t band = 0; band < layout.size(); ++band) {
        const float centre = kPi * clip(layout[band] * frequency, 0, kHighestCentre);
        SineCosine width = smallAngleSineCosine(relativeWidth * centre);
        // Keeps some width even when the centre is 0.
        width.sine += 0.001f * width.cosine;
        const auto design = biquad_design::bandPass(smallAngleSineCosine(centre), width);
        b0[band] = design.b0;
        a1[band] = design.a1;
        a2[band] = design.a2;
    }
}

} // namespace velmora
