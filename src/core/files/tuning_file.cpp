/*
 * Reads the pitch of each note from a text file with sections. The last "[Exac" section is used,
 * or the last "[Tuni" one if there is none. Its lines overwrite an equal-tempered table, so a note
 * that is missing or unreadable keeps its usual pitch.
 */
#include "core/files/tuning_file.h"

#include "params/text.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace velmora {
namespace {

constexpr std::size_t kLineLimit = 127;
constexpr std::size_t kLineCountLimit = kTuningFileLimit / kLineLimit;

/// The lines still to be read, each with its line end. One that is too long counts as several.
class Lines {
public:
    explicit Lines(std::string_view file) : rest(file) {}

    bool atEnd() const { return rest.empty() || linesRead == kLineCountLimit; }

    std::string_view next() {
        // A last line without a line end gives npos, which the minimum brings down to the limit. A
        // line of 300 characters is read as pieces of 127, 127 and 46.
        const std::size_t lineEnd = std::min(rest.find('\n'), kLineLimit - 1);
        const std::string_view line = rest.substr(0, lineEnd + 1);
        rest.remove_prefix(line.size());
        ++linesRead;
        return line;
    }

private:
    std::string_view rest;
    std::size_t linesRead = 0;
};

std::optional<Lines> linesAfterLast(std::string_view file, std::string_view header) {
    std::optional<Lines> found;
    for (Lines lines(file); !lines.atEnd();) {
        // The copy keeps the place just after the header and also the count of lines so far, so
        // the limit holds for the file as a whole.
        if (lines.next().starts_with(header))
            found = lines;
    }
    return found;
}

FixedString<kLineLimit> withoutEqualsSigns(std::string_view text) {
    FixedString<kLineLimit> kept;
    for (const char character : text) {
        if (character != '=')
            kept += character;
    }
    return kept;
}

/// Takes "note 69=6950" into the table, and passes over anything else.
void readNoteLine(std::string_view line, TuningTable& table) {
    constexpr std::size_t kKeyStart = 5;
    // On a line of fewer than five characters the search finds nothing, so `substr` below is not
    // reached with a start beyond the end.
    const std::size_t equals = line.find('=', kKeyStart);
    if (!line.starts_with("note") || equals == line.npos || equals == kKeyStart)
        return;

    const int note = leadingInteger(line.substr(kKeyStart, equals - kKeyStart));
    const auto cents = withoutEqualsSigns(line.substr(equals));
    // Cents become semitones: 6950 gives 69.5.
    const double pitch = leadingNumber(cents) / 100;
    // Compared as a double before the conversion to float; NaN fails the comparison as well.
    const bool isFinite = std::abs(pitch) <= std::numeric_limits<float>::max();
    if (note >= 0 && note < std::ssize(table) && !cents.empty() && isFinite)
        table[note] = static_cast<float>(pitch);
}

} // namespace

std::optional<TuningTable> readTuning(std::string_view file) {
    auto section = linesAfterLast(file, "[Exac");
    if (!section)
        section = linesAfterLast(file, "[Tuni");
    if (!section)
        return std::nullopt;

    TuningTable table = equalTemperament();
    while (!section->atEnd()) {
        const std::string_view line = section->next();
        // A line that starts with ';' ends the section just as the next header does.
        if (line.starts_with(';') || line.starts_with('['))
            break;
        readNoteLine(line, table);
    }
    return table;
}

} // namespace velmora
