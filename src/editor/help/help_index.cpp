/*
 * Finds the help page that explains a control, and cuts a page out of one embedded text.
 * helpPageOfTag() searches kTagRuns for a tag and gives a page number; helpPageLines() takes such
 * a number and walks the text from its start, counting marker lines. The two share no state and
 * cache nothing. The lines are views rather than copies, so they stay valid only as long as the
 * embedded text does.
 */
#include "editor/help/help_index.h"

#include "editor/layout/control_tag.h"
#include "embedded/helpTextTable.h"

#include <algorithm>

namespace velmora {
namespace {

using layout::ControlTag;
using layout::EditorTag;
using enum Param;

// Both ends belong to the run, and one written with a single tag covers just that tag.
struct TagRun {
    int page;
    ControlTag first;
    ControlTag last = first;
};

// The first run that holds a tag counts.
// clang-format off
constexpr TagRun kTagRuns[] = {
    {1, Osc1On, Osc1Type}, {1, Osc2Type}, {1, Osc3Type}, {1, Osc1Symmetry}, {1, Osc2Symmetry}, {1, Osc3Symmetry},
    {1, Osc2Sync}, {1, Osc3Sync}, {1, Osc1FreeRunning, Osc3FreeRunning},
    {2, Osc1Semi, Osc1Fine}, {2, Osc2Semi, Osc2Fine}, {2, Osc3Semi, Osc3Fine},
    {2, Osc1Tracking}, {2, Osc2Tracking}, {2, Osc3Tracking}, {2, OscOctaveUp, OscOctaveDown + 2},
    {3, Osc1Volume, Osc1PwmSpeed}, {3, Osc2Volume, Osc2PwmSpeed}, {3, Osc3Volume, Osc3PwmSpeed},
    {4, Osc1Output}, {4, Osc2Output, Osc2FmMode}, {4, Osc3FmAmount, Osc3FmMode},
    {5, PitchLfoAmount, PitchLfoModSource}, {5, PitchBendDown, PitchBendUp},
    {6, FilterType, FilterDistortion},
    {7, FilterEnvAmount, FilterLfoAmount},
    {8, Filter2Frequency}, {8, Filter2Type}, {8, FilterLfoAmountControl, FilterLfoModSource},
    {9, MainVolume, VelocityToVolume},
    {10, PortSpeed, ChordMode},
    {11, FilterLfoWave, FilterLfoSpeed}, {11, PitchLfoSpeed, PitchLfoSync}, {11, Lfo1Wave, Lfo2Speed},
    {12, FilterAttack, FilterRelease}, {12, AmpAttack, AmpRelease}, {12, Env1Attack, Env2Release},
    {13, Lfo1Amount, LfoModSource},
    {14, Env1KeyToSpeed, Env2VelocityToSpeed}, {14, EnvAmountControl, EnvModSource},
    {15, Env1Amount, Env2Amount}, {15, Mod1Source, Mod1ModSource + 3}, {15, Mod5Source, Mod5ModSource + 3},
    {16, EditorTag::ArpGrid},
    {17, ArpSteps, ArpOctaves}, {17, ArpSpeed},
    {18, ArpNoteLength, ArpTieMode}, {18, ArpLatch}, {18, EditorTag::ArpFileMenu},
    {19, FxType, FxMod2Destination},
    {20, EditorTag::EcsMenu, EditorTag::FileMenu},
    {21, CrossAmount}, {21, VariationAmount},
    {22, AnalogDrift}, {22, Oversampling}, {22, VariationAmount + 1, DecayReleaseShape}, {22, OversamplingFilter},
    {23, FxPath, InputVolume}, {23, EnvelopeHold}, {23, EditorTag::ToManager},
};
// clang-format on

std::string_view takeLine(std::string_view& text) {
    std::string_view line = text.substr(0, text.find('\n'));
    // The extra 1 drops the newline. The last line may have none: with "abc" left, the smaller of
    // 4 and 3 is removed, which empties the text and so ends the caller's loop.
    text.remove_prefix(std::min(line.size() + 1, text.size()));
    if (line.ends_with('\r'))
        line.remove_suffix(1);
    return line;
}

} // namespace

std::vector<std::string_view> helpPageLines(int page) {
    std::vector<std::string_view> lines;
    std::string_view text = embedded::helpTextTable();
    // Text before the first '!' is page 0, and each '!' line starts the next page without being
    // part of it. Page 2 thus runs from the second marker to the third. A page past the last
    // marker comes back empty.
    for (int current = 0; !text.empty() && current <= page;) {
        const std::string_view line = takeLine(text);
        if (line.starts_with('!'))
            ++current;
        else if (current == page)
            lines.push_back(line);
    }
    return lines;
}

int helpPageOfTag(int tag) {
    const auto* run =
        std::ranges::find_if(kTagRuns, [tag](const TagRun& r) { return tag >= r.first && tag <= r.last; });
    return run != std::end(kTagRuns) ? run->page : 0;
}

} // namespace velmora
