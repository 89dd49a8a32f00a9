#pragma once
// Conversions between the encodings found in the program's files and the UTF-8 used in memory.
// Every decoder accepts arbitrary input: a byte or code unit that does not form a valid character
// becomes U+FFFD, never an error.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace tarnello {

// Windows-1252 (the 8-bit character set of names and of language files without a byte-order mark).
// The five bytes that the code page leaves undefined map to the C1 control of the same value.
std::string Windows1252ToUtf8(std::string_view bytes);
// Characters that Windows-1252 cannot hold become '?'.
std::string Utf8ToWindows1252(std::string_view utf8);

std::string Utf16ToUtf8(const std::u16string& units);
// The whole UTF-16 code units of `bytes` in either byte order; a dangling last byte is left out.
std::u16string Utf16Units(std::string_view bytes, bool bigEndian);
std::u16string Utf8ToUtf16(std::string_view utf8);

// The text with every invalid UTF-8 sequence replaced by U+FFFD (valid text comes back unchanged).
std::string SanitizeUtf8(std::string_view utf8);

// The text with every control character (C0 but for tabs, DEL, C1) removed and invalid UTF-8 replaced by
// U+FFFD: what may be printed for a person without moving the cursor or changing the terminal's state.
// Tabs become blanks.
std::string PrintableText(std::string_view utf8);

// The text for a message: control characters (also NUL) and bytes that are not UTF-8 shown as "\xNN",
// so that a message stays one line, whole, whatever the input held.
std::string EscapedForMessage(std::string_view text);

// The sum of the UTF-16 code units of a UTF-8 text, wrapping at 32 bits.
std::uint32_t Utf16CodeUnitSum(std::string_view utf8);

// Appends the UTF-8 form of one code point (U+FFFD for surrogates and values past U+10FFFF).
void AppendUtf8(std::string& out, char32_t codePoint);

} // namespace tarnello
