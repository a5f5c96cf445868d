/*
 * Compiles the bank texts named on the command line, in that order, into one FactoryTable and
 * writes out its raw bytes. The output is opened after the last bank has compiled, so a Mistake in
 * a text leaves an earlier table as it was.
 */
#include "bank_compiler.h"
#include "words.h"

#include <fstream>
#include <iostream>

int main(int argumentCount, char** arguments) {
    using namespace velmora;

    if (argumentCount != 2 + kFactoryBankCount) {
        std::cerr << "usage: velmora-banks TABLE BANK0 BANK1 BANK2 BANK3\n";
        return 2;
    }
    try {
        banks::BankCompiler compiler;
        for (int bank = 0; bank < kFactoryBankCount; ++bank) {
            const std::string fileName = arguments[2 + bank];
            std::ifstream text(fileName);
            if (!text)
                throw banks::Mistake("cannot read " + fileName);
            compiler.compileBank(text, fileName);
        }
        std::ofstream table(arguments[1], std::ios::binary);
        // The flush brings an error in the last buffered bytes into this check; the destructor
        // would lose it.
        if (!table.write(reinterpret_cast<const char*>(&compiler.table()), sizeof(FactoryTable)).flush())
            throw banks::Mistake(std::string("cannot write ") + arguments[1]);
    } catch (const banks::Mistake& mistake) {
        std::cerr << mistake.what() << '\n';
        return 1;
    }
}
