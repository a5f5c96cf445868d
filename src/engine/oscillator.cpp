#include "engine/oscillator.h"

namespace velmora {
namespace {

enum class Operation { Off, Ring, Pm, Fm, Sign, Max, Min, SampleAndHold, Mix };

/// What a mode does, and how much of oscillators 1 and 2 its modulator holds.
struct Routing {
    Operation operation;
    float osc1Share;
    float osc2Share;
};

/// In the order of `OscModMode`.
constexpr Routing kRoutings[] = {
    {Operation::Off, 0, 0},

    {Operation::Ring, 1, 0},          {Operation::Pm, 1, 0},  {Operation::Fm, 1, 0},
    {Operation::Sign, 1, 0},          {Operation::Max, 1, 0}, {Operation::Min, 1, 0},
    {Operation::SampleAndHold, 0, 0}, {Operation::Mix, 1, 0},

    {Operation::Ring, 0, 1},          {Operation::Pm, 0, 1},  {Operation::Fm, 0, 1},
    {Operation::Sign, 0, 1},          {Operation::Max, 0, 1}, {Operation::Min, 0, 1},
    {Operation::Mix, 0, 1},

    {Operation::Ring, 1, 1},          {Operation::Pm, 1, 1},  {Operation::Fm, 1, 1},
    {Operation::Max, 1, 1},           {Operation::Min, 1, 1}, {Operation::Mix, 1, 1},
};
static_assert(std::size(kRoutings) == static_cast<std::size_t>(OscModMode::Mix12) + 1);

float crossfade(float from, float to, float share) {
    return (1 - share) * from + share * to;
}

/// What the modes that reshape the output make of it at their full amount.
float reshaped(Operation operation, float own, float first, float second) {
    const float ownSize = clampUnit(std::abs(own));
    const float modulatorSize = clampUnit(std::abs(first) + std::abs(second));
    switch (operation) {
    case Operation::Sign: return std::abs(own) * sign(first + second);
    case Operation::Max: return std::max(ownSize, modulatorSize) * sign(own);
    case Operation::Min: return std::min(ownSize, modulatorSize) * sign(own);
    default: return own * (first + second);
    }
}

} // namespace

StartPhases StartPhases::drawn(Random& random) {
    const auto draw = [&] { return static_cast<std::uint32_t>(random.randomUnit() * kPhaseMask); };
    return {{draw(), draw(), draw()}, draw()};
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

float Oscillator::tick(const OscillatorSettings& settings, NoiseGenerator& noise, float osc1, float osc2) {
    const auto [operation, osc1Share, osc2Share] = kRoutings[static_cast<int>(settings.modMode)];
    const float own = render(settings, noise, operation == Operation::Fm ? nextModulatedIncrements() : increments,
                             operation == Operation::Pm ? nextPhaseOffset() : 0);
    if (holdTrigger) {
        holdTrigger = false;
        heldSample = own;
    }

    // Phase and frequency modulation act one frame late.
    const float first = osc1Share * osc1;
    const float second = osc2Share * osc2;
    modulatorMemory = first + second;

    switch (operation) {
    case Operation::Off:
    case Operation::Pm:
    case Operation::Fm: return own;
    case Operation::SampleAndHold: return crossfade(own, heldSample, linearModRamp.advance());
    case Operation::Mix: return crossfade(first + second, own, nextMixShare(linearModRamp.advance()));
    default: return crossfade(own, reshaped(operation, own, first, second), linearModRamp.advance());
    }
}

float Oscillator::nextNoise(const OscillatorSettings& settings, NoiseGenerator& noise) {
    if (oscWave == kPinkNoiseWave)
        return pink.pinkNoise(noise);
    if (!settings.oscSyncOn)
        return noise.white();
    // Sync zeroes the phase, so the same stretch of noise comes back at the master's pitch.
    std::uint32_t& position = reader.phases[0];
    position = (position + 1) % tables->randomTable.size();
    return tables->randomTable[position];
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
