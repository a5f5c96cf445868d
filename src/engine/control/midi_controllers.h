#pragma once

#include "engine/modulation/mod_sources.h"
#include "params/param_values.h"

namespace velmora {

/// The wheels, the pressure and the controllers with a fixed role. All values are in 0..1.
class MidiControllers {
public:
    explicit MidiControllers(ModSources& sources) : sources(sources) {}

    void controllerMoved(int controller, float value);
    void pressureChanged(ModSource source, float value);
    void pitchBendMoved(float position, const ParamValues& params);

    /// One step, in every control tick.
    void smoothModWheel();

    float modWheelSmoothed() const { return modWheel; }
    float volumeController() const { return volume; }
    float pitchBendOctaves() const { return bend; }

private:
    ModSources& sources;
    float modWheelTarget = 0;
    float modWheel = 0;
    float volume = 1;
    float bend = 0;
};

} // namespace velmora
