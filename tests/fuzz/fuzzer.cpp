// Usage: velmora-fuzzer --TARGET CORPUS_FOLDER [LIBFUZZER OPTION]...
// Adds the target's seeds to the folder and fuzzes from there. Without arguments it lists the targets.

#include "fuzz/targets.h"

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iostream>

namespace {

using velmora::fuzz::Target;

const Target* chosen = nullptr;

void writeSeeds(const Target& target, const std::filesystem::path& folder) {
    std::filesystem::create_directories(folder);
    int number = 0;
    for (const std::string& seed : target.seeds())
        std::ofstream(folder / ("seed-" + std::to_string(++number)), std::ios::binary) << seed;
}

} // namespace

// libFuzzer passes over arguments that begin with two dashes.
extern "C" int LLVMFuzzerInitialize(int* count, char*** arguments) {
    for (const Target& target : velmora::fuzz::targets()) {
        if (*count > 2 && (*arguments)[1] == std::string("--").append(target.name)) {
            chosen = &target;
            writeSeeds(target, (*arguments)[2]);
            return 0;
        }
    }
    for (const Target& target : velmora::fuzz::targets())
        std::cout << target.name << '\n';
    std::exit(*count == 1 ? EXIT_SUCCESS : EXIT_FAILURE);
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
    chosen->read({reinterpret_cast<const char*>(bytes), size});
    return 0;
}
