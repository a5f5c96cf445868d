#include "engine/modulation/envelope.h"

#include "dsp/note_lengths.h"
#include "engine/control/curves.h"
#include "engine/control/schedule.h"

namespace velmora {
namespace {

constexpr float kHighestSustain = 0.99f;
constexpr float kNoFadeWindow = 0.002f;
constexpr float kQuickReleaseRate = 0.01f;
constexpr float kFadedOutLevel = 0.0001f;

/// 0 in the middle of the knob, 1 at either end.
float fadeDepth(float knob) {
    return std::abs((1 - knob) - knob);
}

template <typename StageRate>
EnvelopeSettings settingsWith(const EnvelopeKnobs& knobs, StageRate stageRate, float fadeRate) {
    return {.attackRate = stageRate(knobs.attack),
            .decayRate = stageRate(knobs.decay),
            .sustain = kHighestSustain * knobs.sustain,
            .fadeRate = fadeDepth(knobs.fade) < kNoFadeWindow ? 0 : fadeRate,
            .releaseRate = stageRate(knobs.release),
            .fadeRising = knobs.fade > 0.5f};
}

} // namespace

EnvelopeSettings EnvelopeSettings::inMilliseconds(const EnvelopeKnobs& knobs, float sampleRate) {
    constexpr float kTickInMilliframes = 1000 * kControlPeriod;
    const auto stageRate = [=](float knob) {
        return kTickInMilliframes / (settingToMilliseconds(knob) * sampleRate + 32);
    };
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
        level = clampUnit(level - settings.releaseRate * rateScale);

    const float out = curved(settings, shapes, gate);
    if (gate == Gate::On)
        peak = out;
    store(out);
}

void Envelope::releaseQuickly() {
    level = clampUnit(level - kQuickReleaseRate);
    store(level);
}

void Envelope::restart() {
    *this = Envelope{};
}

bool Envelope::hasFadedOut(const EnvelopeSettings& settings) const {
    return stage == Stage::Sustain && !settings.fadeRising && level < kFadedOutLevel;
}

void Envelope::advanceGated(const EnvelopeSettings& settings) {
    switch (stage) {
    case Stage::Attack:
        level += settings.attackRate * rateScale;
        if (level > 1) {
            level = 1;
            stage = Stage::Decay;
        }
        break;
    case Stage::Decay:
        level -= settings.decayRate * rateScale;
        if (level < settings.sustain) {
            level = settings.sustain;
            stage = Stage::Sustain;
        }
        break;
    case Stage::Sustain:
        level = settings.fadeRate == 0 ? settings.sustain : clampUnit(level + rateScale * settings.fadeRate);
        break;
    }
}

float Envelope::curved(const EnvelopeSettings& settings, const EnvelopeShapes& shapes, Gate gate) const {
    if (level <= 0)
        return 0;
    if (shapes.decayRelease && gate != Gate::On)
        return peak > 0 ? std::pow(std::min(level / peak, 1.0f), *shapes.decayRelease) * peak : 0;
    if (gate == Gate::Off)
        return level;
    if (shapes.attack && stage == Stage::Attack)
        return std::pow(level, *shapes.attack);
    if (shapes.decayRelease && stage == Stage::Decay && level > settings.sustain) {
        const float aboveSustain = 1 - settings.sustain;
        return settings.sustain +
               std::pow((level - settings.sustain) / aboveSustain, *shapes.decayRelease) * aboveSustain;
    }
    return level;
}

void Envelope::store(float out) {
    if (resync)
        level = out = peak;
    resync = false;
    target = out;
}

} // namespace velmora
