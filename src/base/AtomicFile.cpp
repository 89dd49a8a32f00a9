/*
 * Writes a file by way of a temporary sibling. The content is written, flushed and closed, then
 * synced to the disk where POSIX calls exist, and then renamed over the target. Each failure along
 * the way removes the temporary file and throws FileWriteError with the reason.
 */
#include "base/AtomicFile.h"

#include <cerrno>
#include <cstring>
#include <fstream>
#include <random>
#include <string>
#include <system_error>

#if __has_include(<unistd.h>)
#include <fcntl.h>
#include <unistd.h>
// Defined where unistd.h exists, which enables the fsync step.
#define TARNELLO_HAVE_FSYNC 1
#endif

namespace tarnello {

void WriteFileAtomically(const std::filesystem::path& path, std::string_view content) {
    namespace fs = std::filesystem;
    const std::string shown = path.filename().string();
    const fs::path folder = path.has_parent_path() ? path.parent_path() : fs::path(".");

    std::error_code error;
    // Refused before any temporary file is made.
    if (fs::is_directory(path, error)) throw FileWriteError("a folder has that name");

    // A name of our own beside the target, so the rename stays within one file system.
    std::random_device device;
    fs::path temporary;
    for (int attempt = 0; attempt < 16; ++attempt) {
        // A hidden name built from the target's name and a random number, retried up to 16 times
        // while the name already exists.
        temporary = folder / ("." + shown + "." + std::to_string(device() % 1000000u) + ".tmp");
        if (!fs::exists(temporary, error)) break;
    }

    // Every failure after the name is chosen goes through here, so the temporary file is removed
    // before the error is thrown.
    auto fail = [&](const std::string& why) {
        std::error_code ignored;
        fs::remove(temporary, ignored);
        throw FileWriteError(why);
    };

    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        if (!out) fail(std::strerror(errno));
        out.write(content.data(), static_cast<std::streamsize>(content.size()));
        out.flush();
        if (!out) fail(std::string("writing failed: ") + std::strerror(errno));
        out.close();
        if (!out) fail(std::string("closing failed: ") + std::strerror(errno));
    }
#ifdef TARNELLO_HAVE_FSYNC
    // The content on the disk before the rename makes it the file's content.
    if (int fd = ::open(temporary.c_str(), O_RDONLY); fd >= 0) {
        const bool synced = ::fsync(fd) == 0;
        ::close(fd);
        if (!synced) fail(std::string("writing failed: ") + std::strerror(errno));
    }
#endif
    // The rename replaces the target in one step, so readers see either the old content or the
    // new.
    fs::rename(temporary, path, error);
    if (error) fail(error.message());
}

} // namespace tarnello
