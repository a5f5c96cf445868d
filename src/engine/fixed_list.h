#pragma once

#include <algorithm>
#include <array>

namespace velmora {

/// A list that never allocates.
template <typename T, int Capacity>
class FixedList {
public:
    /// False, and nothing is added, if the list is full.
    bool add(const T& item) {
        if (count == Capacity)
            return false;
        items[count++] = item;
        return true;
    }

    /// Like `add`, for a list that is sorted by `key`. The item goes after those with the same key.
    bool addSorted(const T& item, auto key) {
        T* const place = std::ranges::upper_bound(*this, item.*key, {}, key);
        if (!add(item))
            return false;
        std::rotate(place, end() - 1, end());
        return true;
    }

    template <typename Predicate>
    void removeIf(Predicate matches) {
        count = static_cast<int>(std::remove_if(begin(), end(), matches) - begin());
    }

    void clear() { count = 0; }
    int size() const { return count; }
    bool empty() const { return count == 0; }

    T& operator[](int index) { return items[index]; }
    const T& operator[](int index) const { return items[index]; }
    const T& back() const { return items[count - 1]; }

    T* begin() { return items.data(); }
    T* end() { return begin() + count; }
    const T* begin() const { return items.data(); }
    const T* end() const { return begin() + count; }

private:
    std::array<T, Capacity> items{};
    int count = 0;
};

} // namespace velmora
