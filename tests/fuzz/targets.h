#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace velmora::fuzz {

using Files = std::vector<std::string>;

/// A reader of outside input, as the fuzzer and the replaying test drive it.
struct Target {
    std::string_view name;

    /// Tells whether the reader took `input`. Throws `std::logic_error` if what it made of it is not fit for use.
    bool (*read)(std::string_view input);

    /// Valid input of every kind, for the fuzzer to start from.
    Files (*seeds)();
};

std::span<const Target> targets();

} // namespace velmora::fuzz
