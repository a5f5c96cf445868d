/*
 * Follows the host's tempo and detects its stops and new sixteenths by comparing the transport
 * with what an earlier call stored, so asking can change the next answer.
 */
#include "engine/control/tempo_clock.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace velmora {
namespace {

constexpr double kLowestTempo = 5;
constexpr double kHighestTempo = 600;
constexpr float kOnTheSixteenth = 0.001f;

} // namespace

void TempoClock::followTempo() {
    // NaN would pass through the clamp. A tempo of 0 becomes 5, which keeps divisions by it
    // finite.
    if (host && host->tempoValid && !std::isnan(host->tempo))
        beatsPerMinute = static_cast<float>(std::clamp(host->tempo, kLowestTempo, kHighestTempo));
}

bool TempoClock::takeStop() {
    if (!host)
        return false;
    const bool stopped = std::exchange(wasPlaying, host->playing) && !host->playing;
    if (stopped)
        markSixteenth();
    return stopped;
}

void TempoClock::markSixteenth() {
    previousTransportSixteenth = std::trunc(sixteenthPosition());
}

bool TempoClock::reachedSixteenth() {
    if (!isPlaying())
        return true;
    // At 1.26 quarter notes the position is 5.04: a stored 4 gives true, and a second call in that
    // block gives false, as 0.04 exceeds the tolerance.
    const double previous = previousTransportSixteenth;
    markSixteenth();
    const auto position = static_cast<float>(std::max(0.0, sixteenthPosition()));
    return previousTransportSixteenth != previous || position - std::trunc(position) < kOnTheSixteenth;
}

} // namespace velmora
