#pragma once

#include "core/hand_over.h"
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
    void reset() { parameters.set(Param::TuningLoaded, 0); }

    bool isLoaded() const { return parameters.values().isOn(Param::TuningLoaded); }
    Name name() const;

    // For the audio thread, which is to pass on to the engine each table that it gets here.
    const TuningTable* takeOffer();

    /// Reads the tuning that the program names. Without its file it is equal temperament.
    TuningTable reloadTuning();

    /// Whether the program is tuned by another file than the engine.
    bool isOutOfDate() const { return isLoaded() && nameInEngine != name().view(); }

private:
    struct NamedTuning {
        Name name;
        TuningTable table;
    };

    void storeName(std::string_view title);

    ParameterModel& parameters;
    const std::string tuningFolder;
    HandOver<NamedTuning> handOver;
    Name nameInEngine;
};

} // namespace velmora
