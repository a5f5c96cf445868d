#pragma once

#include "effects/knob_scales.h"

#include <array>
#include <cstdint>

namespace velmora {

/// One channel of a tape that runs past a write head and a read head at a fixed distance. The delay is set through
/// the speed, so a change of it bends the pitch of what is already on the tape.
class TapeTrack {
public:
    /// The track touches only as much of its memory as delays of up to `longest` frames need.
    explicit TapeTrack(float longest) : longest(longest), capacity(static_cast<int>(longest) + kSpareMarks) { clear(); }

    /// Leaves the tape blank and standing.
    void clear() {
        speed = position = 0;
        firstPass = true;
        oldest = newest = 0;
        marks[0] = {};
    }

    void setLength(float frames) {
        speed = static_cast<Distance>(static_cast<std::int64_t>(kHeadDistance / double{clip(frames, 1, longest)})) + 1;
    }

    /// Moves the tape on by one frame and returns what is under the read head.
    float play() {
        position += speed;
        firstPass = firstPass && position < kHeadDistance;
        return firstPass ? 0 : readAt(position - kHeadDistance);
    }

    /// Records `mixed`. Until the read head reaches the recording, the tape also takes up some of the plain `input`.
    void record(float input, float mixed) {
        if (speed == 0)
            return;
        newest = after(newest);
        marks[newest] = {position, firstPass ? input : mixed, mixed};
    }

private:
    /// Positions are whole numbers that wrap, so they stay exact however long the tape runs.
    using Distance = std::uint64_t;
    static constexpr Distance kHeadDistance = Distance{1} << 48;
    static constexpr int kSpareMarks = 4;

    /// A recorded frame: the value that the signal arrives at here, and the one that it goes on from.
    struct Mark {
        Distance position;
        float arriving;
        float leaving;
    };

    static std::int64_t between(Distance from, Distance to) { return static_cast<std::int64_t>(to - from); }
    int after(int index) const { return index + 1 == capacity ? 0 : index + 1; }

    /// Interpolates between the marks on either side of the head. At the shortest delay it is on the newest one.
    float readAt(Distance head) {
        for (; oldest != newest; oldest = after(oldest)) {
            const Mark& behind = marks[oldest];
            const Mark& ahead = marks[after(oldest)];
            if (between(head, ahead.position) > 0) {
                const float share = static_cast<float>(between(behind.position, head)) /
                                    static_cast<float>(between(behind.position, ahead.position));
                return behind.leaving + (ahead.arriving - behind.leaving) * share;
            }
        }
        return marks[newest].leaving;
    }

    float longest;
    int capacity;
    Distance speed;
    Distance position;
    bool firstPass;
    int oldest;
    int newest;
    std::array<Mark, static_cast<int>(kMaxDelayFrames) + kSpareMarks> marks;
};

} // namespace velmora
