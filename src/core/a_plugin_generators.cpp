/*
 * Generates new values for the live parameters, by random variation or by morphing two other
 * programs. Both run between `beginGenerating` and `endGenerating`, which keep
 * `programChangePending` set while the values are written.
 */
#include "core/a_plugin.h"
#include "core/morph.h"
#include "core/variation.h"

namespace velmora {
namespace {

int toMidiValue(float value) {
    return selectorOf(kProgramCount).index(value);
}

} // namespace

void APlugin::makeVariation(int mode) {
    beginGenerating();
    varyParameters(parameters, mode, random);
    endGenerating();
}

void APlugin::morphPresets() {
    const int morphProgramA = toMidiValue(params()[Param::CrossProgramA]);
    const int morphProgramB = toMidiValue(params()[Param::CrossProgramB]);
    // This check must stay ahead of `beginGenerating`: returning after it would leave the pending
    // flag set.
    if (morphProgramA == getProgram() || morphProgramB == getProgram()) {
        messages.post("The morph source presets must be different from the current preset");
        return;
    }

    // Read before the morph overwrites it, so the sample is offered again only if its name
    // changed.
    const SampleName sampleBefore = SampleName::storedIn(params());
    beginGenerating();
    morphParameters(parameters, bank[morphProgramA].values.all(), bank[morphProgramB].values.all(),
                    params()[Param::CrossAmount], random);
    if (SampleName::storedIn(params()) != sampleBefore)
        userSample.offerNamedSample();
    endGenerating();
}

void APlugin::beginGenerating() {
    parameters.markModified();
    programFlags.programChangePending = true;
}

void APlugin::endGenerating() {
    engineRequests.resetPlayState();
    programFlags.programChangePending = false;
    flagsForEditor.refreshAllControls.raise();
}

} // namespace velmora
