#include "engine/oscillator.h"

namespace velmora {
namespace {

enum class Operation { Off, Ring, Pm, Fm, Sign, Max, Min, SampleAndHold, Mix };
using enum Operation;

/// What a mode does, and how much of oscillators 1 and 2 its modulator holds.
struct Routing {
    Operation operation;
    float osc1Share;
    float osc2Share;
};

/// In the order of `OscModMode`.
constexpr Routing kRoutings[] = {
    {Off, 0, 0},
    // By oscillator 1.
    {Ring, 1, 0},
    {Pm, 1, 0},
    {Fm, 1, 0},
    {Sign, 1, 0},
    {Max, 1, 0},
    {Min, 1, 0},
    {SampleAndHold, 0, 0},
    {Mix, 1, 0},
    // By oscillator 2.
    {Ring, 0, 1},
    {Pm, 0, 1},
    {Fm, 0, 1},
    {Sign, 0, 1},
    {Max, 0, 1},
    {Min, 0, 1},
    {Mix, 0, 1},
    // By both.
    {Ring, 1, 1},
    {Pm, 1, 1},
    {Fm, 1, 1},
    {Max, 1, 1},
    {Min, 1, 1},
    {Mix, 1, 1},
};
static_assert(std::size(kRoutings) == static_cast<std::size_t>(OscModMode::Mix12) + 1);

float crossfade(float from, float to, float share) {
    return (1 - share) * from + share * to;
}

/// What `Sign`, `Max` or `Min` makes of the output at its full amount.
float reshaped(Operation operation, float own, float first, float second) {
    const float ownSize = clampUnit(std::abs(own));
    const float modulatorSize = clampUnit(std::abs(first) + std::abs(second));
    switch (operation) {
    case Sign: return std::abs(own) * sign(first + second);
    case Max: return std::max(ownSize, modulatorSize) * sign(own);
    default: return std::min(ownSize, modulatorSize) * sign(own);
    }
}

} // namespace

StartPhases StartPhases::drawn(Random& random) {
    const auto draw = [&] { return static_cast<std::uint32_t>(random.randomUnit() * kPhaseMask); };
    return {{draw(), draw(), draw()}, draw()};
}

OscillatorNoise::OscillatorNoise(std::uint32_t seed) : NoiseGenerator(seed) {
    Random random(seed ^ 0x5EED5EEDu); // apart from the instance's other random numbers
    std::ranges::generate(randomTable, [&] { return toBipolar(random.randomUnit()); });
    randomTable.back() = 0;
}

Oscillator::Oscillator() {
    setWave(0, 0);
    reader.warp = &tables->phaseWarpTables[WaveTables::kNoWarp];
}

void Oscillator::restart(const StartPhases& phases) {
    setPhases(phases);
    holdTrigger = false;
    heldSample = 0;
    mixCounter = 0;
}

void Oscillator::clearLevels() {
    levelRamp = pmFmRamp = linearModRamp = {};
    dcBlocker.clear();
}

float Oscillator::tickModulated(OscillatorNoise& noise, float osc1, float osc2, bool isThird) {
    const auto [operation, osc1Share, osc2Share] = kRoutings[static_cast<int>(settings.modMode)];
    const float own = operation == Fm ? render(noise, nextModulatedIncrements(), 0)
                                      : render(noise, increments, operation == Pm ? nextPhaseOffset() : 0);
    holdIfTriggered(own);

    // Phase and frequency modulation act one frame late. Oscillator 3's ring modes forget; the other modes keep.
    const float first = osc1Share * osc1;
    const float second = osc2Share * osc2;
    if (operation == Pm || operation == Fm)
        modulatorMemory = first + second;
    else if (operation == Ring && isThird)
        modulatorMemory = 0;

    switch (operation) {
    case Off:
    case Pm:
    case Fm: return own;
    case SampleAndHold: return crossfade(own, heldSample, linearModRamp.advance());
    case Ring: return crossfade(own, own * (first + second), linearModRamp.advance());
    case Mix: return crossfade(first + second, own, nextMixShare(linearModRamp.advance()));
    default: return crossfade(own, reshaped(operation, own, first, second), linearModRamp.advance());
    }
}

float Oscillator::nextNoise(OscillatorNoise& noise) {
    if (oscWave == kPinkNoiseWave)
        return pink.pinkNoise(noise);
    if (!settings.oscSyncOn)
        return noise.white();
    // Sync zeroes the phase, so the same stretch of noise comes back at the master's pitch.
    return noise.repeatable(reader.phases[0]);
}

std::uint32_t Oscillator::nextPhaseOffset() {
    constexpr float kPhasePerUnit = 6291440.5f; // about three quarters of a cycle
    return static_cast<std::uint32_t>(truncateToInt(kPhasePerUnit * pmFmRamp.advance() * modulatorMemory));
}

WaveReader::Increments Oscillator::nextModulatedIncrements() {
    constexpr float kOctavesPerUnit = 2;
    const float factor = std::exp2(pmFmRamp.advance() * kOctavesPerUnit * modulatorMemory);
    WaveReader::Increments modulated;
    for (std::size_t i = 0; i < modulated.size(); ++i)
        modulated[i] = truncateToInt(static_cast<float>(increments[i]) * factor);
    return modulated;
}

/// A triangle between 0 and 1, whose period grows from 2 to 4097 frames with the amount.
float Oscillator::nextMixShare(float amount) {
    constexpr float kPeriodOctaves = 12;
    if (amount != mixAmount) {
        mixAmount = amount;
        mixPeriod = std::exp2(kPeriodOctaves * amount) + 1;
    }
    if (++mixCounter > mixPeriod)
        mixCounter -= std::trunc(mixCounter / mixPeriod) * mixPeriod;
    return std::abs(2 * mixCounter / mixPeriod - 1);
}

} // namespace velmora
