/*
 * Applies the MIDI channel setting and edits the controller assignments. The channel travels to
 * the engine as a request, while assignments go straight to `controllers`.
 */
#include "core/a_plugin.h"

#include "params/value_text.h"

namespace velmora {

void APlugin::readMidiChannel() {
    const int channel = userSettings.readMidiChannel();
    // The setting counts channels from 1 and the engine from 0: 10 becomes 9, and 0 means all
    // channels.
    engineRequests.setMidiChannel(channel == 0 ? Engine::kOmni : channel - 1);
}

void APlugin::reloadMidiChannel() {
    readMidiChannel();
    engineRequests.applyProgram(); // ends the notes whose note-off would no longer be received
}

void APlugin::setMidiLatch(int index, bool arm) {
    if (!isParameterIndex(index))
        return;
    const auto param = static_cast<Param>(index);
    if (arm) {
        controllers.armLearning(param);
    } else {
        controllers.unmap(param);
        takeover.forget(param);
    }
}

void APlugin::learnMidiCC(int index, Dialogs& dialogs) {
    if (!isParameterIndex(index))
        return;
    const auto mapTyped = [this, index](const std::string& typed) {
        // A typed 200 is clamped to controller 127; an empty answer maps nothing.
        if (!typed.empty())
            controllers.map(std::clamp(leadingInteger(typed), 0, kControllerCount - 1), static_cast<Param>(index));
    };
    const std::string name(parameterName(index, params()));
    dialogs.textInputDialog("Midi CC : " + name, "Midi CC (0 - 127)", "", mapTyped);
}

void APlugin::clearMidiLearn() {
    // The entries of `CcMap{}` are zero-initialized, so this clears the map only as long as
    // `Param::None` is 0.
    controllers.mapAll(CcMap{});
}

} // namespace velmora
