/*
 * Supplies the spectra of both wave banks. Bank A is drawn: `directShape` samples one of fourteen
 * functions of the position in the cycle, and `bankARow` analyses such a table and scales it to a
 * strongest partial of 1. Bank B is written: `bankBRows` turns each embedded line that has a colon
 * into a row.
 */
#include "engine/waves/partial_table.h"

#include "dsp/math.h"
#include "embedded/partials.h"
#include "engine/waves/partial_rules.h"

#include <sstream>
#include <string>

namespace velmora {
namespace {

using Shape = float (*)(float position);

float sine(float x) {
    return std::sin(kTwoPi * x);
}

float saw(float x) {
    return toBipolar(x);
}

float square(float x) {
    return x < 0.5f ? -1 : 1;
}

float triangle(float x) {
    return 1 - std::abs(2 - 4 * x);
}

/// The ringing of a resonant filter, which the three Rez shapes fade in their own ways.
float ringing(float x) {
    // A whole number of cycles, so that the ringing ends where it began. The result runs from 0 to
    // 2, and a fade thus pulls it towards 0, the bottom of the wave.
    constexpr float kCycles = 8;
    return sine(kCycles * x) + 1;
}

float rez1(float x) {
    return (1 - x) * ringing(x);
}

float rez2(float x) {
    return (1 - std::abs(1 - 2 * x)) * ringing(x) - 1;
}

float rez3(float x) {
    return std::min(1.0f, 2 - 2 * x) * ringing(x) - 1;
}

float halfSine(float x) {
    return x <= 0.5f ? std::abs(sine(x)) : 0;
}

template <Shape First, Shape Second>
float oneAfterTheOther(float x) {
    // Each half plays a whole cycle at double speed: position 0.75 reads `Second` at 0.5.
    return x < 0.5f ? First(2 * x) : Second(2 * x - 1);
}

// The position here is the wave number, which `directShape` uses as an unchecked index.
constexpr std::array<Shape, kBankAWaveCount> kDirectShapes = {
    sine,
    saw,
    square,
    triangle,
    rez1,
    rez2,
    rez3,
    halfSine,
    oneAfterTheOther<sine, saw>,
    oneAfterTheOther<sine, square>,
    oneAfterTheOther<sine, rez1>,
    oneAfterTheOther<saw, square>,
    oneAfterTheOther<saw, rez1>,
    oneAfterTheOther<square, rez1>,
};

} // namespace

WaveTable PartialTable::directShape(int wave) {
    return tabulate(kDirectShapes[wave]);
}

Spectrum PartialTable::bankARow(const WaveTable& shape) {
    Spectrum row = analyse(shape, kBankAPartialCount);
    normalise(row);
    return row;
}

std::vector<Spectrum> PartialTable::bankBRows() {
    std::vector<Spectrum> rows;
    std::istringstream text{std::string(embedded::partials())};
    for (std::string line; std::getline(text, line);) {
        // Without a '#', `find` returns `npos` and `substr` keeps the whole line.
        const std::string_view content = std::string_view(line).substr(0, line.find('#'));
        if (const auto colon = content.find(':'); colon != content.npos)
            rows.push_back(spectrumFromRules(content.substr(colon + 1), kBankBPartialCount));
    }
    return rows;
}

} // namespace velmora
