/*
 * Replaces a file in one step: the constructor follows links, checks the target and opens a
 * temporary file in the target's folder, unnamed through O_TMPFILE or under a random hidden name.
 * write() and writers using descriptor() or writablePath() fill it, and commit() flushes it, names
 * it if needed and renames it over the target. An empty m_temporary means the file has no name
 * yet, which both discard() and commit() rely on. Each failure after the temporary file exists
 * goes through fail(), which discards before it throws.
 */
#include "base/SafeFile.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <climits>
#include <csignal>
#include <cstring>
#include <random>

#include <fcntl.h>
#include <pthread.h>
#include <sys/stat.h>
#include <unistd.h>

namespace tarnello {

namespace fs = std::filesystem;

namespace {

// Follows symbolic links (also a link to a file that does not exist yet) to the path they name.
fs::path ResolveLinks(const fs::path& path, int& error) {
    // A relative link is taken against the link's own folder. A path that is no link, or does not
    // exist, ends the walk; 40 hops report ELOOP.
    fs::path current = path;
    for (int hop = 0; hop < 40; ++hop) {
        struct stat st {};
        if (::lstat(current.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) return current;
        std::array<char, PATH_MAX> buffer{};
        // readlink does not terminate the text, so the returned length bounds the copy.
        const ssize_t length = ::readlink(current.c_str(), buffer.data(), buffer.size() - 1);
        if (length < 0) {
            error = errno;
            return current;
        }
        const fs::path next(std::string(buffer.data(), static_cast<std::size_t>(length)));
        current = next.is_absolute() ? next : current.parent_path() / next;
    }
    error = ELOOP;
    return current;
}

fs::path FolderOf(const fs::path& path) {
    // A bare file name lies in the current folder.
    return path.has_parent_path() ? path.parent_path() : fs::path(".");
}

// Holds back the signals that end a program politely while the file is given its name.
class InterruptsHeld {
public:
    // Only this thread's mask changes; a signal arriving meanwhile stays pending and is delivered
    // when the destructor restores the previous mask.
    InterruptsHeld() {
        sigset_t held;
        sigemptyset(&held);
        sigaddset(&held, SIGINT);
        sigaddset(&held, SIGTERM);
        sigaddset(&held, SIGHUP);
        pthread_sigmask(SIG_BLOCK, &held, &m_previous);
    }
    ~InterruptsHeld() { pthread_sigmask(SIG_SETMASK, &m_previous, nullptr); }
    InterruptsHeld(const InterruptsHeld&) = delete;
    InterruptsHeld& operator=(const InterruptsHeld&) = delete;

private:
    sigset_t m_previous;
};

std::string TemporaryName(const fs::path& target) {
    // One generator per process, seeded once; a name already taken is caught by O_EXCL or linkat
    // and another is drawn.
    static std::mt19937_64 generator{std::random_device{}()};
    char suffix[17];
    std::snprintf(suffix, sizeof suffix, "%016llx", static_cast<unsigned long long>(generator()));
    // "notes.txt" becomes ".notes.txt.<16 hex digits>.tmp" in the same folder, so the later rename
    // stays within one file system.
    return "." + target.filename().string() + "." + suffix + ".tmp";
}

} // namespace

std::string CannotSaveMessage(const fs::path& path, std::string_view reason) {
    return path.string() + ": cannot save: " + std::string(reason);
}

SafeFileWriter::SafeFileWriter(const fs::path& target, const std::vector<fs::path>& inputs)
    : m_shown(target) {
    using Kind = FileWriteError::Kind;
    if (target.empty()) throw FileWriteError("cannot save: no file name was given", Kind::Refused);
    int linkError = 0;
    m_target = ResolveLinks(target, linkError);
    // A link that cannot be read is a Failed error, whereas the refusals below are Refused.
    if (linkError != 0) fail("cannot follow the link", linkError);

    struct stat st {};
    // stat follows links, so the file examined is the one the path now names; ENOENT means a new
    // file and is no error.
    if (::stat(m_target.c_str(), &st) == 0) {
        m_targetExists = true;
        if (S_ISDIR(st.st_mode))
            throw FileWriteError(CannotSaveMessage(m_shown, "a folder has that name"), Kind::Refused);
        if (!S_ISREG(st.st_mode))
            throw FileWriteError(CannotSaveMessage(m_shown, "it is not a regular file"), Kind::Refused);
        // A file with no write bit for anyone is refused even for a user who could write it;
        // access also refuses a file this user cannot write.
        if ((st.st_mode & 0222) == 0 || (::access(m_target.c_str(), W_OK) != 0 && errno != ENOENT))
            throw FileWriteError(CannotSaveMessage(m_shown, "the file is write-protected"), Kind::Refused);
        for (const fs::path& input : inputs) {
            struct stat in {};
            // Comparing device and inode catches the same file reached through another path or a
            // hard link.
            if (!input.empty() && ::stat(input.c_str(), &in) == 0 && in.st_dev == st.st_dev &&
                in.st_ino == st.st_ino)
                throw FileWriteError(
                    CannotSaveMessage(m_shown, "it is the file read as input (" + input.string() + ")"),
                    Kind::Refused);
        }
    } else if (errno != ENOENT) {
        fail("cannot examine the file", errno);
    }

    const fs::path folder = FolderOf(m_target);
#ifdef O_TMPFILE
    // An unnamed file: nothing is left behind whenever the program is stopped before it is complete.
    if (::access("/proc/self/fd", X_OK) == 0) {
        m_fd = ::open(folder.c_str(), O_TMPFILE | O_RDWR | O_CLOEXEC, 0666);
        if (m_fd < 0 && errno != EOPNOTSUPP && errno != EISDIR && errno != EINVAL)
            fail("cannot create a file in " + folder.string(), errno);
    }
#endif
    // Runs only while no descriptor exists; O_EXCL with O_NOFOLLOW never opens an existing file or
    // a link, and EEXIST just draws another name, up to 100 times.
    for (int attempt = 0; m_fd < 0 && attempt < 100; ++attempt) {
        const fs::path candidate = folder / TemporaryName(m_target);
        m_fd = ::open(candidate.c_str(), O_CREAT | O_EXCL | O_NOFOLLOW | O_RDWR | O_CLOEXEC, 0666);
        if (m_fd >= 0) {
            m_temporary = candidate;
        } else if (errno != EEXIST) {
            fail("cannot create a file in " + folder.string(), errno);
        }
    }
    if (m_fd < 0) fail("cannot create a file in " + folder.string(), EEXIST);
    if (m_targetExists) {
        if (::fchown(m_fd, st.st_uid, st.st_gid) != 0) {
            // Another owner cannot be given by an ordinary user; the file becomes the writer's.
        }
        // The old mode bits, setuid, setgid and sticky included, are copied; a new file keeps 0666
        // less the umask from open.
        if (::fchmod(m_fd, st.st_mode & 07777) != 0) fail("cannot keep the file's permissions", errno);
    }
}

SafeFileWriter::~SafeFileWriter() {
    discard();
}

// Both members are reset, so a second call, such as the destructor after fail() or commit(), does
// nothing more.
void SafeFileWriter::discard() noexcept {
    if (m_fd >= 0) ::close(m_fd);
    m_fd = -1;
    if (!m_temporary.empty()) ::unlink(m_temporary.c_str());
    m_temporary.clear();
}

void SafeFileWriter::fail(const std::string& step, int error) {
    discard();
    throw FileWriteError(CannotSaveMessage(m_shown, step + ": " + std::strerror(error)),
                         FileWriteError::Kind::Failed);
}

void SafeFileWriter::write(std::string_view bytes) {
    while (!bytes.empty()) {
        // A partial write continues where it stopped and EINTR retries; a zero return is treated
        // as EIO so the loop cannot spin forever.
        const ssize_t written = ::write(m_fd, bytes.data(), bytes.size());
        if (written < 0) {
            if (errno == EINTR) continue;
            fail("writing failed", errno);
        }
        if (written == 0) fail("writing failed", EIO);
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
}

std::filesystem::path SafeFileWriter::writablePath() const {
    // For an unnamed file the path goes through /proc/self/fd, which opens the same file again.
    return m_temporary.empty() ? fs::path("/proc/self/fd/" + std::to_string(m_fd)) : m_temporary;
}

// The size comes from the descriptor, so it includes what outside writers wrote; it is 0 without a
// descriptor or when fstat fails.
std::uint64_t SafeFileWriter::writtenSize() const {
    struct stat st {};
    return m_fd >= 0 && ::fstat(m_fd, &st) == 0 ? static_cast<std::uint64_t>(st.st_size) : 0;
}

std::string SafeFileWriter::lastBytes(std::size_t count) const {
    const std::uint64_t size = writtenSize();
    const std::size_t n = static_cast<std::size_t>(std::min<std::uint64_t>(size, count));
    std::string bytes(n, '\0');
    // pread reads at an offset without moving the descriptor's position, so later write() calls
    // continue where they were.
    const ssize_t got = ::pread(m_fd, bytes.data(), n, static_cast<off_t>(size - n));
    bytes.resize(got > 0 ? static_cast<std::size_t>(got) : 0);
    return bytes;
}

std::string SafeFileWriter::reasonWritesFail() const {
    const char probe = '\n';
    const off_t end = static_cast<off_t>(writtenSize());
    // One probe byte is written at the end and cut away again, so the content is unchanged when
    // the write succeeds; the errno of a refused write is the reason.
    if (::pwrite(m_fd, &probe, 1, end) == 1) {
        if (::ftruncate(m_fd, end) != 0) return std::strerror(errno);
        return {};
    }
    return std::strerror(errno);
}

// The order matters: fsync before the rename so the new name never points at unwritten data, and
// close before the rename so a close error still aborts with the old target intact.
void SafeFileWriter::commit() {
    if (m_fd < 0) fail("writing failed", EBADF);
    // The content on the disk before the rename makes it the file's content.
    if (::fsync(m_fd) != 0) fail("writing failed", errno);
    {
        InterruptsHeld held;
        if (m_temporary.empty()) {
            // Give the unnamed file a name beside the target, then rename it over the target at once.
            const std::string source = "/proc/self/fd/" + std::to_string(m_fd);
            // linkat with AT_SYMLINK_FOLLOW through /proc/self/fd gives the unnamed file a name;
            // EEXIST draws another random name.
            for (int attempt = 0; m_temporary.empty() && attempt < 100; ++attempt) {
                const fs::path candidate = FolderOf(m_target) / TemporaryName(m_target);
                if (::linkat(AT_FDCWD, source.c_str(), AT_FDCWD, candidate.c_str(), AT_SYMLINK_FOLLOW) == 0)
                    m_temporary = candidate;
                else if (errno != EEXIST)
                    fail("writing failed", errno);
            }
            if (m_temporary.empty()) fail("writing failed", EEXIST);
        }
        // m_fd is cleared before close so that, when close fails, discard() does not close the
        // descriptor a second time.
        const int fd = m_fd;
        m_fd = -1;
        if (::close(fd) != 0) fail("writing failed", errno);
        if (::rename(m_temporary.c_str(), m_target.c_str()) != 0) fail("cannot replace the file", errno);
        // Clearing the name keeps discard() from unlinking what is now the target.
        m_temporary.clear();
    }
    // The rename itself on the disk; a folder that cannot be flushed (some file systems) changes nothing.
    if (const int folder = ::open(FolderOf(m_target).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        folder >= 0) {
        ::fsync(folder);
        ::close(folder);
    }
}

// When write() or commit() throws, the writer's destructor removes the temporary file.
void WriteFileSafely(const fs::path& path, std::string_view content, const std::vector<fs::path>& inputs) {
    SafeFileWriter writer(path, inputs);
    writer.write(content);
    writer.commit();
}

} // namespace tarnello
