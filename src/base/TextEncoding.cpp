/*
 * Converts text between UTF-8, UTF-16 and Windows-1252, and cleans UTF-8 for display or messages.
 * DecodeUtf8 is the one decoder that every UTF-8 reader here shares: for any invalid byte it
 * yields U+FFFD and advances one byte. Callers tell such a byte from a genuine U+FFFD by checking
 * that exactly one byte was consumed. AppendUtf8 is the one encoder, and it turns out-of-range
 * code points and surrogates into U+FFFD.
 */
#include "base/TextEncoding.h"

#include <array>

namespace tarnello {

namespace {

constexpr char32_t kReplacement = 0xFFFD;

// Code points of the bytes 0x80..0x9F in Windows-1252; undefined bytes keep their own value.
constexpr std::array<char16_t, 32> kWindows1252High = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

// Bytes outside 0x80..0x9F map to the code point of equal value, as in Latin-1.
char32_t Windows1252CodePoint(unsigned char byte) {
    if (byte >= 0x80 && byte <= 0x9F) return kWindows1252High[byte - 0x80];
    return byte;
}

// Decodes one UTF-8 sequence starting at `pos`; advances `pos` past it (by one byte for an invalid lead).
char32_t DecodeUtf8(std::string_view s, std::size_t& pos) {
    const auto lead = static_cast<unsigned char>(s[pos]);
    if (lead < 0x80) {
        ++pos;
        return lead;
    }
    int extra = 0;
    char32_t cp = 0;
    char32_t minimum = 0;
    // The leads 0xC0, 0xC1 and 0xF5..0xFF never start a valid sequence and fall to the else
    // branch.
    if (lead >= 0xC2 && lead <= 0xDF) {
        extra = 1;
        cp = lead & 0x1F;
        minimum = 0x80;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        extra = 2;
        cp = lead & 0x0F;
        minimum = 0x800;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        extra = 3;
        cp = lead & 0x07;
        minimum = 0x10000;
    } else {
        ++pos;
        return kReplacement;
    }
    // Example: a lead needing two continuation bytes at pos = size - 2 has only one byte after it,
    // so it counts as cut off.
    if (pos + static_cast<std::size_t>(extra) >= s.size()) { // the sequence is cut off
        ++pos;
        return kReplacement;
    }
    for (int i = 1; i <= extra; ++i) {
        const auto next = static_cast<unsigned char>(s[pos + static_cast<std::size_t>(i)]);
        if ((next & 0xC0) != 0x80) {
            ++pos;
            return kReplacement;
        }
        // Example: 0xC3 0xA9 gives (0x03 << 6) | 0x29 = 0xE9.
        cp = (cp << 6) | (next & 0x3F);
    }
    // Rejects overlong forms (0xE0 0x80 0x80 decodes to 0, below 0x800), values past U+10FFFF
    // reachable with lead 0xF4, and surrogates.
    if (cp < minimum || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) {
        ++pos;
        return kReplacement;
    }
    pos += static_cast<std::size_t>(extra) + 1;
    return cp;
}

} // namespace

// Example: 0xE9 is below 0x800 and becomes 0xC3 0xA9.
void AppendUtf8(std::string& out, char32_t cp) {
    if (cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) cp = kReplacement;
    if (cp < 0x80) {
        out.push_back(static_cast<char>(cp));
    } else if (cp < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else if (cp < 0x10000) {
        out.push_back(static_cast<char>(0xE0 | (cp >> 12)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xF0 | (cp >> 18)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 12) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    }
}

std::string Windows1252ToUtf8(std::string_view bytes) {
    std::string out;
    out.reserve(bytes.size());
    for (const char c : bytes)
        AppendUtf8(out, Windows1252CodePoint(static_cast<unsigned char>(c)));
    return out;
}

// Code points whose value fits a byte of the same value pass through. Others are looked up in the
// table, and anything unmapped, including U+FFFD from invalid input, becomes '?'.
std::string Utf8ToWindows1252(std::string_view utf8) {
    std::string out;
    out.reserve(utf8.size());
    std::size_t pos = 0;
    while (pos < utf8.size()) {
        const char32_t cp = DecodeUtf8(utf8, pos);
        if (cp < 0x80 || (cp >= 0xA0 && cp <= 0xFF)) {
            out.push_back(static_cast<char>(cp));
            continue;
        }
        char mapped = '?';
        for (std::size_t i = 0; i < kWindows1252High.size(); ++i)
            if (kWindows1252High[i] == cp) mapped = static_cast<char>(0x80 + i);
        out.push_back(mapped);
    }
    return out;
}

// Keeps valid sequences as their original bytes and replaces each invalid byte with U+FFFD. The
// result therefore equals the input exactly when the input is valid UTF-8. ASCII runs are copied
// in bulk.
std::string SanitizeUtf8(std::string_view utf8) {
    std::string out;
    out.reserve(utf8.size());
    std::size_t pos = 0;
    while (pos < utf8.size()) {
        std::size_t run = pos;
        while (run < utf8.size() && static_cast<unsigned char>(utf8[run]) < 0x80)
            ++run;
        out.append(utf8.substr(pos, run - pos));
        pos = run;
        if (pos < utf8.size()) {
            const std::size_t start = pos;
            const char32_t cp = DecodeUtf8(utf8, pos);
            // A genuine U+FFFD in the input takes three bytes, so only a one-byte step marks an
            // invalid byte.
            if (cp == kReplacement && pos == start + 1)
                AppendUtf8(out, kReplacement);
            else
                out.append(utf8.substr(start, pos - start));
        }
    }
    return out;
}

namespace {

// C0 controls, DEL and C1 controls.
bool IsControl(char32_t cp) {
    return cp < 0x20 || cp == 0x7F || (cp >= 0x80 && cp <= 0x9F);
}

} // namespace

// Turns tabs into spaces, drops other control characters (including CR and LF), and replaces
// invalid bytes with U+FFFD.
std::string PrintableText(std::string_view utf8) {
    std::string out;
    out.reserve(utf8.size());
    std::size_t pos = 0;
    while (pos < utf8.size()) {
        const std::size_t start = pos;
        const char32_t cp = DecodeUtf8(utf8, pos);
        if (cp == '\t')
            out += ' ';
        else if (cp == kReplacement && pos == start + 1)
            AppendUtf8(out, kReplacement);
        else if (!IsControl(cp))
            out.append(utf8.substr(start, pos - start));
    }
    return out;
}

// Writes each byte of an invalid sequence or control character as \xHH. Example: a line feed
// becomes "\x0A", and U+0085 (bytes 0xC2 0x85) becomes "\xC2\x85".
std::string EscapedForMessage(std::string_view text) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string out;
    out.reserve(text.size());
    std::size_t pos = 0;
    while (pos < text.size()) {
        const std::size_t start = pos;
        const char32_t cp = DecodeUtf8(text, pos);
        if ((cp == kReplacement && pos == start + 1) || IsControl(cp)) {
            for (std::size_t i = start; i < pos; ++i) {
                const auto byte = static_cast<unsigned char>(text[i]);
                out += "\\x";
                out += kHex[byte >> 4];
                out += kHex[byte & 0xF];
            }
        } else {
            out.append(text.substr(start, pos - start));
        }
    }
    return out;
}

// Each supplementary code point adds both of its surrogates; example: U+1F600 adds 0xD83D +
// 0xDE00. Each invalid byte adds 0xFFFD, and the sum wraps modulo 2^32.
std::uint32_t Utf16CodeUnitSum(std::string_view utf8) {
    std::uint32_t sum = 0;
    std::size_t pos = 0;
    while (pos < utf8.size()) {
        const char32_t cp = DecodeUtf8(utf8, pos);
        if (cp >= 0x10000)
            sum += static_cast<std::uint32_t>(0xD800 + ((cp - 0x10000) >> 10)) +
                   static_cast<std::uint32_t>(0xDC00 + ((cp - 0x10000) & 0x3FF));
        else
            sum += cp;
    }
    return sum;
}

// Combines a high surrogate with a following low one. Example: 0xD83D 0xDE00 gives 0x10000 + (0x3D
// << 10) + 0x200 = 0x1F600.
std::string Utf16ToUtf8(const std::u16string& units) {
    std::string out;
    out.reserve(units.size());
    for (std::size_t i = 0; i < units.size(); ++i) {
        const char16_t u = units[i];
        if (u >= 0xD800 && u <= 0xDBFF && i + 1 < units.size() && units[i + 1] >= 0xDC00 &&
            units[i + 1] <= 0xDFFF) {
            AppendUtf8(out, 0x10000 + ((static_cast<char32_t>(u) - 0xD800) << 10) + (units[i + 1] - 0xDC00));
            ++i;
        } else {
            AppendUtf8(out, u); // a lone surrogate becomes U+FFFD
        }
    }
    return out;
}

// Pairs the bytes in the given order; an odd final byte is dropped.
std::u16string Utf16Units(std::string_view bytes, bool bigEndian) {
    std::u16string units;
    units.reserve(bytes.size() / 2 + 1);
    for (std::size_t i = 0; i + 1 < bytes.size(); i += 2) {
        const auto b0 = static_cast<unsigned char>(bytes[i]);
        const auto b1 = static_cast<unsigned char>(bytes[i + 1]);
        units.push_back(static_cast<char16_t>(bigEndian ? (b0 << 8) | b1 : (b1 << 8) | b0));
    }
    return units;
}

// Each invalid byte becomes one 0xFFFD unit.
std::u16string Utf8ToUtf16(std::string_view utf8) {
    std::u16string out;
    out.reserve(utf8.size());
    std::size_t pos = 0;
    while (pos < utf8.size()) {
        const char32_t cp = DecodeUtf8(utf8, pos);
        if (cp >= 0x10000) {
            out.push_back(static_cast<char16_t>(0xD800 + ((cp - 0x10000) >> 10)));
            out.push_back(static_cast<char16_t>(0xDC00 + ((cp - 0x10000) & 0x3FF)));
        } else {
            out.push_back(static_cast<char16_t>(cp));
        }
    }
    return out;
}

} // namespace tarnello
