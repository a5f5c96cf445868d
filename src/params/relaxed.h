#pragma once

#include <atomic>

namespace velmora {

/// A value that several threads read and write, each access whole, with no order between different values.
template <typename T>
class Relaxed {
public:
    constexpr Relaxed(T initial = T{}) : value(initial) {}
    Relaxed(const Relaxed& other) : value(other) {}

    Relaxed& operator=(const Relaxed& other) { return *this = static_cast<T>(other); }
    Relaxed& operator=(T next) {
        value.store(next, std::memory_order_relaxed);
        return *this;
    }
    operator T() const { return value.load(std::memory_order_relaxed); }

private:
    static_assert(std::atomic<T>::is_always_lock_free);
    std::atomic<T> value;
};

/// Raised by any thread and served by one, which then sees everything written before it was raised.
class Request {
public:
    void raise() { raised.store(true, std::memory_order_release); }
    bool isRaised() const { return raised.load(std::memory_order_acquire); }

    /// Lowers the request and tells whether it was raised.
    bool take() { return isRaised() && raised.exchange(false, std::memory_order_acq_rel); }

private:
    std::atomic<bool> raised = false;
};

} // namespace velmora
