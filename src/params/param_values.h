#pragma once

#include "params/param_table.h"
#include "params/relaxed.h"

namespace velmora {

/// The current value of every parameter, and the frozen copy of the snapshot mode. Any thread may read and write.
class ParamValues {
public:
    /// Starts with the defaults.
    ParamValues();

    float operator[](Param param) const { return paramValues[indexOf(param)]; }
    bool isOn(Param param) const { return (*this)[param] >= 0.5f; }
    float bipolar(Param param) const { return (*this)[param] * 2 - 1; }

    /// The entry that a selector parameter chooses, as an index or as an enumerator.
    template <typename Entry = int>
    Entry choice(Param param) const {
        return static_cast<Entry>(paramInfo(param).selector.index((*this)[param]));
    }

    /// The frozen value while a snapshot is held, else the current one.
    float getDisplayParameter(Param param) const {
        return snapshotMode == SnapshotMode::Live ? (*this)[param] : frozen(param);
    }

    template <typename Entry = int>
    Entry displayChoice(Param param) const {
        return static_cast<Entry>(paramInfo(param).selector.index(getDisplayParameter(param)));
    }

    /// Stores a value that the caller has limited to 0..1; none of the setter's rules apply.
    void store(Param param, float value) { paramValues[indexOf(param)] = value; }
    void storeAll(const ProgramValues& values);
    ProgramValues all() const;

    /// Copies the current values into the frozen ones.
    void freeze() { shadowValues = paramValues; }
    float frozen(Param param) const { return shadowValues[indexOf(param)]; }

    Relaxed<SnapshotMode> snapshotMode = SnapshotMode::Live;

private:
    std::array<Relaxed<float>, kParameterCount> paramValues;
    std::array<Relaxed<float>, kParameterCount> shadowValues;
};

} // namespace velmora
