/*
 * Prints a controller map as rows of a controller number and a parameter index, and reads such
 * rows back. Unmapped controllers are not printed, and one without a row keeps what an empty
 * `CcMap{}` holds. If a controller has several rows, the last one counts.
 */
#include "core/files/ecs_file.h"

#include "core/files/text_file.h"
#include "params/param_table.h"

namespace velmora {
namespace {

constexpr std::string_view kHeading = "Velmora-7NX controller map";
constexpr Problem kWrongKind{"This is not an ECS file of Velmora-7NX."};

std::string printMapping(std::size_t controller, Param target) {
    std::string row = std::to_string(controller).append(" ").append(std::to_string(indexOf(target)));
    // The name is there for people: reading cuts the row at the '#', so the index alone decides.
    if (const std::string_view name = paramInfo(target).name; !name.empty())
        row.append(" # ").append(name);
    return row + '\n';
}

bool readMapping(const TextRow& row, CcMap& targets) {
    if (row.size() != 2)
        return false;
    // Both numbers are checked before use, as subscript and as `Param`. The type is spelled out
    // because 0 and `size() - 1` differ in theirs.
    const auto controller = numberInRange<std::size_t>(row[0], 0, targets.size() - 1);
    const auto index = numberInRange(row[1], 0, kParameterCount - 1);
    if (!controller || !index)
        return false;
    targets[*controller] = static_cast<Param>(*index);
    return true;
}

} // namespace

std::string printEcsFile(const CcMap& targets) {
    std::string rows = "# controller, parameter\n";
    for (std::size_t controller = 0; controller < targets.size(); ++controller) {
        if (targets[controller] != Param::None)
            rows += printMapping(controller, targets[controller]);
    }
    return printTextFile(kHeading, rows);
}

ReadResult<CcMap> readEcsFile(std::string_view file) {
    const auto [rows, problem] = readTextRows(file, kHeading, kWrongKind);
    if (!rows)
        return Problem{problem};

    CcMap targets{};
    for (const TextRow& row : *rows) {
        if (!readMapping(row, targets))
            return kDamagedFile;
    }
    return targets;
}

} // namespace velmora
