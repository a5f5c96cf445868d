/*
 * Converts between a sample file's path and the row of parameters in which a program keeps it, one
 * character to a parameter, with one more value each for file type and path mode. `storedIn`
 * decodes the parameters, `changedTo` builds a new name from a chosen file, and `path` turns a
 * name back into a file path. `changedTo` drops the extension from the text, and `path` rebuilds
 * it from the file type.
 */
#include "core/sample_name.h"

#include "core/files/named_file.h"

namespace velmora {
namespace {

constexpr float kCharacterScale = 256;
constexpr char kDelete = 127;

// The values of `Param::SamplePathMode`
constexpr float kRelative = 0;
constexpr float kNeither = 0.5f;
constexpr float kFullPath = 1;

// The values of `Param::SampleFileType`
constexpr float kWav = 0;
constexpr float kAif = 0.5f;
constexpr float kLowestAiff = 0.6f;
constexpr float kAiff = 0.75f;

bool isStorable(int code) {
    return code >= ' ' && code <= kDelete;
}

std::string upperCase(std::string_view text) {
    std::string upper(text);
    toUpperInPlace(upper);
    return upper;
}

// Any other extension yields `unknown`, for which `changedTo` passes the type the name had before.
float fileTypeOf(std::string_view path, float unknown) {
    const std::string extension = upperCase(fileExtension(path));
    return extension == ".WAV" ? kWav : extension == ".AIF" ? kAif : extension == ".AIFF" ? kAiff : unknown;
}

/// Case does not count, unless the system tells the two folders apart.
bool isBelow(const std::string& path, const std::string& folderSlash) {
    return upperCase(fileDirectory(path)).starts_with(upperCase(folderSlash)) &&
           isReadableFile(folderSlash + std::string(stripPrefix(folderSlash, path)));
}

} // namespace

SampleName SampleName::storedIn(const ParamValues& params) {
    SampleName name;
    name.pathMode = params[Param::SamplePathMode];
    name.fileType = params[Param::SampleFileType];
    for (int i = 0; i < kSampleNameLength; ++i) {
        // 'A' is stored as 65.5 / 256, which gives 65.5 here and is cut to 65. Unused positions
        // hold 0 and are skipped as not storable.
        if (const auto code = static_cast<int>(params[Param::SampleName + i] * kCharacterScale); isStorable(code))
            name.text += static_cast<char>(code);
    }
    return name;
}

SampleName SampleName::changedTo(const std::string& path, const std::string& sampleFolder) const {
    const std::string sampleFolderSlash = withTrailingSeparator(sampleFolder);
    const bool relative = isBelow(path, sampleFolderSlash);
    const std::string_view kept = stripPrefix(relative ? sampleFolderSlash : "", pathWithoutExtension(path));

    SampleName name;
    name.pathMode = relative ? kRelative : kFullPath;
    name.fileType = fileTypeOf(path, fileType);
    for (const char character : kept) {
        // A relative name is stored with backslashes whatever the system's separator, so its form
        // does not depend on the platform.
        if (isStorable(character))
            name.text += relative && character == kPathSeparator ? '\\' : character;
    }
    return name;
}

bool SampleName::isAiff() const {
    return fileType >= kAif;
}

std::string SampleName::path(const std::string& sampleFolder) const {
    if (pathMode == kNeither)
        return {};
    std::string start = pathMode < kNeither ? withTrailingSeparator(sampleFolder) : "";
    // Type 0.5 gives .aif and 0.75 gives .aiff, with the border at 0.6.
    const char* extension = !isAiff() ? ".wav" : fileType < kLowestAiff ? ".aif" : ".aiff";
    return withExtension(nativePath(start.append(pathCharacters())), extension);
}

std::string SampleName::displayText() const {
    if (text.empty())
        return "No sample loaded";
    if (pathMode <= kNeither)
        return std::string("Sample: ").append(text);
    // If there is no separator, the search yields `npos`, and adding 1 wraps to 0, which keeps the
    // whole text.
    const std::string_view title = text.view().substr(text.view().find_last_of("/\\") + 1);
    return std::string("Sample: ").append(title).append(" * ");
}

float SampleName::characterValue(int position) const {
    // The added half keeps a small rounding error from turning the code into the one below when
    // `storedIn` cuts it.
    return position < std::ssize(text.view()) ? (text.view()[position] + 0.5f) / kCharacterScale : 0;
}

SampleName::Text SampleName::pathCharacters() const {
    Text kept;
    for (const char character : text.view()) {
        if (character != kDelete)
            kept += character;
    }
    return kept;
}

} // namespace velmora
