#pragma once

#include "engine/engine_host.h"
#include "engine/fixed_list.h"

namespace velmora {

/// The events that wait for their frame, in the order in which they are due. They may wait for several blocks.
class MidiEventQueue {
public:
    /// An offset of n is due on the n-th frame, so 0 and 1 both mean the next one. A full queue drops the event.
    void add(const MidiEvent& event) {
        entries.addSorted({now + std::max(event.deltaFrames, 1) - 1, event}, &Entry::frame);
    }

    /// Once in every frame: calls `handle(const MidiEvent&)` for the events that are due, and removes them.
    template <typename Handler>
    void takeDue(Handler handle) {
        const auto isDue = [frame = now++](const Entry& entry) { return entry.frame <= frame; };
        int taken = 0;
        for (; taken < entries.size() && isDue(entries[taken]); ++taken)
            handle(entries[taken].event);
        if (taken > 0)
            entries.removeIf(isDue);
    }

private:
    static constexpr int kCapacity = 250;

    struct Entry {
        std::int64_t frame = 0;
        MidiEvent event;
    };

    FixedList<Entry, kCapacity> entries;
    std::int64_t now = 0;
};

} // namespace velmora
