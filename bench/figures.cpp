// The `main` of every benchmark program: it prints figures next to their targets.

#include "figures.h"

#include "support/temporary_settings.h"

#include <iomanip>
#include <iostream>
#include <sstream>

namespace velmora::bench {
namespace {

// A value equal to the limit meets it, in both directions.
bool meets(double value, const Target& target) {
    return target.bound == Target::Bound::AtMost ? value <= target.limit : value >= target.limit;
}

// Keeps about three significant digits: 123.4 prints as 123, 12.34 as 12.3 and 1.234 as 1.23. Zero
// prints without decimals.
int decimalsFor(double value) {
    return value == 0 || value >= 100 ? 0 : value >= 10 ? 1 : 2;
}

void print(std::ostream& out, const Figure& figure) {
    out << std::left << std::setw(60) << figure.what << std::right << std::setw(6) << std::fixed
        << std::setprecision(decimalsFor(figure.value)) << figure.value << ' ';
    if (!figure.target) {
        out << figure.unit << '\n';
        return;
    }
    const auto [bound, limit] = *figure.target;
    // The stream is still in fixed notation with the value's decimals. Going back to the default
    // format prints a limit of 0.25 or 100 as it was written.
    out << std::left << std::setw(16) << figure.unit << (meets(figure.value, *figure.target) ? "ok      " : "MISSED  ")
        << (bound == Target::Bound::AtMost ? "at most " : "at least ") << std::defaultfloat << std::setprecision(6)
        << limit << '\n';
}

class FigureReporter : public benchmark::BenchmarkReporter {
    // Returning true lets the run go on; the library's usual header is left out.
    bool ReportContext(const Context&) override { return true; }

    // With repetitions the library also passes in aggregates such as the mean; skipping them keeps
    // the figures from being printed again.
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs)
            if (run.run_type == Run::RT_Iteration)
                std::cout << run.report_label << std::flush;
    }
};

} // namespace

// The label is the only way from a benchmark to the reporter, so the finished lines travel in it,
// line breaks included.
void report(benchmark::State& state, const std::vector<Figure>& figures) {
    std::ostringstream lines;
    for (const Figure& figure : figures)
        print(lines, figure);
    state.SetLabel(lines.str());
}

} // namespace velmora::bench

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 2;
    // Has to exist before the first benchmark runs and outlive the last. A missed target shows
    // only in the printed text; the exit code stays 0.
    const velmora::test::TemporarySettings settings;
    velmora::bench::FigureReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
}
