// The eight shipped language files as the program reads them from its folder, and the check-number
// tool that keeps them loadable.

#include "base/LanguageTexts.h"
#include "corrosion/DivisorChoiceCaptions.h"
#include "sections/LanguageCheck.h"
#include "sections/SectionDatabase.h"
#include "sections/SectionDatabaseReader.h"
#include "support/Files.h"
#include "support/FixtureDatabase.h"

#include <gtest/gtest.h>

#include <sys/wait.h>

#include <array>
#include <cstdlib>
#include <filesystem>
#include <set>
#include <string>
#include <string_view>

namespace fs = std::filesystem;
using namespace tarnello;

namespace {

constexpr std::array<const char*, 8> kCodes = {"EN", "FR", "DE", "ES", "PL", "IT", "PT", "RU"};
// Text numbers no part of the program fetches; they hold the placeholder in every language.
const std::set<int> kUnusedTexts = {};
constexpr const char* kPlaceholder = "-";
constexpr int kLastText = 333;
constexpr int kFileLines = kLastText + 2; // texts 0..333 and the check number

fs::path ProgramFile(const std::string& code) {
    return fs::path(TARNELLO_PROGRAM_DIR) / "idioma" / ("TarnelloLang" + code + ".txt");
}

// K as the program derives it: from the shipped database when the build has made it, otherwise from the
// layout of its corrosion annex (2 atmospheric, 5 soil and 5 water environments), which the fixture in
// the shipped layout has.
int ShippedLastLine(const LanguageTexts& texts) {
    const fs::path database = fs::path(TARNELLO_PROGRAM_DIR) / kSectionDatabaseFileName;
    if (fs::exists(database)) {
        const auto loaded = LoadSectionDatabase(database, texts);
        EXPECT_TRUE(loaded.ok()) << loaded.detail;
        return LanguageCheckLastLine(loaded.database);
    }
    return LanguageCheckLastLine(test::MakeFixtureDatabase(test::UseShippedLayout));
}

bool StartsWithBlank(const std::string& text) {
    return !text.empty() && text.front() == ' ';
}
bool EndsWithBlank(const std::string& text) {
    return !text.empty() && text.back() == ' ';
}

class LanguageFile : public ::testing::TestWithParam<const char*> {};

TEST_P(LanguageFile, IsUtf8WithByteOrderMarkAndCrLfLines) {
    const std::string bytes = test::ReadFile(ProgramFile(GetParam()));
    ASSERT_FALSE(bytes.empty()) << ProgramFile(GetParam());
    EXPECT_EQ(bytes.substr(0, 3), "\xEF\xBB\xBF");
    int lineEnds = 0;
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        if (bytes[i] == '\r') {
            ASSERT_TRUE(i + 1 < bytes.size() && bytes[i + 1] == '\n') << "lone CR at byte " << i;
            ++lineEnds;
            ++i;
        } else {
            ASSERT_NE(bytes[i], '\n') << "lone LF at byte " << i;
        }
    }
    EXPECT_EQ(lineEnds, kFileLines);
    EXPECT_EQ(bytes.substr(bytes.size() - 2), "\r\n");

    const LanguageTexts texts = LanguageTexts::FromBytes(bytes);
    ASSERT_EQ(texts.size(), static_cast<std::size_t>(kFileLines));
    for (std::size_t i = 0; i < texts.size(); ++i)
        EXPECT_EQ(texts.lines()[i].find("\xEF\xBF\xBD"), std::string::npos) << "invalid UTF-8 in line " << i;
}

TEST_P(LanguageFile, LoadsWithTheShippedDatabaseAndPassesTheIntegrityCheck) {
    const LanguageTexts texts = LanguageTexts::LoadFile(ProgramFile(GetParam()));
    const int lastLine = ShippedLastLine(texts);
    EXPECT_EQ(lastLine, kLastText);
    const LanguageCheckResult check = CheckLanguageIntegrity(texts, lastLine);
    EXPECT_TRUE(check.passed()) << "line " << lastLine + 1 << " holds " << check.storedNumber << ", expected "
                                << check.checkNumber << "; run tarnello-langcheck --write on the file";
}

// Every text the program shows is written, and blanks that the code does not add itself (a text followed
// directly by a character or a web address, a header line after the publisher's name) are kept.
TEST_P(LanguageFile, EveryUsedTextIsWrittenAndFramedLikeTheEnglishOne) {
    const LanguageTexts texts = LanguageTexts::LoadFile(ProgramFile(GetParam()));
    const LanguageTexts english = LanguageTexts::LoadFile(ProgramFile("EN"));
    ASSERT_EQ(texts.size(), static_cast<std::size_t>(kFileLines));
    for (int n = 0; n <= kLastText; ++n) {
        const std::string& text = texts.Text(n);
        if (kUnusedTexts.contains(n)) {
            EXPECT_EQ(text, kPlaceholder) << "text " << n << " is not used by the program";
            continue;
        }
        EXPECT_NE(text.find_first_not_of(' '), std::string::npos) << "text " << n << " is empty";
        EXPECT_NE(text, kPlaceholder) << "text " << n << " is still the placeholder";
        EXPECT_EQ(StartsWithBlank(text), StartsWithBlank(english.Text(n))) << "leading blank of text " << n;
        EXPECT_EQ(EndsWithBlank(text), EndsWithBlank(english.Text(n))) << "trailing blank of text " << n;
    }
}

// The hint of the Tessivar divisor choices explains the two zone abbreviations that the choices show, and
// the hint of a Class 4 section quotes the check box caption exactly, in the quotation marks of its language.
TEST_P(LanguageFile, HintsQuoteTheCaptionsTheyExplain) {
    struct Quotes {
        const char* code;
        const char* open;
        const char* close;
    };
    static const Quotes kQuotes[] = {{"EN", "\u201C", "\u201D"}, {"FR", "\u00AB\u00A0", "\u00A0\u00BB"},
                                     {"DE", "\u201E", "\u201C"}, {"ES", "\u00AB", "\u00BB"},
                                     {"PL", "\u201E", "\u201D"}, {"IT", "\u00AB", "\u00BB"},
                                     {"PT", "\u00AB", "\u00BB"}, {"RU", "\u00AB", "\u00BB"}};
    const LanguageTexts texts = LanguageTexts::LoadFile(ProgramFile(GetParam()));
    const std::string& divisorHint = texts.Text(95);
    EXPECT_NE(divisorHint.find(kLowWaterZoneAbbreviation), std::string::npos) << divisorHint;
    EXPECT_NE(divisorHint.find(kIntertidalZoneAbbreviation), std::string::npos) << divisorHint;
    EXPECT_LT(divisorHint.find(kLowWaterZoneAbbreviation), divisorHint.find(kIntertidalZoneAbbreviation))
        << "the divisor 5 and its zone come first: " << divisorHint;

    int languagesMatched = 0;
    for (const Quotes& quotes : kQuotes) {
        if (std::string(quotes.code) != GetParam()) continue;
        ++languagesMatched;
        const std::string quoted = std::string(quotes.open) + texts.Text(73) + quotes.close;
        EXPECT_NE(texts.Text(16).find(quoted), std::string::npos)
            << texts.Text(16) << " should hold " << quoted;
        EXPECT_NE(texts.Text(0).find(std::string(quotes.open) + "SSP Tarnello.daa" + quotes.close),
                  std::string::npos)
            << texts.Text(0);
    }
    EXPECT_EQ(languagesMatched, 1) << "quotation marks of " << GetParam();
}

// French sets a non-breaking space before a colon, semicolon, exclamation or question mark, so that a
// wrapped message never starts a line with the sign.
TEST(FrenchLanguageFile, NoPlainSpaceBeforeTwoPartPunctuation) {
    const LanguageTexts texts = LanguageTexts::LoadFile(ProgramFile("FR"));
    for (int n = 0; n <= kLastText; ++n) {
        const std::string& text = texts.Text(n);
        for (std::size_t i = 1; i < text.size(); ++i)
            EXPECT_FALSE(text[i - 1] == ' ' &&
                         std::string_view(":;!?").find(text[i]) != std::string_view::npos)
                << "text " << n << ": " << text;
    }
}

INSTANTIATE_TEST_SUITE_P(Shipped, LanguageFile, ::testing::ValuesIn(kCodes),
                         [](const auto& info) { return std::string(info.param); });

// A scratch folder for copies of language files, removed at the end of the test.
class LanguageCheckTool : public ::testing::Test {
protected:
    void SetUp() override { m_folder = test::FreshTestFolder(); }

    // Runs the tool; returns its exit status and its output (both streams).
    int Run(const std::string& arguments, std::string& output) const {
        const fs::path log = m_folder / "output.txt";
        const std::string command =
            "\"" + std::string(TARNELLO_LANGCHECK) + "\" " + arguments + " > \"" + log.string() + "\" 2>&1";
        const int status = std::system(command.c_str());
        output = test::ReadFile(log);
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    static std::string Quoted(const fs::path& path) { return "\"" + path.string() + "\""; }

    fs::path m_folder;
};

TEST_F(LanguageCheckTool, OneChangedCharacterFailsUntilTheToolRewritesTheNumber) {
    const fs::path copy = m_folder / "TarnelloLangEN.txt";
    const std::string original = test::ReadFile(ProgramFile("EN"));
    const std::int32_t shippedNumber = std::stoi(LanguageTexts::FromBytes(original).Text(kLastText + 1));

    // Change the first character of text 2 by a known code difference.
    std::string edited = original;
    const std::size_t text2 = edited.find("\r\n", edited.find("\r\n") + 2) + 2;
    const char before = edited[text2];
    const char after = before == 'X' ? 'Y' : 'X';
    edited[text2] = after;
    test::WriteFile(copy, edited);

    const LanguageCheckResult stale = CheckLanguageIntegrity(LanguageTexts::LoadFile(copy), kLastText);
    EXPECT_EQ(stale.status, LanguageCheckStatus::Mismatch);
    const std::int32_t expected = shippedNumber - (after - before);
    EXPECT_EQ(stale.checkNumber, expected);

    std::string output;
    EXPECT_EQ(Run("--verify " + Quoted(copy), output), 1);
    EXPECT_NE(output.find(copy.string()), std::string::npos) << output;
    EXPECT_NE(output.find(std::to_string(expected)), std::string::npos) << output;

    EXPECT_EQ(Run("--write " + Quoted(copy), output), 0) << output;
    EXPECT_EQ(Run("--verify " + Quoted(copy), output), 0) << output;
    const std::string repaired = test::ReadFile(copy);
    EXPECT_TRUE(CheckLanguageIntegrity(LanguageTexts::FromBytes(repaired), kLastText).passed());
    // Only the check line changed.
    const std::size_t checkLine = edited.rfind("\r\n", edited.size() - 3) + 2;
    EXPECT_EQ(repaired.substr(0, checkLine), edited.substr(0, checkLine));
    EXPECT_EQ(repaired.substr(checkLine), std::to_string(expected) + "\r\n");
}

TEST_F(LanguageCheckTool, WriteAddsAMissingNumberAndLeavesAShortFileAlone) {
    const LanguageTexts english = LanguageTexts::LoadFile(ProgramFile("EN"));
    std::string textsOnly = "\xEF\xBB\xBF";
    for (int n = 0; n <= kLastText; ++n)
        textsOnly += english.Text(n) + "\r\n";
    const fs::path withoutNumber = m_folder / "without-number.txt";
    test::WriteFile(withoutNumber, textsOnly);
    const std::string shortFile = "\xEF\xBB\xBFone\r\ntwo\r\n";
    const fs::path tooShort = m_folder / "too-short.txt";
    test::WriteFile(tooShort, shortFile);

    std::string output;
    EXPECT_EQ(Run("--verify " + Quoted(withoutNumber), output), 1);
    EXPECT_EQ(Run("--write " + Quoted(withoutNumber) + " " + Quoted(tooShort), output), 1);
    EXPECT_NE(output.find(tooShort.string() + ": has 2 lines"), std::string::npos) << output;
    EXPECT_EQ(test::ReadFile(tooShort), shortFile);
    EXPECT_EQ(test::ReadFile(withoutNumber), textsOnly + english.Text(kLastText + 1) + "\r\n");
    EXPECT_EQ(Run("--verify " + Quoted(withoutNumber), output), 0) << output;
}

} // namespace
