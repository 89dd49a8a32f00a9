#pragma once
// Check numbers of language files: the sum over texts 0..K and the number on line K + 1 (see
// app/LanguageCheck.h). Whoever edits a language file runs `tarnello-langcheck --write` on it.

#include <cstdint>
#include <filesystem>
#include <string>

namespace tarnello {

// K for the shipped files: texts 0..333 (the twelve environments of the shipped annex end at 326, so
// E = 327 and K = E + 6).
inline constexpr int kShippedLanguageLastLine = 333;

struct LanguageFileReport {
    bool ok = false;
    std::int32_t expected = 0; // C computed over lines 0..K (0 when the file cannot be summed)
    std::string message;       // one line for the user, starting with the file's path
};

// Compares line K + 1 with the check number. Never throws.
LanguageFileReport VerifyLanguageFile(const std::filesystem::path& file, int lastLine);

// Writes the check number on line K + 1 and saves the file as UTF-8 with a byte-order mark and CR LF line
// ends; texts and lines after K + 1 are kept. A file with fewer than K + 1 lines is left untouched and
// reported as an error. The file is replaced only once the new content has been written completely.
LanguageFileReport WriteLanguageCheckNumber(const std::filesystem::path& file, int lastLine);

} // namespace tarnello
