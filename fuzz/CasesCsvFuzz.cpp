// A load-cases file of batch from arbitrary bytes, read for both methods and both unit systems. A
// malformed file is a UsageError naming the line, never a crash.

#include "FuzzTargets.h"

#include "cli/CasesFile.h"
#include "cli/CliErrors.h"

#include <cstdio>
#include <fstream>
#include <string>
#include <unistd.h>

namespace tarnello::fuzz {

int CasesCsv(const std::uint8_t* data, std::size_t size) {
    // The reader takes a path: the bytes go to a file of this process.
    static const std::string path = "/tmp/tarnello-fuzz-cases-" + std::to_string(getpid()) + ".csv";
    {
        std::ofstream file(path, std::ios::binary | std::ios::trunc);
        file.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    }
    for (const DesignMethod method : {DesignMethod::Ec3, DesignMethod::Asd})
        for (const UnitChoice units : {UnitChoice::Metric, UnitChoice::Imperial}) {
            try {
                const DisplayUnits display(units);
                cli::CasesReader reader(path, method, FuzzDatabase(), display);
                for (cli::LoadCase c; reader.next(c);)
                    if (c.name.size() > cli::kMaxTextLineBytes) __builtin_trap();
            } catch (const cli::UsageError&) {
            } catch (const cli::DataFileError&) {
            }
        }
    std::remove(path.c_str());
    return 0;
}

} // namespace tarnello::fuzz
