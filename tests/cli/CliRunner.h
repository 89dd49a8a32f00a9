#pragma once
// Runs the built tarnello-cli as a user would and collects what it printed and its exit status.

#include <string>
#include <vector>

namespace tarnello::test {

struct CliRun {
    int status = -1;
    std::string out;
    std::string err;
};

// Runs the program with `arguments` (without the program name).
CliRun RunCli(const std::vector<std::string>& arguments);
// The same with another copy of the program.
CliRun RunProgram(const std::string& program, const std::vector<std::string>& arguments);

// Number of lines of a text.
std::size_t LineCount(const std::string& text);

} // namespace tarnello::test
