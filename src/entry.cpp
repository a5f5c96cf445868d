#include "core/a_plugin.h"
#include "editor/u_editor.h"

#include <memory>
#include <new>

#ifdef _WIN32
#define VELMORA_EXPORT // by exports.def
#else
#define VELMORA_EXPORT [[gnu::visibility("default")]]
#endif

namespace velmora {
namespace {

std::unique_ptr<APlugin> createEffectInstance(HostCallback audioMaster) {
    auto plugin = std::make_unique<APlugin>(audioMaster);
    try {
        plugin->setEditor(std::make_unique<uEditor>(*plugin));
    } catch (const std::bad_alloc&) {
        // The instrument plays without an editor too.
    }
    return plugin;
}

} // namespace

/// Gives the host a new instance, which lives until the host closes it. Older hosts know this function as `main`.
extern "C" VELMORA_EXPORT AEffect* VSTPluginMain(HostCallback audioMaster) noexcept {
    try {
        if (!audioMaster || audioMaster(nullptr, HostOpcode::Version, 0, 0, nullptr, 0) == 0)
            return nullptr;
        return createEffectInstance(audioMaster).release()->getAeffect();
    } catch (...) {
        return nullptr;
    }
}

} // namespace velmora
