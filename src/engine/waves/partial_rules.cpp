/*
 * Turns a line of comma-separated clauses into the harmonics of a wave. `spectrumFromRules` starts
 * from silence, parses each clause and hands it to the function that `kRules` lists under its
 * name. Some rules add partials, either directly as sines or by analysing a drawn shape; the
 * others multiply what is there by a factor for each harmonic. Clauses therefore act from left to
 * right, and a multiplying rule touches only what earlier clauses have added. A last step scales
 * the result, so the amplitudes in the clauses matter only relative to each other.
 */
#include "engine/waves/partial_rules.h"

#include "dsp/math.h"
#include "dsp/random.h"

#include <locale>
#include <sstream>
#include <stdexcept>
#include <string>

namespace velmora {
namespace {

using Numbers = std::vector<float>;

constexpr Partial kSinePhase(0, -1);

/// Adds to every harmonic h a sine of the amplitude `amplitudeOf(h)`.
void addSines(Spectrum& spectrum, auto amplitudeOf) {
    for (int h = 1; Partial & partial : spectrum)
        partial += kSinePhase * static_cast<float>(amplitudeOf(h++));
}

/// Multiplies every harmonic h by `factorOf(h)`, which may be complex.
void multiply(Spectrum& spectrum, auto factorOf) {
    for (float h = 1; Partial & partial : spectrum)
        partial *= factorOf(h++);
}

// The shape may have an offset: `analyse` returns no constant term, so a narrow pulse adds only
// its harmonics.
void addShape(Spectrum& spectrum, auto shape) {
    const Spectrum added = analyse(tabulate(shape), static_cast<int>(spectrum.size()));
    std::ranges::transform(spectrum, added, spectrum.begin(), std::plus());
}

/// 1 at the centre and one half at the edges of the width.
float bell(float position, float centre, float width) {
    // For centre 12 and width 2, position 13 gives a distance of 1 and so 1 / 2; position 14 gives
    // 1 / 5.
    const float distance = 2 * (position - centre) / width;
    return 1 / (1 + distance * distance);
}

void partials(Spectrum& spectrum, const Numbers& pairs) {
    // `at` throws `std::out_of_range` for harmonic 0, whose index wraps round, for one above the
    // spectrum and for a pair without its amplitude.
    for (std::size_t i = 0; i < pairs.size(); i += 2)
        spectrum.at(static_cast<std::size_t>(pairs[i]) - 1) += kSinePhase * pairs.at(i + 1);
}

void every(Spectrum& spectrum, const Numbers& numbers) {
    const int step = static_cast<int>(numbers[0]);
    const int first = static_cast<int>(numbers[1]);
    const float slope = numbers[2];
    const float level = numbers[3];
    // With the numbers 3 2 1 0.5, harmonics 2, 5, 8 and so on sound, and harmonic 5 gets 0.5 * 2 /
    // 5 = 0.2.
    addSines(spectrum, [=](int h) {
        return h >= first && (h - first) % step == 0 ? level * std::pow(static_cast<float>(first) / h, slope) : 0;
    });
}

void series(Spectrum& spectrum, const Numbers& slope) {
    every(spectrum, {1, 1, slope[0], 1});
}

void odd(Spectrum& spectrum, const Numbers& slope) {
    every(spectrum, {2, 1, slope[0], 1});
}

void drawbars(Spectrum& spectrum, const Numbers& positions) {
    constexpr std::array kHarmonics = {1, 3, 2, 4, 6, 8, 10, 12, 16};
    constexpr float kFullyOut = 8;
    constexpr float kDecibelsPerNotch = 3;
    for (std::size_t bar = 0; bar < kHarmonics.size(); ++bar) {
        // Position 6 is two notches short of 8, so -6 dB. Position 0 is silent, not -24 dB. The
        // last bar writes to harmonic 16, which the spectrum must have.
        if (positions[bar] > 0)
            spectrum[kHarmonics[bar] - 1] +=
                kSinePhase * decibelsToGain(kDecibelsPerNotch * (positions[bar] - kFullyOut));
    }
}

void formant(Spectrum& spectrum, const Numbers& numbers) {
    constexpr float kVoicePitch = 130.8f; // Hz
    addSines(spectrum,
             [&](int h) { return decibelsToGain(numbers[2]) * bell(h * kVoicePitch, numbers[0], numbers[1]); });
}

void pulse(Spectrum& spectrum, const Numbers& width) {
    addShape(spectrum, [&](float x) { return x < width[0] ? 1.0f : -1.0f; });
}

void fm(Spectrum& spectrum, const Numbers& numbers) {
    const float carrier = numbers[0];
    const float modulator = numbers[1];
    const float index = numbers[2];
    addShape(spectrum,
             [=](float x) { return std::sin(kTwoPi * carrier * x + index * std::sin(kTwoPi * modulator * x)); });
}

void synced(Spectrum& spectrum, const Numbers& ratio) {
    // At a ratio of 2.5 the ramp restarts at 0.4 and 0.8 and is cut off halfway at the end of the
    // cycle.
    addShape(spectrum, [&](float x) { return -toBipolar(ratio[0] * x - std::floor(ratio[0] * x)); });
}

void folded(Spectrum& spectrum, const Numbers& numbers) {
    addShape(spectrum, [&](float x) { return std::sin(numbers[0] * std::sin(kTwoPi * x) + numbers[1]); });
}

void stairs(Spectrum& spectrum, const Numbers& heights) {
    addShape(spectrum, [&](float x) { return heights[static_cast<std::size_t>(x * heights.size())]; });
}

void peak(Spectrum& spectrum, const Numbers& numbers) {
    multiply(spectrum, [&](float h) { return decibelsToGain(numbers[2] * bell(h, numbers[0], numbers[1])); });
}

void lowPass(Spectrum& spectrum, const Numbers& corner) {
    multiply(spectrum, [&](float h) { return 1 / std::hypot(1.0f, std::pow(h / corner[0], 4.0f)); });
}

void highPass(Spectrum& spectrum, const Numbers& corner) {
    multiply(spectrum, [&](float h) { return h / std::hypot(h, corner[0]); });
}

void comb(Spectrum& spectrum, const Numbers& spacing) {
    // With a spacing of 4, harmonic 2 keeps its amplitude, 4 and 8 all but vanish, and 5 to 7
    // change sign.
    multiply(spectrum, [&](float h) { return std::sin(kPi * h / spacing[0]); });
}

void scatter(Spectrum& spectrum, const Numbers& numbers) {
    Random random(static_cast<std::uint32_t>(numbers[0]) * 2654435761u);
    // Each harmonic takes two numbers from the generator, first for the gain and then for the
    // angle. Another order would give another sound for the same seed.
    multiply(spectrum, [&](float) {
        const float gain = decibelsToGain(-numbers[1] * random.randomUnit());
        return std::polar(gain, kTwoPi * random.randomUnit());
    });
}

void turn(Spectrum& spectrum, const Numbers& cycles) {
    multiply(spectrum, [&](float) { return std::polar(1.0f, kTwoPi * cycles[0]); });
}

void disperse(Spectrum& spectrum, const Numbers& span) {
    // The phase falls faster the higher the harmonic, so partials around h arrive about h / span
    // of a cycle late. Amplitudes stay as they are.
    multiply(spectrum, [&](float h) { return std::polar(1.0f, -kPi * h * (h - 1) / span[0]); });
}

struct Rule {
    std::string_view name;
    // `apply` checks this count, so the functions index their numbers up to it without a test.
    // More are accepted, as `partials` and `stairs` need.
    std::size_t leastNumberCount;
    void (*apply)(Spectrum&, const Numbers&);
};

constexpr Rule kRules[] = {
    {"partials", 2, partials}, {"series", 1, series},     {"odd", 1, odd},       {"every", 4, every},
    {"drawbars", 9, drawbars}, {"formant", 3, formant},   {"pulse", 1, pulse},   {"fm", 3, fm},
    {"synced", 1, synced},     {"folded", 2, folded},     {"stairs", 2, stairs}, {"peak", 3, peak},
    {"lowpass", 1, lowPass},   {"highpass", 1, highPass}, {"comb", 1, comb},     {"scatter", 2, scatter},
    {"turn", 1, turn},         {"disperse", 1, disperse},
};

struct Clause {
    std::string name;
    Numbers numbers;
};

Clause parseClause(std::string text) {
    std::ranges::replace(text, '=', ' ');
    std::istringstream words(text);
    // Keeps the point as the decimal sign, whatever the global locale is.
    words.imbue(std::locale::classic());
    Clause clause;
    words >> clause.name;
    for (float number = 0; words >> number;)
        clause.numbers.push_back(number);
    // Running out of text leaves the end flag set; a word such as "x" stops the loop before the
    // end.
    if (!words.eof())
        throw std::invalid_argument("Not a number in the partial rule:" + text);
    return clause;
}

void apply(const Clause& clause, Spectrum& spectrum) {
    const auto* rule = std::ranges::find(kRules, clause.name, &Rule::name);
    if (rule == std::end(kRules) || clause.numbers.size() < rule->leastNumberCount)
        throw std::invalid_argument("Unknown or incomplete partial rule: " + clause.name);
    rule->apply(spectrum, clause.numbers);
}

} // namespace

Spectrum spectrumFromRules(std::string_view rules, int count) {
    Spectrum spectrum(count);
    float level = 1;
    std::istringstream clauses{std::string(rules)};
    for (std::string text; std::getline(clauses, text, ',');) {
        const Clause clause = parseClause(text);
        // The last level wins, wherever it stands. Without a number it goes on to `apply`, which
        // throws, as `kRules` has no such name.
        if (clause.name == "level" && !clause.numbers.empty())
            level = clause.numbers[0];
        else
            apply(clause, spectrum);
    }
    normalise(spectrum, level);
    return spectrum;
}

} // namespace velmora
