// tarnello-dump FILE: prints a section database file as readable text (see DatabaseDump.h).
#include "sections/DatabaseDump.h"
#include "sections/SectionDatabaseReader.h"

#include <iostream>

int main(int argc, char** argv) {
    // Exit code 2 marks wrong usage, and 1 marks a load or output failure.
    if (argc != 2) {
        std::cerr << "usage: tarnello-dump DATABASE-FILE\n";
        return 2;
    }
    const tarnello::DatabaseLoadResult result =
        tarnello::LoadSectionDatabase(argv[1], tarnello::LanguageTexts());
    if (!result.ok()) {
        // A missing file gets fixed wording. Every other load failure prints the reader's detail
        // text.
        std::cerr << "tarnello-dump: " << argv[1] << ": "
                  << (result.status == tarnello::DatabaseLoadStatus::FileMissing ? "no such file"
                                                                                 : result.detail)
                  << "\n";
        return 1;
    }
    tarnello::DumpSectionDatabase(result.database, std::cout);
    // The exit code is nonzero when writing to standard output failed, for example into a closed
    // pipe.
    return std::cout ? 0 : 1;
}
