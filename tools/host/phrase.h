#pragma once

#include "host/plugin_instance.h"

namespace velmora::host {

/// Times are in seconds.
struct Note {
    int key = 60;
    double start = 0;
    double length = 1;
    int velocity = 100;
};

using Phrase = std::vector<Note>;

/// A rising line, a bass note and a held chord.
Phrase demoPhrase();

/// Renders a moment of silence, in which a plug-in can finish loading a program without swallowing a note.
void settle(PluginInstance& plugin);

/// Starts the song at `tempo` and plays `phrase`, then `tail` seconds more.
StereoAudio playPhrase(PluginInstance& plugin, const Phrase& phrase, double tail, double tempo = 120);

} // namespace velmora::host
