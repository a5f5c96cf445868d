// The host is proven on an unrelated instrument, so that it cannot share a mistake with our plug-in.

#include "host/phrase.h"
#include "support/command.h"
#include "support/temporary_folder.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace velmora::host {
namespace {

using test::runCommand;
using test::shellQuoted;
using testing::HasSubstr;

const std::string kAmsynth = "/usr/lib/vst/amsynth_vst.so";

/// Keeps amsynth's own files out of the user's folders.
struct TemporaryHome : test::TemporaryFolder {
    // The folder is the base class and therefore exists before the variables are pointed at it.
    TemporaryHome() {
        for (const char* variable : {"HOME", "XDG_CONFIG_HOME", "XDG_DATA_HOME"})
            setenv(variable, path().c_str(), 1);
    }
};

class Host : public testing::Test {
protected:
    static test::CommandResult runHost(const std::string& arguments) {
        return runCommand(shellQuoted(VELMORA_HOST_PATH) + ' ' + arguments);
    }

    // Declared before the library, so that the variables are already set when amsynth is loaded.
    TemporaryHome home;
    PluginLibrary amsynth{kAmsynth};
};

// Counts the steps from below zero to zero or above: -0.2, 0, 0.3 gives 1. Over one second of a
// wave that rises through zero once per period, this is its frequency in Hz. Fewer than two
// samples give 0.
int upwardCrossings(std::span<const float> signal) {
    int count = 0;
    for (std::size_t frame = 1; frame < signal.size(); ++frame)
        count += signal[frame - 1] < 0 && signal[frame] >= 0;
    return count;
}

TEST_F(Host, ReadsTheDescriptorAndTheTexts) {
    const PluginInstance plugin(amsynth);
    EXPECT_EQ(plugin.effect().uniqueID, fourCharacterCode("amsy"));
    EXPECT_EQ(plugin.effect().numOutputs, 2);
    EXPECT_TRUE(plugin.effect().flags & effFlagsIsSynth);
    EXPECT_EQ(plugin.text(EffectOpcode::GetEffectName), "amsynth");
    EXPECT_EQ(plugin.text(EffectOpcode::GetParameterName, 0), "amp_attack");
}

TEST_F(Host, PlaysANoteOnTimeAndInTuneAtEveryRate) {
    for (const int rate : {44100, 96000}) {
        // Blocks of 333 do not line up with the note: at 44100 Hz it starts at frame 4410, which
        // is 81 frames into the fourteenth block. A note moved to a block's edge would miss the
        // tolerance of 8.
        PluginInstance plugin(amsynth, {.sampleRate = static_cast<float>(rate), .blockSize = 333});
        const StereoAudio audio = playPhrase(plugin, {{.key = 69, .start = 0.1, .length = 1.2}}, 0.5);

        const auto onset = std::ranges::find_if(audio.left, [](float sample) { return std::abs(sample) > 1e-6f; });
        EXPECT_NEAR(onset - audio.left.begin(), rate / 10, 8);
        // Key 69 is the A at 440 Hz. The second counted runs from 0.2 s to 1.2 s, inside a note
        // that lasts from 0.1 s to 1.3 s.
        EXPECT_NEAR(upwardCrossings(std::span(audio.right).subspan(rate / 5, rate)), 440, 1);
        EXPECT_LT(std::ranges::max(std::span(audio.left).last(rate / 10)), 1e-4f);
    }
}

TEST_F(Host, CarriesAnEditToAnotherInstanceInAChunk) {
    PluginInstance edited(amsynth);
    PluginInstance restored(amsynth);
    edited.setParameter(2, 0.75f);
    // If the untouched instance already had 0.75, the comparison at the end would prove nothing.
    ASSERT_NE(restored.getParameter(2), 0.75f);

    std::vector<std::byte> chunk = edited.getChunk();
    chunk.emplace_back(); // amsynth reads it up to a terminator that it leaves out itself
    restored.setChunk(chunk);
    EXPECT_NEAR(restored.getParameter(2), 0.75f, 1e-4f);
}

TEST_F(Host, WritesAFileThatSoxReads) {
    const std::string file = shellQuoted(home / "note.wav");
    // Two seconds at 22050 Hz without a tail make the 44100 samples per channel that sox has to
    // report below.
    const auto host = runHost(kAmsynth + " --rate 22050 --note 69:0:2 --tail 0 --output " + file);
    ASSERT_EQ(host.status, 0) << host.output;

    EXPECT_EQ(runCommand("for field in r c s; do sox --info -$field " + file + "; done").output, "22050\n2\n44100\n");
    // Takes the second channel and skips its first second, which leaves 22050 raw floats. The size
    // is asserted before the copy, because memcpy would otherwise read past a shorter output.
    const std::string samples = runCommand("sox " + file + " -t f32 - remix 2 trim 1").output;
    std::vector<float> lastSecond(22050);
    ASSERT_EQ(samples.size(), lastSecond.size() * sizeof(float));
    std::memcpy(lastSecond.data(), samples.data(), samples.size());
    EXPECT_NEAR(upwardCrossings(lastSecond), 440, 1);
}

TEST_F(Host, PlaysOurOwnLibraryWithTheChosenSound) {
    // The peak is the last word that the host prints, so the number is parsed from behind the last
    // space.
    const auto peakWith = [&](const std::string& options) {
        const auto host = runHost(shellQuoted(VELMORA_PLUGIN_PATH) + " --note 60:1:0.3 --tail 0 --output " +
                                  shellQuoted(home / "note.wav") + ' ' + options);
        EXPECT_EQ(host.status, 0) << host.output;
        return std::stof(host.output.substr(host.output.rfind(' ')));
    };
    const float peak = peakWith("--bank 3 --program 126");
    EXPECT_GT(peak, 0.01f);
    // The same note and program, now with parameter 1 set to 0, must fall below a thousandth of
    // the first peak. That shows that the setting takes effect on top of the chosen program.
    EXPECT_LT(peakWith("--bank 3 --program 126 --set 1=0"), peak / 1000);
}

TEST_F(Host, ExplainsWhatItRefuses) {
    // Status 2 stands for arguments that make no sense, including an index the plug-in does not
    // have, and 1 for a file that cannot be loaded or written. Writing to /dev/full fails as on a
    // full disk.
    const struct {
        std::string arguments;
        int status;
        std::string text;
    } cases[] = {
        {"--help", 0, "--editor-seconds"},
        {"", 2, "no library"},
        {kAmsynth + " --loud", 2, "--loud: unknown option"},
        {kAmsynth + " --rate", 2, "--rate: needs HZ"},
        {kAmsynth + " --rate 48k", 2, "'48k' is not a number from 1000"},
        {kAmsynth + " --set 3", 2, "INDEX=VALUE"},
        {kAmsynth + " --set 3=nan", 2, "'nan' is not a number from 0 to 1"},
        {kAmsynth + " --set 5000=1", 2, "no parameter 5000"},
        {kAmsynth + " --program 5000", 2, "no program 5000"},
        {kAmsynth + " --bank 1", 2, "Velmora-7NX only"},
        {kAmsynth + " --output /dev/full", 1, "cannot write /dev/full"},
        {"missing.so", 1, "cannot load"},
        {"/usr/lib/*/libz.so.1", 1, "is not a VST 2 plug-in"},
    };
    for (const auto& [arguments, status, text] : cases) {
        const auto result = runHost(arguments);
        EXPECT_EQ(result.status, status) << arguments;
        EXPECT_THAT(result.output, HasSubstr(text));
    }
}

} // namespace
} // namespace velmora::host
