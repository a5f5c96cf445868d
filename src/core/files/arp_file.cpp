/*
 * Turns an arpeggiator pattern into named lines of text and back, both driven by `kLines`, which
 * ties each name to a run of parameters. Reading is all or nothing: the rows may come in any
 * order, but a missing name, a wrong number of values or a value outside 0..1 makes the whole file
 * count as damaged.
 */
#include "core/files/arp_file.h"

#include "core/files/text_file.h"

#include <algorithm>
#include <span>

namespace velmora {
namespace {

constexpr std::string_view kHeading = "Velmora-7NX arpeggiator";
constexpr Problem kWrongKind{"This is not an arpeggiator file of Velmora-7NX."};

struct Line {
    std::string_view name;
    Param first;
    std::size_t count = 1;

    // The offset is counted from `kFirstArpParam`, because a pattern starts there and not at
    // parameter 0. `auto&` makes the span writable for reading and const for printing.
    auto valuesIn(auto& pattern) const {
        return std::span(pattern).subspan(indexOf(first) - indexOf(kFirstArpParam), count);
    }
};

// The runs must cover the whole pattern: a parameter left out here would not be printed and would
// read back as 0.
constexpr Line kLines[] = {
    {"steps", Param::ArpSteps},
    {"mode", Param::ArpMode},
    {"octaves", Param::ArpOctaves},
    {"note-length", Param::ArpNoteLength},
    {"swing", Param::ArpSwing},
    {"slide", Param::ArpSlide},
    {"velocity-mix", Param::ArpVelocityMix},
    {"speed", Param::ArpSpeed},
    {"sync", Param::ArpSync},
    {"tie-mode", Param::ArpTieMode},
    {"step-tie", Param::ArpStepTie, kArpStepCount},
    {"step-active", Param::ArpStepActive, kArpStepCount},
    {"step-slide", Param::ArpStepSlide, kArpStepCount},
    {"step-velocity", Param::ArpStepVelocity, kArpStepCount},
    {"step-transpose", Param::ArpStepTranspose, kArpStepCount},
    {"step-free", Param::ArpStepFree, kArpStepCount},
};

/// The shortest text that reads back as the same float.
std::string exactText(float value) {
    std::array<char, 32> text;
    return {text.data(), std::to_chars(text.data(), text.data() + text.size(), value).ptr};
}

bool readLine(const Line& line, const std::vector<TextRow>& rows, ArpPattern& pattern) {
    // `front()` needs a row with at least one word, which holds because `readTextRows` drops empty
    // rows.
    const auto row = std::ranges::find(rows, line.name, [](const TextRow& words) { return words.front(); });
    if (row == rows.end() || row->size() != 1 + line.count)
        return false;

    // Starts at the name and is advanced before each use, so the first value comes from the second
    // word.
    auto word = row->begin();
    for (float& value : line.valuesIn(pattern)) {
        const auto number = numberInRange(*++word, 0.0f, 1.0f);
        if (!number)
            return false;
        value = *number;
    }
    return true;
}

} // namespace

std::string printArpFile(const ArpPattern& pattern) {
    std::string rows;
    for (const Line& line : kLines) {
        rows += line.name;
        for (const float value : line.valuesIn(pattern))
            rows.append(" ").append(exactText(value));
        rows += '\n';
    }
    return printTextFile(kHeading, rows);
}

ReadResult<ArpPattern> readArpFile(std::string_view file) {
    const auto [rows, problem] = readTextRows(file, kHeading, kWrongKind);
    if (!rows)
        return Problem{problem};
    // With as many rows as names, and each name required below, there is no room for an unknown or
    // repeated row.
    if (rows->size() != std::size(kLines))
        return kDamagedFile;

    ArpPattern pattern{};
    for (const Line& line : kLines) {
        if (!readLine(line, *rows, pattern))
            return kDamagedFile;
    }
    return pattern;
}

} // namespace velmora
