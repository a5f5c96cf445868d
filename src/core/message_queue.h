#pragma once

#include "params/relaxed.h"
#include "params/text.h"

#include <atomic>
#include <optional>
#include <string>

namespace velmora {

/// Messages on their way to the user. Any thread posts, without lock or allocation; the editor's idle takes.
class MessageQueue {
public:
    /// Has room for a sentence and a path.
    using Message = FixedString<600>;

    /// Dropped if the queue is full, as it may be while the editor stays closed.
    void post(const Message& message);

    /// The oldest message.
    std::optional<std::string> take();

private:
    static constexpr unsigned kCapacity = 4;

    struct Slot {
        Message message;
        Request written;
    };

    std::array<Slot, kCapacity> slots;
    std::atomic<unsigned> posted = 0;
    std::atomic<unsigned> taken = 0;
};

} // namespace velmora
