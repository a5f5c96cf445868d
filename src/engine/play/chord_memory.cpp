/*
 * Stores learned keys as parameter values and rebuilds them as a chord around the played key.
 * followMode() has to run before learn() and chordOn(), which go by the mode it last read.
 */
#include "engine/play/chord_memory.h"

#include "dsp/note_lengths.h"
#include "engine/control/curves.h"

namespace velmora {
namespace {

constexpr float kNoteScale = 255;

} // namespace

bool ChordMemory::followMode() {
    const auto mode = params.choice<ChordMode>(Param::ChordMode);
    if (mode == chordMemoryMode)
        return false;
    chordMemoryMode = mode;
    chordLearnIndex = -1;
    return true;
}

void ChordMemory::learn(int key) {
    if (chordMemoryMode != ChordMode::Learn)
        return;
    // Once all slots are used, further keys overwrite the last one. The added half keeps rounding
    // from losing a key: 60 is stored as 60.5 / 255, and storedNote() truncates 60.5 back to 60.
    chordLearnIndex = std::min(chordLearnIndex + 1, kChordNoteCount - 1);
    host.setParameterFromMidi(Param::ChordNotes + chordLearnIndex, (static_cast<float>(key) + 0.5f) / kNoteScale);
    host.setParameterFromMidi(Param::ChordLastIndex, choiceValue(Param::ChordLastIndex, chordLearnIndex));
}

Chord ChordMemory::chordOn(int key) const {
    Chord chord;
    chord.add({0, key, 0});
    const int last = lastIndex();
    const auto strum = static_cast<float>(strumFrames());
    // Stored notes 60, 64, 67 and key 62 give 62, 66, 69. A member off the keyboard is dropped,
    // but the others keep their index and strum time. With last at 0 the loop does not run, so
    // nothing is divided by zero.
    for (int index = 1; index <= last; ++index) {
        const int member = key - storedNote(0) + storedNote(index);
        if (member >= 0 && member <= 127)
            chord.add({index, member, truncateToInt(static_cast<float>(index) / static_cast<float>(last) * strum)});
    }
    return chord;
}

int ChordMemory::storedNote(int index) const {
    return static_cast<int>(params[Param::ChordNotes + index] * kNoteScale);
}

int ChordMemory::strumFrames() const {
    const float setting = params[Param::StrumTime];
    if (setting < kLowestSetting)
        return 0;
    if (params.isOn(Param::StrumSync))
        return truncateToInt(syncedDelayLength(setting) * clock.samplesPerWholeNote() + 1);
    // In double precision: in single, the product can round up to the next whole frame.
    return truncateToInt(static_cast<double>(settingToMilliseconds(setting)) / 1000 * clock.sampleRate());
}

} // namespace velmora
