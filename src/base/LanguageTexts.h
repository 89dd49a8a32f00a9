#pragma once
// The texts of one user-interface language: line i of a language file is text number i.

#include <cstdint>
#include <deque>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace tarnello {

// Fetching a text number that the loaded file does not have.
class LanguageTextError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class LanguageTexts {
public:
    LanguageTexts() = default;
    explicit LanguageTexts(std::vector<std::string> lines) : m_lines(std::move(lines)) {}

    // Reads a whole language file (UTF-8 or UTF-16 by byte-order mark, Windows-1252 without one; CR, LF and
    // CR LF line ends; nothing trimmed). Throws std::runtime_error with a clear message if it cannot be read.
    static LanguageTexts LoadFile(const std::filesystem::path& path);
    // The same from the file's bytes; never fails (bytes that form no character become U+FFFD).
    static LanguageTexts FromBytes(std::string_view bytes);

    // Text number `number` as UTF-8. Past the last line: throws LanguageTextError, or, once
    // ShowMissingTexts(true) was called (the window), gives MissingPlaceholder(number), so that a control
    // shows which text its file lacks instead of a blank.
    const std::string& Text(int number) const;
    void ShowMissingTexts(bool on) { m_showMissing = on; }
    static std::string MissingPlaceholder(int number);
    // Whether the file has a line `number`.
    bool Has(int number) const { return number >= 0 && static_cast<std::size_t>(number) < m_lines.size(); }
    // The English explanation of a fetch of `number` that this file lacks (the LanguageTextError message).
    std::string MissingMessage(int number) const;

    std::size_t size() const { return m_lines.size(); }
    const std::vector<std::string>& lines() const { return m_lines; }

private:
    std::vector<std::string> m_lines;
    bool m_showMissing = false;
    mutable std::deque<std::pair<int, std::string>> m_placeholders; // handed out by Text(), never moved
};

// Splits text at CR LF, lone CR and lone LF. A final line end does not start another line.
std::vector<std::string> SplitLanguageLines(std::string_view text);

} // namespace tarnello
