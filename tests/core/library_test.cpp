// The built library, as a host meets it.

#include "host/plugin_instance.h"
#include "support/command.h"

#include <algorithm>
#include <cmath>
#include <dlfcn.h>
#include <gtest/gtest.h>

namespace velmora {
namespace {

// The whole output is compared, so one more exported symbol fails the test. LC_ALL=C fixes the
// sort order, with capitals before small letters.
TEST(Library, ExportsOnlyItsEntry) {
    const auto symbols = test::runCommand("LC_ALL=C nm -Dj --defined-only " + test::shellQuoted(VELMORA_PLUGIN_PATH));
    EXPECT_EQ(symbols.output, "VSTPluginMain\nmain\n");
}

TEST(Library, GivesNoInstanceToAHostWithoutAVersion) {
    const host::PluginLibrary library(VELMORA_PLUGIN_PATH);
    EXPECT_EQ(library.entry()(nullptr), nullptr);
    // This host has a callback, but it answers 0 to everything, the question for its version
    // included.
    EXPECT_EQ(library.entry()([](auto...) -> std::intptr_t { return 0; }), nullptr);
}

TEST(Library, IsAnInstrumentThatPlaysAndUnloads) {
    {
        // The library is declared before the instance, so the instance is destroyed first, while
        // its code is still loaded.
        const host::PluginLibrary library(VELMORA_PLUGIN_PATH);
        host::PluginInstance synth(library);
        const AEffect& effect = synth.effect();
        EXPECT_EQ(std::tuple(effect.numPrograms, effect.numParams, effect.numInputs, effect.numOutputs),
                  std::tuple(128, 800, 2, 2));
        EXPECT_EQ(effect.uniqueID, 0x56374E58);
        EXPECT_EQ(effect.flags, 0x111);
        EXPECT_EQ(synth.dispatch(EffectOpcode::GetCategory), 2);
        EXPECT_EQ(synth.dispatch(EffectOpcode::GetVendorVersion), 67077);
        EXPECT_EQ(synth.text(EffectOpcode::GetEffectName), "Velmora-7NX");
        EXPECT_EQ(synth.text(EffectOpcode::GetVendorString), "Halvik");

        synth.setProgram(124);
        synth.render(4096);
        synth.noteOn(60);
        EXPECT_GT(std::ranges::max(synth.render(4096).left), 0.01f);
    }
    // RTLD_NOLOAD loads nothing and yields a handle just for a library that is still in memory.
    // The block above has to end first, as its objects keep the library loaded.
    EXPECT_EQ(dlopen(VELMORA_PLUGIN_PATH, RTLD_NOW | RTLD_NOLOAD), nullptr);
}

} // namespace
} // namespace velmora
