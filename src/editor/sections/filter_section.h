#pragma once

#include "editor/section.h"

namespace velmora {

/// Both filters, the filter envelope and the filter LFO.
class FilterSection : public Section {
public:
    FilterSection(const SectionContext& context, CViewContainer& screen);

private:
    void createMainFilter();
    void createFilter2();
    void createFilterLfo();

    /// With these types the distortion knob sets the vowel or the formant width.
    bool isVowelFamily() const { return params().choice<FilterType>(Param::FilterType) >= FilterType::Vocal; }
    std::string vowelText() const;
};

} // namespace velmora
