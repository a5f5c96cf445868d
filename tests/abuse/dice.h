#pragma once

#include "dsp/random.h"

#include <cstdlib>
#include <gtest/gtest.h>
#include <initializer_list>

namespace velmora::test {

/// The choices of a seeded test, the same on every machine.
class Dice {
public:
    explicit Dice(int seed) : random(static_cast<std::uint32_t>(seed) * 0x9E3779B9u) {}

    int below(int count) { return random.next() % count; }
    bool oneIn(int count) { return below(count) == 0; }
    float unit() { return random.randomUnit(); }

    template <typename Choice>
    Choice among(std::initializer_list<Choice> choices) {
        return choices.begin()[below(static_cast<int>(choices.size()))];
    }

private:
    Random random;
};

/// The seeds of a parameterized test. For a longer hunt, VELMORA_SEEDS=100 in the environment gives it that many.
inline auto seeds(int usualCount) {
    const char* wanted = std::getenv("VELMORA_SEEDS");
    return testing::Range(0, wanted ? std::atoi(wanted) : usualCount);
}

} // namespace velmora::test
