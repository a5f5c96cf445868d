#pragma once

#include "engine/fixed_list.h"
#include "params/choices.h"

namespace velmora {

constexpr bool playsPhrases(PlayMode mode) {
    return mode == PlayMode::Mono2 || mode == PlayMode::Legato || mode == PlayMode::Legato2;
}

/// The keys that are down in the modes that go back to an earlier key. All of them sound at the first one's velocity.
class Phrase {
public:
    enum class Change { Ended, NewTopKey, SameTopKey };

    /// False if the key is ignored because the stack is full.
    bool press(int key, int velocity) {
        if (monoStack.empty())
            legatoVelocity = velocity;
        return monoStack.add(key);
    }

    /// With one key down, lifting any key ends the phrase: its own note-off may have been lost.
    Change lift(int key) {
        const bool wasOnTop = !monoStack.empty() && topKey() == key;
        if (monoStack.size() == 1)
            monoStack.clear();
        monoStack.removeIf([key](int held) { return held == key; });
        return monoStack.empty() ? Change::Ended : wasOnTop ? Change::NewTopKey : Change::SameTopKey;
    }

    void clear() { monoStack.clear(); }
    bool hasJustBegun() const { return monoStack.size() == 1; }
    int topKey() const { return monoStack.back(); }
    int velocity() const { return legatoVelocity; }

private:
    FixedList<int, 100> monoStack;
    int legatoVelocity = 0;
};

} // namespace velmora
