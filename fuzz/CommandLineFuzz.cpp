// A command line from arbitrary bytes (arguments separated by NUL bytes): parsing, and the design inputs
// that the commands read from the options. Bad usage is a UsageError, never a crash.

#include "FuzzTargets.h"

#include "cli/CliErrors.h"
#include "cli/CommandLine.h"
#include "cli/Inputs.h"
#include "sections/SectionDatabaseReader.h"

#include <string>
#include <vector>

namespace tarnello::fuzz {

int CommandLine(const std::uint8_t* data, std::size_t size) {
    std::vector<std::string> arguments{"tarnello-cli"};
    std::string current;
    for (std::size_t i = 0; i < size; ++i) {
        if (data[i] == 0) {
            arguments.push_back(current);
            current.clear();
        } else {
            current.push_back(static_cast<char>(data[i]));
        }
    }
    arguments.push_back(current);
    try {
        const cli::CommandLine line = cli::ParseCommandLine(arguments);
        const SectionDatabase& db = FuzzDatabase();
        const DisplayUnits units(line.global.units);
        (void)cli::ReadMethod(line.options);
        (void)cli::ReadEc3Parameters(line.options, db, units);
        (void)cli::ReadEc3Actions(line.options, db, units);
        (void)cli::ReadAsdActions(line.options, db, units);
        (void)cli::ReadAsdParameters(line.options);
        (void)cli::ReadCorrosionInputs(line.options, db, units);
    } catch (const cli::UsageError&) {
    } catch (const cli::DataFileError&) {
    }
    return 0;
}

} // namespace tarnello::fuzz
