#pragma once

#include "core/a_plugin.h"
#include "core/text_helpers.h"
#include "editor/throttle.h"

#include <utility>

namespace velmora {

/// How the host treats an editor, told by its product string.
struct HostQuirks {
    explicit HostQuirks(APlugin& plugin) {
        const std::string product = plugin.getHostProductString();
        const std::string_view name = sanitizeName(product);
        hostNameEmpty = name.size() < 2;
        hostIsTracktion = name == "Tracktion";
        hostDeliversKeys = name.starts_with("Orion") || plugin.hostIsReaper() || name.starts_with("Cuba");
    }

    bool idlesTooOften() const { return hostNameEmpty || hostIsTracktion; }

    bool hostNameEmpty = false;
    bool hostIsTracktion = false;
    bool hostDeliversKeys = false; // otherwise the editor polls them
};

/// Picks the idle calls to skip under a host that makes too many, but never two in a row.
class IdlePacing {
public:
    explicit IdlePacing(Clock clock) : clock(std::move(clock)), idleTicksLast(this->clock()) {}

    bool skips(bool controlChanged) {
        if (std::exchange(pacingHold, false))
            return false;
        const std::uint32_t idleTicksPrev = std::exchange(idleTicksLast, clock());
        const std::uint32_t elapsed = idleTicksLast - idleTicksPrev;
        pacingHold = elapsed > 0 && elapsed < kInterval && !controlChanged;
        return pacingHold;
    }

private:
    static constexpr std::uint32_t kInterval = 40;

    Clock clock;
    std::uint32_t idleTicksLast;
    bool pacingHold = true;
};

} // namespace velmora
