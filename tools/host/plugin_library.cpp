/*
 * Loads a plug-in's library and looks up its entry function under two names, taking the first that
 * is exported.
 */
#include "host/plugin_library.h"

#include <stdexcept>

namespace velmora::host {
namespace {

PluginEntry findEntry(const SharedLibrary& library, const std::string& path) {
    for (const char* name : {"VSTPluginMain", "main"}) {
        if (const auto function = library.find(name))
            return reinterpret_cast<PluginEntry>(function);
    }
    throw std::runtime_error(path + " is not a VST 2 plug-in");
}

} // namespace

// The entry is looked up in the `library` member, which must therefore stay declared before
// `pluginEntry`.
PluginLibrary::PluginLibrary(const std::string& path) : library(path), pluginEntry(findEntry(library, path)) {}

} // namespace velmora::host
