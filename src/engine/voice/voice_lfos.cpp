/*
 * Runs the LFOs of one voice. updateRates turns settings and modulation into rates, start delays
 * and source values, and step advances each LFO once the frames counted since restart reach its
 * delay. An LFO outside Poly mode is kept mute here, and its value is read from the shared one.
 */
#include "engine/voice/voice_lfos.h"

#include "engine/control/schedule.h"

namespace velmora {

void VoiceLfos::restart() {
    lfoCounter = 0;
    for (DelayedLfo& lfo : lfos)
        lfo.state.restart();
}

void VoiceLfos::updateRates(const Controls& controls, const ModBlock& mod, SourceRecord& sources) {
    const SwitchSettings& switches = controls.switches();
    for (int index = kFilterLfo; index < kLfoCount; ++index) {
        DelayedLfo& lfo = lfos[index];
        lfo.settings = LfoSettings::modulated(index, switches.lfos[index].lfoShape, controls.voiceLfoSpeed(index),
                                              kControlPeriod, mod);
        // At 48000 frames a second, 500 milliseconds make a delay of 24000 frames. The subtraction
        // needs the delay destinations to follow each other in LFO order.
        const float milliseconds = lfo.delayCurve(clampUnit(mod[ModDest::FilterLfoDelay + (index - kFilterLfo)]));
        lfo.lfoDelay = truncateToInt(controls.clock.sampleRate() * milliseconds / 1000);
    }

    sources[ModSource::FilterLfo] = toBipolar(unipolar(controls, kFilterLfo));
    sources[ModSource::Lfo1] = toBipolar(unipolar(controls, kFreeLfo1));
    sources[ModSource::Lfo2] = toBipolar(unipolar(controls, kFreeLfo2));

    // Comes after the writes above, as the control source is looked up in the same record.
    const float depthControl = controls.params.bipolar(Param::FilterLfoAmountControl) *
                               controls.sources.forVoice(sources, switches.filterLfoControlSource);
    filterDepth = clip(controls.params.bipolar(Param::FilterLfoAmount) + depthControl, -1, 1);
}

void VoiceLfos::step(const Controls& controls, Random& random) {
    lfoCounter += kControlPeriod;
    for (int index = kFilterLfo; index < kLfoCount; ++index) {
        DelayedLfo& lfo = lfos[index];
        if (lfoCounter >= lfo.lfoDelay && lfo.settings.isRunning() && isOwn(controls, index))
            lfo.state.step(lfo.settings, random);
        else
            lfo.state.mute();
    }
}

} // namespace velmora
