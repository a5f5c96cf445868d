/*
 * Turns knob settings into rates per control tick and moves an envelope's level with them. Each
 * tick moves a straight level through its stages and derives the curved output from it. The last
 * output under the gate is kept as the peak, which scales a curved release and is where the level
 * resumes after the gate has fallen. Settings from either factory can drive the same ticks.
 */
#include "engine/modulation/envelope.h"

#include "dsp/note_lengths.h"
#include "engine/control/curves.h"
#include "engine/control/schedule.h"

namespace velmora {
namespace {

// Keeps 1 - envSustain at about 0.01 or more, because curved() divides by it.
constexpr float kHighestSustain = 0.99f;
constexpr float kNoFadeWindow = 0.002f;
constexpr float kQuickReleaseRate = 0.01f;
constexpr double kFadedOutLevel = 0.0001; // compared in double, so a level of 0.0001f is faded out

/// 0 in the middle of the knob, 1 at either end.
float fadeDepth(float knob) {
    return std::abs((1 - knob) - knob);
}

template <typename StageRate>
EnvelopeSettings settingsWith(const EnvelopeKnobs& knobs, StageRate stageRate, float envFadeRate) {
    return {.envAttackRate = stageRate(knobs.attack),
            .envDecayRate = stageRate(knobs.decay),
            .envSustain = kHighestSustain * knobs.sustain,
            .envFadeRate = fadeDepth(knobs.fade) < kNoFadeWindow ? 0 : envFadeRate,
            .envReleaseRate = stageRate(knobs.release),
            .envFadeRising = knobs.fade > 0.5f};
}

} // namespace

EnvelopeSettings EnvelopeSettings::inMilliseconds(const EnvelopeKnobs& knobs, float sampleRate) {
    constexpr float kTickInMilliframes = 1000 * kControlPeriod;
    const auto stageRate = [=](float knob) {
        // Milliseconds times frames per second are thousandths of a frame, hence the factor 1000
        // above. The 32 keeps the divisor above 0 for a time of 0.
        return kTickInMilliframes / (settingToMilliseconds(knob) * sampleRate + 32);
    };
    // The exponent gives the milliseconds of a full fade: a knob at 0.75 has depth 0.5 and takes
    // 2^9 = 512 ms.
    const float fadeSpeed = kTickInMilliframes / (std::exp2(18 - 18 * fadeDepth(knobs.fade)) * sampleRate);
    return settingsWith(knobs, stageRate, knobs.fade > 0.5f ? fadeSpeed : -fadeSpeed);
}

EnvelopeSettings EnvelopeSettings::inNoteValues(const EnvelopeKnobs& knobs, float samplesPerWholeNote) {
    const auto stageRate = [=](float knob) {
        return kControlPeriod / (syncedTimeLength(knob) * samplesPerWholeNote + 1);
    };
    const float fadeFrames = syncedFadeLength(knobs.fade) * samplesPerWholeNote;
    return settingsWith(knobs, stageRate, fadeFrames == 0 ? 0 : kControlPeriod / fadeFrames);
}

void Envelope::envelopeTick(const EnvelopeSettings& settings, const EnvelopeShapes& shapes, Gate gate) {
    if (gate == Gate::On)
        advanceGated(settings);
    else if (gate == Gate::Off)
        envLevel = clampUnit(envLevel - settings.envReleaseRate * envRateScale);

    const float out = curved(settings, shapes, gate);
    // Frozen once the gate falls, so that the whole release is curved against one reference.
    if (gate == Gate::On)
        envPeak = out;
    store(out);
}

void Envelope::releaseQuickly() {
    // From the output: the straight level beneath a curved release may be many times as loud.
    envLevel = clampUnit(envTarget - kQuickReleaseRate);
    store(envLevel);
}

void Envelope::restart() {
    *this = Envelope{};
}

bool Envelope::hasFadedOut(const EnvelopeSettings& settings) const {
    return envStage == Stage::Sustain && !settings.envFadeRising && envLevel < kFadedOutLevel;
}

void Envelope::advanceGated(const EnvelopeSettings& settings) {
    switch (envStage) {
    case Stage::Attack:
        envLevel += settings.envAttackRate * envRateScale;
        if (envLevel > 1) {
            envLevel = 1;
            envStage = Stage::Decay;
        }
        break;
    case Stage::Decay:
        envLevel -= settings.envDecayRate * envRateScale;
        // A level already below the sustain, as after cutAttack() early in an attack, jumps up to
        // it here.
        if (envLevel < settings.envSustain) {
            envLevel = settings.envSustain;
            envStage = Stage::Sustain;
        }
        break;
    case Stage::Sustain:
        // Without a fade the level follows the sustain setting; with one it drifts to 0 or 1
        // regardless of it.
        envLevel =
            settings.envFadeRate == 0 ? settings.envSustain : clampUnit(envLevel + envRateScale * settings.envFadeRate);
        break;
    }
}

float Envelope::curved(const EnvelopeSettings& settings, const EnvelopeShapes& shapes, Gate gate) const {
    if (envLevel <= 0)
        return 0;
    // With peak 0.8, level 0.4 and exponent 2, this gives 0.5^2 * 0.8 = 0.2. A curved attack can
    // leave the level above the peak, so the ratio is held to 1.
    if (shapes.envDecayShape && gate != Gate::On)
        return envPeak > 0 ? std::pow(std::min(envLevel / envPeak, 1.0f), *shapes.envDecayShape) * envPeak : 0;
    if (gate == Gate::Off)
        return envLevel;
    if (shapes.envAttackShape && envStage == Stage::Attack)
        return std::pow(envLevel, *shapes.envAttackShape);
    // Only the part above the sustain is bent: sustain 0.5, level 0.75 and exponent 2 give 0.5 +
    // 0.5^2 * 0.5 = 0.625.
    if (shapes.envDecayShape && envStage == Stage::Decay && envLevel > settings.envSustain) {
        const float aboveSustain = 1 - settings.envSustain;
        return settings.envSustain +
               std::pow((envLevel - settings.envSustain) / aboveSustain, *shapes.envDecayShape) * aboveSustain;
    }
    return envLevel;
}

void Envelope::store(float out) {
    // The first step after gateFell() repeats the last gated output and makes it the straight
    // level, so the release starts without a jump.
    if (envResync)
        envLevel = out = envPeak;
    envResync = false;
    envTarget = out;
}

} // namespace velmora
