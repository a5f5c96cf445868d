#pragma once

#include "support/temporary_folder.h"

#include <fstream>

namespace velmora::test {

/// Points the process's settings at an empty folder. Every test gets one by itself; a benchmark makes its own.
class TemporarySettings {
public:
    TemporarySettings() { setenv("XDG_CONFIG_HOME", folder.path().c_str(), 1); }

    /// The settings file that is in use now.
    static std::string filePath() {
        return std::string(std::getenv("XDG_CONFIG_HOME")) + "/Kelvro/Velmora-7NX/settings.txt";
    }

    /// Replaces that file, as a user's text editor would.
    static void write(std::string_view text) {
        std::filesystem::create_directories(std::filesystem::path(filePath()).parent_path());
        std::ofstream(filePath(), std::ios::binary) << text;
    }

private:
    TemporaryFolder folder;
};

} // namespace velmora::test
