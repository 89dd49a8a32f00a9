#include "base/LanguageTexts.h"
#include "sections/LanguageCheck.h"

#include "support/Files.h"
#include "support/FixtureDatabase.h"
#include "support/LanguageTextsFixture.h"

#include <gtest/gtest.h>

using namespace tarnello;

namespace {

// Writes the mark FE FF for big-endian or FF FE for little-endian, then each unit as two bytes in
// that order.
std::string Utf16Bytes(const std::u16string& text, bool bigEndian) {
    std::string bytes = bigEndian ? "\xFE\xFF" : "\xFF\xFE";
    for (const char16_t unit : text) {
        const char high = static_cast<char>(unit >> 8), low = static_cast<char>(unit & 0xFF);
        bytes += bigEndian ? std::string{high, low} : std::string{low, high};
    }
    return bytes;
}

} // namespace

TEST(LanguageTexts, FetchPastTheLastLineIsAnErrorNamingTheNumber) {
    LanguageTexts texts({"zero", "one"});
    EXPECT_EQ(texts.Text(1), "one");
    try {
        texts.Text(2);
        FAIL() << "no error";
    } catch (const LanguageTextError& error) {
        EXPECT_NE(std::string(error.what()).find("2"), std::string::npos);
    }
    EXPECT_THROW(texts.Text(-1), LanguageTextError);
}

TEST(LanguageTexts, EachEncodingIsDecidedByTheByteOrderMark) {
    // "Größe €" and " two " in every encoding the loader knows; without a mark the file is Windows-1252.
    const std::vector<std::string> expected = {"Größe €", " two "};
    struct Case {
        const char* name;
        std::string bytes;
    };
    // The UTF-16LE case has no line end after its last line and the UTF-16BE case does, so a
    // trailing line end must not add an empty line.
    const std::vector<Case> cases = {
        {"UTF-8", "\xEF\xBB\xBFGr\xC3\xB6\xC3\x9F"
                  "e \xE2\x82\xAC\r\n two \r\n"},
        {"UTF-16LE", Utf16Bytes(u"Größe €\r\n two ", false)},
        {"UTF-16BE", Utf16Bytes(u"Größe €\r\n two \r\n", true)},
        {"Windows-1252", "Gr\xF6\xDF"
                         "e \x80\r\n two "},
    };
    const auto folder = test::FreshTestFolder();
    for (const auto& c : cases) {
        const auto path = folder / (std::string(c.name) + ".txt");
        test::WriteFile(path, c.bytes);
        EXPECT_EQ(LanguageTexts::LoadFile(path).lines(), expected) << c.name;
    }
    std::filesystem::remove_all(folder);
}

// Each CR LF pair counts as one line end, while a lone CR or LF ends a line by itself; a final
// line end adds no empty line.
TEST(LanguageTexts, LineEndsAreCrLfCrOrLfAndNothingIsTrimmed) {
    struct Case {
        std::string text;
        std::vector<std::string> lines;
    };
    const std::vector<Case> cases = {
        {"a\r\nb\r\n", {"a", "b"}},
        {"a\rb\r", {"a", "b"}},
        {"a\nb", {"a", "b"}},
        {"a\r\n\r\n b \n\rc", {"a", "", " b ", "", "c"}}, // LF CR is two line ends
        {"\t x\t", {"\t x\t"}},
        {"", {}},
        {"\r\n", {""}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(LanguageTexts::FromBytes(c.text).lines(), c.lines) << c.text;
}

TEST(LanguageTexts, BadBytesBecomeReplacementCharacters) {
    // A byte that cannot start UTF-8 and a sequence cut off at the end each become one replacement
    // character.
    EXPECT_EQ(LanguageTexts::FromBytes("\xEF\xBB\xBF"
                                       "a\xFF"
                                       "b\xC3")
                  .lines(),
              (std::vector<std::string>{"a\xEF\xBF\xBD"
                                        "b\xEF\xBF\xBD"}));
    // Nine bytes: the UTF-16LE mark, A, B, a unit D800 with no low surrogate after it, and one odd
    // byte; the last two each become one replacement character.
    EXPECT_EQ(LanguageTexts::FromBytes(std::string_view("\xFF\xFE"
                                                        "A\0B"
                                                        "\0\0\xD8"
                                                        "C",
                                                        9)) // a lone high surrogate and a half unit
                  .lines(),
              (std::vector<std::string>{"AB\xEF\xBF\xBD\xEF\xBF\xBD"}));
}

TEST(LanguageTexts, UnreadableFileIsAClearError) {
    const auto folder = test::FreshTestFolder();
    // Both a missing file and a folder must raise an error whose message contains the path.
    for (const auto& path : {folder / "missing.txt", folder}) {
        try {
            LanguageTexts::LoadFile(path);
            FAIL() << "no error for " << path;
        } catch (const std::runtime_error& error) {
            EXPECT_NE(std::string(error.what()).find(path.string()), std::string::npos) << error.what();
        }
    }
    std::filesystem::remove_all(folder);
}

TEST(LanguageCheck, SumCoversLinesUpToKAsUtf16AndWrapsAt32Bits) {
    EXPECT_EQ(LanguageCheckSum({"A", "B", "C"}, 1), 65 + 66);
    EXPECT_EQ(LanguageCheckNumber({"A", "B", "C"}, 1), 851970 - 131);
    EXPECT_EQ(LanguageCheckSum({"€"}, 0), 0x20AC); // one UTF-16 unit, not three UTF-8 bytes
    EXPECT_EQ(LanguageCheckSum({"\xF0\x9F\x98\x80"}, 0), 0xD83D + 0xDE00); // a surrogate pair

    // 340 lines of 100 U+FFFF: 2 228 190 000 exceeds 2^31 - 1 and wraps.
    std::string line;
    for (int i = 0; i < 100; ++i)
        line += "\xEF\xBF\xBF";
    const std::vector<std::string> lines(340, line);
    const std::int64_t exact = 340LL * 100 * 0xFFFF;
    // 2 228 190 000 - 2^32 gives -2 066 777 296 as the wrapped 32-bit sum.
    EXPECT_EQ(LanguageCheckSum(lines, 339), static_cast<std::int32_t>(exact - (1LL << 32)));
    EXPECT_EQ(LanguageCheckNumber(lines, 339), static_cast<std::int32_t>(851970 - (exact - (1LL << 32))));
    // k = 340 names a line past the last index, 339, so the sum refuses it.
    EXPECT_THROW(LanguageCheckSum(lines, 340), LanguageTextError);
}

TEST(LanguageCheck, LastLineFollowsTheCaptionsOfTheLastAnnex) {
    SectionDatabase db = test::MakeFixtureDatabase(); // one annex with 2 + 1 + 2 captions
    // The last line depends on the caption count of the last annex only: 5 captions give 326, a
    // second annex with 6 gives 327, and no annex gives 319.
    EXPECT_EQ(LanguageCheckLastLine(db), 315 + 5 + 6);
    CorrosionAnnex second = db.Annexes[0];
    second.tables[1].captions.push_back("Clay");
    db.Annexes.push_back(second);
    EXPECT_EQ(LanguageCheckLastLine(db), 315 + 6 + 6);
    EXPECT_EQ(LanguageCheckLastLine(SectionDatabase{}), 309 + 4 + 6);
}

TEST(LanguageCheck, EnvironmentCaptionsTakeTextsFrom315AgainForEveryAnnex) {
    SectionDatabase db = test::MakeFixtureDatabase(); // captions {Rural, Marine}, {Soil}, {Fresh, Sea}
    CorrosionAnnex second = db.Annexes[0];
    second.tables[1].captions.push_back("Clay");
    db.Annexes.push_back(second);
    // Texts 0..319: the second annex's last caption (text 320) is past the end and keeps its name.
    ApplyEnvironmentTexts(db, LanguageTexts(test::MakeLanguageLines(320)));

    using Captions = std::vector<std::string>;
    const auto& first = db.Annexes[0].tables;
    EXPECT_EQ(first[0].captions, (Captions{"Text 315", "Text 316"}));
    EXPECT_EQ(first[1].captions, (Captions{"Text 317"}));
    EXPECT_EQ(first[2].captions, (Captions{"Text 318", "Text 319"}));
    const auto& other = db.Annexes[1].tables;
    EXPECT_EQ(other[0].captions, (Captions{"Text 315", "Text 316"}));
    EXPECT_EQ(other[1].captions, (Captions{"Text 317", "Text 318"}));
    EXPECT_EQ(other[2].captions, (Captions{"Text 319", "Sea"}));
}

TEST(LanguageCheck, AChangedCharacterFailsUnlessTheCheckNumberFollows) {
    const int k = 326;
    auto lines = test::MakeLanguageLines();
    test::PutCheckNumber(lines, k);
    EXPECT_EQ(CheckLanguageIntegrity(LanguageTexts(lines), k).status, LanguageCheckStatus::Passed);

    // 'U' is one above 'T', so the sum grows by 1 and the computed check number falls by 1 below
    // the stored one.
    lines[200][0] = 'U'; // "Text 200" -> "Uext 200": the sum grows by 1
    const auto failed = CheckLanguageIntegrity(LanguageTexts(lines), k);
    EXPECT_EQ(failed.status, LanguageCheckStatus::Mismatch);
    EXPECT_EQ(failed.checkNumber, failed.storedNumber - 1);

    // Storing the new number, with spaces around it, makes the file pass again.
    lines[k + 1] = " " + std::to_string(failed.checkNumber) + " ";
    EXPECT_TRUE(CheckLanguageIntegrity(LanguageTexts(lines), k).passed());
    // A change after the check line is not covered.
    lines[k + 2] = "changed";
    EXPECT_TRUE(CheckLanguageIntegrity(LanguageTexts(lines), k).passed());
}

TEST(LanguageCheck, CheckLineMustBeAnIntegerAndMustExist) {
    auto lines = test::MakeLanguageLines(328);
    // Empty text, trailing letters, a decimal point, two signs, a value too large for 32 bits and
    // hexadecimal are all rejected.
    for (const std::string bad : {"", "12a", "1.0", "--3", "99999999999", "0x10"}) {
        lines[327] = bad;
        EXPECT_EQ(CheckLanguageIntegrity(LanguageTexts(lines), 326).status, LanguageCheckStatus::NotAnInteger)
            << bad;
    }
    lines[327] = "-17";
    EXPECT_EQ(CheckLanguageIntegrity(LanguageTexts(lines), 326).storedNumber, -17);
    // With k = 327 the check line would be 328, but the 328 lines end at index 327.
    EXPECT_EQ(CheckLanguageIntegrity(LanguageTexts(lines), 327).status, LanguageCheckStatus::LinesMissing);
}

TEST(LanguageCheck, FailedCheckMessageIsComposedWithCarriageReturns) {
    auto lines = test::MakeLanguageLines();
    lines[155] = "File changed.";
    lines[156] = "Reinstall.";
    // The message is texts 155 and 156 and the path, each between spaces, joined by CR, with the
    // given number at the end.
    EXPECT_EQ(LanguageCheckFailedMessage(LanguageTexts(lines), "/opt/t/idioma/TarnelloLangEN.txt", -42),
              " File changed. \r Reinstall. \r /opt/t/idioma/TarnelloLangEN.txt \r210-42");
    // A file with fewer than 157 lines lacks texts 155 and 156, so composing the message throws.
    EXPECT_THROW(LanguageCheckFailedMessage(LanguageTexts({"x"}), "p", 1), LanguageTextError);
}

namespace tarnello {
namespace {

// The window shows a text its file lacks as a placeholder naming the number; elsewhere a missing text is an
// error. Placeholders stay valid while more are handed out.
TEST(LanguageTexts, MissingTextsThrowOrShowAsPlaceholders) {
    LanguageTexts texts(std::vector<std::string>{"zero", "one"});
    EXPECT_THROW(texts.Text(2), LanguageTextError);
    // From here a missing number yields a placeholder instead of an error.
    texts.ShowMissingTexts(true);
    const std::string& first = texts.Text(5);
    EXPECT_EQ(first, "[text 5 missing]");
    for (int n = 6; n < 100; ++n)
        EXPECT_EQ(texts.Text(n), LanguageTexts::MissingPlaceholder(n));
    EXPECT_EQ(first, "[text 5 missing]");
    // The placeholder for 5 keeps its address after 94 more were handed out, so the reference
    // taken earlier still holds the same text.
    EXPECT_EQ(&texts.Text(5), &first);
    EXPECT_EQ(texts.Text(1), "one");
}

} // namespace
} // namespace tarnello
