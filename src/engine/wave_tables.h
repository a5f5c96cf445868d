#pragma once

#include "params/choices.h"

#include <algorithm>
#include <array>
#include <cstdint>

namespace velmora {

// The wave numbers: bank A, the two noises, then bank B.
inline constexpr int kSquareWave = 2;
inline constexpr int kFirstComplexWave = 4; // from here on, the shapes of bank A are not symmetric about 0
inline constexpr int kBankAWaveCount = 14;
inline constexpr int kWhiteNoiseWave = 14;
inline constexpr int kPinkNoiseWave = 15;
inline constexpr int kFirstBankBWave = 16;
inline constexpr int kBankBWaveCount = kWaveCount - kFirstBankBWave;

inline constexpr int kWaveIndexBits = 12;
inline constexpr int kWaveLength = 1 << kWaveIndexBits;

/// One cycle of a wave.
using WaveTable = std::array<float, kWaveLength>;

/// For each position in the cycle, the position of the wave that is read there.
using WarpTable = std::array<std::uint16_t, kWaveLength>;

/// Bank A's band-limit level for each MIDI note: one more for every five semitones from note 60.
inline constexpr std::array<std::uint8_t, 128> noteLevelTable = [] {
    std::array<std::uint8_t, 128> levels{};
    for (int note = 60; note < 128; ++note)
        levels[note] = static_cast<std::uint8_t>(std::min(13, (note - 60) / 5 + 1));
    return levels;
}();

/// Everything that the oscillators read. A higher level of a wave has fewer partials, for higher notes.
struct WaveTables {
    static constexpr int kBankALevelCount = 14;
    static constexpr int kBankBLevelCount = 4;
    static constexpr int kWarpShapeCount = 512;
    static constexpr int kNoWarp = 256;

    std::array<std::array<WaveTable, kBankAWaveCount>, kBankALevelCount> waveBankA;
    std::array<std::array<WaveTable, kBankBWaveCount>, kBankBLevelCount> waveBankB; // from `kFirstBankBWave`
    std::array<WarpTable, kWarpShapeCount> phaseWarpTables;

    /// The version of `wave` to play at the pitch of MIDI note `note`, 0..127. Null for the noises.
    const WaveTable* tableFor(int wave, int note) const {
        if (wave < kBankAWaveCount)
            return &waveBankA[noteLevelTable[note]][wave];
        if (wave < kFirstBankBWave)
            return nullptr;
        return &waveBankB[bankBLevelOf(note)][wave - kFirstBankBWave];
    }

private:
    /// Bank B halves its partials at each of three notes, about an octave apart.
    static constexpr int bankBLevelOf(int note) { return (note >= 84) + (note >= 95) + (note >= 107); }

    WaveTables();
    friend const WaveTables& waveTables();
};

/// The first call in a process builds the tables, so a user takes its reference when it is constructed.
const WaveTables& waveTables();

} // namespace velmora
