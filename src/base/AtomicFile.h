#pragma once
// Every file the program writes: the content goes to a temporary file beside the target, is flushed to the
// disk and then replaces the target in one rename. A failure leaves the old file as it was, removes only
// the temporary file and throws a FileWriteError saying why ("a folder has that name", the system's
// reason).

#include <filesystem>
#include <stdexcept>
#include <string_view>

namespace tarnello {

class FileWriteError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

void WriteFileAtomically(const std::filesystem::path& path, std::string_view content);

} // namespace tarnello
