/*
 * Splits a framed text into rows of words by cutting views off its front, without copying
 * characters. Reading stops at the first row that is just "end" and ignores what follows; without
 * such a row the file counts as cut short.
 */
#include "core/files/text_file.h"

#include <algorithm>

namespace velmora {
namespace {

constexpr std::string_view kLastLine = "end";
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF"; // some editors add it

/// Removes the text up to and including the first of `separators`, and returns it without that.
std::string_view takeUntil(std::string_view& text, std::string_view separators) {
    const std::string_view taken = text.substr(0, text.find_first_of(separators));
    // If no separator is found, `taken` is the whole text, and the minimum keeps the removal
    // within it.
    text.remove_prefix(std::min(taken.size() + 1, text.size()));
    return taken;
}

TextRow wordsOf(std::string_view line) {
    TextRow words;
    // The comment is cut off first. Neighbouring separators give empty words, which are dropped,
    // and '\r' is one so that Windows line ends do no harm.
    for (std::string_view rest = takeUntil(line, "#"); !rest.empty();) {
        if (const std::string_view word = takeUntil(rest, " \t\r"); !word.empty())
            words.push_back(word);
    }
    return words;
}

} // namespace

ReadResult<std::vector<TextRow>> readTextRows(std::string_view file, std::string_view heading, Problem wrongKind) {
    if (file.starts_with(kByteOrderMark))
        file.remove_prefix(kByteOrderMark.size());
    if (wordsOf(takeUntil(file, "\n")) != wordsOf(heading))
        return wrongKind;

    std::vector<TextRow> rows;
    while (!file.empty()) {
        TextRow row = wordsOf(takeUntil(file, "\n"));
        if (row == TextRow{kLastLine})
            return rows;
        if (!row.empty())
            rows.push_back(std::move(row));
    }
    return kShortFile;
}

std::string printTextFile(std::string_view heading, std::string_view rows) {
    return std::string(heading).append("\n").append(rows).append(kLastLine).append("\n");
}

} // namespace velmora
