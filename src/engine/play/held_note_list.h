#pragma once

#include "engine/fixed_list.h"

namespace velmora {

struct HeldNote {
    int key = 0;
    int velocity = 0;
    int strumOffset = 0;
    bool isNew = true; // it has not been offered to a sounding chord yet
};

/// The keys that the arpeggiator plays, in the order in which they were pressed.
class HeldNoteList {
public:
    static constexpr int kCapacity = 32;

    /// False if the key is ignored: the list is full, or the key is 0, which it cannot hold.
    bool add(const HeldNote& note, bool sortByPitch) {
        if (note.key == 0 || !heldNotes.add(note))
            return false;
        reorder(sortByPitch);
        return true;
    }

    void remove(int key, bool sortByPitch) {
        heldNotes.removeIf([key](const HeldNote& note) { return note.key == key; });
        reorder(sortByPitch);
    }

    void clear() { *this = {}; }
    int size() const { return heldNotes.size(); }
    bool empty() const { return heldNotes.empty(); }

    const HeldNote& operator[](int index) const { return heldNotes[index]; }

    /// For the "Ordered" modes: by pitch if the latest change asked for that.
    const HeldNote& ordered(int index) const { return orderedNotes[index]; }

    auto begin() { return heldNotes.begin(); }
    auto end() { return heldNotes.end(); }

private:
    void reorder(bool sortByPitch) {
        orderedNotes.clear();
        for (const HeldNote& note : heldNotes)
            if (sortByPitch)
                orderedNotes.addSorted(note, &HeldNote::key);
            else
                orderedNotes.add(note);
    }

    FixedList<HeldNote, kCapacity> heldNotes;
    FixedList<HeldNote, kCapacity> orderedNotes;
};

} // namespace velmora
