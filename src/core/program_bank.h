#pragma once

#include "core/program.h"

namespace velmora {

/// One program as it was last edited.
struct ProgramRecord : SharedProgram {
    /// A saved record has room for this many more values than there are parameters. They mean nothing to us.
    static constexpr int kCarriedCount = 1024 - kParameterCount;

    std::array<Relaxed<float>, kCarriedCount> carriedValues;
};

/// The 128 records, and the sources from which a program is loaded afresh whenever it is selected.
///
/// A program's source is the factory program of its number, until a restored, loaded or pasted program stands in
/// for that. Any thread may use the bank; nothing here locks or allocates. `program` is always 0..127.
class ProgramBank {
public:
    /// Starts with factory bank 0.
    ProgramBank();

    ProgramRecord& operator[](int program) { return programs[program]; }
    const ProgramRecord& operator[](int program) const { return programs[program]; }

    int currentNumber() const { return curProgram; }
    void setCurrentNumber(int program) { curProgram = program; }
    ProgramRecord& current() { return programs[curProgram]; }
    const ProgramRecord& current() const { return programs[curProgram]; }

    /// Record 0 alone decides it.
    int getFactoryBankIndex() const;

    /// Where selecting `program` takes its values from.
    ProgramValues source(int program) const;

    /// Fills the records from a factory bank and drops all stand-ins.
    void loadFactoryBank(int bank);

    /// For when record 0 has come to name another bank than `previousBank`: what the records still hold unchanged
    /// of that bank, they take from the new one. Edits and stand-ins stay.
    void followFactoryBank(int previousBank);

    /// Makes `replacement` both the record and the source of `program`. Its values may come from outside: they are
    /// limited to 0..1, and one that is not finite takes its default.
    void replace(int program, Program replacement);

    /// Makes `saved` the source of `program` and notes that a file keeps it. The record may have moved on since.
    void keepAsSaved(int program, const Program& saved);

    /// Whether loading another bank would drop anything that is neither a factory program nor kept in a file.
    bool hasEdits() const;

private:
    enum class Origin { Factory, Unsaved, File };

    struct StandIn : SharedProgram {
        std::atomic<Origin> origin = Origin::Factory; // written last; with `Factory` the rest means nothing
    };

    std::array<ProgramRecord, kProgramCount> programs;
    std::array<StandIn, kProgramCount> standIns;
    Relaxed<int> curProgram = 0;
};

/// `value` limited to 0..1, or `fallback` if it is not finite.
float storableValue(float value, float fallback);

} // namespace velmora
