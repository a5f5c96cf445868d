#pragma once

#include "core/parameter_model.h"
#include "engine/engine_host.h"

#include <string>

namespace velmora {

/// The micro-tuning. A program keeps only its file's title, and the pitches are read again whenever it is applied.
class UserTuning {
public:
    using Name = FixedString<kTuningNameLength>;

    UserTuning(ParameterModel& model, std::string folder) : parameters(model), tuningFolder(std::move(folder)) {}

    /// Makes the file the program's tuning, and offers it to the audio thread. An unusable file changes nothing.
    void load(const std::string& path);
    void reset();

    bool isLoaded() const { return parameters.values().isOn(Param::TuningLoaded); }
    Name name() const;

    // For the audio thread
    std::optional<TuningTable> takeOffer();

    /// Reads the tuning that the program names, if it names one. Without its file it is equal temperament.
    void reloadTuning(TuningTable& table) const;

private:
    void storeName(std::string_view title);
    void offer(const TuningTable& table);

    ParameterModel& parameters;
    const std::string tuningFolder;

    // An offer made while the one before is being taken raises the request again, so a mix of both does not last.
    std::array<Relaxed<float>, std::tuple_size_v<TuningTable>> offeredTable;
    Request offered;
};

} // namespace velmora
