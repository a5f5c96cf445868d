#pragma once

#include "engine/effects_stage.h"
#include "engine/play/arpeggiator.h"
#include "engine/play/chord_player.h"
#include "engine/play/note_player.h"
#include "engine/play/step_entry.h"

namespace velmora {

/// Which keys are down and what they play. It leads keys to the play mode, and watches all that resets the play state.
class PlayState {
public:
    enum class LastPitch { Keep, Forget };

    PlayState(Controls& controls, VoicePool& voices, EffectsStage& effects, Random& random, EditorFlags& editorFlags,
              EngineHost& host);

    void noteOn(int key, int velocity);
    void noteOff(int key);
    void setSustainPedal(bool down);

    /// Plays one key alone, past step entry and the chord memory.
    void audition(int key, int velocity);

    /// Releases all voices, and forgets the keys and the place in the pattern.
    void resetPlayState(LastPitch lastPitch = LastPitch::Forget);

    // Each of these resets the play state if what it watches has changed.
    void followTransport();
    void followLatch();
    void followSwitches();
    void followModes();

    Arpeggiator arpeggiator;

private:
    PlayMode playMode() const { return controls.modes.playMode; }
    void catchUp();
    void play(int key, int velocity);

    Controls& controls;
    VoicePool& voices;
    EffectsStage& effects;
    Phrase phrase;
    ChordMemory chordMemory;
    NotePlayer notePlayer;
    ChordPlayer chordPlayer;
    StepEntry stepEntry;
    bool arpLatch = false;
    bool arpSustainLatch = false;
};

} // namespace velmora
