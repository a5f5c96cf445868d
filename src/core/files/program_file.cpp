/*
 * Writes and reads preset and bank files as big-endian bytes. A preset is a 28-byte header, a name
 * and the values; a bank is a header, 128 reserved bytes and whole presets, each with its own
 * header. `kPreset` and `kBank` hold what differs, and `checkHeader` tests either kind before its
 * content is read. One bad preset refuses the whole bank.
 */
#include "core/files/program_file.h"

#include "core/files/byte_reader.h"
#include "core/text_helpers.h"
#include "core/unique_id.h"

#include <sstream>

namespace velmora {
namespace {

constexpr std::string_view kMagic = "CcnK";
constexpr std::uint32_t kFormatVersion = 1;
constexpr std::uint32_t kPluginVersion = 1;

constexpr std::size_t kUncountedBytes = 8; // the magic and the size field itself
constexpr std::size_t kHeaderBytes = 28;
constexpr std::size_t kNameBytes = 28;
constexpr std::size_t kReservedBankBytes = 128;
constexpr std::size_t kPresetBytes = kHeaderBytes + kNameBytes + kParameterCount * sizeof(float);
constexpr std::size_t kBankBytes = kHeaderBytes + kReservedBankBytes + kProgramCount * kPresetBytes;

constexpr Problem kOtherPlugin{"The file belongs to another plug-in."};
constexpr Problem kHostsOwnForm{"The file holds a host's saved state; load it through the host."};

struct Kind {
    std::string_view tag;
    std::string_view chunkTag; // of the same kind in the opaque form
    std::uint32_t entryCount;
    std::size_t size;
    Problem wrongKind;
};

constexpr Kind kPreset{"FxCk", "FPCh", kParameterCount, kPresetBytes, {"This is not a preset file."}};
constexpr Kind kBank{"FxBk", "FBCh", kProgramCount, kBankBytes, {"This is not a bank file."}};

void appendNumber(std::string& file, std::uint32_t number) {
    // Highest byte first, whatever the machine's own order: 0x01020304 is appended as 01 02 03 04.
    for (int shift = 24; shift >= 0; shift -= 8)
        file += static_cast<char>(number >> shift);
}

std::string printHeader(const Kind& kind) {
    std::string file(kMagic);
    appendNumber(file, static_cast<std::uint32_t>(kind.size - kUncountedBytes));
    file += kind.tag;
    appendNumber(file, kFormatVersion);
    appendNumber(file, kUniqueId);
    appendNumber(file, kPluginVersion);
    appendNumber(file, kind.entryCount);
    return file;
}

/// The size field is not looked at, because many hosts write it wrongly.
std::optional<Problem> checkHeader(ByteReader& file, const Kind& kind) {
    // Taken before the magic is read, so that it counts from the start of the header, as
    // `kHeaderBytes` and `kind.size` do.
    const std::uint64_t available = file.remaining();
    if (!file.readsTag(kMagic))
        return kind.wrongKind;
    if (available < kHeaderBytes)
        return kShortFile;

    std::string tag(kind.tag.size(), '\0');
    file.skip(4); // size
    file.read(tag);
    file.skip(4); // format version
    // Comes before the test of the tag, so that another plug-in's opaque file is reported as such
    // and the user is not told to load it through the host.
    if (file.uint32() != kUniqueId)
        return kOtherPlugin;
    if (tag != kind.tag)
        return tag == kind.chunkTag ? kHostsOwnForm : kind.wrongKind;
    file.skip(4); // plug-in version
    if (file.uint32() != kind.entryCount)
        return kDamagedFile;
    // Comes last, so that a wrong kind or plug-in is named rather than the length. Bytes beyond
    // the expected size are accepted.
    if (available < kind.size)
        return kShortFile;
    return std::nullopt;
}

ReadResult<Program> readPreset(ByteReader& file) {
    if (const auto problem = checkHeader(file, kPreset))
        return *problem;

    std::array<char, kNameBytes> name;
    file.read(name);
    Program program{.name = sanitizeName({name.data(), name.size()})};
    for (float& value : program.values) {
        value = std::bit_cast<float>(file.uint32());
        // Written as a negation so that NaN, for which both comparisons are false, is refused too.
        if (!(value >= 0 && value <= 1))
            return kDamagedFile;
    }
    return program;
}

} // namespace

std::string printPresetFile(const Program& program) {
    std::string file = printHeader(kPreset).append(sanitizeName(program.name));
    // Pads a short name with zeros and cuts a long one, so that the values start at byte 56 in
    // every preset.
    file.resize(kHeaderBytes + kNameBytes);
    for (const float value : program.values)
        appendNumber(file, std::bit_cast<std::uint32_t>(value));
    return file;
}

ReadResult<Program> readPresetFile(std::string_view file) {
    std::stringbuf bytes{std::string(file)};
    ByteReader reader(bytes, std::endian::big);
    return readPreset(reader);
}

// The header states `kProgramCount` entries whatever the span holds, so the caller must pass
// exactly that many. With fewer, `readBankFile` would refuse the file as cut short.
std::string printBankFile(std::span<const Program> programs) {
    std::string file = printHeader(kBank).append(kReservedBankBytes, '\0');
    for (const Program& program : programs)
        file += printPresetFile(program);
    return file;
}

ReadResult<std::vector<Program>> readBankFile(std::string_view file) {
    std::stringbuf bytes{std::string(file)};
    ByteReader reader(bytes, std::endian::big);
    if (const auto problem = checkHeader(reader, kBank))
        return *problem;
    reader.skip(kReservedBankBytes);

    std::vector<Program> programs;
    while (programs.size() < kProgramCount) {
        const auto preset = readPreset(reader);
        // The preset's own problem is not passed on: a wrong tag or plug-in id inside a bank means
        // that the bank is damaged.
        if (!preset.content)
            return kDamagedFile;
        programs.push_back(*preset.content);
    }
    return programs;
}

} // namespace velmora
