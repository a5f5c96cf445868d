/*
 * Turns a phrase of timed notes into key events and renders them through a plug-in instance. Times
 * in seconds become absolute frames, the events are sorted, and each block takes those that fall
 * inside it as offsets from its own start. A block's events have to be sent before it is rendered,
 * because the plug-in instance queues them for the next block.
 */
#include "host/phrase.h"

#include <algorithm>
#include <cmath>

namespace velmora::host {
namespace {

constexpr std::size_t kSettlingFrames = 8192;

struct KeyEvent {
    std::size_t frame;
    int velocity; // 0 releases the key, and so sorts before a new stroke on the same frame
    int key;

    // Compares the members in the order of their declaration, so the frame decides first; moving a
    // member changes the playing order.
    auto operator<=>(const KeyEvent&) const = default;
};

std::size_t framesIn(double seconds, float sampleRate) {
    return static_cast<std::size_t>(std::llround(seconds * sampleRate));
}

std::vector<KeyEvent> keyEventsOf(const Phrase& phrase, float sampleRate) {
    std::vector<KeyEvent> events;
    for (const Note& note : phrase) {
        const std::size_t start = framesIn(note.start, sampleRate);
        events.push_back({start, note.velocity, note.key});
        // The release comes at least one frame after the stroke, or a very short note would sort
        // its release first and stay held.
        events.push_back({std::max(framesIn(note.start + note.length, sampleRate), start + 1), 0, note.key});
    }
    std::ranges::sort(events);
    return events;
}

void send(PluginInstance& plugin, const KeyEvent& event, std::size_t blockStart) {
    const auto deltaFrames = static_cast<int>(event.frame - blockStart);
    if (event.velocity > 0)
        plugin.noteOn(event.key, event.velocity, deltaFrames);
    else
        plugin.noteOff(event.key, deltaFrames);
}

} // namespace

Phrase demoPhrase() {
    return {{57, 0.0, 0.22, 80}, {60, 0.25, 0.22, 90}, {64, 0.5, 0.22, 100}, {69, 0.75, 0.45, 120}, {45, 1.25, 0.65},
            {53, 2.0, 1.5},      {57, 2.0, 1.5},       {60, 2.0, 1.5},       {64, 2.0, 1.5}};
}

void settle(PluginInstance& plugin) {
    plugin.render(kSettlingFrames);
}

StereoAudio playPhrase(PluginInstance& plugin, const Phrase& phrase, double tail, double tempo) {
    const float sampleRate = plugin.settings().sampleRate;
    const auto blockSize = static_cast<std::size_t>(plugin.settings().blockSize);
    const std::vector<KeyEvent> events = keyEventsOf(phrase, sampleRate);
    // Each release is later than its stroke, so the last event is a release and the tail counts
    // from there.
    const std::size_t frames = (events.empty() ? 0 : events.back().frame) + framesIn(tail, sampleRate);

    plugin.setTransport(SongPosition{.tempo = tempo, .playing = true});
    StereoAudio audio(frames);
    auto next = events.begin();
    for (std::size_t start = 0; start < frames; start += blockSize) {
        // The last block may be short: 1000 frames in blocks of 256 end with one of 232.
        const std::size_t count = std::min(blockSize, frames - start);
        for (; next != events.end() && next->frame < start + count; ++next)
            send(plugin, *next, start);
        plugin.renderInto({&audio.left[start], count}, {&audio.right[start], count});
    }
    return audio;
}

} // namespace velmora::host
