/*
 * Decodes the switches, selectors and slow settings in one pass, so that ratios, exponents and
 * rates are ready for faster code. Each call starts from default settings, so nothing lingers from
 * an earlier choice. The oscillators come before the filters, which need to know whether all of
 * them are off.
 */
#include "engine/control/switch_settings.h"

#include "engine/control/curves.h"

namespace velmora {
namespace {

constexpr float kLowestSpread = 0.01f;
constexpr float kWidestSpreadOctaves = 1.0f / 30;
constexpr float kPwmRateScale = 0.4296875f;
constexpr float kDcBlockHertz = 60;
constexpr float kStraightShapeWindow = 0.01f;

OscillatorSettings decodeRendering(const ParamValues& params, const OscillatorParams& ids, float sampleRate) {
    // An oscillator without a modulation parameter has sync and modulation held off, and its sync
    // parameter is not read.
    const bool isModulated = ids.fmMode != Param::None;
    return {.overFilterOn = params[Param::OversamplingFilter] > 0.5f,
            .spreadOn = params[ids.spread] >= kLowestSpread,
            .oscSyncOn = isModulated && params.isOn(ids.sync),
            .modMode = isModulated ? params.choice<OscModMode>(ids.fmMode) : OscModMode::Off,
            .dcBlockCoef = kDcBlockHertz / sampleRate};
}

OscillatorSwitches decodeOscillator(const ParamValues& params, const OscillatorParams& ids, float sampleRate) {
    // Full spread is 1 / 30 octave, or 40 cents, each way: the ratios are then about 1.0234 and
    // its inverse.
    const float spread = params[ids.spread] * kWidestSpreadOctaves;
    // At the top the formula gives 2^10 * 0.4296875 = 440 over the sample rate for each 16 frames,
    // which is 27.5 cycles a second at any rate.
    const float pwmSpeed = params[ids.pwmSpeed];
    return {.rendering = decodeRendering(params, ids, sampleRate),
            .oscOn = params.isOn(ids.on),
            .oscOutputOn = ids.output == Param::None || params.isOn(ids.output),
            .freeRunOn = params.isOn(ids.freeRunning),
            .oscTrack = params.isOn(ids.tracking),
            .spreadRatioUp = std::exp2(spread),
            .spreadRatioDown = std::exp2(-spread),
            .pwmSpeed = pwmSpeed < kLowestSetting ? 0 : std::exp2(10 * pwmSpeed) * kPwmRateScale / sampleRate,
            .symmetrySetting = params[ids.symmetry]};
}

FilterSwitches decodeFilters(const ParamValues& params, const FilterContext& context) {
    FilterSwitches filters{.context = context,
                           .filter1Type = params.choice<FilterType>(Param::FilterType),
                           .divideByLevel = context.oscillatorsOff || params.isOn(Param::FilterSmoothing)};
    // The selector has entries beyond the filter types: the first of them chooses `Split1`, a
    // higher one `Split2`. In both cases `filter2Type` stays `Bypass`.
    const int entry = params.choice(Param::Filter2Type);
    if (entry < kFilterTypeCount)
        filters.filter2Type = static_cast<FilterType>(entry);
    else
        filters.filterRouting = entry == kFilterTypeCount ? FilterRouting::Split1 : FilterRouting::Split2;
    return filters;
}

LfoSwitches decodeLfo(const ParamValues& params, const LfoParams& ids) {
    return {params.choice<LfoShape>(ids.wave),
            ids.mode == Param::None ? LfoMode::Free : params.choice<LfoMode>(ids.mode)};
}

std::optional<float> decodeShape(float setting) {
    // Settings within 0.01 of the centre count as straight and give no value, where the formula
    // would give about 1. Elsewhere 0 gives 16, 0.25 gives 4 and 1 gives 1 / 16.
    if (std::abs(setting - 0.5f) <= kStraightShapeWindow)
        return std::nullopt;
    return std::exp2(4 - 8 * setting);
}

} // namespace

SwitchSettings SwitchSettings::decode(const ParamValues& params, float sampleRate) {
    SwitchSettings settings;
    for (int index = 0; index < kOscillatorCount; ++index)
        settings.oscillators[index] = decodeOscillator(params, kOscillatorParams[index], sampleRate);
    for (int index = 0; index < kLfoCount; ++index)
        settings.lfos[index] = decodeLfo(params, kLfoParams[index]);

    const bool oscillatorsOff = std::ranges::none_of(settings.oscillators, &OscillatorSwitches::oscOn);
    settings.filters = decodeFilters(params, {sampleRate, oscillatorsOff});
    settings.envelopeShapes = {decodeShape(params[Param::AttackShape]), decodeShape(params[Param::DecayReleaseShape])};
    settings.arp = ArpSettings::decode(params);
    // Runs from 8 at a setting of 0, through 1 at the centre, to 1 / 8 at 1.
    settings.velocityShape = std::exp2(3 - 6 * params[Param::VelocityShape]);
    settings.portSpeed = params[Param::PortSpeed];
    settings.pitchLfoAmount = params[Param::PitchLfoAmount];
    settings.pitchLfoControlSource = params.choice<ModSource>(Param::PitchLfoModSource);
    settings.filterLfoControlSource = params.choice<ModSource>(Param::FilterLfoModSource);
    return settings;
}

} // namespace velmora
