#pragma once

#include <atomic>
#include <utility>

namespace velmora {

/// Passes objects on the heap to the audio thread and back, without a lock. The audio thread holds one at a time.
/// Letting go of it only retires it, and `collect` frees what is retired.
template <typename Content>
class HandOver {
public:
    HandOver() = default;
    HandOver(const HandOver&) = delete;
    HandOver& operator=(const HandOver&) = delete;
    ~HandOver() {
        retire(offered.load());
        retire(held);
        collect();
    }

    /// Replaces an offer that has not been taken. Not for the audio thread.
    void offer(Content content) {
        retire(offered.exchange(new Parcel{std::move(content)}));
        collect();
    }

    void collect() {
        for (Parcel* parcel = retired.exchange(nullptr); parcel;)
            delete std::exchange(parcel, parcel->nextRetired);
    }

    /// What the audio thread holds, if anything. For that thread only.
    const Content* current() const { return held ? &held->content : nullptr; }

    // For the audio thread. Each lets go of what was held before.

    /// Null if there is no offer, or if `isWanted(content)` declines it; what was held is then kept.
    const Content* takeOffer(auto isWanted) {
        if (!offered.load(std::memory_order_relaxed))
            return nullptr;
        Parcel* parcel = offered.exchange(nullptr);
        const bool wanted = isWanted(std::as_const(parcel->content));
        retire(wanted ? std::exchange(held, parcel) : parcel);
        return wanted ? &held->content : nullptr;
    }

    /// Allocates.
    const Content& hold(Content content) {
        retire(std::exchange(held, new Parcel{std::move(content)}));
        return held->content;
    }

    void letGo() { retire(std::exchange(held, nullptr)); }

private:
    struct Parcel {
        Content content;
        Parcel* nextRetired = nullptr;
    };

    void retire(Parcel* parcel) {
        if (!parcel)
            return;
        parcel->nextRetired = retired.load();
        while (!retired.compare_exchange_weak(parcel->nextRetired, parcel)) {
        }
    }

    std::atomic<Parcel*> offered = nullptr;
    std::atomic<Parcel*> retired = nullptr;
    Parcel* held = nullptr;
};

} // namespace velmora
