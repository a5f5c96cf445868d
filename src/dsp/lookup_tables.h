#pragma once

#include "dsp/math.h"

#include <array>

namespace velmora {

/// The tables that the engine and the effects share. They do not depend on the sample rate.
struct LookupTables {
    static constexpr int kSize = 65536;
    using Table = std::array<float, kSize>;

    Table sineTable;         // one cycle, -1..1
    Table sineTableUnipolar; // one cycle, 0..1
    Table curveTable;        // ten octaves of cutoff, from 20 Hz

    /// The cutoff in Hz at `position`, which is limited to 0..1.
    float cutoffAt(float position) const { return curveTable[static_cast<int>(clampUnit(position) * (kSize - 1))]; }

private:
    LookupTables();
    friend const LookupTables& lookupTables();
};

/// The first call in a process builds the tables, so a user takes its reference when it is constructed.
const LookupTables& lookupTables();

} // namespace velmora
