#pragma once

#include "engine/voice/note.h"
#include "params/param_values.h"

namespace velmora {

/// The voices that one note takes.
constexpr int unisonCount(PlayMode mode) {
    switch (mode) {
    case PlayMode::Unison2: return 2;
    case PlayMode::Unison4: return 4;
    case PlayMode::Unison6: return 6;
    default: return 1;
    }
}

/// Copy number `copy` of `note`, detuned and placed. A single copy is the note itself.
inline Note unisonCopy(Note note, int copy, int count, const ParamValues& params) {
    constexpr std::array<float, 6> kPlaces{-1, 1, -0.5f, 0.5f, 0, 0};
    constexpr float kWidestDetune = 0.5f; // semitones
    if (count > 1) {
        note.spread = panGains(toUnipolar(params[Param::UnisonSpread] * kPlaces[copy]));
        note.detune =
            static_cast<float>(copy) * kWidestDetune * params[Param::UnisonAmount] / static_cast<float>(count - 1);
    }
    return note;
}

} // namespace velmora
