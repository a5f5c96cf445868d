/*
 * Starts, moves and releases whole chords, treating the voices of one key press as a unit. The
 * polyphonic modes find a chord again through the serial number its voices share, starting from
 * the voice of the played key, the only member marked as held. The legato modes find it by
 * position instead: nextVoice stays at the played key's voice, and each member lies its index
 * further on.
 */
#include "engine/play/chord_player.h"

#include "engine/play/unison.h"

namespace velmora {
namespace {

Note noteOf(const ChordMember& member, int velocity) {
    return {.key = member.key, .velocity = velocity, .strumOffset = member.strumOffset, .keyHeld = member.index == 0};
}

} // namespace

// press() changes the stack, so it is reached only in the phrase modes, and before velocity() and
// hasJustBegun() are asked.
void ChordPlayer::chordNoteOn(PlayMode mode, int key, int velocity) {
    if (mode == PlayMode::Mono || mode == PlayMode::Mono3)
        handOver(key, velocity);
    else if (!playsPhrases(mode))
        startPolyphonic(key, velocity, unisonCount(mode));
    else if (!phrase.press(key, velocity))
        return;
    else if (mode == PlayMode::Mono2)
        handOver(key, phrase.velocity());
    else if (phrase.hasJustBegun())
        startLegatoChord();
    else
        moveLegatoChord();
}

void ChordPlayer::chordNoteOff(PlayMode mode, int key) {
    if (!playsPhrases(mode)) {
        // Members of other chords can sound at this key too; they are not held and must not end
        // here. The key's own voice leads to the rest of its chord.
        for (Voice& voice : voices)
            if (voice.key() == key && voice.isKeyHeld())
                releaseKeyPress(voice.noteSerial());
        releaseOrphans();
        return;
    }
    const Phrase::Change change = phrase.lift(key);
    if (change == Phrase::Change::Ended)
        voices.releaseAllVoices();
    else if (change == Phrase::Change::NewTopKey && mode == PlayMode::Mono2)
        handOver(phrase.topKey(), phrase.velocity());
    else if (change == Phrase::Change::NewTopKey)
        moveLegatoChord();
}

void ChordPlayer::startPolyphonic(int key, int velocity, int copies) {
    const bool releasesStolenChord = copies != unisonCount(PlayMode::Unison6);
    for (const ChordMember& member : memory.chordOn(key))
        for (int copy = 0; copy < copies; ++copy)
            voices.startVoice(takeVoice(releasesStolenChord),
                              unisonCopy(noteOf(member, velocity), copy, copies, params));
}

int ChordPlayer::takeVoice(bool releasesStolenChord) {
    // If the search comes back to the voice given last, the following one is taken instead.
    const int previous = voices.nextVoice;
    if (voices.takeFreeVoice() == previous)
        voices.takeFollowingVoice();
    // Losing the played key's voice ends the whole chord, as a note-off could no longer find the
    // others through it. In Unison6 this is left to releaseOrphans().
    const Voice& stolen = voices[voices.nextVoice];
    // A chord that needs more voices than there are does not release itself.
    if (releasesStolenChord && stolen.isKeyHeld() && stolen.noteSerial() != voices.noteSerial())
        releaseKeyPress(stolen.noteSerial());
    return voices.nextVoice;
}

void ChordPlayer::handOver(int key, int velocity) {
    releaseAllQuickly();
    for (const ChordMember& member : memory.chordOn(key))
        voices.startVoice(voices.takeFollowingVoice(), noteOf(member, velocity));
}

void ChordPlayer::startLegatoChord() {
    releaseAllQuickly();
    // Skips the voices of the previous chord so that they can fade: in a pool of 16, a last index
    // of 2 leads from voice 0 to voice 3, and the chord takes 3, 4 and 5.
    const int first = (voices.nextVoice + memory.lastIndex() + 1) % kVoiceCount;
    voices.nextVoice = first == kVoiceCount - 1 ? 0 : first;
    for (const ChordMember& member : memory.chordOn(phrase.topKey()))
        voices.startVoice(voices.nextVoice + member.index, noteOf(member, phrase.velocity()));
}

void ChordPlayer::moveLegatoChord() {
    for (const ChordMember& member : memory.chordOn(phrase.topKey()))
        voices.repitchVoice(voices.nextVoice + member.index, noteOf(member, phrase.velocity()));
}

void ChordPlayer::releaseAllQuickly() {
    for (Voice& voice : voices)
        voice.releaseQuickly();
}

void ChordPlayer::releaseKeyPress(int noteSerial) {
    for (Voice& voice : voices)
        if (voice.noteSerial() == noteSerial)
            voice.release();
}

/// Ends the members whose played key has lost its voice to another note.
void ChordPlayer::releaseOrphans() {
    // chordNoteOff() finds a chord through its held voice alone, so members without one would
    // otherwise miss their release.
    for (Voice& member : voices) {
        const auto isItsKey = [&](const Voice& voice) {
            return voice.isKeyHeld() && voice.noteSerial() == member.noteSerial();
        };
        if (std::ranges::none_of(voices, isItsKey))
            member.release();
    }
}

} // namespace velmora
