#pragma once

#include <windows.h>

#include <optional>
#include <string>

namespace velmora {

/// Asks for a line of text and waits for the answer; nothing if the user cancels.
std::optional<std::string> runTextDialog(HWND owner, const std::string& prompt, const std::string& title,
                                         const std::string& text);

} // namespace velmora
