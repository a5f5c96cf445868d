/*
 * Keeps the list of held keys and turns it into voices step by step. The first key rewinds the
 * pattern; from then on tick() drives it: the clock advances, and a step that begins either starts
 * new members or ties the existing ones. The members remember which voice plays which key, so that
 * later ticks and tied steps can reach the sounding voices. Outside the Arp play mode the same
 * tick can run the sequencer instead.
 */
#include "engine/play/arpeggiator.h"

#include "engine/play/arp_order.h"

#include <utility>

namespace velmora {
namespace {

/// Steps in a sixteenth note.
constexpr std::array<float, 9> ArpSpeedTable{1.0f / 4, 1.0f / 3, 1.0f / 2, 2.0f / 3, 1, 1.5f, 2, 3, 4};

} // namespace

void Arpeggiator::Member::glideVelocity() {
    arpVelocitySmoothed = smoothed(arpVelocitySmoothed, arpVelocityTarget, 0.9f);
    followHalfway(arpVelocityAverage, arpVelocityTarget);
}

void Arpeggiator::addKey(const HeldNote& note) {
    if (!heldNotes.add(note, sortsByPitch()))
        return;
    // Only the first key restarts the pattern; later ones join it where it stands. The rewind
    // stops the clock, so it has to come before startClockIfDue().
    if (heldNotes.size() == 1) {
        controls.clock.markSixteenth();
        voices.nextVoice = 0;
        rewind();
    }
    startClockIfDue();
}

void Arpeggiator::removeKey(int key) {
    heldNotes.remove(key, sortsByPitch());
}

void Arpeggiator::reset() {
    heldNotes.clear();
    rewind();
    outputs.showStep(0);
}

void Arpeggiator::tick() {
    startClockIfDue();
    if (!arpTick)
        return;
    if (controls.modes.playMode == PlayMode::Arp)
        playPattern();
    else if (controls.modes.arpMode == ArpMode::Mod)
        sequencer.tick(settings(), arpStepIncrement(), outputs);
    else
        return;
    outputs.moveTowardsTargets();
}

float Arpeggiator::arpStepIncrement() const {
    // A sixteenth is a quarter of a beat, so tempo / 15 is sixteenths per second: 120 gives 8. At
    // table value 1 and 44100 Hz, a tick of 16 frames then covers 16 * 8 / 44100, about 0.0029
    // steps.
    const float sixteenthsPerSecond = controls.clock.tempo() / 15;
    return ArpSpeedTable[controls.params.displayChoice(Param::ArpSpeed)] * kControlPeriod * sixteenthsPerSecond /
           controls.clock.sampleRate();
}

void Arpeggiator::rewind() {
    clock = {};
    sequencer = {};
    members.clear();
    arpTick = false;
    arpChordJoin = false;
    arpPosition = 0;
    arpOctave = 0;
}

void Arpeggiator::startClockIfDue() {
    if (controls.clock.reachedSixteenth() || !controls.params.isOn(Param::ArpSync))
        arpTick = true;
}

void Arpeggiator::playPattern() {
    if (heldNotes.empty())
        return;
    // Late keys join before the clock advances, while currentStep() is still the step whose chord
    // they join.
    if (arpChordJoin)
        joinNewKeys();
    const ArpClock::Tick tick = clock.advance(settings(), arpStepIncrement());
    if (tick.noteEnded)
        voices.releaseAllVoices();
    if (tick.stepStarted)
        startStep(tick.isFirstStep);
    if (!currentStep().arpStepNewNote && tiesAreSpecial())
        glideTiedVelocities();
}

void Arpeggiator::startStep(bool isFirstStep) {
    outputs.showStep(clock.step());
    arpChordJoin = isFirstStep && isChordMode();
    // This step deals with these keys itself, so joinNewKeys() must not start them a second time.
    for (HeldNote& held : heldNotes)
        held.isNew = false;

    const bool isNew = isFirstStep || currentStep().arpStepNewNote;
    if (isNew || !currentStep().arpStepActive)
        voices.releaseAllVoices();
    if (!currentStep().arpStepActive)
        return;
    if (isNew) {
        members.clear();
        // The first step stays at position 0 unless the old setting is on, and ties do not count:
        // new, tied, new gives 0, 0, 1, or 1, 1, 2 with the setting.
        arpPosition += !isFirstStep || oldArpFixOn ? 1 : 0;
    }
    if (isChordMode())
        arpChordStep(isNew);
    else
        arpStep(isNew);
}

void Arpeggiator::arpStep(bool isNew) {
    const ArpMode mode = controls.modes.arpMode;
    const int index = arpNoteIndex(mode, arpPosition, heldNotes.size(), random);
    const HeldNote& held = playsOrderedNotes(mode) ? heldNotes.ordered(index) : heldNotes[index];
    if (isNew || tiesAreSpecial())
        takeStepValues();

    if (isNew) {
        startMember(held);
    } else if (!members.empty()) {
        // A plain tie keeps the key it started with; a special tie moves the same voice to the key
        // of this step.
        if (tiesAreSpecial())
            members[0].key = held.key;
        tieMember(members[0], held);
    }
    if (index == 0)
        advanceOctave();
}

void Arpeggiator::arpChordStep(bool isNew) {
    if (isNew || tiesAreSpecial())
        takeStepValues();
    for (int index = 0; index < heldNotes.size(); ++index) {
        if (isNew) {
            startMember(heldNotes[index]);
        } else if (index < members.size()) {
            // Members and keys are paired by index. A tie starts no voices, so keys beyond the
            // last member are left out of it.
            members[index].key = heldNotes[index].key;
            tieMember(members[index], heldNotes[index]);
        }
    }
    advanceOctave();
}

// Starts each late key once, with the arpTranspose that the chord took, although arpOctave has
// already moved on.
void Arpeggiator::joinNewKeys() {
    for (HeldNote& held : heldNotes)
        if (std::exchange(held.isNew, false))
            startMember(held);
}

void Arpeggiator::glideTiedVelocities() {
    for (Member& member : members) {
        member.glideVelocity();
        voices[member.voice].setVelocity(controls, member.arpVelocitySmoothed, member.arpVelocityAverage);
    }
}

void Arpeggiator::takeStepValues() {
    arpTranspose = static_cast<float>(12 * arpOctave) + currentStep().arpStepTranspose;
    outputs.takeTargets(clock.step());
    outputs.moveTowardsTargets();
}

float Arpeggiator::velocityOf(const HeldNote& held) const {
    const float mix = settings().arpVelocityMix;
    // With a mix of 0.25, a step velocity of 100 and a key velocity of 60, this gives 75 + 15 =
    // 90.
    return (1 - mix) * currentStep().arpStepVelocity + mix * static_cast<float>(held.velocity);
}

Note Arpeggiator::noteOf(const Member& member) const {
    Note note{.key = member.key,
              .velocity = static_cast<int>(member.arpVelocitySmoothed),
              .detune = arpTranspose,
              .keyHeld = false,
              .fromArpeggiator = true};
    if (isChordMode())
        return note;
    note.portMode = PortMode::ConstRate;
    if (currentStep().arpStepSlide)
        note.slide = settings().arpSlide;
    return note;
}

void Arpeggiator::startMember(const HeldNote& held) {
    const float velocity = velocityOf(held);
    const Member member{voices.takeFollowingVoice(), held.key, velocity, velocity, velocity};
    members.add(member);
    Note note = noteOf(member);
    note.strumOffset = held.strumOffset;
    // A single note is gated before its step's sources move, and so moves with them once. A chord is gated after.
    if (!isChordMode() && !voices[member.voice].isAudible())
        outputs.moveTowardsTargets(voices[member.voice]);
    voices.startVoice(member.voice, note);
}

void Arpeggiator::tieMember(Member& member, const HeldNote& held) {
    if (tiesAreSpecial()) {
        member.arpVelocityTarget = velocityOf(held);
        member.glideVelocity();
    }
    voices.repitchVoice(member.voice, noteOf(member));
}

} // namespace velmora
