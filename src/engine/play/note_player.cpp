/*
 * Spreads one key over one or more voices, or moves a voice that already sounds. In the phrase
 * modes keys go through the phrase first, which tells whether a note begins, goes back to an
 * earlier key or ends. The modes with a single voice rely on nextVoice still pointing at the
 * sounding voice between calls.
 */
#include "engine/play/note_player.h"

#include "engine/play/unison.h"

#include <utility>

namespace velmora {

void NotePlayer::noteOn(PlayMode mode, int key, int velocity) {
    const Note note{.key = key, .velocity = velocity};
    if (playsPhrases(mode)) {
        if (phrase.press(key, velocity))
            playPhraseKey(mode);
    } else if (mode == PlayMode::Mono) {
        handOver(note);
    } else if (mode == PlayMode::Mono3) {
        startOnVoice0(note);
    } else {
        startPolyphonic(note, unisonCount(mode));
    }
}

void NotePlayer::noteOff(PlayMode mode, int key) {
    if (!playsPhrases(mode)) {
        for (Voice& voice : voices)
            if (voice.key() == key)
                voice.release();
        return;
    }
    const Phrase::Change change = phrase.lift(key);
    if (change == Phrase::Change::SameTopKey)
        return; // aiming at the sounding key again would cut its glide short
    if (change == Phrase::Change::Ended)
        voices.releaseAllVoices();
    else if (mode == PlayMode::Mono2)
        handOver(phraseNote());
    else
        voices.repitchVoice(voices.nextVoice, phraseNote());
}

void NotePlayer::startPolyphonic(const Note& note, int copies) {
    for (int copy = 0; copy < copies; ++copy)
        voices.startVoice(copy == 0 ? voices.takeFreeVoice() : voices.takeFollowingVoice(),
                          unisonCopy(note, copy, copies, params));
    if (copies > 2)
        voices.takeFollowingVoice();
}

void NotePlayer::handOver(const Note& note) {
    // The old voice fades while the new note starts on the following one.
    voices[voices.nextVoice].releaseQuickly();
    voices.startVoice(voices.takeFollowingVoice(), note);
}

void NotePlayer::startOnVoice0(const Note& note) {
    voices.nextVoice = 0;
    // After a reset the first note starts voice 0; later ones retrigger it, until reset() clears
    // the flag.
    if (std::exchange(monoVoiceStarted, true))
        voices.retriggerVoice(0, note);
    else
        voices.startVoice(0, note);
}

// Mono2 hands over on every key. In the legato modes only the first key of a phrase starts a note;
// further keys repitch its voice.
void NotePlayer::playPhraseKey(PlayMode mode) {
    if (mode != PlayMode::Mono2 && !phrase.hasJustBegun())
        voices.repitchVoice(voices.nextVoice, phraseNote());
    else if (mode == PlayMode::Legato2)
        startOnVoice0(phraseNote());
    else
        handOver(phraseNote());
}

} // namespace velmora
