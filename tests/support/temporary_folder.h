/*
 * Creates a uniquely named folder under the system's temporary directory and ties its life to an
 * object.
 */
#pragma once

#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <string>

namespace velmora::test {

/// A new, empty folder that is removed with all that it holds.
class TemporaryFolder {
public:
    TemporaryFolder() {
        // Replaces the X's in place, so `folder` holds the real name afterwards.
        if (!mkdtemp(folder.data()))
            throw std::runtime_error("cannot create " + folder);
    }
    // A copy's destructor would remove the folder while the other still uses it.
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;
    ~TemporaryFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(folder, ignored);
    }

    const std::string& path() const { return folder; }
    std::string operator/(const std::string& name) const { return folder + '/' + name; }

private:
    std::string folder = std::filesystem::temp_directory_path() / "velmora-XXXXXX";
};

} // namespace velmora::test
