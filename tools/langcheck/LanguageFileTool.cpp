/*
 * Checks and writes the integrity number that a language file holds on the line after its last
 * text, the line numbered lastLine + 1. Both entry points read the whole file as bytes, parse it
 * with LanguageTexts::FromBytes and return a LanguageFileReport whose message starts with the file
 * path. VerifyLanguageFile only reports what CheckLanguageIntegrity found.
 * WriteLanguageCheckNumber computes the number with LanguageCheckNumber, rebuilds the file, and
 * replaces it through a temporary file only when the bytes would change.
 */
#include "LanguageFileTool.h"

#include "base/LanguageTexts.h"
#include "sections/LanguageCheck.h"

#include <fstream>
#include <iterator>
#include <sstream>
#include <system_error>

namespace tarnello {
namespace {

// The file is read in binary so that line endings and any byte order mark reach FromBytes
// unchanged. Only a hard stream error counts as failure; reaching end of file does not.
bool ReadBytes(const std::filesystem::path& file, std::string& bytes) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return false;
    bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    return !in.bad();
}

// Builds a failure report that carries only the message, so expected and ok keep their defaults.
LanguageFileReport Failure(const std::filesystem::path& file, const std::string& what) {
    LanguageFileReport report;
    report.message = file.string() + ": " + what;
    return report;
}

std::string TooShort(std::size_t lineCount, int lastLine) {
    return "has " + std::to_string(lineCount) + " lines; texts 0 to " + std::to_string(lastLine) +
           " must come before the check number on line " + std::to_string(lastLine + 1);
}

} // namespace

LanguageFileReport VerifyLanguageFile(const std::filesystem::path& file, int lastLine) {
    std::string bytes;
    if (!ReadBytes(file, bytes)) return Failure(file, "cannot be read");
    const LanguageTexts texts = LanguageTexts::FromBytes(bytes);
    const LanguageCheckResult check = CheckLanguageIntegrity(texts, lastLine);
    LanguageFileReport report;
    // expected is filled for every status, so a failure message can still show the right number.
    report.expected = check.checkNumber;
    const std::string line = "line " + std::to_string(lastLine + 1);
    switch (check.status) {
    case LanguageCheckStatus::Passed:
        report.ok = true;
        report.message = file.string() + ": check number " + std::to_string(check.checkNumber) + " is right";
        break;
    case LanguageCheckStatus::Mismatch:
        report.message = file.string() + ": " + line + " holds " + std::to_string(check.storedNumber) +
                         ", expected " + std::to_string(check.checkNumber);
        break;
    case LanguageCheckStatus::NotAnInteger:
        report.message =
            file.string() + ": " + line + " is not an integer, expected " + std::to_string(check.checkNumber);
        break;
    case LanguageCheckStatus::LinesMissing:
        // Exactly lastLine + 1 lines means every text is present and only the number is missing,
        // so the expected value is computed here. Fewer lines means texts are missing too.
        if (texts.size() == static_cast<std::size_t>(lastLine) + 1) {
            report.expected = LanguageCheckNumber(texts.lines(), lastLine);
            report.message = file.string() + ": the check number is missing, expected " +
                             std::to_string(report.expected) + " on " + line;
        } else {
            report.message = file.string() + ": " + TooShort(texts.size(), lastLine);
        }
        break;
    }
    return report;
}

LanguageFileReport WriteLanguageCheckNumber(const std::filesystem::path& file, int lastLine) {
    std::string bytes;
    if (!ReadBytes(file, bytes)) return Failure(file, "cannot be read");
    const LanguageTexts texts = LanguageTexts::FromBytes(bytes);
    const auto& lines = texts.lines();
    // A negative lastLine, or a file without all its texts, cannot be given a number, and nothing
    // is written.
    if (lastLine < 0 || lines.size() < static_cast<std::size_t>(lastLine) + 1)
        return Failure(file, TooShort(lines.size(), lastLine));

    LanguageFileReport report;
    report.expected = LanguageCheckNumber(lines, lastLine);
    // The file is rebuilt as UTF-8 with a byte order mark and CRLF endings, whatever it had
    // before. Every line is copied except line lastLine + 1, which is replaced by the number.
    std::string content = "\xEF\xBB\xBF";
    for (std::size_t i = 0; i < lines.size(); ++i) {
        content += i == static_cast<std::size_t>(lastLine) + 1 ? std::to_string(report.expected) : lines[i];
        content += "\r\n";
    }
    // When the file ends right after the last text, the number is appended as a new final line.
    if (lines.size() == static_cast<std::size_t>(lastLine) + 1)
        content += std::to_string(report.expected) + "\r\n";

    report.ok = true;
    // Comparing against the bytes that were read leaves a file already holding this exact content
    // untouched.
    if (content == bytes) {
        report.message = file.string() + ": check number " + std::to_string(report.expected) + " unchanged";
        return report;
    }
    // Content goes to FILE.new and is then renamed over the file, so a failed write removes the
    // partial copy and leaves the original as it was.
    std::filesystem::path temporary = file;
    temporary += ".new";
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out.write(content.data(), static_cast<std::streamsize>(content.size()));
        out.close();
        if (!out) {
            std::error_code ignored;
            std::filesystem::remove(temporary, ignored);
            return Failure(file, "cannot be written (" + temporary.string() + ")");
        }
    }
    std::error_code error;
    // If the rename fails, the temporary file is removed and the original stays in place.
    std::filesystem::rename(temporary, file, error);
    if (error) {
        std::filesystem::remove(temporary, error);
        return Failure(file, "cannot be replaced");
    }
    report.message = file.string() + ": check number " + std::to_string(report.expected) + " written";
    return report;
}

} // namespace tarnello
