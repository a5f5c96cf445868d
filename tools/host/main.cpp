/*
 * Runs a VST plug-in from the command line: loads it, prints what it is, sets bank, program and
 * parameters, and then records a phrase, shows the editor or does both with the same instance. run
 * gives the order; main turns a UsageError into exit code 2 and other standard exceptions into 1.
 */
#include "core/unique_id.h"
#include "host/editor_session.h"
#include "host/options.h"
#include "host/wav_file.h"
#include "params/param_id.h"
#include "params/selector.h"

#include <algorithm>
#include <cmath>
#include <iostream>

namespace velmora::host {
namespace {

constexpr int kFailure = 1;
constexpr int kBadUsage = 2;

// The option parser refuses negative numbers but cannot know the plug-in's counts, so the upper
// limit is checked here, once the plug-in is loaded.
void requireBelow(int number, int count, const std::string& what) {
    if (number >= count)
        throw UsageError("the plug-in has no " + what + " " + std::to_string(number));
}

/// The interface has no request for this: the plug-in takes its bank from a parameter of its first program.
void selectFactoryBank(PluginInstance& plugin, int bank) {
    if (plugin.effect().uniqueID != kUniqueId)
        throw UsageError("--bank works with Velmora-7NX only");
    // setParameter changes the current program, so the first one must be selected before its bank
    // parameter is set.
    plugin.setProgram(0);
    plugin.setParameter(indexOf(Param::FactoryBank), kFactoryBankSelector.value(bank));
    plugin.setProgram(0);
}

void setUpSound(PluginInstance& plugin, const Options& options) {
    if (options.bank)
        selectFactoryBank(plugin, *options.bank);
    if (options.program) {
        requireBelow(*options.program, plugin.effect().numPrograms, "program");
        plugin.setProgram(*options.program);
    }
    // Parameters come after the program, since selecting a program replaces their values. For a
    // repeated index the last value given wins.
    for (const auto& [index, value] : options.parameters) {
        requireBelow(index, plugin.effect().numParams, "parameter");
        plugin.setParameter(index, value);
    }
    settle(plugin);
}

void describe(const PluginInstance& plugin) {
    std::cout << plugin.text(EffectOpcode::GetEffectName) << " by " << plugin.text(EffectOpcode::GetVendorString)
              << ": " << plugin.effect().numPrograms << " programs, " << plugin.effect().numParams << " parameters"
              << std::endl;
}

float peakOf(const StereoAudio& audio) {
    float peak = 0;
    // Relies on both channels having the same length; empty audio has a peak of 0.
    for (std::size_t frame = 0; frame < audio.left.size(); ++frame)
        peak = std::max({peak, std::abs(audio.left[frame]), std::abs(audio.right[frame])});
    return peak;
}

void recordPhrase(PluginInstance& plugin, const Options& options) {
    const StereoAudio audio = playPhrase(plugin, options.phrase, options.tail, options.tempo);
    writeWavFile(options.output, audio, static_cast<int>(options.host.sampleRate));
    std::cout << "Wrote " << options.output << ": " << audio.left.size() << " frames, peak " << peakOf(audio)
              << std::endl;
}

void run(const Options& options) {
    if (options.help) {
        std::cout << helpText();
        return;
    }
    const PluginLibrary library(options.library);
    // Declared after the library so that it is destroyed before the library is.
    PluginInstance plugin(library, options.host);
    describe(plugin);
    setUpSound(plugin, options);
    // The recording comes first, so the editor opens on the state that the phrase left.
    if (!options.output.empty())
        recordPhrase(plugin, options);
    if (options.editor)
        runEditorSession(plugin, options.editorSeconds);
}

} // namespace
} // namespace velmora::host

int main(int argc, char** argv) {
    using namespace velmora::host;
    try {
        run(parseOptions(std::vector<std::string_view>(argv + 1, argv + argc)));
        return 0;
    } catch (const UsageError& error) {
        std::cerr << "velmora-host: " << error.what() << "\nTry 'velmora-host --help'.\n";
        return kBadUsage;
    } catch (const std::exception& error) {
        std::cerr << "velmora-host: " << error.what() << '\n';
        return kFailure;
    }
}
