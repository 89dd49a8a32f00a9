#pragma once
// Exit statuses of tarnello-cli and the two kinds of failure that end a command early.

#include <stdexcept>
#include <string>

namespace tarnello::cli {

enum ExitStatus : int {
    kExitOk = 0,       // the command ran (for verify: the section passed)
    kExitFailed = 1,   // verify ran and the section fails
    kExitUsage = 2,    // bad usage or bad input; nothing was computed
    kExitDataFile = 3, // a data file (database, language, cases) could not be read, or the output written
};

// Bad usage or bad input: an unknown command or option, a missing option, a value out of bounds, a
// malformed row of a cases file. The message is one line, printed to standard error.
class UsageError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A data file that cannot be read: the database, the language file or a cases file.
class DataFileError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

} // namespace tarnello::cli
