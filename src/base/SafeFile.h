#pragma once
// The one way the program writes a file. The content goes to a temporary file of its own beside the target
// (created exclusively, never through a link; on Linux an unnamed file that only gets a name once it is
// complete), is checked, flushed to the disk and then renamed over the target, and the folder is flushed
// too. So the target is at every moment either wholly the old file or wholly the new one.
//
// - A symbolic link is followed to the file it names, which is the file replaced; the link stays.
// - The target's permissions (and, where allowed, its owner) are kept; a new file gets the default of the
//   user's umask.
// - A target without any write permission is refused: protecting it was the user's choice.
// - A target that is the same file as one of the inputs of the run is refused before anything is written.
// - Any failure leaves the old file exactly as it was, removes the temporary file and throws a
//   FileWriteError whose message is one line naming the file and the system's reason.
// - Interrupting signals (SIGINT, SIGTERM, SIGHUP) are held back while the finished file is given its
//   name and renamed, so an interrupted save never leaves a temporary file behind.

#include <cstdint>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace tarnello {

class FileWriteError : public std::runtime_error {
public:
    enum class Kind {
        Refused, // the target is write-protected, a folder, or an input of the run: nothing was attempted
        Failed,  // the system refused a step (no space, no permission, ...)
    };
    FileWriteError(const std::string& message, Kind kind) : std::runtime_error(message), m_kind(kind) {}
    Kind kind() const { return m_kind; }

private:
    Kind m_kind;
};

// A file being written. The constructor checks the target and creates the temporary file; write() appends;
// commit() makes the content the target's. Destroyed without commit(), it removes the temporary file and
// leaves the target untouched. Throws FileWriteError.
class SafeFileWriter {
public:
    explicit SafeFileWriter(const std::filesystem::path& target,
                            const std::vector<std::filesystem::path>& inputs = {});
    ~SafeFileWriter();
    SafeFileWriter(const SafeFileWriter&) = delete;
    SafeFileWriter& operator=(const SafeFileWriter&) = delete;

    void write(std::string_view bytes);
    // The descriptor of the temporary file, for a writer that writes through its own device (a PDF writer
    // on a file opened from this descriptor); its writes count as if made by write().
    int descriptor() const { return m_fd; }
    // A path by which a writer that opens its own file (a printer, an image writer) writes the temporary
    // file; what it writes there counts as if made by write().
    std::filesystem::path writablePath() const;
    // The size of what has been written so far and its last `count` bytes, to check that a writer that
    // opened its own file finished it.
    std::uint64_t writtenSize() const;
    std::string lastBytes(std::size_t count) const;
    // Why a writer that opened its own file stopped short, when it does not say: the system's reason for
    // refusing one more byte at the end ("File too large", "No space left on device"), or empty.
    std::string reasonWritesFail() const;
    void commit();

    // The file that is replaced: the target with its symbolic links followed.
    const std::filesystem::path& resolvedTarget() const { return m_target; }

private:
    [[noreturn]] void fail(const std::string& step, int error);
    void discard() noexcept;

    std::filesystem::path m_shown; // the path as the user gave it, for messages
    std::filesystem::path m_target;
    std::filesystem::path m_temporary; // empty while the temporary file has no name
    int m_fd = -1;
    bool m_targetExists = false;
};

// Writes `content` to `path` through a SafeFileWriter.
void WriteFileSafely(const std::filesystem::path& path, std::string_view content,
                     const std::vector<std::filesystem::path>& inputs = {});

// The message of a write refused or failed: "PATH: cannot save: REASON".
std::string CannotSaveMessage(const std::filesystem::path& path, std::string_view reason);

} // namespace tarnello
