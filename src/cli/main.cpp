// tarnello-cli: the verification engine of Tarnello on the command line.

#include "base/ProgramVersion.h"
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
    {"select", RunSelect},       {"life", RunLife},     {"wall", RunWall},       {"analyse", RunAnalyse},
};

// Commands that work without the database and the language texts.
bool NeedsProgramData(const std::string& command) {
    return command != "analyse";
}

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
    if (line.version) {
        std::cout << "tarnello-cli " << tarnello::kProgramVersion << '\n';
        return kExitOk;
    }
    ProgramData data = NeedsProgramData(line.command) ? LoadProgramData(line.global) : ProgramData{};
    // Results are collected first and written only when the whole command succeeded: bad input found
    // half-way (a malformed row of a cases file) must not leave numbers on standard output.
    std::ostringstream results;
    // A project file gives the inputs (and the unit system, unless --units is given) that the command's
    // options then override. A name the database lacks is reported; the rest of the file is used.
    // The notices are written once the command has run; a refusal carries them in its own line, since it
    // often follows from them (a section the database lacks, then no section to verify).
    std::optional<tarnello::ProjectLoad> project;
    std::string notices;
    if (auto path = line.options.value("project")) {
        project = tarnello::ReadProjectFile(*path, data.database);
        for (const std::string& notice : project->notices)
            notices += (notices.empty() ? *path + ": " : std::string("; ")) + notice;
        if (!line.global.unitsGiven) line.global.units = project->project.units;
    }
    CliContext context{line.global, data, results, project ? &project->project : nullptr, &std::cout};
    int status = kExitOk;
    try {
        status = kCommands.at(line.command)(context, line.options);
    } catch (const UsageError& error) {
        if (notices.empty()) throw;
        throw UsageError(std::string(error.what()) + " (" + notices + ")");
    }
    if (project)
        for (const std::string& notice : project->notices)
            std::cerr << "tarnello-cli: " << *line.options.value("project") << ": " << notice << '\n';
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
