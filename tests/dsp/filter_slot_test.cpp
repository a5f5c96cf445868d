/*
 * Checks the filter slot by its sound: steady gains, limits, overloads, ringing, drive and
 * self-oscillation. A small wrapper keeps the slot, its context and the type together, so that
 * ticks always use the type whose coefficients were set last. Measurements change the memories of
 * a filter, so many tests build a new one for each figure, while others reuse one on purpose to
 * see what it remembers. The table of responses also supplies the list of types for the overload
 * and ringing tests.
 */
#include "dsp/filter_slot.h"
#include "dsp/noise.h"

#include <gtest/gtest.h>

#include <limits>
#include <numbers>
#include <vector>

namespace velmora {
namespace {

using enum FilterType;
using Use = FilterSlot::Use;

/// A slot that ticks with the type that it was last tuned to.
struct Filter {
    FilterSlot slot;
    FilterContext context;
    FilterType type = Bypass;

    explicit Filter(const FilterSettings& settings, Use use = Use::Voice, FilterContext context = {48000})
        : slot(use), context(context) {
        tune(settings);
    }

    // Remembers the type before updating the slot, as the slot takes it again with every tick and
    // does not get it from here otherwise.
    void tune(const FilterSettings& settings) {
        type = settings.type;
        slot.updateFilterCoefficients(settings, context);
    }

    float tick(float input, float level = 1, bool divideByLevel = false) {
        return slot.filterTick(type, input, context, level, divideByLevel);
    }

    /// In dB, for a sine at half of full scale, after 4800 frames of settling.
    double gainAt(double frequency) {
        // Frames below zero only let the filter settle, and the sine runs on without a jump into
        // the measured half. At 48 kHz the 4800 frames last 0.1 s and hold whole cycles of any
        // multiple of 10 Hz.
        constexpr int kFrames = 4800;
        double energy = 0;
        for (int frame = -kFrames; frame < kFrames; ++frame) {
            const double angle = 2 * std::numbers::pi * frequency * frame / context.sampleRate;
            const double output = tick(static_cast<float>(0.5 * std::sin(angle)));
            energy += frame >= 0 ? output * output : 0;
        }
        // A sine of amplitude 0.5 has a mean square of 0.125, so an unchanged signal gives 0 dB.
        return 10 * std::log10(energy / kFrames / 0.125);
    }

    // Feeds silence, so whatever comes out stems from the memories of the filter.
    std::vector<float> ringOut(int frames = 100) {
        std::vector<float> output(frames);
        std::ranges::generate(output, [&] { return tick(0); });
        return output;
    }
};

float peakOf(const std::vector<float>& signal) {
    // The projection only guides the comparison and max returns the element itself with its sign,
    // hence the outer abs.
    return std::abs(std::ranges::max(signal, {}, [](float x) { return std::abs(x); }));
}

/// Gains in dB with the cutoff at 1 kHz, resonance 0.5 and vowel 1.5.
struct Response {
    FilterType type;
    std::array<float, 5> inVoice; // at the octaves from 250 Hz to 4 kHz
    float inEffect;               // at 1.5 kHz
};

// A new filter type needs its row here, or the tests that loop over this table will not cover it.
constexpr Response kResponses[kFilterTypeCount] = {
    {Bypass, {0.0f, 0.0f, 0.0f, 0.0f, 0.0f}, 0.0f},
    {LowPass6, {-5.3f, -10.3f, -16.0f, -21.9f, -27.8f}, -13.5f},
    {HighPass6, {-1.6f, -0.5f, -0.2f, -0.1f, -0.1f}, -0.4f},
    {LowPass12, {3.5f, 5.0f, 8.8f, -6.8f, -20.5f}, 0.1f},
    {HighPass12, {-20.6f, -7.0f, 8.8f, 5.2f, 3.6f}, 7.2f},
    {BandPass12, {-5.5f, 2.0f, 11.8f, 2.2f, -5.5f}, 6.7f},
    {Notch12, {4.0f, 6.9f, 14.9f, 7.1f, 4.1f}, 10.3f},
    {LowPass12B, {3.0f, 2.8f, 0.4f, -8.6f, -20.6f}, -4.5f},
    {HighPass12B, {-15.2f, -3.4f, 6.0f, 8.8f, 9.0f}, 8.3f},
    {BandPass12B, {-6.2f, -0.1f, 7.1f, 5.9f, -5.1f}, 9.5f},
    {Notch12B, {-7.5f, -2.8f, 5.3f, 7.5f, 3.2f}, 9.1f},
    {LowPass18, {-1.9f, -5.3f, -7.0f, -28.7f, -48.4f}, -13.3f},
    {HighPass18, {-22.2f, -7.6f, 8.6f, 5.1f, 3.5f}, 6.8f},
    {LowPass24, {2.2f, 1.2f, 0.3f, -22.5f, -45.4f}, -12.5f},
    {HighPass24, {-46.1f, -23.2f, 0.0f, 1.1f, 2.2f}, 1.3f},
    {BandPass24, {-7.3f, -0.3f, 9.8f, -0.9f, -15.6f}, 5.7f},
    {Notch24, {-6.2f, -0.6f, 11.7f, 5.7f, 1.2f}, 9.4f},
    {LowPass24B, {-2.8f, -1.6f, 2.3f, -14.1f, -34.8f}, -4.8f},
    {HighPass24B, {-8.2f, -4.2f, 4.8f, -3.7f, -6.2f}, 0.9f},
    {BandPass24B, {-21.6f, -6.6f, 11.8f, -6.4f, -21.6f}, 1.5f},
    {Notch24B, {2.9f, 2.5f, -56.2f, 2.7f, 3.1f}, 2.1f},
    {LowPass36, {-4.0f, -5.3f, -4.7f, -29.7f, -59.7f}, -17.4f},
    {HighPass36, {-21.5f, -8.1f, 9.2f, 4.2f, 4.5f}, 7.2f},
    {CombPositive, {-2.3f, -5.3f, 16.0f, 16.0f, 16.0f}, -5.3f},
    {CombNegative, {-2.3f, 16.0f, -5.3f, -5.3f, -5.3f}, 16.0f},
    {Vocal, {-16.3f, -7.9f, -7.8f, -11.4f, 2.2f}, -20.0f},
    {Formant2, {-8.3f, 1.6f, -6.6f, 1.4f, -8.7f}, 6.3f},
    {Formant4, {-8.9f, 0.1f, 2.5f, 0.0f, -9.2f}, 3.8f},
};

TEST(FilterSlot, EveryTypeHasItsResponse) {
    for (const auto& [type, inVoice, inEffect] : kResponses) {
        SCOPED_TRACE(static_cast<int>(type));
        const FilterSettings settings{type, 1000, 0.5f, 1.5f};
        // Starts at 250 Hz and doubles up to 4 kHz. Each gain comes from a new filter, so no
        // ringing carries over from one frequency to the next.
        for (int frequency = 250; const float expected : inVoice) {
            // The wide tolerance applies to the two deepest figures, -56.2 and -59.7 dB, where a
            // tiny residue moves the result a lot.
            EXPECT_NEAR(Filter(settings).gainAt(frequency), expected, expected > -50 ? 0.1 : 1) << frequency << " Hz";
            frequency *= 2;
        }
        EXPECT_NEAR(Filter(settings, Use::Effect).gainAt(1500), inEffect, 0.1);
    }
}

TEST(FilterSlot, SettingsBeyondTheirRangeActAsTheLimit) {
    // Each pair holds a setting out of range and the one it must sound like. The upper cutoff
    // limit is 0.4 of the sample rate, 19200 at 48 kHz. The vowel is special: 5.5 matches 0.51 and
    // not a value near the top.
    const std::pair<FilterSettings, FilterSettings> sameSound[] = {
        {{LowPass12, 0}, {LowPass12, 100}},
        {{HighPass12, 1e9f}, {HighPass12, 19200}},
        {{LowPass12B, 1000, 7}, {LowPass12B, 1000, 0.9995f}},
        {{Vocal, 440, 0, 5.5f}, {Vocal, 440, 0, 0.51f}},
        {{Vocal, 440, 0, -3}, {Vocal, 440, 0, 0}},
    };
    for (const auto& [beyond, limit] : sameSound)
        EXPECT_NEAR(Filter(beyond).gainAt(1000), Filter(limit).gainAt(1000), 0.01) << static_cast<int>(beyond.type);
}

/// Full resonance, wild settings and input far above full scale, with a few values that are not finite.
void overload(Filter& filter, NoiseGenerator& noise) {
    constexpr float kInfinity = std::numeric_limits<float>::infinity();
    // The order matters: a finite size follows each value that is not finite, so the filter has to
    // recover within this loop as well as after it. The square of 1e30 already overflows a float.
    for (const float size : {3.0f, 100.0f, kInfinity, 1e30f, std::nanf(""), 1e6f}) {
        for (const float cutoff : {0.0f, 1e6f, 20.0f, 3000.0f}) {
            filter.tune({filter.type, cutoff, 1, 1000 * noise.white()});
            for (int frame = 0; frame < (std::isfinite(size) ? 200 : 2); ++frame) {
                // A comparison with NaN is false, so this also fails for an output that is not a
                // number.
                ASSERT_LE(std::abs(filter.tick(size * noise.white())), kClipLevel);
                // The plain tick does not clip, so its output can only be required to be finite.
                // It works on the same memories as the tick before it.
                ASSERT_TRUE(std::isfinite(filter.slot.filterTickPlain(filter.type, size * noise.white())));
            }
        }
    }
}

TEST(FilterSlot, StaysFiniteInAnOverloadAndRecoversAtEveryRate) {
    NoiseGenerator noise;
    for (const float rate : {1000.0f, 8000.0f, 44100.0f, 192000.0f, 768000.0f}) {
        for (const Response& response : kResponses) {
            for (const auto& [use, oscillatorsOff] :
                 {std::pair(Use::Effect, false), {Use::Voice, false}, {Use::Voice, true}}) {
                SCOPED_TRACE(testing::Message() << "type " << static_cast<int>(response.type) << " at " << rate);
                // Cutoff and test frequency scale with the rate, so the 4800 measured frames hold
                // 240 cycles at every rate.
                const FilterSettings calm{response.type, rate / 10, 0.2f};
                Filter filter(calm, use, {rate, oscillatorsOff});
                const double before = filter.gainAt(rate / 20);
                // A fatal failure leaves only the helper, so this macro is needed to stop the test
                // as well.
                ASSERT_NO_FATAL_FAILURE(overload(filter, noise));
                filter.tune(calm);
                // Compares the filter with itself before the overload; a memory left damaged would
                // show as a different gain.
                ASSERT_NEAR(filter.gainAt(rate / 20), before, 0.1);
            }
        }
    }
}

TEST(FilterSlot, RingingDiesAwayWithoutDenormals) {
    for (const Response& response : kResponses) {
        Filter filter({response.type, 4000, 0.3f});
        filter.tick(1);
        const std::vector<float> tail = filter.ringOut(10000);
        EXPECT_LT(std::abs(tail.back()), 1e-10f) << static_cast<int>(response.type);
        // Arithmetic on subnormal numbers is slow on many processors, so a fading tail must reach
        // zero without passing through them.
        EXPECT_EQ(std::ranges::count(tail, FP_SUBNORMAL, [](float x) { return std::fpclassify(x); }), 0)
            << static_cast<int>(response.type);
    }
}

// Excites a filter, applies the change, returns to the first settings and listens for leftover
// ringing. Another cutoff or a spell of bypass keeps the memories. A different type in between
// clears them, and after forgetType even the same type counts as new.
TEST(FilterSlot, OnlyANewTypeStartsFromRest) {
    const auto ringsAfter = [](auto change) {
        Filter filter({LowPass12B, 1000, 0.9f});
        filter.tick(1);
        change(filter);
        filter.tune({LowPass12B, 1000, 0.9f});
        return peakOf(filter.ringOut()) > 1e-6f;
    };
    EXPECT_TRUE(ringsAfter([](Filter& filter) { filter.tune({LowPass12B, 2000}); }));
    EXPECT_TRUE(ringsAfter([](Filter& filter) { filter.tune({Bypass}); }));
    EXPECT_FALSE(ringsAfter([](Filter& filter) { filter.tune({LowPass24, 1000, 0.9f}); }));
    EXPECT_FALSE(ringsAfter([](Filter& filter) { filter.slot.forgetType(); }));
    EXPECT_FALSE(ringsAfter([](Filter& filter) { filter.slot.clearMemories(); }));
}

TEST(FilterSlot, GatesDrivesAndClipsAroundTheLevel) {
    Filter filter({Bypass});
    // A level this low closes the gate, so the input is not heard at all.
    EXPECT_EQ(filter.tick(0.5f, 0.0009f), 0);
    EXPECT_EQ(filter.tick(-30), -10);
    // The input is divided by the level before clipping and multiplied by it afterwards: 30 / 0.5
    // = 60, clipped to 10, times 0.5 gives 5.
    EXPECT_EQ(filter.tick(30, 0.5f, true), 5);

    filter.slot.filterDrive = 3;
    filter.slot.filterDriveOn = true;
    EXPECT_FLOAT_EQ(filter.tick(-0.5f), -0.8f);
    // Division turns 0.25 into 0.5, which the drive lifts to 0.8 as in the line above, and the
    // level brings that to 0.4.
    EXPECT_FLOAT_EQ(filter.tick(0.25f, 0.5f, true), 0.4f);
    // The plain tick applies neither drive nor clipping, even with the drive switched on.
    EXPECT_EQ(filter.slot.filterTickPlain(Bypass, 30), 30);
}

TEST(FilterSlot, WithoutOscillatorsOnlyAVoiceFilterResonatesByItself) {
    const FilterContext oscillatorsOff{48000, true};
    for (const Use use : {Use::Voice, Use::Effect}) {
        // A small kick followed by a long silence: the voice filter builds up to a steady tone
        // above 1, while the effect filter stays below.
        Filter filter({LowPass24, 1000, 0.8f}, use, oscillatorsOff);
        filter.tick(0.05f);
        filter.ringOut(10000);
        EXPECT_EQ(peakOf(filter.ringOut()) > 1, use == Use::Voice);
    }
    // The cubic of the last stage sets the size at which a ladder settles.
    for (const auto& [type, resonance, peak] : {std::tuple{LowPass24B, 0.8f, 0.673f}, {BandPass24, 1.0f, 3.658f}}) {
        Filter ladder({type, 1000, resonance}, Use::Voice, oscillatorsOff);
        ladder.slot.filterTickPlain(type, 0.05f);
        std::vector<float> output(20000);
        std::ranges::generate(output, [&] { return ladder.slot.filterTickPlain(type, 0); });
        // Only the last 1000 of 20000 frames count, when the oscillation has reached its final
        // size.
        EXPECT_NEAR(peakOf({output.end() - 1000, output.end()}), peak, 0.01f) << static_cast<int>(type);
    }

    Filter bypass({Bypass}, Use::Voice, oscillatorsOff);
    // With the oscillators off, a level that would otherwise close the gate still lets a little
    // through, here eight times the level. Level 0 must give 0 even when the input is to be
    // divided by it.
    EXPECT_FLOAT_EQ(bypass.tick(1, 0.0005f), 0.004f);
    EXPECT_EQ(bypass.tick(1, 0, true), 0);
}

TEST(FilterSlot, AnExcitedCombRepeatsItsNoiseAtTheCutoffScaledByItsFeedback) {
    struct Case {
        FilterType type;
        float resonance;
        bool oscillatorsOff;
        float feedback; // the fourth root of the limited resonance
    };
    // The fourth root of 0.0625 is 0.5, negative for the negative comb. Full resonance is limited
    // to 0.9995, whose root is 0.99987; with the oscillators off the root exceeds 1, so the noise
    // grows with each pass.
    const Case cases[] = {{CombNegative, 0.0625f, false, -0.5f},
                          {CombPositive, 1, false, 0.99987495f},
                          {CombPositive, 1, true, 1.10655f}};
    for (const auto& [type, resonance, oscillatorsOff, feedback] : cases) {
        Filter filter({type, 441, resonance}, Use::Voice, {44100, oscillatorsOff});
        filter.slot.exciteComb(7);
        std::vector<float> output(200);
        std::ranges::generate(output, [&] { return filter.slot.filterTickPlain(type, 0); });
        // Silence would satisfy the ratio below, so the comb must first prove that it sounds.
        EXPECT_GT(peakOf(output), 0.4f);
        // 44100 / 441 makes a period of 100 frames, so each sample returns 100 frames later,
        // scaled by the feedback.
        for (int frame = 0; frame < 100; ++frame)
            ASSERT_NEAR(output[frame + 100], feedback * output[frame], 1e-5f) << resonance;
    }
}

TEST(FilterSlot, EachVowelPassesItsFirstTwoFormants) {
    const std::array<float, 2> formants[] = {{650, 1080}, {400, 1700}, {290, 1870}, {400, 800}, {350, 600}};
    for (int vowel = 0; vowel < 5; ++vowel) {
        const FilterSettings settings{Vocal, 440, 0, static_cast<float>(vowel)};
        for (const float formant : formants[vowel]) {
            // A formant is a peak near 0 dB: 6 percent to either side the gain must be at least
            // 1.2 dB lower. For 650 Hz that means 611 and 689 Hz.
            const double gain = Filter(settings).gainAt(formant);
            EXPECT_NEAR(gain, 0, 0.6) << vowel << " at " << formant << " Hz";
            EXPECT_GT(gain, Filter(settings).gainAt(0.94 * formant) + 1.2) << vowel << " at " << formant << " Hz";
            EXPECT_GT(gain, Filter(settings).gainAt(1.06 * formant) + 1.2) << vowel << " at " << formant << " Hz";
        }
    }
}

TEST(FilterSlot, TheBareStateVariableStepMatchesTheTickAndRecovers) {
    Filter ticked({HighPass12, 2000, 0.7f}, Use::Effect);
    // The copy takes over coefficients and memories, so both filters start from the same state.
    Filter stepped = ticked;
    // An input that is not a number yields 0 and must leave clean memories behind, or the
    // comparison below would fail from its first frame.
    EXPECT_EQ(stepped.slot.stepStateVariable(std::nanf("")).high, 0);
    NoiseGenerator noise;
    for (int frame = 0; frame < 100; ++frame) {
        const float input = noise.white();
        // The tick gives the high output times the square root of two, so the bare step is scaled
        // to match.
        ASSERT_NEAR(stepped.slot.stepStateVariable(input).high * std::numbers::sqrt2, ticked.tick(input), 1e-5);
    }
}

} // namespace
} // namespace velmora
