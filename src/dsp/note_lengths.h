#pragma once

#include "params/selector.h"

#include <algorithm>
#include <array>

namespace velmora {

/// The note lengths of tempo sync in whole notes. Each value from 1/32 to 16/1 comes as triplet, straight and dotted,
/// except that the last is 18.
inline constexpr std::array<float, 30> kNoteLengths = {
    1.0f / 48, 1.0f / 32, 3.0f / 64, 1.0f / 24, 1.0f / 16, 3.0f / 32, 1.0f / 12, 1.0f / 8,  3.0f / 16, 1.0f / 6,
    1.0f / 4,  3.0f / 8,  1.0f / 3,  1.0f / 2,  3.0f / 4,  2.0f / 3,  1,         3.0f / 2,  4.0f / 3,  2,
    3,         8.0f / 3,  4,         6,         16.0f / 3, 8,         12,        32.0f / 3, 16,        18};

inline constexpr int kSyncSpeedSection = 0;
inline constexpr int kSyncTimeSection = 32;
inline constexpr int kSyncFadeSection = 64;

/// Speeds (off, then long to short), times (short to long) and fades (falling as negative times, off, then rising).
inline constexpr std::array<float, 125> SyncNoteTable = [] {
    constexpr int count = kNoteLengths.size();
    std::array<float, 125> table{};
    for (int i = 0; i < count; ++i) {
        table[kSyncSpeedSection + count - i] = kNoteLengths[i];
        table[kSyncTimeSection + i] = kNoteLengths[i];
        table[kSyncFadeSection + i] = -kNoteLengths[i];
        table[kSyncFadeSection + 2 * count - i] = kNoteLengths[i];
    }
    return table;
}();

/// The lengths that delays and the strum offer: 1/32 triplet to dotted 1/2.
inline constexpr std::array<float, 15> TapeNoteValues = [] {
    std::array<float, 15> table{};
    std::copy_n(kNoteLengths.begin(), table.size(), table.begin());
    return table;
}();

// Each of these gives the length in whole notes that a setting of 0..1 selects.

/// 0 for "Off".
constexpr float syncedSpeedLength(float setting) {
    return SyncNoteTable[kSyncSpeedSection + selectorOf(kNoteLengths.size() + 1).index(setting)];
}

constexpr float syncedTimeLength(float setting) {
    return SyncNoteTable[kSyncTimeSection + selectorOf(kNoteLengths.size()).index(setting)];
}

/// Negative for a falling fade, 0 for "Off".
constexpr float syncedFadeLength(float setting) {
    return SyncNoteTable[kSyncFadeSection + selectorOf(2 * kNoteLengths.size() + 1).index(setting)];
}

constexpr float syncedDelayLength(float setting) {
    return TapeNoteValues[selectorOf(TapeNoteValues.size()).index(setting)];
}

} // namespace velmora
