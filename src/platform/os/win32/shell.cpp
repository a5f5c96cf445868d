/*
 * Opens a file with its associated program, starting in the drive's root.
 */
#include "platform/os/shell.h"

#include <windows.h>

#include <shellapi.h>

namespace velmora {

void openWithShell(const std::string& path) {
    ShellExecuteA(nullptr, "open", path.c_str(), nullptr, "C:\\", SW_SHOW);
}

} // namespace velmora
