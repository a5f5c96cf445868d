#pragma once

#include "dsp/random.h"
#include "params/choices.h"

namespace velmora {

constexpr bool playsOrderedNotes(ArpMode mode) {
    return mode >= ArpMode::Ordered && mode <= ArpMode::OrderedDownUp;
}

/// Up and down again, without repeating the notes at the ends.
constexpr int upAndDown(int position, int count) {
    if (count == 1)
        return 0;
    const int turn = position % (2 * count - 2);
    return turn < count ? turn : 2 * count - 2 - turn;
}

/// Which of `count` held notes is played at `position` of the arpeggio.
inline int arpNoteIndex(ArpMode mode, int position, int count, Random& random) {
    switch (mode) {
    case ArpMode::Down:
    case ArpMode::ReverseOrdered: return count - 1 - position % count;
    case ArpMode::UpDown:
    case ArpMode::OrderedUpDown: return upAndDown(position, count);
    case ArpMode::DownUp:
    case ArpMode::OrderedDownUp: return count - 1 - upAndDown(position, count);
    case ArpMode::Random: return static_cast<int>(random.randomUnit() * (count - 0.01));
    default: return position % count;
    }
}

} // namespace velmora
