/*
 * Works on a voice pool and a phrase that it does not own; the only state of its own is whether
 * voice 0 has been started since the last reset.
 */
#pragma once

#include "engine/play/phrase.h"
#include "engine/voice/voice_pool.h"

namespace velmora {

/// Gives single keys their voices, in every play mode but "Arp".
class NotePlayer {
public:
    NotePlayer(const ParamValues& params, VoicePool& voices, Phrase& phrase)
        : params(params), voices(voices), phrase(phrase) {}

    void noteOn(PlayMode mode, int key, int velocity);
    void noteOff(PlayMode mode, int key);
    void reset() { monoVoiceStarted = false; }

private:
    void startPolyphonic(const Note& note, int copies);
    void handOver(const Note& note);
    void startOnVoice0(const Note& note);
    void playPhraseKey(PlayMode mode);
    // The latest key at the first key's velocity: 60 at 100, then 64 at 30, gives 64 at 100.
    Note phraseNote() const { return {.key = phrase.topKey(), .velocity = phrase.velocity()}; }

    const ParamValues& params;
    VoicePool& voices;
    Phrase& phrase;
    bool monoVoiceStarted = false;
};

} // namespace velmora
