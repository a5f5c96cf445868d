#pragma once

#include <string>

namespace velmora {

/// Hands a file to the program that the desktop opens it with, and does not wait for that program.
void openWithShell(const std::string& path);

} // namespace velmora
