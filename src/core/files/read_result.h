#pragma once

#include <optional>
#include <string_view>
#include <utility>

namespace velmora {

/// Why a file was refused, in words for the user.
struct Problem {
    std::string_view text;
};

inline constexpr Problem kDamagedFile{"The file is damaged."};
inline constexpr Problem kShortFile{"The file is cut short."};

/// What a reader made of a file: its content, or the problem with it.
template <typename Content>
struct ReadResult {
    ReadResult(Content read) : content(std::move(read)) {}
    ReadResult(Problem met) : problem(met.text) {}

    std::optional<Content> content;
    std::string_view problem;
};

} // namespace velmora
