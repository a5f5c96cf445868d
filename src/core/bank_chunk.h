#pragma once

#include "core/program_bank.h"

#include <cstddef>
#include <span>

// The state that hosts save: 128 records back to back without a header, each 1024 little-endian floats and then a
// zero-terminated name in 32 bytes.

namespace velmora {

inline constexpr std::size_t kBankChunkSize = 528384;
using BankChunk = std::array<std::byte, kBankChunkSize>;

void writeBankChunk(const ProgramBank& bank, BankChunk& chunk);

/// Replaces every program of `bank`.
void readBankChunk(std::span<const std::byte, kBankChunkSize> chunk, ProgramBank& bank);

} // namespace velmora
