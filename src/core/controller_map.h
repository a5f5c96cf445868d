#pragma once

#include "core/program.h"

#include <atomic>
#include <optional>

namespace velmora {

inline constexpr int kControllerCount = 128;

/// The parameter that each MIDI controller drives; `Param::None` for one that drives nothing.
using CcMap = std::array<Param, kControllerCount>;

/// Which controller drives which parameter. The map belongs to the user, not to a program, so every change is kept
/// in the settings. Only `target` and `learn` are for the audio thread.
class ControllerMap {
public:
    /// Starts with the stored map.
    ControllerMap();

    Param target(int controller) const { return ccMap[controller]; }

    /// If learning is armed, maps `controller`, disarms and answers the parameter. It is stored by `saveLearned`.
    std::optional<Param> learn(int controller);
    void saveLearned();

    void armLearning(Param param) { midiLearnParameter = indexOf(param); }
    void map(int controller, Param param);
    void unmap(Param param);

    CcMap all() const;
    void mapAll(const CcMap& targets);

private:
    static constexpr int kNotArmed = -1;

    void loadCcMap();

    std::array<Relaxed<Param>, kControllerCount> ccMap;
    std::array<Request, kControllerCount> unsaved;
    std::atomic<int> midiLearnParameter = kNotArmed;
};

} // namespace velmora
