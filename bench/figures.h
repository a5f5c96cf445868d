#pragma once

#include <benchmark/benchmark.h>

#include <ctime>
#include <optional>
#include <string>
#include <vector>

namespace velmora::bench {

struct Target {
    enum class Bound { AtMost, AtLeast };

    Bound bound;
    double limit;
};

constexpr Target atMost(double limit) {
    return {Target::Bound::AtMost, limit};
}
constexpr Target atLeast(double limit) {
    return {Target::Bound::AtLeast, limit};
}

/// One line of the report.
struct Figure {
    std::string what;
    double value;
    std::string unit;
    std::optional<Target> target{};
};

/// Makes these the result of a benchmark. Nothing else is printed for it.
void report(benchmark::State& state, const std::vector<Figure>& figures);

/// The time that this thread spends on `work`, page faults included.
double cpuSecondsOf(auto work) {
    const auto now = [] {
        timespec time{};
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &time);
        return static_cast<double>(time.tv_sec) + static_cast<double>(time.tv_nsec) * 1e-9;
    };
    const double start = now();
    work();
    return now() - start;
}

/// Runs the benchmark's iterations of `work`, and returns the CPU time of one.
double meanSeconds(benchmark::State& state, auto work) {
    const double total = cpuSecondsOf([&] {
        for (auto _ : state)
            work();
    });
    return total / static_cast<double>(state.iterations());
}

} // namespace velmora::bench
