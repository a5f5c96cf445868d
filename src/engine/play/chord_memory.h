#pragma once

#include "engine/control/tempo_clock.h"
#include "engine/engine_host.h"
#include "engine/fixed_list.h"
#include "params/param_values.h"

namespace velmora {

struct ChordMember {
    int index = 0; // its place in the stored chord; the played key has 0
    int key = 0;
    int strumOffset = 0;
};

/// The members of a chord that lie on the keyboard. The played key always comes first.
using Chord = FixedList<ChordMember, kChordNoteCount + 1>;

/// Learns a chord from the keys, keeps it in the program's parameters, and moves it to any key.
class ChordMemory {
public:
    ChordMemory(const ParamValues& params, const TempoClock& clock, EngineHost& host)
        : params(params), clock(clock), host(host) {}

    /// Reads "Chord Mode", as every key press does. Returns whether it has changed.
    bool followMode();

    /// Adds the key to the chord if the mode is "Learn".
    void learn(int key);

    /// The index of the chord's last note; 0 while keys play single notes.
    int lastIndex() const { return chordMemoryMode == ChordMode::Play ? params.choice(Param::ChordLastIndex) : 0; }

    Chord chordOn(int key) const;

private:
    int storedNote(int index) const;
    int strumFrames() const;

    const ParamValues& params;
    const TempoClock& clock;
    EngineHost& host;
    ChordMode chordMemoryMode = ChordMode::Off;
    int chordLearnIndex = -1;
};

} // namespace velmora
