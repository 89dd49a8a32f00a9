// tarnello-cli: the verification engine of Tarnello on the command line.

#include "cli/CliErrors.h"
#include "cli/CommandLine.h"
#include "cli/Commands.h"
#include "cli/ProgramData.h"
#include "project/ProjectFile.h"

#include "base/TextEncoding.h"

#include <cerrno>
#include <csignal>
#include <iostream>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include <poll.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

using namespace tarnello::cli;

using CommandFunction = int (*)(const CliContext&, const CommandOptions&);

const std::map<std::string, CommandFunction> kCommands = {
    {"catalogue", RunCatalogue}, {"grades", RunGrades}, {"annexes", RunAnnexes}, {"dump", RunDump},
    {"losses", RunLosses},       {"verify", RunVerify}, {"rank", RunRank},       {"batch", RunBatch},
    {"select", RunSelect},       {"life", RunLife},     {"wall", RunWall},
};

// Standard output is a pipe or socket whose reading end has been closed.
bool OutputReaderGone() {
    struct stat st {};
    if (::fstat(STDOUT_FILENO, &st) != 0 || !(S_ISFIFO(st.st_mode) || S_ISSOCK(st.st_mode))) return false;
    pollfd descriptor{STDOUT_FILENO, 0, 0};
    return ::poll(&descriptor, 1, 0) == 1 && (descriptor.revents & (POLLERR | POLLHUP)) != 0;
}

int Run(const std::vector<std::string>& arguments) {
    CommandLine line = ParseCommandLine(arguments);
    if (line.help) {
        std::cout << UsageText();
        return kExitOk;
    }
    ProgramData data = LoadProgramData(line.global);
    // Results are collected first and written only when the whole command succeeded: bad input found
    // half-way (a malformed row of a cases file) must not leave numbers on standard output.
    std::ostringstream results;
    // A project file gives the inputs (and the unit system, unless --units is given) that the command's
    // options then override. A name the database lacks is reported; the rest of the file is used.
    std::optional<tarnello::ProjectLoad> project;
    if (auto path = line.options.value("project")) {
        project = tarnello::ReadProjectFile(*path, data.database);
        for (const std::string& notice : project->notices)
            std::cerr << "tarnello-cli: " << *path << ": " << notice << '\n';
        if (!line.global.unitsGiven) line.global.units = project->project.units;
    }
    CliContext context{line.global, data, results, project ? &project->project : nullptr, &std::cout};
    int status = kCommands.at(line.command)(context, line.options);
    std::cout << results.view();
    std::cout.flush();
    if (!std::cout) {
        // A reader that stopped reading (| head) has what it wanted: the run ends quietly with the status
        // the command had. A full disk must not pass for a completed run.
        if (OutputReaderGone()) return status;
        std::cerr << "tarnello-cli: the results could not be written to standard output\n";
        return kExitDataFile;
    }
    return status;
}

void Report(const char* message) {
    std::cerr << "tarnello-cli: " << tarnello::EscapedForMessage(message) << '\n';
}

} // namespace

int main(int argc, char** argv) {
    std::ios::sync_with_stdio(false);
    // A closed standard output and a file size limit are reported by the writes that meet them rather than
    // ending the program by a signal.
    std::signal(SIGPIPE, SIG_IGN);
    std::signal(SIGXFSZ, SIG_IGN);
    std::vector<std::string> arguments(argv, argv + argc);
    try {
        return Run(arguments);
    } catch (const UsageError& error) {
        Report(error.what());
        return kExitUsage;
    } catch (const tarnello::ProjectFileError& error) {
        Report(error.what());
        return kExitUsage;
    } catch (const tarnello::FileWriteError& error) {
        // A target the user named that cannot be the output is bad usage; a write that failed is not.
        Report(error.what());
        return error.kind() == tarnello::FileWriteError::Kind::Refused ? kExitUsage : kExitDataFile;
    } catch (const DataFileError& error) {
        Report(error.what());
        return kExitDataFile;
    } catch (const std::exception& error) {
        Report((std::string("internal error: ") + error.what()).c_str());
        return kExitDataFile;
    }
}
