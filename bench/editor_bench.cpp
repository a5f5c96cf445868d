#include "editor/layout/filter_section.h"
#include "support/temporary_settings.h"
#include "support/test_editor.h"

#include <benchmark/benchmark.h>

namespace velmora::test {
namespace {

layout::SkinSize skinOf(const benchmark::State& state) {
    return state.range() ? layout::SkinSize::Big : layout::SkinSize::Normal;
}

/// From nothing to the first full picture. It should take at most 100 ms.
void editorOpen(benchmark::State& state) {
    const TemporarySettings settings;
    TestEditor test(skinOf(state));
    for (auto _ : state) {
        test.plugin.closeEditor();
        test.editor().open(nullptr);
    }
}

/// With nothing changed and the mouse on a knob. It should draw nothing and take at most 50 microseconds.
void editorIdle(benchmark::State& state) {
    const TemporarySettings settings;
    TestEditor test(skinOf(state));
    test.user().hover(test.at(layout::filterKnobLayout[1]));
    test.pass();
    test.window().presented.clear();
    for (auto _ : state)
        test.pass(15);
    state.counters["drawn"] = static_cast<double>(test.window().presented.size());
}

void editorIdleUnderAutomation(benchmark::State& state) {
    const TemporarySettings settings;
    TestEditor test(skinOf(state));
    int step = 0;
    for (auto _ : state) {
        test.hostSets(Param::FilterFrequency, static_cast<float>(++step % 100) / 100);
        test.window().presented.clear();
    }
}

BENCHMARK(editorOpen)->ArgName("big")->DenseRange(0, 1)->Unit(benchmark::kMillisecond);
BENCHMARK(editorIdle)->ArgName("big")->DenseRange(0, 1)->Unit(benchmark::kMicrosecond);
BENCHMARK(editorIdleUnderAutomation)->ArgName("big")->DenseRange(0, 1)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace velmora::test
