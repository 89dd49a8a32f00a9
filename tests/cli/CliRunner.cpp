/*
 * Starts a program as a child process with posix_spawn and sends its standard output and error to
 * numbered files in the test folder. It then waits for the child and returns the exit status with
 * both files' text.
 */
#include "CliRunner.h"

#include "support/Files.h"

#include <stdexcept>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace tarnello::test {

// Counts newline characters, so a last line without a trailing newline is not counted: "a\nb"
// gives 1.
std::size_t LineCount(const std::string& text) {
    std::size_t lines = 0;
    for (char c : text)
        lines += c == '\n';
    return lines;
}

CliRun RunCli(const std::vector<std::string>& arguments) {
    return RunProgram(TARNELLO_CLI_PATH, arguments);
}

CliRun RunProgram(const std::string& program, const std::vector<std::string>& arguments) {
    // Each call gets fresh file names (out0.txt, out1.txt, ...), so runs in one test process never
    // overwrite each other's output.
    static int counter = 0;
    std::filesystem::path folder = TestFolder();
    std::filesystem::path outPath = folder / ("out" + std::to_string(counter) + ".txt");
    std::filesystem::path errPath = folder / ("err" + std::to_string(counter) + ".txt");
    ++counter;

    std::vector<std::string> all = {program};
    all.insert(all.end(), arguments.begin(), arguments.end());
    // argv points into `all`, which must outlive the spawn; argv[0] is the program path and the
    // list ends in a null pointer.
    std::vector<char*> argv;
    for (std::string& argument : all)
        argv.push_back(argument.data());
    argv.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // Standard input is /dev/null, so a program that reads input gets end of file instead of
    // blocking.
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, outPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                     0644);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, errPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                     0644);
    pid_t pid = 0;
    int spawned = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (spawned != 0) throw std::runtime_error(std::string("cannot start ") + TARNELLO_CLI_PATH);
    int waitStatus = 0;
    waitpid(pid, &waitStatus, 0);

    CliRun run;
    // A child killed by a signal reports 128 plus the signal number, e.g. signal 11 gives 139.
    run.status = WIFEXITED(waitStatus) ? WEXITSTATUS(waitStatus) : 128 + WTERMSIG(waitStatus);
    run.out = ReadFile(outPath);
    run.err = ReadFile(errPath);
    return run;
}

} // namespace tarnello::test
