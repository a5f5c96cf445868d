#pragma once

#include "core/text_helpers.h"

namespace velmora {

/// The hosts that get special treatment, told by their product string.
struct HostIdentity {
    explicit HostIdentity(std::string product) {
        toUpperInPlace(product);
        hostIsKore = product.starts_with("KORE");
        hostIsReaper = product == "REAPER";
        hostIsMaschine = product == "MASCHINE HOST";
        hostIsOwnHost = product == "KV-LUMINA";
    }

    /// The others save a sound as its parameters.
    bool takesChunks() const { return hostIsKore || hostIsReaper || hostIsMaschine || hostIsOwnHost; }

    bool hostIsKore = false;
    bool hostIsReaper = false;
    bool hostIsMaschine = false;
    bool hostIsOwnHost = false;
};

} // namespace velmora
