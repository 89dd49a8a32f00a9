// rank: the summary table of a family, its cells as the window writes them and the numbers behind them.

#include "CliFixture.h"
#include "CliRunner.h"
#include "JsonValue.h"

#include <gtest/gtest.h>

#include <cstdio>

namespace tarnello::test {
namespace {

// Puts --db and the fixture path before the caller's words. The first call writes the fixture
// file.
CliRun RunOnFixture(std::vector<std::string> arguments) {
    arguments.insert(arguments.begin(), {"--db", CliFixturePath().string()});
    return RunCli(arguments);
}

// Formats the way a passing rank cell does, with width 6 and two decimals, so 1.5 gives "  1.50".
std::string SixTwo(double value) {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%6.2f", value);
    return buffer;
}

TEST(CliRank, CellsAreTheVerificationsOfEachSectionAndGrade) {
    const std::vector<std::string> actions = {"--med", "300", "--ved", "100"};
    std::vector<std::string> arguments = {"--format", "json", "rank", "--family", "0"};
    arguments.insert(arguments.end(), actions.begin(), actions.end());
    CliRun run = RunOnFixture(arguments);
    ASSERT_EQ(run.status, 0) << run.err;
    JsonValue doc = JsonValue::Parse(run.out);
    // Without --reduced the table uses the initial section properties.
    EXPECT_EQ(doc["mode"].string(), "initial");
    // Family "all": one column per grade, "Tessivar" dropped from the header.
    const auto& grades = doc["grades"].array();
    ASSERT_EQ(grades.size(), 4u);
    EXPECT_EQ(grades[3].string(), "Vela 355");
    const auto& rows = doc["rows"].array();
    // Family 0 gives every section, one row each.
    ASSERT_EQ(rows.size(), 3u);

    // Each passing cell shows "%6.2f" of the utilisation that verify reports for the same section and grade.
    int passingCells = 0, failingCells = 0;
    for (const JsonValue& row : rows) {
        for (const JsonValue& cell : row["cells"].array()) {
            std::vector<std::string> verify = {"--format",
                                               "json",
                                               "verify",
                                               "--section",
                                               row["section"].string(),
                                               "--grade",
                                               cell["grade"].string()};
            verify.insert(verify.end(), actions.begin(), actions.end());
            // Each cell is checked against a separate verify run with the same actions, so rank
            // and verify must agree on the utilisation number.
            JsonValue single = JsonValue::Parse(RunOnFixture(verify).out);
            EXPECT_EQ(cell["value"].number(), single["utilisation"].number());
            // A failing cell shows "  ---- " instead of a number.
            std::string text =
                single["passed"].boolean() ? SixTwo(single["utilisation"].number()) : "  ---- ";
            // The availability code changes the text. 0 replaces it with " (°)", 2 and 3 append °°
            // and °°°, and 1 leaves it as is. In the Z 20** row {1, 2, 0, 3}, S355GP gets °°, ASTM
            // A 690 " (°)" and Vela 355 °°°.
            int code = static_cast<int>(cell["availability"].number());
            if (code == 0)
                text = " (°)";
            else if (code == 2)
                text += "°°";
            else if (code == 3)
                text += "°°°";
            EXPECT_EQ(cell["text"].string(), text)
                << row["section"].string() << " " << cell["grade"].string();
            (single["passed"].boolean() ? passingCells : failingCells) += code > 0;
        }
    }
    EXPECT_GT(passingCells, 0);
    EXPECT_GT(failingCells, 0); // Z 10 in S240GP: 300 kNm/m > 1200 * 240 / 1.0 / 1000 = 288
    EXPECT_EQ(doc["legend"].array().size(), 3u);
    // The lightest passing section of the table (all three weigh 100, 120 and 100 kg/m²).
    EXPECT_EQ(doc["lightest"]["section"].string(), "Z 10");
    EXPECT_NE(doc["note"].string().find("Z 10 | "), std::string::npos) << doc["note"].string();
}

TEST(CliRank, AsdLimitsReducedModeAndFormats) {
    // ASD, Sf window 1.2 .. 3.0, reduced by 2 mm (project losses) with the A690 divisor 1.
    CliRun csv = RunOnFixture({"--format",    "csv",      "rank",      "--family",      "ZF",
                               "--method",    "asd",      "--m",       "150",           "--sf-min",
                               "1.2",         "--sf-max", "3",         "--front-loss",  "1",
                               "--back-loss", "1",        "--reduced", "--a690-factor", "1"});
    ASSERT_EQ(csv.status, 0) << csv.err;
    // The header uses the short name "Vela 355". There are three lines: the header plus Z 10 and Z
    // 20**, the two ZF sections.
    EXPECT_EQ(csv.out.substr(0, csv.out.find('\n')), "section,S240GP,S355GP,ASTM A 690,Vela 355");
    EXPECT_EQ(LineCount(csv.out), 3u);
    EXPECT_NE(csv.out.find(">>>"), std::string::npos) << csv.out; // Z 20** in S355GP: Sf above 3.0

    CliRun text = RunOnFixture({"rank", "--family", "UF", "--med", "100"});
    ASSERT_EQ(text.status, 0) << text.err;
    EXPECT_NE(text.out.find("U 10"), std::string::npos);

    // Each bad rank command must end with status 2 and no output. --reduction-factor is refused
    // here, which is why the project test drops it before rank.
    const std::vector<std::pair<std::vector<std::string>, std::string>> refused = {
        {{"rank", "--med", "100"}, "missing option --family"},
        {{"rank", "--family", "ZF", "--med", "100", "--reduced"}, "--reduced needs a loss of thickness"},
        {{"rank", "--family", "ZF", "--med", "100", "--a690-factor", "5"},
         "--a690-factor 5 is not one of 3, 2, 1"},
        {{"rank", "--family", "ZF", "--med", "100", "--reduction-factor", "3"}, "not --reduction-factor"},
    };
    for (const auto& [arguments, message] : refused) {
        CliRun run = RunOnFixture(arguments);
        EXPECT_EQ(run.status, 2) << message;
        EXPECT_NE(run.err.find(message), std::string::npos) << run.err;
        EXPECT_EQ(run.out, "");
    }
}

TEST(CliShippedData, VerifyAndRankOnTheShippedCatalogue) {
    if (!std::filesystem::exists(std::filesystem::path(TARNELLO_PROGRAM_DIR) / "SSP Tarnello.daa"))
        GTEST_SKIP() << "no shipped database";
    // The first section of family 1 in the shipped catalogue is used, whatever its name.
    CliRun catalogue = RunCli({"--format", "json", "catalogue", "--family", "1"});
    ASSERT_EQ(catalogue.status, 0) << catalogue.err;
    std::string section = JsonValue::Parse(catalogue.out)["sections"][0]["name"].string();
    CliRun verify =
        RunCli({"--format", "json", "verify", "--section", section, "--grade", "S355GP", "--med", "100",
                "--ved", "50", "--service-life", "50", "--front", "water:2", "--back", "soil:0"});
    ASSERT_TRUE(verify.status == 0 || verify.status == 1) << verify.err;
    JsonValue doc = JsonValue::Parse(verify.out);
    EXPECT_GT(doc["values"]["McRd"].number(), 0.0);
    // The exit status follows the verdict: 0 when passed and 1 when not.
    EXPECT_EQ(verify.status, doc["passed"].boolean() ? 0 : 1);
    // Rank must succeed in every one of the eight language codes listed.
    for (const char* language : {"EN", "FR", "DE", "ES", "PL", "IT", "PT", "RU"}) {
        CliRun rank = RunCli({"--lang", language, "rank", "--family", "1", "--med", "400"});
        EXPECT_EQ(rank.status, 0) << language << ": " << rank.err;
    }
}

} // namespace
} // namespace tarnello::test
