#include "sections/LanguageCheck.h"

#include "base/NumberFormat.h"
#include "base/TextEncoding.h"
#include "base/TextIds.h"

#include <limits>

namespace tarnello {

std::int32_t LanguageCheckSum(const std::vector<std::string>& lines, int lastLine) {
    // A negative lastLine passes this test and leaves the loop empty, so the sum is 0. With 10
    // lines, lastLine 10 throws and lastLine 9 is accepted.
    if (lastLine >= 0 && static_cast<std::size_t>(lastLine) >= lines.size())
        throw LanguageTextError("language text " + std::to_string(lastLine) + " is missing: the file has " +
                                std::to_string(lines.size()) + " lines");
    std::uint32_t sum = 0; // unsigned arithmetic wraps like the 32-bit signed sum, without overflow
    for (int i = 0; i <= lastLine; ++i)
        sum += Utf16CodeUnitSum(lines[static_cast<std::size_t>(i)]);
    // Converting to int32_t is modular since C++20, so a total of 0x80000000 comes out as
    // -2147483648.
    return static_cast<std::int32_t>(sum);
}

std::int32_t LanguageCheckNumber(const std::vector<std::string>& lines, int lastLine) {
    const auto sum = static_cast<std::uint32_t>(LanguageCheckSum(lines, lastLine));
    // The subtraction is done unsigned so that it wraps instead of overflowing; with S = 1000 it
    // gives 851970 - 1000 = 850970.
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(kLanguageCheckBase) - sum);
}

int LanguageTextsEnd(const SectionDatabase& database, int sortListItemCount) {
    if (database.Annexes.empty()) return kSortListFirstText + sortListItemCount;
    int captions = 0;
    // Only the last annex counts, because every annex starts its captions at the same text. With
    // 3, 4 and 5 captions this gives E = 315 + 12 = 327, and K = 333.
    for (const auto& table : database.Annexes.back().tables)
        captions += static_cast<int>(table.captions.size());
    return kExposureFirstText + captions;
}

int LanguageCheckLastLine(const SectionDatabase& database, int sortListItemCount) {
    return LanguageTextsEnd(database, sortListItemCount) + 6;
}

void ApplyEnvironmentTexts(SectionDatabase& database, const LanguageTexts& texts) {
    for (CorrosionAnnex& annex : database.Annexes) {
        int number = kExposureFirstText;
        for (ExposureTable& table : annex.tables)
            for (std::string& caption : table.captions) {
                // The number still advances for a caption that keeps its database name, so later
                // captions keep their own text numbers.
                if (number < static_cast<int>(texts.size())) caption = texts.Text(number);
                ++number;
            }
    }
}

bool ParseCheckNumber(std::string_view text, std::int32_t& value) {
    long long parsed = 0;
    if (!ParseInteger(text, parsed) || parsed < std::numeric_limits<std::int32_t>::min() ||
        parsed > std::numeric_limits<std::int32_t>::max())
        return false;
    value = static_cast<std::int32_t>(parsed);
    return true;
}

LanguageCheckResult CheckLanguageIntegrity(const LanguageTexts& texts, int lastLine) {
    LanguageCheckResult result;
    result.lastLine = lastLine;
    const auto& lines = texts.lines();
    // Line K + 1 must exist, so the file needs at least lastLine + 2 lines; with K = 333 that is
    // 335.
    if (lastLine < 0 || static_cast<std::size_t>(lastLine) + 1 >= lines.size()) {
        result.status = LanguageCheckStatus::LinesMissing;
        result.detail = "the language file has " + std::to_string(lines.size()) +
                        " lines; its check number belongs on line " + std::to_string(lastLine + 1);
        return result;
    }
    result.checkNumber = LanguageCheckNumber(lines, lastLine);
    const std::string& checkLine = lines[static_cast<std::size_t>(lastLine) + 1];
    if (!ParseCheckNumber(checkLine, result.storedNumber)) {
        result.status = LanguageCheckStatus::NotAnInteger;
        result.detail = "line " + std::to_string(lastLine + 1) + " of the language file, \"" + checkLine +
                        "\", is not an integer check number";
        return result;
    }
    // A stored number that parses but differs from C is a Mismatch, never NotAnInteger.
    result.status = result.storedNumber == result.checkNumber ? LanguageCheckStatus::Passed
                                                              : LanguageCheckStatus::Mismatch;
    return result;
}

std::string LanguageCheckFailedMessage(const LanguageTexts& texts, const std::string& filePath,
                                       std::int32_t checkNumber) {
    const std::string cr = "\r";
    // The parts are separated by carriage returns only, with no line feeds, and the check number
    // is appended right after the literal digits.
    return " " + texts.Text(kTextFileMissingOrChanged) + " " + cr + " " +
           texts.Text(kTextRestoreOrReinstallFile) + " " + cr + " " + filePath + " " + cr + "210" +
           std::to_string(checkNumber);
}

} // namespace tarnello
