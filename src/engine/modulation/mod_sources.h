#pragma once

#include "params/choices.h"

#include <array>

namespace velmora {

/// A value for each modulation source.
class SourceRecord {
public:
    SourceRecord() { (*this)[ModSource::Offset] = 1; }

    float& operator[](ModSource source) { return values[static_cast<int>(source)]; }
    float operator[](ModSource source) const { return values[static_cast<int>(source)]; }

private:
    std::array<float, static_cast<int>(ModSource::Unused) + 1> values{};
};

constexpr bool isController(ModSource source) {
    return source > ModSource::None && source < ModSource::Env1;
}

/// The sources that are audio signals: noise, the input and a voice's own outputs.
constexpr bool isSignal(ModSource source) {
    return source >= ModSource::WhiteNoise;
}

/// The sources as the shared side of the matrix and the voices see them.
class ModSources {
public:
    /// Writes a source that is the same everywhere.
    void broadcast(ModSource source, float value) { broadcast(source, value, value); }
    void broadcast(ModSource source, float value, float unipolar) {
        setGlobal(source, value, unipolar);
        sharedByVoices[source] = value;
    }

    void setGlobal(ModSource source, float value) { setGlobal(source, value, value); }
    void setGlobal(ModSource source, float value, float unipolar) {
        globalModSource[source] = value;
        globalModSourceB[source] = unipolar;
    }

    void clearGlobal() { globalModSource = globalModSourceB = {}; }

    float global(ModSource source) const { return globalModSource[source]; }
    float globalUnipolar(ModSource source) const { return globalModSourceB[source]; }

    /// What a voice reads whose own sources are `own`. Each source is written in only one of the two records.
    float forVoice(const SourceRecord& own, ModSource source) const {
        return source == ModSource::Offset ? own[source] : own[source] + sharedByVoices[source];
    }

private:
    SourceRecord globalModSource;
    SourceRecord globalModSourceB; // with the LFOs, pitch bend, noise and the input moved to 0..1
    SourceRecord sharedByVoices;
};

} // namespace velmora
