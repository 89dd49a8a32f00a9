// tarnello-langcheck: writes or verifies the check number of language files.
//
//   tarnello-langcheck [--database FILE] --write FILE...
//   tarnello-langcheck [--database FILE] --verify FILE...
//
// The check number covers texts 0 to K; K is 333 for the shipped catalogue, or follows from the
// corrosion annexes of the database given with --database.

#include "LanguageFileTool.h"

#include "sections/LanguageCheck.h"
#include "sections/SectionDatabaseReader.h"

#include <iostream>
#include <string>
#include <string_view>
#include <vector>

namespace {

int Usage() {
    std::cerr << "usage: tarnello-langcheck [--database FILE] --write FILE...\n"
                 "       tarnello-langcheck [--database FILE] --verify FILE...\n"
                 "--write puts the check number on the line after text K (K = 333, or taken from the\n"
                 "database's corrosion annexes) and saves the file as UTF-8 with a byte-order mark and\n"
                 "CR LF line ends; --verify exits with 1 when a file's check number is wrong.\n";
    return 2;
}

} // namespace

int main(int argc, char** argv) {
    std::vector<std::string_view> args(argv + 1, argv + argc);
    int lastLine = tarnello::kShippedLanguageLastLine;
    if (args.size() >= 2 && args[0] == "--database") {
        const auto loaded = tarnello::LoadSectionDatabase(std::string(args[1]), tarnello::LanguageTexts());
        if (!loaded.ok()) {
            std::cerr << args[1] << ": not a readable section database\n";
            return 2;
        }
        lastLine = tarnello::LanguageCheckLastLine(loaded.database);
        args.erase(args.begin(), args.begin() + 2);
    }
    if (args.size() < 2 || (args[0] != "--write" && args[0] != "--verify")) return Usage();
    const bool write = args[0] == "--write";

    int status = 0;
    for (std::size_t i = 1; i < args.size(); ++i) {
        const std::string file(args[i]);
        const auto report = write ? tarnello::WriteLanguageCheckNumber(file, lastLine)
                                  : tarnello::VerifyLanguageFile(file, lastLine);
        (report.ok ? std::cout : std::cerr) << report.message << '\n';
        if (!report.ok) status = 1;
    }
    return status;
}
