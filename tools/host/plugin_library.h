#pragma once

#include "host/shared_library.h"
#include "platform/vst/abi.h"

namespace velmora::host {

/// A plug-in's library. It must outlive its instances.
class PluginLibrary {
public:
    /// Throws `std::runtime_error` if the file is no library, or no plug-in.
    explicit PluginLibrary(const std::string& path);

    PluginEntry entry() const { return pluginEntry; }

private:
    SharedLibrary library;
    PluginEntry pluginEntry;
};

} // namespace velmora::host
