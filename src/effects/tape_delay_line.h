#pragma once

#include "effects/tape_track.h"
#include "effects/tone_filter.h"

namespace velmora {

/// A stereo tape loop with feedback, cross-feed and a band filter before the write head. Times are in frames.
class TapeDelayLine {
public:
    explicit TapeDelayLine(float longest = kMaxDelayFrames) : left(longest), right(longest) {}

    /// Empties the line. It stands still until it is given a time.
    void setSampleRate(float newRate);

    /// From the middle on, `setDelayTimes` reads its knobs as milliseconds instead of note values, as every echo of a
    /// slot does with that slot's time switch.
    void setTimeMode(float knob) { freeTime = knob >= 0.5f; }
    void setTempo(float beatsPerMinute) { samplesPerWholeNote = rate * 240 / beatsPerMinute; }

    /// The times that the two knobs ask for, made longer by `offsets` and then stretched by `scale`.
    void setDelayTimes(Stereo knobs, Stereo offsets, float scale);

    void setTime(float frames) { setTimes({frames, frames}); }
    void setTimes(Stereo frames) {
        left.setLength(frames.left);
        right.setLength(frames.right);
    }

    /// Above the middle, `setFeedback` makes both sides of `setDelayTimes` decay alike, with no cross-feed.
    void setModeFlag(float knob) { equalDecay = knob > 0.5f; }

    /// A negative gain counts as 0. Gain and cross-feed are both reduced where their sum would reach 1.
    void setFeedback(float gain, float crossGain);

    /// A gain of either sign for both sides, with no cross-feed.
    void setFeedbackGain(float gain) {
        feedback = {gain, gain};
        cross = 0;
    }

    /// From the knobs "LP Filt" and "HP Filt". With both fully open the filter is off, as it is at the start.
    void setFilter(float lowPassKnob, float highPassKnob);

    Stereo process(Stereo in);

private:
    float rate = 44100;
    float samplesPerWholeNote = 88200;
    bool freeTime = false;
    bool equalDecay = false;
    Stereo baseLengths{};
    Stereo feedback{};
    float cross = 0;
    bool filterOn = false;
    FxToneFilter filter;
    TapeTrack left;
    TapeTrack right;
};

} // namespace velmora
