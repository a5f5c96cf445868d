/*
 * Checks that a process with a decimal comma changes neither the plug-in's value texts nor its
 * reading of settings, tuning files and typed numbers. DecimalComma switches the C and the C++
 * locale for as long as it lives, and each test runs the plug-in under it.
 */
#include "abuse/desktop.h"
#include "editor/layout/filter_section.h"
#include "support/audio_measures.h"
#include "support/command.h"
#include "support/temporary_settings.h"

#include <clocale>
#include <gmock/gmock.h>
#include <locale>

namespace velmora::test {
namespace {

/// Puts the process into a German locale, for C and for C++, as a host's start-up would.
class DecimalComma {
public:
    DecimalComma() {
        // The locale is built in a temporary folder, so the machine need not have it installed.
        // LOCPATH must point there before setlocale looks for it.
        const auto made = runCommand("localedef -i de_DE -f ISO-8859-1 " + shellQuoted(folder / "de_DE"));
        EXPECT_EQ(made.status, 0) << made.output;
        setenv("LOCPATH", folder.path().c_str(), 1);
        // A locale with a facet of its own has no name by which the C library could follow it, so
        // C gets its own call below.
        std::locale::global(std::locale(std::locale::classic(), new Punctuation));
        std::setlocale(LC_ALL, "de_DE");
        expectInForce();
    }
    ~DecimalComma() {
        // Fails if the plug-in has switched the process's locale to get its decimal points.
        expectInForce();
        // The classic locale has a name, "C", so this resets the C library as well.
        std::locale::global(std::locale::classic());
        unsetenv("LOCPATH");
    }

private:
    // Asking the C library for the named locale's facets would leak LOCPATH's list.
    struct Punctuation : std::numpunct<char> {
        char do_decimal_point() const override { return ','; }
        char do_thousands_sep() const override { return '.'; }
        std::string do_grouping() const override { return "\3"; }
    };

    static void expectInForce() {
        // std::to_string shows the C locale and the stream the C++ one.
        EXPECT_EQ(std::to_string(0.5), "0,500000");
        EXPECT_EQ((std::ostringstream() << 1234.5).str(), "1.234,5");
    }

    TemporaryFolder folder;
};

std::vector<std::string> valueTexts(const host::PluginLibrary& library) {
    PluginInstance synth(library);
    std::vector<std::string> texts;
    for (int type = 0; type < kFxTypeCount; ++type) {
        for (int index = 0; index < indexOf(Param::ReloadProgram); ++index) {
            // Chosen anew for each index, because the loop sets every parameter before
            // ReloadProgram, the type included.
            choose(synth, Param::FxType, type);
            synth.setParameter(index, static_cast<float>(type) / (kFxTypeCount - 1));
            texts.push_back(synth.text(EffectOpcode::GetParameterDisplay, index));
        }
    }
    return texts;
}

using CommaLocale = AbuseTest;

TEST_F(CommaLocale, ChangesNoValueText) {
    const std::vector<std::string> usual = valueTexts(library);
    // Without a decimal point in some text, the comparison below would prove nothing.
    ASSERT_THAT(usual, testing::Contains(testing::ContainsRegex("[0-9]\\.[0-9]")));
    const DecimalComma locale;
    EXPECT_EQ(valueTexts(library), usual);
}

TEST_F(CommaLocale, LeavesSettingsAndTuningFilesTheirMeaning) {
    const DecimalComma locale;
    TemporarySettings::write("A4=1000\n");
    PluginInstance synth(library);
    synth.setProgram(kDefaultProgram);
    set(synth, Param::AnalogDrift, 0);
    nameTheTuning(synth);
    settle(synth);
    synth.noteOn(kKeyOfA4);
    settle(synth);
    // The key should sound at about 1029.8 Hz, 50.9 cents above 1000. If reading stopped at the
    // point, 8150 would give 50 cents, which is 0.9 off and beyond the tolerance.
    const double cents = 1200 * std::log2(hertzOf(synth.render(48000).left, 48000) / 1000);
    EXPECT_NEAR(cents, kTuningCents, 0.3);
}

TEST_F(CommaLocale, LeavesATypedValueItsDecimals) {
    const DecimalComma locale;
    Desktop desktop;
    PluginInstance synth(library);
    desktop.openEditor(synth);
    Desktop::pickFromContextMenu(synth, layout::filterKnobLayout[2], 5); // "Set Value"
    Desktop::type(synth, "12.5");
    Desktop::press(synth, VirtualKey::Return);
    // Reading only up to the point would give 12, and so 0.12.
    EXPECT_FLOAT_EQ(synth.getParameter(indexOf(Param::FilterResonance)), 0.125f);
}

} // namespace
} // namespace velmora::test
