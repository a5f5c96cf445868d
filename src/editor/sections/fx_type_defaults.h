#pragma once

#include "params/choices.h"
#include "params/param_id.h"

#include <array>

namespace velmora {

/// Knobs a to h, then mix and pan.
using FxKnobValues = std::array<float, kFxKnobCount + 2>;

/// What the knobs are set to when a type is first chosen, and what they are reset to afterwards.
inline constexpr std::array<FxKnobValues, kFxTypeCount> FxTypeDefaults{{
    {0, 0, 0, 0, 0, 0, 0, 0, 0.166f, 0.5f},                           // None
    {0.54f, 0.6f, 0.92f, 0.19f, 0, 0, 0, 0.15f, 0.166f, 0.5f},        // MonoDelay
    {0.67f, 0.57f, 0.69f, 0.5f, 0.91f, 0.19f, 0, 1, 0.166f, 0.5f},    // StereoDelay
    {0.1f, 0.75f, 0, 0.1f, 0.75f, 0, 0, 0, 0.166f, 0.5f},             // Comb
    {0.69f, 0.79f, 0.09f, 0.97f, 0.06f, 0, 0.75f, 0, 0.11f, 0.5f},    // Reverb
    {0.481f, 0.44f, 0.42f, 0.36f, 0.98f, 0, 0, 0, 0.166f, 0.5f},      // Chorus
    {0.41f, 0.34f, 0.65f, 0.35f, 0.56f, 0.36f, 0, 0, 0.37f, 0.5f},    // ChorusDelay
    {0.15f, 1, 0.43f, 0.91f, 0, 0.92f, 0.19f, 0, 0.25f, 0.5f},        // Flanger
    {0.5f, 0.53f, 0.57f, 0.85f, 0.44f, 0.91f, 0.68f, 0, 0.5f, 0.5f},  // Phaser
    {0, 1, 0.48f, 0.5f, 0, 0, 0, 0, 1, 0.5f},                         // WahDelay
    {0.88f, 0.72f, 0.57f, 0.46f, 0.81f, 0.28f, 0.5f, 0, 0.89f, 0.5f}, // Distort
    {0.52f, 0.95f, 1, 0.45f, 0, 0, 0, 1, 0.166f, 0.5f},               // LowFi
    {0, 0, 0.5f, 0.5f, 0.5f, 0, 0, 1, 0.166f, 0.5f},                  // AmpSim
    {0, 0, 0, 1, 0, 0, 0, 0, 1, 0.5f},                                // Waveshaper
    {1, 0.24f, 0.31f, 0.92f, 0.19f, 0, 0, 1, 0.166f, 0.5f},           // Widener
    {1, 0.48f, 0, 0, 0, 0, 0, 0, 1, 0.5f},                            // AutoPan
    {0.46f, 0.7f, 0, 1, 0.333333f, 0.333333f, 0, 0, 1, 0.5f},         // Trelk
    {0, 0.4f, 0.5f, 1, 0, 0.5f, 0.5f, 0.5f, 1, 0.5f},                 // Vocoder
    {0, 0.5f, 0, 0, 0, 0, 0, 0, 1, 0.5f},                             // FxFilter
    {0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0, 0, 0, 0.53f, 0.5f},             // Equalizer
    {0.5f, 0.29f, 0.2f, 0.2f, 0.5f, 0, 0, 0, 1, 0.5f},                // Compressor
    {0.49f, 0.36f, 0.685f, 0.34f, 0.855f, 1, 1, 0, 0.166f, 0.5f},     // Ensemble
    {0, 0, 0.5f, 0.5f, 0.5f, 0, 0, 0, 0.166f, 0.5f},                  // Cabinet
    {0, 0.5f, 0, 0, 0, 1, 0, 0.5f, 1, 0.5f},                          // MultiDistort
    {0, 0.25f, 1, 0.5f, 0.2f, 0.25f, 0, 0, 1, 0.5f},                  // AutoWah
    {0.67f, 0.57f, 0.69f, 0.5f, 0.91f, 0.19f, 0, 1, 0.166f, 0.5f},    // TapeDelay
    {0.15f, 1, 0.43f, 0.91f, 0, 0.92f, 0.19f, 0, 0.25f, 0.5f},        // TapeFlanger
    {0.5f, 0.53f, 0.57f, 0.85f, 0.44f, 0.91f, 0.68f, 0, 0.5f, 0.5f},  // AnaloguePhaser
    {0.481f, 0.44f, 0.42f, 0.36f, 0.98f, 0, 0, 0, 0.166f, 0.5f},      // TapeChorus
    {0.5f, 0.28f, 0.2f, 0.5f, 1, 0, 0.5f, 0, 1, 0.5f},                // ClipDistort
}};

} // namespace velmora
