#pragma once

#include "abuse/abuse_rig.h"
#include "abuse/dice.h"

// Random things that a host does to the plug-in.

namespace velmora::test {

/// Often an end of the range, where things break, and now and then no valid value at all.
void setAtRandom(PluginInstance& synth, Param param, Dice& dice);

/// Sets every parameter, and names the files in the home folder now and then.
void scramble(PluginInstance& synth, Dice& dice);

/// Queues any channel messages but program changes, which would undo the scrambling.
void sendRandomMidi(PluginInstance& synth, Dice& dice, int count);

/// No time information, a stopped or a playing song, or nonsense.
void setRandomTransport(PluginInstance& synth, Dice& dice);

/// Processes one block of silence, noise or garbage, in place or not.
[[nodiscard]] testing::AssertionResult processesFinitely(PluginInstance& synth, Dice& dice, int frames);

/// Some MIDI and a block of a random size.
[[nodiscard]] testing::AssertionResult playsFinitely(PluginInstance& synth, Dice& dice);

} // namespace velmora::test
