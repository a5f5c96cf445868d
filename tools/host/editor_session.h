#pragma once

#include "host/plugin_instance.h"

namespace velmora::host {

/// Shows the editor in a window until that is closed or `timeLimit` seconds have passed. Prints the window and its
/// size as "window ID WIDTH HEIGHT", then each edit as "automate INDEX VALUE". Throws `std::runtime_error`.
void runEditorSession(PluginInstance& plugin, std::optional<double> timeLimit);

} // namespace velmora::host
