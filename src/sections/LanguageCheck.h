#pragma once
// Integrity check of a language file. The sum S of all UTF-16 code units of lines 0..K (line ends not
// counted) wraps as a 32-bit signed integer; the check number C = 851970 - S is stored on line K + 1.
// K = E + 6, where E is the number of the text after the last one that labels the lists: with corrosion
// annexes in the database, 315 plus the caption count of the last annex's three tables (each annex
// restarts at text 315); otherwise the text after the sort-list items, 309 + 4 = 313.

#include "base/LanguageTexts.h"
#include "sections/SectionDatabase.h"

#include <cstdint>
#include <string>
#include <vector>

namespace tarnello {

inline constexpr std::int32_t kLanguageCheckBase = 851970;
inline constexpr int kSortListFirstText = 309;
inline constexpr int kSortListItemCount = 4;
inline constexpr int kExposureFirstText = 315;

// S over lines 0..lastLine. Throws LanguageTextError when the file has fewer lines.
std::int32_t LanguageCheckSum(const std::vector<std::string>& lines, int lastLine);
// C = 851970 - S, wrapping as a 32-bit signed integer.
std::int32_t LanguageCheckNumber(const std::vector<std::string>& lines, int lastLine);

// E: the text after the last exposure caption (or after the sort-list items without annexes).
int LanguageTextsEnd(const SectionDatabase& database, int sortListItemCount = kSortListItemCount);
// K = E + 6, the last line that the sum covers.
int LanguageCheckLastLine(const SectionDatabase& database, int sortListItemCount = kSortListItemCount);

// The environment captions of the corrosion annexes in the language of `texts`: the captions of each
// annex's three tables take consecutive texts from 315 on, restarting at 315 for every annex. A caption
// whose text number is past the end of the file keeps its name from the database.
void ApplyEnvironmentTexts(SectionDatabase& database, const LanguageTexts& texts);

enum class LanguageCheckStatus {
    Passed,
    Mismatch,     // line K + 1 holds another number than C
    NotAnInteger, // line K + 1 is not a decimal integer
    LinesMissing, // the file ends before line K + 1
};

struct LanguageCheckResult {
    LanguageCheckStatus status = LanguageCheckStatus::LinesMissing;
    int lastLine = 0;              // K
    std::int32_t checkNumber = 0;  // C (valid unless LinesMissing)
    std::int32_t storedNumber = 0; // N from line K + 1 (valid for Passed and Mismatch)
    std::string detail;            // English explanation for NotAnInteger and LinesMissing

    bool passed() const { return status == LanguageCheckStatus::Passed; }
};

// Compares line K + 1 with C. The program runs the comparison only once the database holds sections.
LanguageCheckResult CheckLanguageIntegrity(const LanguageTexts& texts, int lastLine);

// Reads a decimal integer with an optional sign; blanks around it are allowed. False if it is none or
// does not fit in 32 bits.
bool ParseCheckNumber(std::string_view text, std::int32_t& value);

// The message of a failed check: " %s %s %s %s %s %s210%d" with text 155, CR, text 156, CR, the
// file's full path, CR and C. Throws LanguageTextError when text 155 or 156 is missing.
std::string LanguageCheckFailedMessage(const LanguageTexts& texts, const std::string& filePath,
                                       std::int32_t checkNumber);

} // namespace tarnello
