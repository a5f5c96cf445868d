#pragma once

#include "engine/waves/spectrum.h"

#include <vector>

namespace velmora {

/// The spectra from which the band-limited waves are made. A row's strongest partial sets its wave's loudness.
struct PartialTable {
    static constexpr int kBankAPartialCount = kWaveLength / 2 - 1;
    static constexpr int kBankBPartialCount = 64;

    /// A wave of bank A as it is drawn, before any band limit.
    static WaveTable directShape(int wave);

    /// The row of bank A that keeps the sound of a direct shape.
    static Spectrum bankARow(const WaveTable& shape);

    /// The rows of bank B, as resources/partials.txt describes them.
    static std::vector<Spectrum> bankBRows();
};

} // namespace velmora
