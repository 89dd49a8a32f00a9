#pragma once
// A text file read line by line with bounded memory, for the CSV inputs of the tool (load cases, points).
//
// - Only a regular file or a pipe is read; anything else (a device such as /dev/zero, a folder) is refused.
// - A file larger than `maxBytes` is refused before it is read (a pipe when it has delivered that much);
//   so is a line longer than kMaxTextLineBytes.
// - A regular file that delivers fewer (or more) bytes than its size said is reported, not taken as whole.
// - Encodings as the language and settings readers take them: a UTF-8 byte-order mark is skipped; UTF-16
//   with a byte-order mark (either order) is decoded; otherwise each line is UTF-8 when it is valid UTF-8
//   and Windows-1252 when it is not. A NUL byte in 8-bit text (UTF-16 without byte-order mark) is refused.
// - Lines end with LF, CR LF or a lone CR.
// Every message names the file and the line. Errors of reading throw DataFileError, of content UsageError.

#include <cstdint>
#include <string>

namespace tarnello::cli {

inline constexpr std::size_t kMaxTextLineBytes = 1024 * 1024;

class TextFileLines {
public:
    TextFileLines(const std::string& path, std::uint64_t maxBytes);
    ~TextFileLines();
    TextFileLines(const TextFileLines&) = delete;
    TextFileLines& operator=(const TextFileLines&) = delete;

    // The next line as UTF-8, without its line end; false after the last one.
    bool next(std::string& line);
    // The number of the line last returned (1 for the first).
    int lineNumber() const { return m_lineNumber; }
    // A regular file can be read again from the start; a pipe cannot.
    bool rereadable() const { return m_regular; }
    const std::string& path() const { return m_path; }

private:
    enum class Encoding { Undecided, Bytes, Utf16Little, Utf16Big };
    bool fill();
    void decode(const char* bytes, std::size_t count);
    std::string where() const;

    std::string m_path;
    std::uint64_t m_maxBytes;
    int m_fd = -1;
    bool m_regular = false;
    std::uint64_t m_expectedBytes = 0; // size of a regular file when opened
    std::uint64_t m_readBytes = 0;
    bool m_end = false;
    Encoding m_encoding = Encoding::Undecided;
    std::string m_head;           // first bytes, until the encoding is known
    std::string m_pendingByte;    // an odd byte of UTF-16 waiting for its pair
    char16_t m_highSurrogate = 0; // the first half of a UTF-16 pair waiting for the second
    std::string m_buffer;         // decoded text not yet returned
    std::size_t m_position = 0;
    int m_lineNumber = 0;
};

} // namespace tarnello::cli
