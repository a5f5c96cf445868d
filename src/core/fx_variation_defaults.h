#pragma once

#include "params/choices.h"
#include "params/param_id.h"

#include <array>

namespace velmora {

struct FxSetting {
    std::array<float, kFxKnobCount> knobs;
    float mix;
};

/// For each effect type, the setting around which the variation moves it.
inline constexpr std::array<FxSetting, kFxTypeCount> fxVariationDefaults{{
    {{0, 0, 0, 0, 0, 0, 0, 0}, 0.166f},                           // None
    {{0.54f, 0.6f, 0.92f, 0.19f, 0, 0, 0, 0.15f}, 0.166f},        // M. Delay
    {{0.67f, 0.57f, 0.69f, 0.5f, 0.91f, 0.19f, 0, 1}, 0.166f},    // S. Delay
    {{0.1f, 0.75f, 0, 0.1f, 0.75f, 0, 0, 0}, 0.166f},             // Comb
    {{0.69f, 0.79f, 0.09f, 0.97f, 0.06f, 0, 0, 0}, 0.11f},        // Reverb
    {{0.481f, 0.44f, 0.42f, 0.36f, 0.98f, 0, 0, 0}, 0.166f},      // Chorus
    {{0.41f, 0.34f, 0.65f, 0.35f, 0.56f, 0.36f, 0, 0}, 0.37f},    // Ch./Del.
    {{0.15f, 1, 0.43f, 0.91f, 0, 0.92f, 0.19f, 0}, 0.25f},        // Flanger
    {{0.5f, 0.53f, 0.57f, 0.85f, 0.44f, 0.91f, 0.68f, 0}, 0.5f},  // Phaser
    {{0, 1, 0.48f, 0.5f, 0, 0, 0, 0}, 1},                         // WahDelay
    {{0.88f, 0.72f, 0.57f, 0.46f, 0.81f, 0.28f, 0.5f, 0}, 0.89f}, // Distort
    {{0.52f, 0.95f, 1, 0.45f, 0, 0, 0, 1}, 0.166f},               // Low Fi
    {{0, 0, 0.5f, 0.5f, 0.5f, 0, 0, 1}, 0.166f},                  // Amp Sim
    {{0, 0, 0, 1, 0, 0, 0, 0}, 1},                                // Waveshpr
    {{1, 0.24f, 0.31f, 0.92f, 0.19f, 0, 0, 1}, 0.166f},           // Widener
    {{1, 0.48f, 0, 0, 0, 0, 0, 0}, 1},                            // AutoPan
    {{0.46f, 0.7f, 0, 1, 0.3333f, 0.3333f, 0, 0}, 1},             // Trelk
    {{0, 0.4f, 0.5f, 1, 0, 0.5f, 0.5f, 0.5f}, 1},                 // Vocoder
    {{0, 0.5f, 0, 0, 0, 0, 0, 0}, 1},                             // FX Filt
    {{0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0, 0, 0}, 0.53f},             // Equalizer
    {{0.5f, 0.29f, 0.2f, 0.2f, 0.5f, 0, 0, 0}, 1},                // Compresr
    {{0.49f, 0.36f, 0.685f, 0.34f, 0.855f, 1, 0, 0}, 0.166f},     // Ensemble
    {{0, 0, 0.5f, 0.5f, 0.5f, 0, 0, 0}, 0.166f},                  // Cabinet
    {{0, 0.5f, 0, 0, 0, 1, 0, 0.5f}, 1},                          // MultiDist
    {{0, 0.25f, 1, 0.5f, 0.2f, 0.25f, 0, 0}, 1},                  // AutoWah
    {{0.67f, 0.57f, 0.69f, 0.5f, 0.91f, 0.19f, 0, 1}, 0},         // Tp Delay
    {{0.15f, 1, 0.43f, 0.91f, 0, 0.92f, 0.19f, 0}, 0.25f},        // Tp Flangr
    {{0.5f, 0.53f, 0.57f, 0.85f, 0.44f, 0.91f, 0.68f, 0}, 0.5f},  // An Phaser
    {{0, 0, 0, 0, 0, 0, 0, 0}, 0},                                // Tp Chorus
    {{0, 0, 0, 0, 0, 0, 0, 0}, 0},                                // Clip Dist
}};

} // namespace velmora
