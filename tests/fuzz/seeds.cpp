/*
 * Makes valid starting input for the fuzz targets. Audio comes from the sox helper, most other
 * files from the program's own printers, and tunings and settings are written out by hand. The
 * replaying test demands that whole seeds are taken, so a change of format has to keep these in
 * step.
 */
#include "fuzz/seeds.h"

#include "core/bank_chunk.h"
#include "core/files/arp_file.h"
#include "core/files/ecs_file.h"
#include "core/files/program_file.h"
#include "support/sox_file.h"

#include <memory>

namespace velmora::fuzz {
namespace {

// Six files: three sample widths, each with one and with two channels.
Files sampleSeeds(const std::string& type) {
    Files files;
    for (const std::string bits : {"8", "16", "24"})
        for (const char* channels : {"1", "2"})
            files.push_back(test::soxFile(type, "-b " + bits + " -c " + channels, 20));
    return files;
}

std::vector<Program> factoryPrograms() {
    const auto bank = std::make_unique<ProgramBank>();
    std::vector<Program> programs;
    // Copies, since the bank is gone once the function returns.
    for (int number = 0; number < kProgramCount; ++number)
        programs.push_back((*bank)[number].copy());
    return programs;
}

} // namespace

Files wavSeeds() {
    return sampleSeeds("wav");
}

Files aiffSeeds() {
    return sampleSeeds("aiff");
}

Files tuningSeeds() {
    // Between them the two files use both line endings, comments, spaces around the equals sign
    // and an exponent.
    return {"[Tuning]\nnote 0=0\nnote 69=6950\nnote 127=12700\n",
            "; Stretched\r\n[Tuning]\r\nnote 60=6000\r\n[Exact Tuning]\r\nBaseFreq=8.1757989156\r\n"
            "note 60 = 6003.25\r\nnote 1=-1.5e2\r\n; The end\r\n"};
}

Files chunkSeeds() {
    const auto chunk = std::make_unique<BankChunk>();
    writeBankChunk(*std::make_unique<ProgramBank>(), *chunk);
    // One part in `kProgramCount` is enough, as the chunk target repeats its input up to the full
    // size.
    return {std::string(reinterpret_cast<const char*>(chunk->data()), kBankChunkSize / kProgramCount)};
}

Files bankSeeds() {
    return {printBankFile(factoryPrograms())};
}

Files presetSeeds() {
    return {printPresetFile(factoryPrograms().front()), printPresetFile({defaultProgramValues(), "Default"})};
}

Files ecsSeeds() {
    CcMap targets{};
    targets[0] = Param::MainVolume;
    targets[74] = Param::FilterFrequency;
    targets[127] = Param::ReloadProgram;
    return {printEcsFile({}), printEcsFile(targets)};
}

Files arpSeeds() {
    // The tiny value and the third test whether printing keeps enough digits for the target's
    // exact comparison.
    ArpPattern pattern{1, 0.5f, 1e-7f, 1.0f / 3};
    return {printArpFile(pattern), "\xEF\xBB\xBF" + printArpFile({}) + "# after the end\r\n"};
}

Files settingsSeeds() {
    return {"",
            "A4=432\nArpDir=\"C:\\Arps\"\nBankDir=\"C:\"\nBankMidi=\"N\"\nBig=\"Y\"\nCapture=\"Y\"\nECSDir=\"/ecs\"\n"
            "FxDir=\"C:\"\nHelp=\"C:\\manual.pdf\"\nKey = \"Y\"\r\nMidi Channel=16\nMidi\\74=61\nMidi\\127=799\n"
            "Normal Font=\"Y\"\nNormal Text=\"N\"\nOldArpFix=\"Y\"\nPresetDir=\"C:\"\nPresetMidi=\"N\"\n"
            "SampleDir=\"C:\"\nTuning=\"C:\"\nWarningLevel=\"Y\"\n"};
}

} // namespace velmora::fuzz
