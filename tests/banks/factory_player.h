#pragma once

#include "banks/factory_program.h"
#include "support/test_plugin.h"

#include <cmath>

namespace velmora::test {

inline constexpr int kRate = 48000;

inline double decibels(double gain) {
    return 20 * std::log10(gain + 1e-10);
}

/// A plug-in with a factory program, ready for the first note.
class FactoryPlayer : public TestPlugin {
public:
    explicit FactoryPlayer(const FactoryProgram& program) : TestPlugin(host::HostSettings{.sampleRate = kRate}) {
        plugin().loadFactoryBank(program.bank);
        setProgram(program.number);
        play(0.5); // the main volume glides to its place
    }

    host::StereoAudio play(double seconds) { return render(static_cast<std::size_t>(seconds * kRate)); }

    host::StereoAudio hold(std::initializer_list<int> keys, int velocity, double seconds) {
        for (const int key : keys)
            noteOn(key, velocity);
        host::StereoAudio audio = play(seconds);
        for (const int key : keys)
            noteOff(key);
        return audio;
    }
};

} // namespace velmora::test
