#pragma once

#include <optional>

namespace velmora {

/// The order of the envelopes wherever there is one of each.
enum EnvelopeIndex { kAmpEnvelope, kFilterEnvelope, kFreeEnvelope1, kFreeEnvelope2, kEnvelopeCount };

/// The five knobs of an envelope with their modulation, each in 0..1.
struct EnvelopeKnobs {
    float attack, decay, sustain, fade, release;
};

/// The rates are changes of level in one control tick.
struct EnvelopeSettings {
    static EnvelopeSettings inMilliseconds(const EnvelopeKnobs& knobs, float sampleRate);
    static EnvelopeSettings inNoteValues(const EnvelopeKnobs& knobs, float samplesPerWholeNote);

    float envAttackRate = 0;
    float envDecayRate = 0;
    float envSustain = 0; // below 1
    float envFadeRate = 0;
    float envReleaseRate = 1;
    bool envFadeRising = false;
};

/// The exponents that bend the stages of all envelopes. A straight stage has none.
struct EnvelopeShapes {
    std::optional<float> envAttackShape;
    std::optional<float> envDecayShape; // the release has the same
};

enum class Gate {
    Off,
    On,
    HeldByPedal, // the key is up, and the level stands still
};

/// Attack, decay, a sustain that may fade up or down, and release. It takes one step in each control tick.
class Envelope {
public:
    void envelopeTick(const EnvelopeSettings& settings, const EnvelopeShapes& shapes, Gate gate);

    /// The short, straight release of a voice that has given way to a new note.
    void releaseQuickly();

    /// Starts the attack from silence.
    void restart();

    /// Starts the attack from the current level.
    void retrigger() { envStage = Stage::Attack; }

    void cutAttack() { envStage = Stage::Decay; }

    /// Lets the release go on from the curved output, which may lie far from the straight level beneath it.
    void gateFell() { envResync = true; }

    /// Whether the level has fallen to nothing and cannot rise again although the key is still down.
    bool hasFadedOut(const EnvelopeSettings& settings) const;

    bool isAttacking() const { return envStage == Stage::Attack; }
    float output() const { return envTarget; }

    float envRateScale = 1;

private:
    enum class Stage { Attack, Decay, Sustain };

    void advanceGated(const EnvelopeSettings& settings);
    float curved(const EnvelopeSettings& settings, const EnvelopeShapes& shapes, Gate gate) const;
    void store(float out);

    Stage envStage = Stage::Attack;
    float envLevel = 0;
    float envTarget = 0;
    float envPeak = 0; // the last output under the gate
    bool envResync = false;
};

} // namespace velmora
