#pragma once

#include "engine/play/chord_memory.h"
#include "engine/play/phrase.h"
#include "engine/voice/voice_pool.h"

namespace velmora {

/// Gives the chords of the chord memory their voices, in every play mode but "Arp". The mono and legato modes play one
/// chord at a time.
class ChordPlayer {
public:
    ChordPlayer(const ParamValues& params, const ChordMemory& memory, VoicePool& voices, Phrase& phrase)
        : params(params), memory(memory), voices(voices), phrase(phrase) {}

    void chordNoteOn(PlayMode mode, int key, int velocity);
    void chordNoteOff(PlayMode mode, int key);

private:
    void startPolyphonic(int key, int velocity, int copies);
    int takeVoice(bool releasesStolenChord);
    void handOver(int key, int velocity);
    void startLegatoChord();
    void moveLegatoChord();
    void releaseAllQuickly();
    void releaseKeyPress(int noteSerial);
    void releaseOrphans();

    const ParamValues& params;
    const ChordMemory& memory;
    VoicePool& voices;
    Phrase& phrase;
};

} // namespace velmora
