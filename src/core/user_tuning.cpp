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
    storeName(title);
    handOver.offer({name(), *table});
    parameters.set(Param::TuningLoaded, 1);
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

const TuningTable* UserTuning::takeOffer() {
    // Another program may have been selected since the offer was made.
    const NamedTuning* tuning =
        handOver.takeOffer([this](const NamedTuning& offered) { return offered.name == name().view(); });
    if (!tuning)
        return nullptr;
    nameInEngine = tuning->name;
    return &tuning->table;
}

TuningTable UserTuning::reloadTuning() {
    nameInEngine = name();
    return readNamedTuning(tuningFolder, nameInEngine).value_or(equalTemperament());
}

} // namespace velmora
