#include "effects/effect_storage.h"

namespace velmora {

EffectStorage::EffectStorage() = default;

Effect* EffectStorage::create(FxType) {
    return nullptr;
}

} // namespace velmora
