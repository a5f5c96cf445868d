#pragma once

#include "host/plugin_instance.h"
#include "params/param_table.h"
#include "support/temporary_folder.h"

#include <gtest/gtest.h>

namespace velmora::test {

using host::PluginInstance;

inline constexpr int kDefaultProgram = 124;
inline constexpr int kKeyOfA4 = 81; // in that program
inline const host::HostSettings kChunkHost{.productString = "REAPER"};

inline void set(PluginInstance& synth, Param param, float value) {
    synth.setParameter(indexOf(param), value);
}

template <typename Entry>
void choose(PluginInstance& synth, Param param, Entry entry) {
    set(synth, param, choiceValue(param, entry));
}

/// Renders until a selected program and every parameter have taken effect.
inline void settle(PluginInstance& synth) {
    synth.render(4096);
}

/// The built library, and a home folder that holds a sample and a tuning for programs to name.
class AbuseTest : public testing::Test {
protected:
    AbuseTest();

    const host::PluginLibrary library{VELMORA_PLUGIN_PATH};

private:
    TemporaryFolder aroundHome;
};

class SeededAbuseTest : public AbuseTest, public testing::WithParamInterface<int> {};

/// Makes the program use the sample in the home folder, should it have a vocoder.
void nameTheSample(PluginInstance& synth);

/// Makes the program use the tuning in the home folder, which raises `kKeyOfA4` by `kTuningCents`.
void nameTheTuning(PluginInstance& synth);
inline constexpr double kTuningCents = 50.9;

} // namespace velmora::test
