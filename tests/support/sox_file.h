#pragma once

#include "support/command.h"
#include "support/temporary_folder.h"

#include <fstream>
#include <iterator>

namespace velmora::test {

/// The bytes of a file at half scale: 100 Hz on the first channel, 330 Hz on any other. `format` is sox's options.
inline std::string soxFile(const std::string& type, const std::string& format, int frames = 4000) {
    const TemporaryFolder folder;
    const std::string path = folder / ("tone." + type);
    const auto sox = runCommand("sox -D " + format + " -n " + format + ' ' + shellQuoted(path) + " synth " +
                                std::to_string(frames) + "s sine 100 sine 330 vol 0.5");
    if (sox.status != 0)
        throw std::runtime_error(sox.output);
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), {}};
}

} // namespace velmora::test
