/*
 * Checks how settings are read from and written to an INI-style profile. ProfileFile::Load or
 * Parse builds the profile, and ReadDisclaimerSettings and ReadMainWindowSettings turn it into
 * values using the decimal separator passed in; StoreSettings and WriteSettingsFile put the values
 * back. The tests fix the defaults and the all-or-nothing fallback of the main-window read when a
 * gamma cannot be used. They also fix the order and separator of the written file, and where the
 * file lives: beside the program when that folder can be written, otherwise in the user's
 * configuration folder. Foreign sections must survive byte for byte, and an unusable file is set
 * aside, never overwritten.
 */
#include "base/SettingsFile.h"

#include "support/Files.h"
#include "support/Numbers.h"

#include <gtest/gtest.h>

#include <cstdlib>

using namespace tarnello;

using test::kComma;
using test::kDot;

// Loading a path that cannot exist gives an empty profile instead of failing, so each value here
// is the reader's default. FellBack is true because both gamma sections are absent, and the next
// test shows that one missing gamma already forces a fallback.
TEST(SettingsFile, WithoutAFileEverySettingHasItsDefault) {
    const ProfileFile empty = ProfileFile::Load("/nonexistent/folder/tarnello.INI");
    const DisclaimerSettings disclaimer = ReadDisclaimerSettings(empty, kDot);
    EXPECT_EQ(disclaimer.LanguageCode, "");
    EXPECT_EQ(disclaimer.ScaleFactor, 3.0);
    EXPECT_TRUE(disclaimer.DesignMethodEC3) << "a first start offers EN 1993-5";

    const MainWindowSettings main = ReadMainWindowSettings(empty, kDot);
    EXPECT_TRUE(main.FellBack);
    EXPECT_TRUE(main.MetricUnits);
    EXPECT_TRUE(main.MetricStressMPa);
    EXPECT_EQ(main.GammaM0, 1.0);
    EXPECT_EQ(main.GammaM1, 1.15);
    EXPECT_EQ(main.StyleName, "Default");
    EXPECT_EQ(main.SfMin, 1.0);
    EXPECT_EQ(main.SfMax, 1.1);
}

// Each case appends gamma sections to the same other settings. Every case but the first leaves a
// gamma empty, missing, written with the wrong separator or below 1. In those cases nothing read
// in that call survives: Metric=0, Dark and 1.5 all come back as defaults.
TEST(SettingsFile, AnUnreadableGammaMakesTheWholeMainWindowReadFallBack) {
    const std::string rest =
        "[Units]\nMetric=0\n[Units_fy_Metric]\nMPa=0\n[Style]\nStyle=Dark\n[SfMin]\nSfMin=1.5\n";
    const std::vector<std::pair<std::string, bool>> cases = {
        {"[gamma_M0Sel]\ngamma_M0Sel=1.05\n[gamma_M1Sel]\ngamma_M1Sel=1.25\n", false},
        {"[gamma_M0Sel]\ngamma_M0Sel=abc\n[gamma_M1Sel]\ngamma_M1Sel=1.25\n", true},
        {"[gamma_M0Sel]\ngamma_M0Sel=\n[gamma_M1Sel]\ngamma_M1Sel=1.25\n", true},
        {"[gamma_M0Sel]\ngamma_M0Sel=1.05\n", true},                                  // gamma_M1 missing
        {"[gamma_M0Sel]\ngamma_M0Sel=1,05\n[gamma_M1Sel]\ngamma_M1Sel=1.25\n", true}, // other separator
        {"[gamma_M0Sel]\ngamma_M0Sel=0\n[gamma_M1Sel]\ngamma_M1Sel=1.25\n", true},    // below 1
    };
    for (const auto& [gammas, fallsBack] : cases) {
        const auto s = ReadMainWindowSettings(ProfileFile::Parse(rest + gammas), kDot);
        EXPECT_EQ(s.FellBack, fallsBack) << gammas;
        // The fallback branch expects exactly the defaults of the first test, even for sections
        // that parsed without trouble, such as Units and Style.
        if (fallsBack) {
            EXPECT_TRUE(s.MetricUnits) << "the Metric=0 read before the gamma counts for nothing";
            EXPECT_TRUE(s.MetricStressMPa);
            EXPECT_EQ(s.StyleName, "Default");
            EXPECT_EQ(s.SfMin, 1.0);
            EXPECT_EQ(s.GammaM1, 1.15);
        } else {
            EXPECT_FALSE(s.MetricUnits);
            EXPECT_FALSE(s.MetricStressMPa);
            EXPECT_EQ(s.GammaM0, 1.05);
            EXPECT_EQ(s.GammaM1, 1.25);
            EXPECT_EQ(s.StyleName, "Dark");
            EXPECT_EQ(s.SfMin, 1.5);
            EXPECT_EQ(s.SfMax, 1.1) << "a missing SfMax keeps the current value";
        }
    }
}

// Unlike the gamma rule, each of these unreadable values falls back on its own. A padded key in
// another letter case still matches, 2 reads as true, and 1,5 is a number only when the separator
// passed is a comma.
TEST(SettingsFile, BooleansAndDecimalsThatCannotBeReadTakeTheirDefaults) {
    const auto file =
        ProfileFile::Parse("[AideDesignEC3_5]\naidedesignec3_5 = 2 \n[AideScreenSize]\nAideScreenSize=1,5\n"
                           "[Idioma]\nIdioma=DE\n[Units]\nMetric=yes\n"
                           "[gamma_M0Sel]\ngamma_M0Sel=1.00\n[gamma_M1Sel]\ngamma_M1Sel=1.10\n"
                           "[SfMax]\nSfMax=x\n");
    const auto disclaimer = ReadDisclaimerSettings(file, kDot);
    EXPECT_TRUE(disclaimer.DesignMethodEC3) << "any non-zero integer is true; names ignore letter case";
    EXPECT_FALSE(ReadDisclaimerSettings(ProfileFile::Parse("[AideDesignEC3_5]\nAideDesignEC3_5=0\n"), kDot)
                     .DesignMethodEC3)
        << "ASD when it was the method last used";
    EXPECT_EQ(disclaimer.ScaleFactor, 3.0) << "1,5 is not a number with a decimal point";
    EXPECT_EQ(disclaimer.LanguageCode, "DE");
    // The same file read with kComma gives 1.5, so the separator argument, not the file, decides
    // what counts as a decimal.
    EXPECT_EQ(ReadDisclaimerSettings(file, kComma).ScaleFactor, 1.5);

    // The third argument supplies the starting values. An unparseable Metric=yes or SfMax=x leaves
    // the value from current in place instead of resetting it to the default.
    MainWindowSettings current;
    current.MetricUnits = false;
    current.SfMax = 2.5;
    const auto main = ReadMainWindowSettings(file, kDot, current);
    // Both gammas parse with a dot, so there is no fallback even though two other entries were
    // unreadable.
    EXPECT_FALSE(main.FellBack);
    EXPECT_FALSE(main.MetricUnits) << "Metric=yes is missing: the current value stays";
    EXPECT_EQ(main.SfMax, 2.5);
    EXPECT_EQ(main.GammaM1, 1.10);
}

// StoreSettings writes ten sections in a fixed order, with a blank line between them and none
// after the last. Every decimal uses the separator passed in, here the comma.
TEST(SettingsFile, WrittenInOrderWithTheLocalesSeparator) {
    SettingsToWrite s;
    s.MetricUnits = false;
    s.MetricStressMPa = true;
    s.GammaM0Text = "0,95"; // below 1: written as 1.00
    s.GammaM1Text = "";     // empty: written as 1.15
    s.StyleName = "Dark";
    s.LanguageCode = "FR";
    s.ScaleFactor = 1.8;
    s.DesignMethodEC3 = true;
    s.SfMin = 1.2;
    // An integral SfMax is written as plain 3, while the gammas in this file get two decimals.
    s.SfMax = 3;
    ProfileFile file;
    StoreSettings(file, s, kComma);
    EXPECT_EQ(file.Serialize(),
              "[Units]\nMetric=0\n\n[Units_fy_Metric]\nMPa=1\n\n[gamma_M0Sel]\ngamma_M0Sel=1,00\n\n"
              "[gamma_M1Sel]\ngamma_M1Sel=1,15\n\n[Style]\nStyle=Dark\n\n[Idioma]\nIdioma=FR\n\n"
              "[AideScreenSize]\nAideScreenSize=1,8\n\n[AideDesignEC3_5]\nAideDesignEC3_5=1\n\n"
              "[SfMin]\nSfMin=1,2\n\n[SfMax]\nSfMax=3\n");
    // GammaTextToWrite rounds to two decimals (1,236 becomes 1,24) and replaces unparseable text
    // with the fallback passed in, formatted with the same separator.
    EXPECT_EQ(GammaTextToWrite("1,236", 1.0, kComma), "1,24");
    EXPECT_EQ(GammaTextToWrite("abc", 1.15, kComma), "1,15");

    // Read back with the same separator: every value as written.
    const auto main = ReadMainWindowSettings(file, kComma);
    EXPECT_FALSE(main.FellBack);
    EXPECT_FALSE(main.MetricUnits);
    EXPECT_EQ(main.GammaM1, 1.15);
    EXPECT_EQ(main.SfMin, 1.2);
    // Read with the other separator: the gammas are unreadable and everything falls back.
    EXPECT_TRUE(ReadMainWindowSettings(file, kDot).FellBack);
}

// XDG_CONFIG_HOME points into the test folder so the user path is predictable. The INI name
// replaces the program's extension and keeps its letter case, as the .exe example shows.
TEST(SettingsFile, LivesBesideTheProgramOrElseInTheUsersConfigurationFolder) {
    const auto folder = test::FreshTestFolder();
    ::setenv("XDG_CONFIG_HOME", (folder / "config").c_str(), 1);
    const SettingsPaths paths = SettingsPathsFor(folder / "bin" / "tarnello");
    EXPECT_EQ(paths.besideProgram, folder / "bin" / "tarnello.INI");
    EXPECT_EQ(paths.userConfig, folder / "config" / "tarnello" / "tarnello.INI");
    EXPECT_EQ(SettingsPathsFor("/opt/t/Tarnello.exe").besideProgram, "/opt/t/Tarnello.INI");

    // Other content of an existing file is kept.
    std::filesystem::create_directories(folder / "bin");
    // A foreign section in the existing file must survive while the Style entry is overwritten in
    // place.
    test::WriteFile(paths.besideProgram, "[Mine]\nKey=Value\n[Style]\nStyle=Old\n");
    SettingsToWrite s;
    s.GammaM0Text = "1.05";
    s.StyleName = "Blend";
    ASSERT_EQ(WriteSettingsFile(paths, s, kDot), paths.besideProgram);
    const auto written = ProfileFile::Load(paths.besideProgram);
    EXPECT_EQ(written.Get("Mine", "Key"), "Value");
    EXPECT_EQ(written.Get("Style", "Style"), "Blend");

    // The program's folder cannot be written (here: "bin" is a file): the user's folder takes the file,
    // and it is read from there next time.
    std::filesystem::remove_all(folder / "bin");
    test::WriteFile(folder / "bin", "not a folder");
    s.StyleName = "Transparent";
    ASSERT_EQ(WriteSettingsFile(paths, s, kDot), paths.userConfig);
    // The file beside the program was removed, so SettingsFileToRead now picks the user copy, and
    // the next start reads what was just written.
    EXPECT_EQ(SettingsFileToRead(paths), paths.userConfig);
    EXPECT_EQ(ReadMainWindowSettings(ProfileFile::Load(SettingsFileToRead(paths)), kDot).StyleName,
              "Transparent");

    // Once the program's folder can be written again, the file goes back there and the copy is removed.
    std::filesystem::remove(folder / "bin");
    std::filesystem::create_directories(folder / "bin");
    s.StyleName = "Dark";
    ASSERT_EQ(WriteSettingsFile(paths, s, kDot), paths.besideProgram);
    // Writing beside the program again deletes the user copy, so only one file remains for
    // SettingsFileToRead to find.
    EXPECT_FALSE(std::filesystem::exists(paths.userConfig));
    EXPECT_NE(test::ReadFile(paths.besideProgram).find("Style=Dark"), std::string::npos);
    std::filesystem::remove_all(folder);
}

// Only the program's own sections are rewritten. The other text, with its comments, blank lines,
// CR LF endings, spacing and letter case, must stay verbatim at the start of the file.
TEST(SettingsFile, OtherSectionsKeepEveryByteAndAnUnusableFileIsKeptAside) {
    const auto folder = test::FreshTestFolder();
    ::setenv("XDG_CONFIG_HOME", (folder / "config").c_str(), 1);
    const SettingsPaths paths = SettingsPathsFor(folder / "tarnello");
    SettingsToWrite s;
    s.StyleName = "Dark";

    // Sections of other programs or versions come back byte for byte: comments, blanks, CR LF, case.
    const std::string other = "; kept\r\n[Recent Files]\r\n  File1 =  /a b/c.tarnello \r\n;note\r\n\r\n"
                              "[Window]\nX=10\n";
    test::WriteFile(paths.besideProgram, other + "[Style]\nStyle=Old\n");
    std::string notice;
    // The optional notice string is filled only when a file has to be set aside or cannot be read;
    // a normal rewrite leaves it empty.
    ASSERT_EQ(WriteSettingsFile(paths, s, kDot, &notice), paths.besideProgram);
    EXPECT_EQ(notice, "");
    const std::string written = test::ReadFile(paths.besideProgram);
    EXPECT_EQ(written.substr(0, other.size()), other);
    EXPECT_NE(written.find("Style=Dark"), std::string::npos);
    // Written again with the same settings, the file does not change.
    ASSERT_EQ(WriteSettingsFile(paths, s, kDot, &notice), paths.besideProgram);
    EXPECT_EQ(test::ReadFile(paths.besideProgram), written);

    // A file too large, holding a line that is no setting, or NUL bytes is never replaced by the
    // defaults: it is kept aside whole and the notice names both files.
    const std::vector<std::pair<std::string, std::string>> unusable = {
        {"[Mine]\nKey=Value\n" + std::string(kSettingsFileMaxBytes, ';'), "larger than 1024 KiB"},
        {"[Mine]\nKey=Value\nthis is no setting\n", "line 3 is not a setting"},
        {std::string("[Mine]\nKey=Va\0lue\n", 18), "line 2 is not a setting"},
    };
    int round = 0;
    for (const auto& [content, reason] : unusable) {
        test::WriteFile(paths.besideProgram, content);
        notice.clear();
        ASSERT_EQ(WriteSettingsFile(paths, s, kDot, &notice), paths.besideProgram) << reason;
        const std::string aside = paths.besideProgram.string() +
                                  (round == 0 ? ".unreadable" : ".unreadable-" + std::to_string(round + 1));
        EXPECT_EQ(test::ReadFile(aside), content) << reason;
        EXPECT_NE(notice.find(reason), std::string::npos) << notice;
        EXPECT_NE(notice.find(aside), std::string::npos) << notice;
        EXPECT_EQ(notice.find('\n'), std::string::npos);
        // After each move aside, the program's file holds the new settings.
        EXPECT_NE(test::ReadFile(paths.besideProgram).find("Style=Dark"), std::string::npos);
        ++round;
    }
    // A file that cannot be opened (here: no read permission for a user other than root) is kept as well.
    if (::geteuid() != 0) {
        test::WriteFile(paths.besideProgram, "[Mine]\nKey=1\n");
        std::filesystem::permissions(paths.besideProgram, std::filesystem::perms::none);
        notice.clear();
        // Only the notice is checked here, not the path that is returned.
        WriteSettingsFile(paths, s, kDot, &notice);
        EXPECT_NE(notice.find("could not be read"), std::string::npos) << notice;
    }
    std::filesystem::remove_all(folder);
}
