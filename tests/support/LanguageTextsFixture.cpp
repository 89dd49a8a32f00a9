/*
 * Generates language texts and language-file contents for the tests: numbered texts, file lines
 * with fixed remark and error texts, a check number written after a chosen last line, and the file
 * bytes. Lines are built and given their check number before LanguageFileBytes turns them into
 * bytes.
 */
#include "support/LanguageTextsFixture.h"

#include "sections/LanguageCheck.h"

namespace tarnello::test {

LanguageTexts NumberedTexts(std::size_t count) {
    std::vector<std::string> lines;
    lines.reserve(count);
    for (std::size_t i = 0; i < count; ++i)
        lines.push_back("T" + std::to_string(i));
    return LanguageTexts(std::move(lines));
}

std::vector<std::string> MakeLanguageLines(std::size_t count) {
    std::vector<std::string> lines;
    lines.reserve(count);
    for (std::size_t i = 0; i < count; ++i)
        lines.push_back("Text " + std::to_string(i));
    // The bound i < count keeps short lists in range: with count 5, only texts 3 and 4 become
    // remarks.
    for (std::size_t i = 3; i <= 6 && i < count; ++i)
        lines[i] = "Remark " + std::to_string(i);
    if (count > 8) lines[8] = "Cannot read the database";
    return lines;
}

void PutCheckNumber(std::vector<std::string>& lines, int lastLine) {
    const auto checkLine = static_cast<std::size_t>(lastLine) + 1;
    // The check goes on line lastLine + 1, so the vector needs lastLine + 2 lines: lastLine 339 on
    // 340 lines grows them to 341.
    if (lines.size() < checkLine + 1) lines.resize(checkLine + 1);
    lines[checkLine] = std::to_string(LanguageCheckNumber(lines, lastLine));
}

std::string LanguageFileBytes(const std::vector<std::string>& lines) {
    std::string bytes = "\xEF\xBB\xBF";
    for (const std::string& line : lines)
        bytes += line + "\r\n";
    return bytes;
}

} // namespace tarnello::test
