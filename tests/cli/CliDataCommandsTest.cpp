// The commands that show the database: catalogue, grades, annexes and dump, in the three formats.

#include "CliFixture.h"
#include "CliRunner.h"
#include "JsonValue.h"

#include <gtest/gtest.h>

namespace tarnello::test {
namespace {

// Puts --db and the fixture path before the caller's words, so each command reads the small test
// database. The first call writes that file.
CliRun RunOnFixture(std::vector<std::string> arguments) {
    arguments.insert(arguments.begin(), {"--db", CliFixturePath().string()});
    return RunCli(arguments);
}

TEST(CliCatalogue, ListsSectionsWithMassModulusAndGrades) {
    CliRun json = RunOnFixture({"--format", "json", "catalogue"});
    ASSERT_EQ(json.status, 0) << json.err;
    JsonValue sections = JsonValue::Parse(json.out)["sections"];
    // The fixture has three sections, at index 0 Z 10, 1 Z 20** and 2 U 10. The values below read
    // back what MakeCliFixture stored, such as W_el 2000 for Z 20** at loss step 0.
    ASSERT_EQ(sections.array().size(), 3u);
    EXPECT_EQ(sections[1]["name"].string(), "Z 20**");
    EXPECT_EQ(sections[1]["family"].string(), "ZF");
    EXPECT_EQ(sections[2]["type"].string(), "U");
    EXPECT_EQ(sections[1]["Wel_ini"].number(), 2000.0);
    EXPECT_EQ(sections[1]["mass_per_area"].number(), 144.0 / 1.2);
    ASSERT_EQ(sections[1]["grades"].array().size(), 3u); // not rolled in the A 690 grade
    EXPECT_EQ(sections[1]["grades"][1]["grade"].string(), "S355GP");
    EXPECT_EQ(sections[1]["grades"][1]["availability"].number(), 2.0);

    // The family filter leaves only U 10, but its index stays 2, its place in the whole catalogue.
    // Its grades are those with a nonzero code in its availability row {1, 0, 0, 1}, joined by a
    // semicolon.
    CliRun csv = RunOnFixture({"--format", "csv", "catalogue", "--family", "UF"});
    ASSERT_EQ(csv.status, 0) << csv.err;
    EXPECT_EQ(csv.out, "index,section,family,type,Wel_ini [cm³/m],mass [kg/m²],grades\n"
                       "2,U 10,UF,U,1500,100.0,S240GP;Tessivar Vela 355\n");

    // Imperial: W_el in in³/ft (÷ 53.763147) and mass in lb/ft² (÷ 4.88245); a grade filter by name.
    CliRun text = RunOnFixture({"--units", "imperial", "catalogue", "--grade", "astm a 690"});
    // The grade name matches in lower case. Only Z 10 has a nonzero code for ASTM A 690 (Z 20**
    // and U 10 have 0), hence one section and no U 10.
    ASSERT_EQ(text.status, 0) << text.err;
    EXPECT_NE(text.out.find("Z 10"), std::string::npos);
    EXPECT_EQ(text.out.find("U 10"), std::string::npos);
    EXPECT_NE(text.out.find("18.6"), std::string::npos) << text.out;  // 1000 / 53.763147
    EXPECT_NE(text.out.find("20.48"), std::string::npos) << text.out; // 100 / 4.88245
    EXPECT_NE(text.out.find("1 section\n"), std::string::npos);
}

TEST(CliGrades, ShowsYieldStrengthAndAvailabilityOfASection) {
    // The section is found from lower case without the trailing asterisks. All four grades are
    // listed, including ASTM A 690, which has code 0 in Z 20**'s row {1, 2, 0, 3} and so shows
    // rolled false.
    CliRun json = RunOnFixture({"--format", "json", "grades", "--section", "z 20"});
    ASSERT_EQ(json.status, 0) << json.err;
    JsonValue doc = JsonValue::Parse(json.out);
    EXPECT_EQ(doc["section"].string(), "Z 20**");
    const auto& grades = doc["grades"].array();
    ASSERT_EQ(grades.size(), 4u);
    EXPECT_EQ(grades[2]["name"].string(), "ASTM A 690");
    EXPECT_EQ(grades[2]["fy_MPa"].number(), 345.0);
    EXPECT_FALSE(grades[2]["rolled"].boolean());
    EXPECT_EQ(grades[3]["availability"].number(), 3.0);

    // With no --section the grade table still prints. 51.5 is the fixture's ksi value for S355GP.
    CliRun text = RunOnFixture({"--units", "imperial", "grades"});
    ASSERT_EQ(text.status, 0) << text.err;
    EXPECT_NE(text.out.find("f_y (ksi)"), std::string::npos);
    EXPECT_NE(text.out.find("51.5"), std::string::npos);
}

TEST(CliAnnexes, ListsEnvironmentsByGroupAndIndex) {
    CliRun json = RunOnFixture({"--format", "json", "annexes"});
    ASSERT_EQ(json.status, 0) << json.err;
    JsonValue annex = JsonValue::Parse(json.out)["annexes"][0];
    EXPECT_EQ(annex["name"].string(), "EN 1993-5");
    EXPECT_EQ(annex["years"].array().size(), 6u); // from the row of 0 years
    // Atmospheric has the fixture's two columns. Water entry 2 is the fixture column ending 7.50,
    // so loss_mm[5] is its 100-year value and loss_mm[0] is the added 0-year row.
    EXPECT_EQ(annex["groups"]["atmospheric"].array().size(), 2u);
    const JsonValue& splash = annex["groups"]["water"][2];
    EXPECT_EQ(splash["index"].number(), 2.0);
    EXPECT_EQ(splash["loss_mm"][0].number(), 0.0);
    EXPECT_EQ(splash["loss_mm"][5].number(), 7.5);
    // The captions are the language's environment texts, not the database's own.
    EXPECT_NE(splash["environment"].string(), "environment 2.2");

    CliRun text = RunOnFixture({"annexes"});
    ASSERT_EQ(text.status, 0) << text.err;
    // Text names environments as group:index, and the five water columns give indices 0 to 4.
    EXPECT_NE(text.out.find("water:4"), std::string::npos);
}

TEST(CliDump, PrintsTheStoredDatabase) {
    CliRun run = RunOnFixture({"dump"});
    ASSERT_EQ(run.status, 0) << run.err;
    // Unlike annexes, dump prints the database's own caption environment 2.2.
    for (const char* expected : {"Z 20**", "Tessivar Vela 355", "EN 1993-5", "environment 2.2"})
        EXPECT_NE(run.out.find(expected), std::string::npos) << expected;
}

TEST(CliShippedData, TheShippedCatalogueLoads) {
    // Skipped where the program folder lacks the shipped file. The run passes no --db, and 60 is
    // only a lower bound on its sections.
    std::filesystem::path shipped = std::filesystem::path(TARNELLO_PROGRAM_DIR) / "SSP Tarnello.daa";
    if (!std::filesystem::exists(shipped)) GTEST_SKIP() << "no shipped database in " << TARNELLO_PROGRAM_DIR;
    CliRun run = RunCli({"--format", "json", "catalogue"});
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_GE(JsonValue::Parse(run.out)["sections"].array().size(), 60u);
}

} // namespace
} // namespace tarnello::test

namespace tarnello::test {
namespace {

// A database whose values would make the engine lie is a data file that cannot be read: status 3, one line
// naming the field, and no verdict on standard output.
TEST(CliData, ADatabaseWithAbsurdValuesIsRefused) {
    SectionDatabase db = MakeCliFixture();
    // Section 0 is Z 10. Only the copy written below gets the zero, so the shared fixture file is
    // untouched.
    db.PairWidth[0] = 0;
    const auto path = WriteDatabaseFile(TestFolder() / "zero-pair-width.daa", db);
    const CliRun run = RunCli({"--db", path.string(), "verify", "--section", "Z 10", "--grade", "S355GP",
                               "--med", "1", "--ved", "3000"});
    // Status 3 marks a data-file error, apart from the 2 that the other tests expect for bad
    // usage.
    EXPECT_EQ(run.status, 3);
    EXPECT_NE(run.err.find("the pair width of section 'Z 10' is 0"), std::string::npos) << run.err;
    EXPECT_EQ(run.out, "");
}

} // namespace
} // namespace tarnello::test
