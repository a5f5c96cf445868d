/*
 * Passes wheel, pressure and controller moves on to the modulation sources, and keeps the volume,
 * the bend and a smoothed mod wheel for direct readers. Moves arrive as events, while the mod
 * wheel also needs a regular step to reach its target.
 */
#include "engine/control/midi_controllers.h"

#include "engine/control/curves.h"

namespace velmora {
namespace {

constexpr int kModWheelController = 1;
constexpr int kVolumeController = 7;

/// A run of controller numbers that feeds a run of sources.
struct SourceRun {
    int first;
    int last;
    ModSource source;
};

constexpr SourceRun kSourceRuns[] = {{1, 1, ModSource::ModWheel},     {1, 1, ModSource::ModOrAftertouch},
                                     {2, 2, ModSource::Breath},       {4, 4, ModSource::Foot},
                                     {11, 11, ModSource::Expression}, {16, 21, ModSource::Cc16},
                                     {84, 90, ModSource::Cc84}};

/// The entries count semitones up to an octave, then octaves.
float bendRangeInOctaves(int entry) {
    // Entry 7 is 7 / 12 octave, 12 is one octave and 13 is two.
    return entry < 12 ? static_cast<float>(entry) / 12 : static_cast<float>(entry - 11);
}

} // namespace

void MidiControllers::controllerMoved(int controller, float value) {
    // No break on a match, as controller 1 appears in two runs; controller 18 reaches the source
    // two after `Cc16`.
    for (const SourceRun& run : kSourceRuns)
        if (controller >= run.first && controller <= run.last)
            sources.broadcast(run.source + (controller - run.first), value);
    if (controller == kModWheelController)
        modWheelTarget = value;
    else if (controller == kVolumeController)
        volume = value;
}

void MidiControllers::pressureChanged(ModSource source, float value) {
    sources.broadcast(source, value);
    sources.broadcast(ModSource::ModOrAftertouch, value);
}

void MidiControllers::pitchBendMoved(float position, const ParamValues& params) {
    const float swing = toBipolar(position);
    sources.broadcast(ModSource::PitchBend, swing, position);
    // Each direction has its own range. A swing of 0 takes the downward one, but the product is 0
    // either way.
    bend = swing * bendRangeInOctaves(params.choice(swing > 0 ? Param::PitchBendUp : Param::PitchBendDown));
}

void MidiControllers::smoothModWheel() {
    followSlowly(modWheel, modWheelTarget);
    sources.broadcast(ModSource::ModWheel, modWheel);
}

} // namespace velmora
