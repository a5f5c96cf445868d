/*
 * Copies the bank to and from the host's saved state, one `ChunkEntry` per program.
 */
#include "core/bank_chunk.h"

#include <bit>
#include <cstring>

namespace velmora {
namespace {

// The order and types of the members are the saved format; changing them makes existing states
// unreadable.
struct ChunkEntry {
    ProgramValues values;
    std::array<float, ProgramRecord::kCarriedCount> carriedValues;
    std::array<char, kProgramNameCapacity + 1> name;
};

// Also rules out padding: 1024 floats and 32 name bytes make 4128, times 128 is 528384.
static_assert(sizeof(ChunkEntry) * kProgramCount == kBankChunkSize);
static_assert(std::endian::native == std::endian::little);

} // namespace

void writeBankChunk(const ProgramBank& bank, BankChunk& chunk) {
    for (int number = 0; number < kProgramCount; ++number) {
        const ProgramRecord& record = bank[number];
        // The zeroed name array supplies the terminator and the padding.
        ChunkEntry entry{record.values.all(), {}, {}};
        std::ranges::copy(record.carriedValues, entry.carriedValues.begin());
        std::ranges::copy(record.name.load().view(), entry.name.begin());
        std::memcpy(&chunk[number * sizeof entry], &entry, sizeof entry);
    }
}

void readBankChunk(std::span<const std::byte, kBankChunkSize> chunk, ProgramBank& bank) {
    for (int number = 0; number < kProgramCount; ++number) {
        ChunkEntry entry;
        std::memcpy(&entry, &chunk[number * sizeof entry], sizeof entry);
        // A saved name may lack its terminator, and the next line reads it as a C string.
        entry.name.back() = '\0';
        bank.replace(number, {entry.values, entry.name.data()});
        std::ranges::transform(entry.carriedValues, bank[number].carriedValues.begin(),
                               [](float value) { return storableValue(value, 0); });
    }
}

} // namespace velmora
