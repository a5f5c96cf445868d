/*
 * Fills a temporary home folder with a sample and a tuning file, and enters their names into a
 * plug-in's parameters, one character to each.
 */
#include "abuse/abuse_rig.h"

#include "support/sox_file.h"

namespace velmora::test {
namespace {

void spell(PluginInstance& synth, Param first, int length, std::string_view name) {
    // Places after the end of the name are set to 0, so that nothing remains of a longer one.
    for (int i = 0; i < length; ++i)
        set(synth, first + i, i < std::ssize(name) ? selectorOf(256).value(name[i]) : 0);
}

} // namespace

AbuseTest::AbuseTest() {
    // Deep down, so that random clicks in a file dialog do not find their way out.
    std::filesystem::path home = aroundHome.path();
    for (int level = 0; level < 32; ++level)
        home /= "home";
    std::filesystem::create_directories(home);
    setenv("HOME", home.c_str(), 1);

    std::ofstream(home / "tone.wav", std::ios::binary) << soxFile("wav", "-b 16 -c 1");
    // Key 81 usually lies at 81 * 100 = 8100 cents, so this raises it by 50.9, which is
    // kTuningCents.
    std::ofstream(home / "sharp.tun") << "[Exact Tuning]\nnote 81=8150.9\n";
}

void nameTheSample(PluginInstance& synth) {
    spell(synth, Param::SampleName, kSampleNameLength, "tone");
    set(synth, Param::SamplePathMode, 0);
    set(synth, Param::SampleFileType, 0);
}

void nameTheTuning(PluginInstance& synth) {
    spell(synth, Param::TuningName, kTuningNameLength, "sharp");
    set(synth, Param::TuningLoaded, 1);
}

} // namespace velmora::test
