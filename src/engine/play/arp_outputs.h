#pragma once

#include "engine/voice/voice_pool.h"
#include "params/editor_flags.h"

namespace velmora {

/// What the pattern puts out besides notes: the sources "Arp Free" and "Arp Vel", and the step on the display.
class ArpOutputs {
public:
    ArpOutputs(const ParamValues& params, ModSources& sources, VoicePool& voices, EditorFlags& editorFlags)
        : params(params), sources(sources), voices(voices), editorFlags(editorFlags) {}

    void showStep(int step) {
        editorFlags.currentArpStep = step;
        editorFlags.arpDisplayChanged.raise();
    }

    void takeTargets(int step) {
        freeTarget = toBipolar(params.getDisplayParameter(Param::ArpStepFree + step));
        velocityTarget = params.getDisplayParameter(Param::ArpStepVelocity + step);
    }

    /// Halfway, for the instrument and all voices that sound.
    void moveTowardsTargets() {
        moveGlobal(ModSource::ArpFree, freeTarget);
        moveGlobal(ModSource::ArpVelocity, velocityTarget);
        for (Voice& voice : voices)
            if (voice.isAudible())
                moveTowardsTargets(voice);
    }

    void moveTowardsTargets(Voice& voice) const {
        followHalfway(voice.voiceModSource[ModSource::ArpFree], freeTarget);
        followHalfway(voice.voiceModSource[ModSource::ArpVelocity], velocityTarget);
    }

private:
    void moveGlobal(ModSource source, float target) {
        float value = sources.global(source);
        followHalfway(value, target);
        sources.setGlobal(source, value);
    }

    const ParamValues& params;
    ModSources& sources;
    VoicePool& voices;
    EditorFlags& editorFlags;
    float freeTarget = 0;
    float velocityTarget = 0;
};

} // namespace velmora
