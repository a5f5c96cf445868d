#pragma once

#include "engine/engine_host.h"
#include "engine/voice/voice.h"

namespace velmora {

inline constexpr int kVoiceCount = 16;

/// The sixteen voices: it starts, releases and mixes them. Which voice plays which key is up to the play modes.
class VoicePool {
public:
    VoicePool(Controls& controls, Random& random, OscillatorNoise& noise)
        : controls(controls), context{controls, random, noise} {}

    /// Voice numbers go round, so any number from 0 up is valid.
    Voice& operator[](int index) { return voices[index % kVoiceCount]; }
    auto begin() { return voices.begin(); }
    auto end() { return voices.end(); }

    /// Comes before the voices of a key press are started.
    void beginKeyPress();

    /// Starts a new note from silence.
    void startVoice(int index, const Note& note);

    /// Starts a new note on a voice that runs on: only its envelopes attack again.
    void retriggerVoice(int index, const Note& note);

    /// Lets a voice glide to another pitch.
    void repitchVoice(int index, const Note& note);

    /// Moves `nextVoice` on by one, or to the first voice after it that is not gated, and returns it.
    int takeFollowingVoice();
    int takeFreeVoice();

    void releaseAllVoices();
    void silenceAllVoices();
    void setSustainPedal(bool down);
    void forgetLastPitch() { lastPitch.reset(); }

    /// Every 16 frames: drops the voices that have died away.
    void updateActivity();

    Stereo renderFrame(std::uint32_t frameCounter);

    bool anyVoiceActive() const { return !active.empty(); }
    bool anyVoiceAudible() const { return std::ranges::any_of(voices, &Voice::isAudible); }
    bool holdsSharedEnvelopes() const;
    int noteSerial() const { return serial; }

    /// The amplitude envelopes together, at most 1.
    float voiceLevelSum() const;

    /// The voice whose outputs are the global sources "Osc 1" to "Filter Out", if any.
    const Voice* leadVoice = nullptr;
    int nextVoice = 0; // the voice that was taken last
    TuningTable tuningTable = equalTemperament();

private:
    void listPlayingVoices();
    void gateOn(Voice& voice, const Note& note);
    void aim(Voice& voice, const Note& note);
    void prime(Voice& voice, const Note& note, bool isNewNote);
    Glide glideTo(const Note& note);
    void restartSharedEnvelopes(const Voice& voice, const Note& note);
    const FreeRunPhases& freeRunPhases();

    Controls& controls;
    VoiceContext context;
    FixedList<Voice*, kVoiceCount> active;
    FixedList<Voice*, kVoiceCount> playing; // the active voices but those that wait for their turn in a strum
    bool playingIsStale = false;
    std::optional<float> lastPitch;
    FreeRunPhases freeRunPhase;
    bool freeRunHasMoved = false;
    bool sustainPedal = false;
    int serial = 0;
    std::array<Voice, kVoiceCount> voices;
};

} // namespace velmora
