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

    void setTime(float frames) { setTimes({frames, frames}); }
    void setTimes(Stereo frames) {
        left.setLength(frames.left);
        right.setLength(frames.right);
    }

    /// A gain of 0..1 and a cross-feed of -1..1, both reduced where their sum would reach 1.
    void setFeedback(float gain, float crossGain);

    /// Gives `gain` (0..1) to the longer side, and to the other what makes it decay as fast.
    void setEqualFeedback(float gain, Stereo lengths);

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
    Stereo feedback{};
    float cross = 0;
    bool filterOn = false;
    FxToneFilter filter;
    TapeTrack left;
    TapeTrack right;
};

} // namespace velmora
