// Language and settings files of arbitrary bytes never crash the loaders: thousands of deterministic
// corruptions of a valid file in each encoding give lines of valid UTF-8 without line ends.
// Run under AddressSanitizer and UndefinedBehaviorSanitizer by scripts/test.

#include "base/LanguageTexts.h"
#include "base/SettingsFile.h"
#include "base/TextEncoding.h"
#include "sections/LanguageCheck.h"

#include "support/LanguageTextsFixture.h"

#include <gtest/gtest.h>

#include <random>

using namespace tarnello;

namespace {

// Encoding 0 is UTF-8 behind its byte-order mark, 1 is UTF-16LE and 2 is UTF-16BE, each behind its
// mark, and 3 is Windows-1252 with no mark.
std::string Encode(const std::string& utf8, int encoding) {
    if (encoding == 0) return "\xEF\xBB\xBF" + utf8;
    if (encoding == 3) return Utf8ToWindows1252(utf8);
    const bool big = encoding == 2;
    std::string bytes = big ? "\xFE\xFF" : "\xFF\xFE";
    for (const char16_t unit : Utf8ToUtf16(utf8)) {
        // Each UTF-16 unit is split into its high and low byte and written in the order the mark
        // announces.
        const char high = static_cast<char>(unit >> 8), low = static_cast<char>(unit & 0xFF);
        bytes += big ? std::string{high, low} : std::string{low, high};
    }
    return bytes;
}

// Whatever the bytes, the loaded lines must hold no CR or LF and must be unchanged by
// SanitizeUtf8, which means they are valid UTF-8.
void CheckLoads(const std::string& bytes, int variant) {
    const LanguageTexts texts = LanguageTexts::FromBytes(bytes);
    std::string all;
    for (const auto& line : texts.lines())
        all += line;
    ASSERT_EQ(all.find_first_of("\r\n"), std::string::npos) << "variant " << variant;
    ASSERT_TRUE(SanitizeUtf8(all) == all) << "variant " << variant << ": not valid UTF-8";
    const auto check = CheckLanguageIntegrity(texts, 326);
    if (check.status == LanguageCheckStatus::LinesMissing) {
        ASSERT_LT(texts.size(), 328u) << variant;
    }
    // The first text is also fed to the settings parser and the main-window reader, so that
    // arbitrary decoded text runs through them too.
    const ProfileFile settings = ProfileFile::Parse(texts.size() > 0 ? texts.Text(0) : std::string());
    (void)ReadMainWindowSettings(settings, DisplayFormat{});
}

} // namespace

TEST(LanguageTextsMutation, CorruptedFilesInEveryEncodingNeverBreakTheLoader) {
    auto lines = test::MakeLanguageLines();
    lines[20] = "Größe € – ‰ 😀";
    test::PutCheckNumber(lines, 326);
    std::string text;
    for (const auto& line : lines)
        text += line + "\r\n";

    // A fixed seed makes the 2300 corruptions the same on every run, so a failing variant can be
    // found again by its number.
    std::mt19937 random(1995);
    int variants = 0;
    for (int encoding = 0; encoding < 4; ++encoding) {
        const std::string good = Encode(text, encoding);
        ASSERT_TRUE(CheckLanguageIntegrity(LanguageTexts::FromBytes(good), 326).passed() || encoding == 3);
        for (int i = 0; i < 500; ++i, ++variants) {
            std::string bytes = good;
            // Each variant overwrites 1 to 6 random bytes of a copy of the valid file.
            const int changes = 1 + static_cast<int>(random() % 6);
            for (int c = 0; c < changes; ++c)
                bytes[random() % bytes.size()] = static_cast<char>(random());
            // Every fifth variant is also cut to a random length below its size, which can leave
            // it empty.
            if (i % 5 == 0) bytes.resize(random() % bytes.size());
            CheckLoads(bytes, variants);
        }
    }
    // Pure noise, including noise that starts with a byte-order mark.
    for (int i = 0; i < 300; ++i, ++variants) {
        // Up to 299 random bytes, possibly none; every third buffer after the first gets a
        // UTF-16LE mark and the next a UTF-8 mark in front.
        std::string bytes(random() % 300, '\0');
        for (auto& b : bytes)
            b = static_cast<char>(random());
        if (i % 3 == 1) bytes.insert(0, "\xFF\xFE");
        if (i % 3 == 2) bytes.insert(0, "\xEF\xBB\xBF");
        CheckLoads(bytes, variants);
        ProfileFile::Parse(bytes);
    }
    // Four encodings of 500 variants and 300 noise buffers give 2300.
    EXPECT_EQ(variants, 2300);
}
