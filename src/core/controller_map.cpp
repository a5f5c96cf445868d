/*
 * Keeps the controller assignments in memory and in the settings. Edits through `map` are stored
 * at once, while learned ones wait for `saveLearned`.
 */
#include "core/controller_map.h"

#include "platform/os/settings_store.h"

namespace velmora {

ControllerMap::ControllerMap() {
    loadCcMap();
}

void ControllerMap::loadCcMap() {
    for (int controller = 0; controller < kControllerCount; ++controller) {
        const std::uint32_t stored = regReadMidiMap(controller);
        // A stored number that is no parameter becomes `None`, so targets can be used as indices
        // unchecked.
        ccMap[controller] = stored < kParameterCount ? static_cast<Param>(stored) : Param::None;
    }
}

std::optional<Param> ControllerMap::learn(int controller) {
    // Reading and disarming are one atomic step, so only one controller can take the armed
    // parameter.
    const int index = midiLearnParameter.exchange(kNotArmed);
    if (index == kNotArmed)
        return std::nullopt;
    ccMap[controller] = static_cast<Param>(index);
    unsaved[controller].raise();
    return static_cast<Param>(index);
}

void ControllerMap::saveLearned() {
    // The mark is taken before the target is read, so a controller learned in between is marked
    // again and stored next time.
    for (int controller = 0; controller < kControllerCount; ++controller)
        if (unsaved[controller].take())
            regWriteMidiMap(controller, indexOf(target(controller)));
}

void ControllerMap::map(int controller, Param param) {
    ccMap[controller] = param;
    regWriteMidiMap(controller, indexOf(param));
}

void ControllerMap::unmap(Param param) {
    const SettingsBatch batch;
    // Several controllers may drive one parameter, so the search goes on after a match.
    for (int controller = 0; controller < kControllerCount; ++controller)
        if (target(controller) == param)
            map(controller, Param::None);
}

CcMap ControllerMap::all() const {
    CcMap targets;
    std::ranges::copy(ccMap, targets.begin());
    return targets;
}

void ControllerMap::mapAll(const CcMap& targets) {
    const SettingsBatch batch;
    for (int controller = 0; controller < kControllerCount; ++controller)
        map(controller, targets[controller]);
}

} // namespace velmora
