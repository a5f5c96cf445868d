// The editor in a window that exists only in memory, at both sizes.

#include "editor/layout/filter_section.h"
#include "figures.h"
#include "support/test_editor.h"

namespace velmora::bench {
namespace {

using layout::SkinSize;
using test::TestEditor;

std::string titled(const char* what, SkinSize size) {
    return what + std::string(size == SkinSize::Big ? ", big" : ", normal size");
}

/// From nothing to the first full picture.
void opening(benchmark::State& state, SkinSize size) {
    // Built outside the timed work, so its own setup does not count.
    TestEditor test(size);
    const double seconds = meanSeconds(state, [&] {
        // The previous round leaves the editor open, so each round closes it first. That closing
        // is part of the measured time.
        test.plugin.closeEditor();
        test.editor().open(nullptr);
    });
    report(state, {{titled("Opening", size), seconds * 1e3, "ms", atMost(100)}});
}
BENCHMARK_CAPTURE(opening, normal, SkinSize::Normal);
BENCHMARK_CAPTURE(opening, big, SkinSize::Big);

/// With the mouse on a knob.
void idle(benchmark::State& state, SkinSize size) {
    TestEditor test(size);
    test.user().hover(test.at(layout::filterKnobLayout[1]));
    test.pass();
    // Drops what the hover itself caused to be drawn. From here on the list is not cleared, so a
    // single area drawn in any iteration misses the target of 0.
    test.window().presented.clear();
    const double seconds = meanSeconds(state, [&] { test.pass(15); });
    report(state, {{titled("An idle call with nothing changed", size), seconds * 1e6, "microseconds", atMost(50)},
                   {"", static_cast<double>(test.window().presented.size()), "areas drawn", atMost(0)}});
}
BENCHMARK_CAPTURE(idle, normal, SkinSize::Normal);
BENCHMARK_CAPTURE(idle, big, SkinSize::Big);

void idleUnderAutomation(benchmark::State& state, SkinSize size) {
    TestEditor test(size);
    int step = 0;
    const double seconds = meanSeconds(state, [&] {
        // The value runs 0.01, 0.02 and so on to 0.99, then 0, so it differs from the one before
        // at every iteration and the knob has to move.
        test.hostSets(Param::FilterFrequency, static_cast<float>(++step % 100) / 100);
        // Keeps the list of drawn areas from growing with the number of iterations.
        test.window().presented.clear();
    });
    report(state, {{titled("An idle call while the host turns a knob", size), seconds * 1e6, "microseconds"}});
}
BENCHMARK_CAPTURE(idleUnderAutomation, normal, SkinSize::Normal);
BENCHMARK_CAPTURE(idleUnderAutomation, big, SkinSize::Big);

} // namespace
} // namespace velmora::bench
