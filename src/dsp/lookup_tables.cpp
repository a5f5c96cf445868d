/*
 * Builds the sine and cutoff tables once, on the first request, and gives every caller the same
 * instance.
 */
#include "dsp/lookup_tables.h"

namespace velmora {

LookupTables::LookupTables() {
    constexpr float kLowestCutoff = 20;
    constexpr float kCutoffOctaves = 10;
    for (int i = 0; i < kSize; ++i) {
        // Stops one step short of 1, so a wrapping sine index meets no repeated sample.
        const float position = static_cast<float>(i) / kSize;
        sineTable[i] = std::sin(kTwoPi * position);
        sineTableUnipolar[i] = toUnipolar(sineTable[i]);
        curveTable[i] = kLowestCutoff * std::exp2(kCutoffOctaves * position);
    }
}

const LookupTables& lookupTables() {
    static const LookupTables tables;
    return tables;
}

} // namespace velmora
