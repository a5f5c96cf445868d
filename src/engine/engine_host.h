#pragma once

#include "dsp/transport.h"
#include "params/param_id.h"

#include <array>
#include <atomic>
#include <cstdint>
#include <numeric>
#include <optional>
#include <span>

namespace velmora {

struct MidiEvent {
    int deltaFrames = 0; // from the start of the next block
    std::uint8_t status = 0;
    std::uint8_t data1 = 0;
    std::uint8_t data2 = 0;
};

/// The pitch of each MIDI note, on the scale of note numbers.
using TuningTable = std::array<float, 128>;

constexpr TuningTable equalTemperament() {
    TuningTable table{};
    std::iota(table.begin(), table.end(), 0.0f);
    return table;
}

/// The vocoder's sample, lent to the engine until it is given another. Without frames there is no sample.
struct SampleView {
    std::span<const std::int16_t> frames;
    float sampleFileRate = 0;
};

/// How the core, from any thread, holds the engine back while a program is being written.
struct ProgramFlags {
    std::atomic<bool> programChangePending = false; // the output fades instead of being rendered
    std::atomic<bool> programApplyPending = false;  // the same, until the next housekeeping applies the program
    std::atomic<bool> engineReady = false;          // no housekeeping runs without it
};

/// What the engine asks of its owner. Every call comes from the audio thread and must not block or allocate,
/// except to read a file that the current program names.
class EngineHost {
public:
    /// Nothing if the host gives no time information.
    virtual std::optional<Transport> transport() = 0;

    /// Sets a parameter by the setter's rules, without telling the host (step entry, chord learning).
    virtual void setParameterFromMidi(Param param, float value) = 0;

    /// A controller that may be learned or mapped has moved to `value`, 0..1.
    virtual void controllerMoved(int controller, float value) = 0;

    /// Selects a program for a MIDI program change; false if the settings rule that out.
    virtual bool selectProgramFromMidi(int program) = 0;

    /// The core's share of applying a program: its names, and `tuning` if it names one.
    virtual void prepareProgram(TuningTable& tuning) = 0;

    /// Reads the sample that the current program names, if any. The sample lent before is no longer valid.
    virtual SampleView loadVocoderSample() = 0;

    virtual bool isOldArpFixOn() = 0;

protected:
    ~EngineHost() = default;
};

} // namespace velmora
