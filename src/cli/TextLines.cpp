/*
 * Reads a regular file or a pipe as UTF-8 lines without holding more than about one line plus one
 * chunk in memory. The constructor checks the descriptor's type and the size of a regular file.
 * Each call of next takes a line from the decoded buffer and calls fill for another 64 KiB chunk
 * only when no complete line is left. fill passes each chunk to decode, which settles the encoding
 * from the first three bytes, turns UTF-16 into UTF-8 and appends the text to the buffer. The byte
 * count, the pending odd byte and any waiting surrogate carry over from one chunk to the next.
 */
#include "cli/TextLines.h"

#include "base/TextEncoding.h"
#include "cli/CliErrors.h"

#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace tarnello::cli {

namespace {

constexpr std::size_t kChunkBytes = 64 * 1024;

// Pure ASCII is valid without calling SanitizeUtf8. A line with any byte at or above 0x80 is valid
// only if sanitising leaves it unchanged.
bool IsValidUtf8(const std::string& text) {
    for (char c : text)
        if (static_cast<unsigned char>(c) >= 0x80) return SanitizeUtf8(text) == text;
    return true;
}

} // namespace

TextFileLines::TextFileLines(const std::string& path, std::uint64_t maxBytes)
    : m_path(path), m_maxBytes(maxBytes) {
    // O_NONBLOCK keeps open from waiting for a writer when the path is a FIFO.
    m_fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (m_fd < 0) throw DataFileError("cannot read the file " + path + ": " + std::strerror(errno));
    struct stat st {};
    if (::fstat(m_fd, &st) != 0) {
        const int error = errno;
        ::close(m_fd);
        throw DataFileError("cannot read the file " + path + ": " + std::strerror(error));
    }
    m_regular = S_ISREG(st.st_mode);
    if (!m_regular && !S_ISFIFO(st.st_mode)) {
        ::close(m_fd);
        throw UsageError(path + ": not a regular file or a pipe, so its size cannot be bounded");
    }
    // Reads wait for data again (the descriptor was opened without waiting only to not hang on a FIFO).
    ::fcntl(m_fd, F_SETFL, ::fcntl(m_fd, F_GETFL) & ~O_NONBLOCK);
    // st_size is compared only for a regular file. A pipe's size is bounded later, as fill counts
    // the bytes it delivers.
    m_expectedBytes = static_cast<std::uint64_t>(st.st_size);
    if (m_regular && m_expectedBytes > m_maxBytes) {
        ::close(m_fd);
        // The limit is shown in whole MiB, so a limit under 1 MiB reads as 0.
        throw UsageError(path + ": the file is larger than the limit of " + std::to_string(m_maxBytes >> 20) +
                         " MiB");
    }
}

TextFileLines::~TextFileLines() {
    if (m_fd >= 0) ::close(m_fd);
}

std::string TextFileLines::where() const {
    // The line after the last one returned, since m_lineNumber is still the previous line's number
    // while a read is under way.
    return m_path + " line " + std::to_string(m_lineNumber + 1);
}

// Reads one chunk and appends its text to the buffer; false at the end of the file.
bool TextFileLines::fill() {
    if (m_end) return false;
    // The chunk lives on the stack, 64 KiB per call.
    char chunk[kChunkBytes];
    ssize_t count = 0;
    do {
        count = ::read(m_fd, chunk, sizeof chunk);
    } while (count < 0 && errno == EINTR);
    if (count < 0) throw DataFileError(where() + ": the file could not be read: " + std::strerror(errno));
    if (count == 0) {
        m_end = true;
        // A regular file must deliver exactly the size fstat reported when it was opened; a
        // shorter or longer read is an error rather than a whole file.
        if (m_regular && m_readBytes != m_expectedBytes)
            throw DataFileError(where() + ": the file changed while it was read (" +
                                std::to_string(m_readBytes) + " of " + std::to_string(m_expectedBytes) +
                                " bytes)");
        // A file shorter than three bytes never reaches the byte-order-mark test, so its head is
        // flushed here as 8-bit text.
        if (m_encoding == Encoding::Undecided) {
            m_encoding = Encoding::Bytes;
            std::string head;
            head.swap(m_head);
            decode(head.data(), head.size());
        }
        if (!m_pendingByte.empty() || m_highSurrogate != 0) {
            AppendUtf8(m_buffer, 0xFFFD); // a UTF-16 text cut in the middle of a character
            m_pendingByte.clear();
            m_highSurrogate = 0;
        }
        return false;
    }
    m_readBytes += static_cast<std::uint64_t>(count);
    // Counted before decoding, so a pipe is stopped as soon as its total passes the limit.
    if (m_readBytes > m_maxBytes)
        throw UsageError(where() + ": the file is larger than the limit of " +
                         std::to_string(m_maxBytes >> 20) + " MiB");
    decode(chunk, static_cast<std::size_t>(count));
    return true;
}

void TextFileLines::decode(const char* bytes, std::size_t count) {
    if (m_encoding == Encoding::Undecided) {
        m_head.append(bytes, count);
        // Bytes are held back until three have arrived, enough to tell the UTF-8 mark from the two
        // UTF-16 marks.
        if (m_head.size() < 3) return;
        std::size_t skip = 0;
        if (m_head.starts_with("\xEF\xBB\xBF")) {
            m_encoding = Encoding::Bytes;
            skip = 3;
        } else if (m_head.starts_with("\xFF\xFE")) {
            m_encoding = Encoding::Utf16Little;
            skip = 2;
        } else if (m_head.starts_with("\xFE\xFF")) {
            m_encoding = Encoding::Utf16Big;
            skip = 2;
        } else {
            m_encoding = Encoding::Bytes;
        }
        std::string head;
        head.swap(m_head);
        // The recursive call runs with the encoding now fixed, so it never returns to this branch.
        decode(head.data() + skip, head.size() - skip);
        return;
    }
    if (m_encoding == Encoding::Bytes) {
        m_buffer.append(bytes, count);
        return;
    }
    std::string pairs = m_pendingByte;
    pairs.append(bytes, count);
    // An odd trailing byte waits in m_pendingByte for the first byte of the next chunk.
    const std::size_t whole = pairs.size() / 2 * 2;
    m_pendingByte = pairs.substr(whole);
    const bool big = m_encoding == Encoding::Utf16Big;
    for (std::size_t i = 0; i < whole; i += 2) {
        const auto a = static_cast<unsigned char>(pairs[i]), b = static_cast<unsigned char>(pairs[i + 1]);
        const char16_t unit = static_cast<char16_t>(big ? (a << 8) | b : (b << 8) | a);
        if (m_highSurrogate != 0) {
            if (unit >= 0xDC00 && unit <= 0xDFFF) {
                AppendUtf8(m_buffer,
                           0x10000 + ((char32_t(m_highSurrogate) - 0xD800) << 10) + (unit - 0xDC00));
                m_highSurrogate = 0;
                continue;
            }
            // A high surrogate not followed by a low one becomes U+FFFD, and the current unit is
            // still decoded below.
            AppendUtf8(m_buffer, 0xFFFD);
            m_highSurrogate = 0;
        }
        if (unit >= 0xD800 && unit <= 0xDBFF)
            m_highSurrogate = unit;
        else
            AppendUtf8(m_buffer, unit); // a lone low surrogate becomes U+FFFD
    }
}

bool TextFileLines::next(std::string& line) {
    for (;;) {
        std::size_t end = m_position;
        while (end < m_buffer.size() && m_buffer[end] != '\n' && m_buffer[end] != '\r')
            ++end;
        if (end == m_buffer.size()) end = std::string::npos;
        // A CR at the end of the buffer may be the first half of CR LF: wait for the next byte.
        const bool complete =
            end != std::string::npos && (m_buffer[end] == '\n' || end + 1 < m_buffer.size() || m_end);
        // The second case returns the last line of a file that has no line end.
        if (complete || (m_end && m_position < m_buffer.size())) {
            const std::size_t stop = complete ? end : m_buffer.size();
            line.assign(m_buffer, m_position, stop - m_position);
            m_position = stop;
            if (complete)
                m_position +=
                    m_buffer[end] == '\r' && end + 1 < m_buffer.size() && m_buffer[end + 1] == '\n' ? 2 : 1;
            ++m_lineNumber;
            if (line.size() > kMaxTextLineBytes)
                throw UsageError(m_path + " line " + std::to_string(m_lineNumber) +
                                 ": the line is longer than " + std::to_string(kMaxTextLineBytes >> 10) +
                                 " KiB");
            if (m_encoding == Encoding::Bytes) {
                if (line.find('\0') != std::string::npos)
                    throw UsageError(
                        m_path + " line " + std::to_string(m_lineNumber) +
                        ": the line holds a NUL byte (UTF-16 text without a byte-order mark? save the "
                        "file as UTF-8)");
                // The fallback is chosen line by line, so a file may mix UTF-8 lines and
                // Windows-1252 lines. UTF-16 text is already UTF-8 from decode and skips both
                // tests.
                if (!IsValidUtf8(line)) line = Windows1252ToUtf8(line);
            }
            return true;
        }
        // An unfinished line already over the limit is refused before more is read, which keeps
        // the buffer bounded.
        if (m_buffer.size() - m_position > kMaxTextLineBytes)
            throw UsageError(where() + ": the line is longer than " +
                             std::to_string(kMaxTextLineBytes >> 10) + " KiB");
        // Dropping the consumed text keeps only the unfinished line in the buffer.
        m_buffer.erase(0, m_position);
        m_position = 0;
        // After the erase, m_position is 0, so the test means the buffer is empty. If text
        // remains, the loop returns it as the last line.
        if (!fill() && m_position >= m_buffer.size()) return false;
    }
}

} // namespace tarnello::cli
