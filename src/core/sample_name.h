#pragma once

#include "params/param_values.h"
#include "params/text.h"

#include <string>

namespace velmora {

/// How a program names its sample file. It needs no heap until it is turned into a path or a text.
class SampleName {
public:
    static SampleName storedIn(const ParamValues& params);

    /// This name, changed to stand for the file `path`. A file below `sampleFolder` is named from there, so that the
    /// program finds it on another machine too.
    SampleName changedTo(const std::string& path, const std::string& sampleFolder) const;

    /// Calls `set(Param, float)` for each parameter that holds a part of the name.
    void store(auto set) const {
        set(Param::SampleFileType, fileType);
        set(Param::SamplePathMode, pathMode);
        for (int i = 0; i < kSampleNameLength; ++i)
            set(Param::SampleName + i, characterValue(i));
    }

    bool empty() const { return pathCharacters().empty(); }
    bool isAiff() const;

    /// Empty if the name is neither relative nor a full path.
    std::string path(const std::string& sampleFolder) const;
    std::string displayText() const;

    bool operator==(const SampleName& other) const {
        return text.view() == other.text.view() && pathMode == other.pathMode && fileType == other.fileType;
    }

private:
    using Text = FixedString<kSampleNameLength>;

    float characterValue(int position) const;
    Text pathCharacters() const;

    Text text; // without the extension
    float pathMode = 0;
    float fileType = 0;
};

} // namespace velmora
