/*
 * Loads a language file into numbered lines. LoadFile checks the path and the size and reads the
 * bytes. FromBytes decodes them to UTF-8 by byte-order mark and splits them into lines, and Text
 * hands out line `number`. A number outside the lines either throws or, when enabled, gets a
 * placeholder string that is made once and kept.
 */
#include "base/LanguageTexts.h"

#include "base/TextEncoding.h"

#include <fstream>
#include <system_error>

namespace tarnello {

namespace {

// Language files are a few tens of kilobytes; refuse anything absurdly large instead of allocating it.
constexpr std::uintmax_t kMaxLanguageFileBytes = 64u * 1024u * 1024u;

// An odd byte count leaves half a code unit, which becomes one U+FFFD at the end.
std::string DecodeUtf16(std::string_view bytes, bool bigEndian) {
    std::u16string units = Utf16Units(bytes, bigEndian);
    if (bytes.size() % 2 != 0) units.push_back(u'\xFFFD'); // a dangling half code unit
    return Utf16ToUtf8(units);
}

// The file's text as UTF-8, by byte-order mark; without a mark the file is Windows-1252.
std::string DecodeLanguageFile(std::string_view bytes) {
    // Each mark is stripped before decoding; UTF-8 text still passes through SanitizeUtf8.
    if (bytes.starts_with("\xEF\xBB\xBF")) return SanitizeUtf8(bytes.substr(3));
    // FF FE marks little-endian UTF-16, FE FF big-endian.
    if (bytes.starts_with("\xFF\xFE")) return DecodeUtf16(bytes.substr(2), false);
    if (bytes.starts_with("\xFE\xFF")) return DecodeUtf16(bytes.substr(2), true);
    return Windows1252ToUtf8(bytes);
}

} // namespace

// Examples: "a\r\nb\n" gives a and b; "a\n\nb" gives a, an empty line and b; empty text gives no
// lines.
std::vector<std::string> SplitLanguageLines(std::string_view text) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    std::size_t i = 0;
    while (i < text.size()) {
        const char c = text[i];
        if (c == '\r' || c == '\n') {
            lines.emplace_back(text.substr(start, i - start));
            // A CR directly followed by LF counts as one line end, not two.
            i += (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ? 2 : 1;
            start = i;
        } else {
            ++i;
        }
    }
    // Text after the last line end becomes a line of its own.
    if (start < text.size()) lines.emplace_back(text.substr(start));
    return lines;
}

LanguageTexts LanguageTexts::FromBytes(std::string_view bytes) {
    return LanguageTexts(SplitLanguageLines(DecodeLanguageFile(bytes)));
}

LanguageTexts LanguageTexts::LoadFile(const std::filesystem::path& path) {
    const std::string shown = "\"" + path.string() + "\"";
    std::error_code ec;
    if (!std::filesystem::exists(path, ec))
        throw std::runtime_error("The language file " + shown + " does not exist.");
    if (std::filesystem::is_directory(path, ec))
        throw std::runtime_error("The language file " + shown + " is a folder, not a file.");
    // The size is checked before the buffer is allocated, so an oversized file is refused without
    // being read.
    const std::uintmax_t size = std::filesystem::file_size(path, ec);
    if (ec) throw std::runtime_error("The language file " + shown + " cannot be read: " + ec.message() + ".");
    if (size > kMaxLanguageFileBytes)
        throw std::runtime_error("The language file " + shown + " is too large to be a language file.");
    std::ifstream file(path, std::ios::binary);
    if (!file) throw std::runtime_error("The language file " + shown + " cannot be opened.");
    std::string bytes(static_cast<std::size_t>(size), '\0');
    file.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    // A read shorter than the size found above is refused rather than decoded in part.
    if (file.gcount() != static_cast<std::streamsize>(bytes.size()))
        throw std::runtime_error("The language file " + shown + " could not be read to its end.");
    return FromBytes(bytes);
}

std::string LanguageTexts::MissingMessage(int number) const {
    return "language text " + std::to_string(number) + " is missing: the file has " +
           std::to_string(m_lines.size()) + " lines";
}

std::string LanguageTexts::MissingPlaceholder(int number) {
    return "[text " + std::to_string(number) + " missing]";
}

const std::string& LanguageTexts::Text(int number) const {
    // Beyond the lines, the call either throws or returns a placeholder.
    if (Has(number)) return m_lines[static_cast<std::size_t>(number)];
    if (!m_showMissing) throw LanguageTextError(MissingMessage(number));
    // A number asked for before returns its earlier placeholder, so repeated fetches add no
    // entries.
    for (const auto& [missing, placeholder] : m_placeholders)
        if (missing == number) return placeholder;
    // emplace_back on a deque leaves earlier elements in place, so references handed out by
    // earlier calls stay valid.
    m_placeholders.emplace_back(number, MissingPlaceholder(number));
    return m_placeholders.back().second;
}

} // namespace tarnello
