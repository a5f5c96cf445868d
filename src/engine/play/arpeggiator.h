#pragma once

#include "engine/play/arp_clock.h"
#include "engine/play/held_note_list.h"
#include "engine/play/mod_sequencer.h"

namespace velmora {

/// Plays the held keys to a pattern of steps, one after another or as a chord.
class Arpeggiator {
public:
    Arpeggiator(Controls& controls, VoicePool& voices, Random& random, EditorFlags& editorFlags, EngineHost& host)
        : controls(controls),
          voices(voices),
          random(random),
          host(host),
          outputs(controls.params, controls.sources, voices, editorFlags) {}

    void addKey(const HeldNote& note);
    void removeKey(int key);
    bool hasKeys() const { return !heldNotes.empty(); }

    /// Forgets the keys, and makes the pattern wait at its start.
    void reset();

    /// Every 16 frames, in any play mode.
    void tick();

    /// Takes over the setting "OldArpFix".
    void readSettings() { oldArpFixOn = host.isOldArpFixOn(); }

private:
    /// A note of the latest step that started any. In a special tie its velocity glides to that of the tied step.
    struct Member {
        void glideVelocity();

        int voice = 0;
        int key = 0;
        float arpVelocityTarget = 0;
        float arpVelocitySmoothed = 0;
        float arpVelocityAverage = 0;
    };

    const ArpSettings& settings() const { return controls.switches().arp; }
    const ArpStep& currentStep() const { return settings().steps[clock.step()]; }
    bool isChordMode() const { return controls.modes.arpMode == ArpMode::Chord; }
    bool tiesAreSpecial() const { return settings().tiesAreSpecial(clock.bar()); }
    bool sortsByPitch() const { return settings().arpNoteLength > 1; }
    float arpStepIncrement() const;

    void rewind();
    void startClockIfDue();
    void playPattern();
    void startStep(bool isFirstStep);
    void arpStep(bool isNew);
    void arpChordStep(bool isNew);
    void joinNewKeys();
    void glideTiedVelocities();

    void takeStepValues();
    void advanceOctave() { arpOctave = (arpOctave + 1) % settings().arpOctaveCount; }
    float velocityOf(const HeldNote& held) const;
    Note noteOf(const Member& member) const;
    void startMember(const HeldNote& held);
    void tieMember(Member& member, const HeldNote& held);

    Controls& controls;
    VoicePool& voices;
    Random& random;
    EngineHost& host;
    ArpOutputs outputs;

    HeldNoteList heldNotes;
    FixedList<Member, HeldNoteList::kCapacity> members;
    ArpClock clock;
    ModSequencer sequencer;
    bool arpTick = false;      // the clock runs
    bool arpChordJoin = false; // keys that come late still join the first chord
    bool oldArpFixOn = false;
    int arpPosition = 0; // counts the steps that start a note
    int arpOctave = 0;
    float arpTranspose = 0;
};

} // namespace velmora
