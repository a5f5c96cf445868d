#include "core/user_tuning.h"

#include "core/files/named_file.h"
#include "core/files/tuning_file.h"

#include <new>

namespace velmora {
namespace {

constexpr Selector kCharacterSelector = selectorOf(256);

std::optional<TuningTable> readTuningFile(const std::string& path) {
    const auto text = readFile(path, kTuningFileLimit);
    return text ? readTuning(*text) : std::nullopt;
}

/// The name comes from a program, which may come from anywhere, so it must not lead out of the folder.
std::optional<TuningTable> readNamedTuning(const std::string& folder, std::string_view name) try {
    if (name.find_first_of("/\\") != name.npos)
        return std::nullopt;
    return readTuningFile(withExtension(withTrailingSeparator(folder).append(name), ".tun"));
} catch (const std::bad_alloc&) {
    return std::nullopt;
}

} // namespace

void UserTuning::load(const std::string& path) {
    const std::string_view title = fileTitle(path);
    const auto table = readTuningFile(path);
    if (title.empty() || !table)
        return;
    offer(*table);
    storeName(title);
    parameters.set(Param::TuningLoaded, 1);
}

void UserTuning::reset() {
    parameters.set(Param::TuningLoaded, 0);
    offer(equalTemperament());
}

UserTuning::Name UserTuning::name() const {
    Name text;
    for (int i = 0; i < kTuningNameLength; ++i) {
        const int code = kCharacterSelector.index(parameters.values()[Param::TuningName + i]);
        if (code == 0)
            break;
        text += static_cast<char>(code);
    }
    return text;
}

void UserTuning::storeName(std::string_view title) {
    for (int i = 0; i < kTuningNameLength; ++i) {
        // A character beyond ASCII is negative here, and so ends the name.
        const int code = i < std::ssize(title) ? static_cast<signed char>(title[i]) : 0;
        parameters.set(Param::TuningName + i, std::max(kCharacterSelector.value(code), 0.0f));
    }
}

void UserTuning::offer(const TuningTable& table) {
    std::ranges::copy(table, offeredTable.begin());
    offered.raise();
}

std::optional<TuningTable> UserTuning::takeOffer() {
    if (!offered.take())
        return std::nullopt;
    TuningTable table;
    std::ranges::copy(offeredTable, table.begin());
    return table;
}

void UserTuning::reloadTuning(TuningTable& table) const {
    if (isLoaded())
        table = readNamedTuning(tuningFolder, name()).value_or(equalTemperament());
}

} // namespace velmora
