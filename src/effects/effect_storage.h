#pragma once

#include "effects/effect.h"
#include "params/choices.h"

#include <cstddef>
#include <memory>

namespace velmora {

/// Room for one effect of any type. Most of it becomes resident only as an effect's delay lines write to it.
class EffectStorage {
public:
    EffectStorage();

    /// Replaces the effect held with a new one, without allocating. Null for `FxType::None`.
    Effect* create(FxType type);

private:
    std::unique_ptr<std::byte[]> memory;
};

} // namespace velmora
