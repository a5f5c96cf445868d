#pragma once

#include "params/choices.h"

#include <algorithm>

namespace velmora {

/// Maps a value in 0..1 to an entry of a list and back.
struct Selector {
    float factor = 0; // just below a whole number, so that 1.0 still selects an entry; 0 for a continuous parameter
    int last = 0;
    int beyondLast = 0; // the entry taken where the factor leaves room for more entries than there are

    constexpr int index(float value) const {
        const int entry = static_cast<int>(value * factor);
        return entry <= last ? entry : beyondLast;
    }

    /// The middle of the entry's range.
    constexpr float value(int index) const { return (static_cast<float>(index) + 0.5f) / factor; }
};

/// The selector that spreads `count` entries over the whole range.
constexpr Selector selectorOf(int count) {
    return {static_cast<float>(count - 0.01), count - 1, count - 1};
}

inline constexpr Selector kFxTypeSelector{39.99f, kFxTypeCount - 1, kFxTypeCount - 1};
inline constexpr Selector kModSourceSelector{99.99f, static_cast<int>(ModSource::Unused), 0};
inline constexpr Selector kModDestSelector{199.99f, static_cast<int>(ModDest::Unused), 0};
inline constexpr Selector kFactoryBankSelector{19.99f, 3, 3};
inline constexpr Selector kSemiSelector = selectorOf(97);
inline constexpr int kSemiCentre = 48;

inline constexpr float kLowestSemiValue = 0.005155171f; // the middle of the first entry
inline constexpr float kSemiValuePerOctave = 0.123724096f;

/// The value of a "Semi" parameter one octave above or below `semi`; it may leave 0..1.
constexpr float octaveUpValue(float semi) {
    return std::max(semi, kLowestSemiValue) + kSemiValuePerOctave;
}
constexpr float octaveDownValue(float semi) {
    return std::max(semi, kLowestSemiValue) - kSemiValuePerOctave;
}

} // namespace velmora
