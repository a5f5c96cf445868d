#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <tuple>

namespace velmora {

/// A text file of `name=value` lines that several processes share, with a copy of it in memory.
class SettingsFile {
public:
    /// Follows the file at `path`: reads it again if it has changed.
    void refresh(const std::string& path);

    /// Empty if there is no such value.
    std::string get(std::string_view name) const;

    /// The value holds in this process at once, even if it can never be saved.
    void set(std::string_view name, std::string value);

    /// Merges the values that were set into what the file holds by now.
    void save();

    /// Counts the changes seen.
    std::uint64_t revision() const { return changeCount; }

private:
    using Values = std::map<std::string, std::string, std::less<>>;

    /// Inode, size, and the seconds and nanoseconds of the last change.
    using Stamp = std::tuple<std::uint64_t, std::int64_t, std::int64_t, std::int64_t>;

    static Stamp stampOf(const std::string& path);
    static Values parse(std::string_view text);
    void read();

    std::string path;
    Stamp stamp;
    Values saved;
    Values unsaved;
    std::uint64_t changeCount = 0;
};

} // namespace velmora
