#pragma once

#include "effects/stereo.h"
#include "params/choices.h"

#include <optional>

namespace velmora {

inline constexpr float kHighestMidiValue = 127;

/// What a play mode or the arpeggiator asks a voice to play.
struct Note {
    int key = 0;         // 0..127
    int velocity = 0;    // 0..127
    float detune = 0;    // in semitones
    int strumOffset = 0; // the frames to wait before it sounds
    bool keyHeld = true; // it is the key itself, and not a further note of its chord
    Stereo spread{1, 1};

    bool fromArpeggiator = false;
    std::optional<float> slide{};       // the glide speed of an arpeggiator step that slides
    std::optional<PortMode> portMode{}; // in place of the program's
};

} // namespace velmora
