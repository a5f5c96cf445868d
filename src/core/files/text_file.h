#pragma once

#include "core/files/read_result.h"

#include <charconv>
#include <string>
#include <vector>

// The frame of our plain-text files: a heading, rows of words, and the line "end", by which a file that was cut
// short is known. A '#' begins a comment.

namespace velmora {

using TextRow = std::vector<std::string_view>;

/// The rows that are not empty. They point into `file`. `wrongKind` is the problem if the heading is another.
ReadResult<std::vector<TextRow>> readTextRows(std::string_view file, std::string_view heading, Problem wrongKind);

/// `rows` are whole lines.
std::string printTextFile(std::string_view heading, std::string_view rows);

/// The number that the whole of `word` spells, if it lies in `lowest`..`highest`.
template <typename Number>
std::optional<Number> numberInRange(std::string_view word, Number lowest, Number highest) {
    Number number{};
    const char* end = word.data() + word.size();
    const auto [stop, error] = std::from_chars(word.data(), end, number);
    if (error == std::errc() && stop == end && number >= lowest && number <= highest)
        return number;
    return std::nullopt;
}

} // namespace velmora
