#pragma once

namespace velmora {

/// The mouse buttons and modifier keys of a mouse event. A press or release names only the button that changed; a
/// move names all that are down. An exact chord is tested as `buttons == Buttons{.left = true, .control = true}`.
struct Buttons {
    bool left = false;
    bool middle = false;
    bool right = false;
    bool shift = false;
    bool control = false;
    bool alt = false;
    bool doubleClick = false; // on the second press only

    constexpr bool operator==(const Buttons&) const = default;
};

enum class Key { Character, Backspace, Delete, Tab, Enter, Escape, Home, End, Left, Right, Up, Down, PageUp, PageDown };

struct KeyStroke {
    Key key = Key::Character;
    char32_t character = 0; // printable; with `control`, the letter itself
    bool shift = false;
    bool control = false;
};

class KeySet {
public:
    constexpr void insert(Key key) { bits |= bitOf(key); }
    constexpr bool contains(Key key) const { return (bits & bitOf(key)) != 0; }

private:
    static constexpr unsigned bitOf(Key key) { return 1u << static_cast<int>(key); }
    unsigned bits = 0;
};

} // namespace velmora
