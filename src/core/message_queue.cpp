/*
 * Posters draw tickets from `posted` and fill the matching slots, which `take` empties in ticket
 * order, one at a time.
 */
#include "core/message_queue.h"

namespace velmora {

void MessageQueue::post(const Message& message) {
    unsigned ticket = 0;
    do {
        const unsigned oldest = taken; // read first, so that it is never ahead of the ticket
        ticket = posted;
        if (ticket - oldest >= kCapacity)
            return;
    } while (!posted.compare_exchange_weak(ticket, ticket + 1));

    Slot& slot = slots[ticket % kCapacity];
    slot.message = message;
    // Raised last, so that `take` does not read a message still being written.
    slot.written.raise();
}

std::optional<std::string> MessageQueue::take() {
    Slot& slot = slots[taken % kCapacity];
    if (!slot.written.take())
        return std::nullopt;
    const Message message = slot.message;
    ++taken;
    return std::string(message.view());
}

} // namespace velmora
