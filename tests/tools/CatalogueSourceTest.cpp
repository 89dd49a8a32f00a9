// The catalogue source: the builder -> writer -> reader round trip of a small catalogue, and the messages
// for bad source lines.
#include "CatalogueBuilder.h"
#include "SectionDatabaseWriter.h"
#include "support/Files.h"
#include "support/SmallCatalogue.h"

#include "sections/SectionDatabaseReader.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace tarnello::catalogue {
namespace {

using tarnello::test::kSmallCatalogue;

// Replaces only the first match. When `from` is not found, it records a failure and returns the
// text unchanged, so a case that no longer matches the catalogue fails on its own.
std::string Replace(std::string text, const std::string& from, const std::string& to) {
    const auto pos = text.find(from);
    EXPECT_NE(pos, std::string::npos) << from;
    if (pos != std::string::npos) text.replace(pos, from.size(), to);
    return text;
}

// Every field of two databases, exactly; web angles to the rounding of the degree conversion in the file.
void ExpectSameDatabase(const SectionDatabase& a, const SectionDatabase& b) {
    EXPECT_EQ(a.FamilyCount, b.FamilyCount);
    EXPECT_EQ(a.SectionCount, b.SectionCount);
    EXPECT_EQ(a.FamilyNames, b.FamilyNames);
    EXPECT_EQ(a.FamilyRanges, b.FamilyRanges);
    EXPECT_EQ(a.LossStepCount, b.LossStepCount);
    EXPECT_EQ(a.LossSteps, b.LossSteps);
    EXPECT_EQ(a.TabA, b.TabA);
    EXPECT_EQ(a.TabI, b.TabI);
    EXPECT_EQ(a.TabWel, b.TabWel);
    EXPECT_EQ(a.TabWpl, b.TabWpl);
    EXPECT_EQ(a.SectionNames, b.SectionNames);
    EXPECT_EQ(a.IsUType, b.IsUType);
    EXPECT_EQ(a.SectionHeight, b.SectionHeight);
    EXPECT_EQ(a.PairWidth, b.PairWidth);
    EXPECT_EQ(a.PairMass, b.PairMass);
    EXPECT_EQ(a.FlangeThickness, b.FlangeThickness);
    EXPECT_EQ(a.WebThickness, b.WebThickness);
    EXPECT_EQ(a.FlangeWidth, b.FlangeWidth);
    // Only the web angles are compared with a tolerance; every other field must match exactly
    // after the round trip.
    ASSERT_EQ(a.WebAngle.size(), b.WebAngle.size());
    for (std::size_t s = 0; s < a.WebAngle.size(); ++s)
        EXPECT_NEAR(a.WebAngle[s], b.WebAngle[s], 1e-14);
    EXPECT_EQ(a.SectionR0, b.SectionR0);
    EXPECT_EQ(a.SectionSy, b.SectionSy);
    EXPECT_EQ(a.MaxPileLength, b.MaxPileLength);
    EXPECT_EQ(a.GradeCount, b.GradeCount);
    EXPECT_EQ(a.GradeNames, b.GradeNames);
    EXPECT_EQ(a.GradeFyMPa, b.GradeFyMPa);
    EXPECT_EQ(a.GradeFyKsi, b.GradeFyKsi);
    EXPECT_EQ(a.GradeAvailability, b.GradeAvailability);
    EXPECT_EQ(a.AnnexCount, b.AnnexCount);
    ASSERT_EQ(a.Annexes.size(), b.Annexes.size());
    for (std::size_t n = 0; n < a.Annexes.size(); ++n) {
        EXPECT_EQ(a.Annexes[n].AnnexName, b.Annexes[n].AnnexName);
        EXPECT_EQ(a.Annexes[n].AnnexYears, b.Annexes[n].AnnexYears);
        // Each annex holds three exposure tables: atmospheric, soil and water, in that order.
        for (std::size_t t = 0; t < 3; ++t) {
            EXPECT_EQ(a.Annexes[n].tables[t].captions, b.Annexes[n].tables[t].captions);
            EXPECT_EQ(a.Annexes[n].tables[t].values, b.Annexes[n].tables[t].values);
        }
    }
    EXPECT_EQ(a.ServiceLifeCount, b.ServiceLifeCount);
    EXPECT_EQ(a.ServiceLifeYears, b.ServiceLifeYears);
    EXPECT_EQ(a.ProtectionCount, b.ProtectionCount);
    EXPECT_EQ(a.ProtectionYears, b.ProtectionYears);
    EXPECT_EQ(a.Ec3Table, b.Ec3Table);
    EXPECT_EQ(a.MaxMEd, b.MaxMEd);
    EXPECT_EQ(a.MaxVEd, b.MaxVEd);
    EXPECT_EQ(a.MaxNEd, b.MaxNEd);
    EXPECT_EQ(a.MaxWallLength, b.MaxWallLength);
    EXPECT_EQ(a.MaxProjectRate, b.MaxProjectRate);
    EXPECT_EQ(a.GammaAnnexCount, b.GammaAnnexCount);
    EXPECT_EQ(a.GammaAnnexNames, b.GammaAnnexNames);
    EXPECT_EQ(a.GammaM0, b.GammaM0);
    EXPECT_EQ(a.GammaM1, b.GammaM1);
    EXPECT_EQ(a.MaxMAsd, b.MaxMAsd);
    EXPECT_EQ(a.MaxNAsd, b.MaxNAsd);
    EXPECT_EQ(a.MaxEccentricityAsd, b.MaxEccentricityAsd);
}

// Builds the small catalogue prefixed by a byte order mark, checks chosen fields against the
// source, then writes and reads the database back and compares every field.
TEST(CatalogueSource, BuiltDatabaseHoldsTheSourceAndSurvivesWriterAndReader) {
    // Saved by an editor that writes a byte-order mark.
    const SectionDatabase built =
        BuildSectionDatabase(ParseCatalogue("\xEF\xBB\xBF" + kSmallCatalogue, "small.txt"));

    // The source's values land in the right fields.
    EXPECT_EQ(built.FamilyNames, (std::vector<String18>{"Z wide", "U narrow"}));
    // Entry 0 covers all three sections; "Z wide" holds sections 0 to 1 and "U narrow" section 2.
    EXPECT_EQ(built.FamilyRanges,
              (std::vector<std::pair<std::int16_t, std::int16_t>>{{0, 2}, {0, 1}, {2, 2}}));
    EXPECT_EQ(built.SectionNames,
              (std::vector<String18>{"Z700-420-12.0", "Z 18 characters **", "U600-360-10.0"}));
    EXPECT_EQ(built.IsUType, (std::vector<bool>{false, false, true}));
    EXPECT_EQ(built.LossSteps, (std::vector<std::int16_t>{0, 1, 2, 4}));
    // TabWel is indexed by loss step first and section second: four steps by three sections.
    ASSERT_EQ(built.TabWel.size(), 4u);
    ASSERT_EQ(built.TabWel[3].size(), 3u);
    // The pair width is two pile widths: the U section has B 600 mm, giving 1.2 m.
    EXPECT_DOUBLE_EQ(built.PairWidth[2], 1.2);
    EXPECT_DOUBLE_EQ(built.SectionHeight[1], 460);
    EXPECT_DOUBLE_EQ(built.FlangeThickness[1], 15);
    EXPECT_DOUBLE_EQ(built.WebThickness[1], 12);
    EXPECT_DOUBLE_EQ(built.FlangeWidth[1], 390);
    EXPECT_DOUBLE_EQ(built.MaxPileLength[1], 26);
    // Web angle from the geometry: tan(alpha) = (h - t_f) / (B - b) = 408 / 320.
    EXPECT_NEAR(built.WebAngle[0], std::atan(408.0 / 320.0), 1e-12);
    // Mass of a pair from its area per metre: 7850 kg/m3 over the pair width.
    EXPECT_NEAR(built.PairMass[0], built.TabA[0][0] * 0.785 * 1.4, 1e-9);
    // The availability field gives one digit per grade: "12" gives {1, 2}, "30" gives {3, 0} and
    // "01" gives {0, 1}.
    EXPECT_EQ(built.GradeAvailability, (std::vector<std::vector<std::int8_t>>{{1, 2}, {3, 0}, {0, 1}}));
    // The second grade gives 39 ksi in its source line; the first has none, and its ksi value is
    // converted from MPa and rounded to one decimal.
    EXPECT_EQ(built.GradeFyKsi, (std::vector<double>{51.5, 39})); // 355 / 6.89714 = 51.47 -> 51.5
    // Row 0 of the rho-p table is the header: a 0 in the corner, then the grid 20 to 50. Each
    // following row starts with its w value, so row 2 is the row of w 10.
    EXPECT_EQ(built.Ec3Table[0], (std::array<double, 5>{0, 20, 30, 40, 50}));
    EXPECT_EQ(built.Ec3Table[2], (std::array<double, 5>{10, 1.00, 0.99, 0.98, 0.96}));
    EXPECT_EQ(built.Ec3Table[4][0], 20);
    // Each limit has its own value in the source, so two limits read into each other's fields
    // would show here.
    EXPECT_EQ(
        (std::vector<double>{built.MaxMEd, built.MaxVEd, built.MaxNEd, built.MaxWallLength,
                             built.MaxProjectRate, built.MaxMAsd, built.MaxNAsd, built.MaxEccentricityAsd}),
        (std::vector<double>{1001, 1002, 1003, 1004, 0.5, 1006, 1007, 1008}));
    EXPECT_EQ(built.GammaAnnexNames, (std::vector<String18>{"EN 1993-5", "Other set"}));
    EXPECT_EQ(built.GammaM1, (std::vector<double>{1.10, 1.15}));
    ASSERT_EQ(built.Annexes.size(), 1u);
    // Index 1 is the soil table. Its values are stored by service-life row (0, 5, 25, 50 years)
    // and then by environment column, the transpose of the source lines.
    const ExposureTable& soil = built.Annexes[0].tables[1];
    EXPECT_EQ(soil.captions, (std::vector<std::string>{"Böden, natürlich", "Fills"}));
    EXPECT_EQ(soil.values,
              (std::vector<std::vector<double>>{{0.00, 0.00}, {0.00, 0.18}, {0.30, 0.70}, {0.60, 1.20}}));

    const std::vector<std::uint8_t> bytes = WriteSectionDatabase(built);
    // The reader is given empty language texts; only the loaded database and its ok state are
    // checked.
    const DatabaseLoadResult read = LoadSectionDatabase(bytes, LanguageTexts());
    ASSERT_TRUE(read.ok()) << read.detail;
    ExpectSameDatabase(built, read.database);
}

// One bad-source case: the first occurrence of `from` in the small catalogue is replaced by `to`.
struct BadLine {
    std::string from, to; // the change made to the small catalogue
    std::string message;  // expected problem, "file:line: ..."
};

TEST(CatalogueSource, BadLinesAreReportedWithFileLineAndProblem) {
    const std::vector<BadLine> cases = {
        {"section Z700-420-12.0 700", "section Z700-420-12.0-extra 700",
         "small.txt:23: section name 'Z700-420-12.0-extra' has 19 characters; at most 18 fit"},
        {"grade \"ASTM A 328\"", "grade \"ASTM A 328 with a long name\"",
         "small.txt:21: grade name 'ASTM A 328 with a long name' has 27 characters; at most 18 fit"},
        {"380 12 10 30 12", "380 12 30 12",
         "small.txt:23: missing value after 'section' (7 of 8 given; expected: section NAME B h b t_f t_w "
         "max-length availability)"},
        {"380 12 10 30 12", "380 12 10 30 123",
         "small.txt:23: the availability has 3 codes but 2 grades are defined (one code per grade)"},
        {"380 12 10 30 12", "380 12 10 30 14",
         "small.txt:23: section 'Z700-420-12.0': availability '14' may hold "
         "only the codes 0, 1, 2 and 3"},
        {"\"Sea water\" 0.00 0.55 1.90 3.75", "\"Sea water\" 0.00 0.55 1.90",
         "small.txt:35: environment 'Sea water' has 3 losses but the annex has 4 service-life rows"},
        {"years 0 5 25 50", "years 5 25 50",
         "small.txt:28: an annex's service-life rows start at 0 years (the row of no loss), not at 5"},
        {"\"Sea water\" 0.00 0.55", "\"Sea water\" 0.10 0.55",
         "small.txt:35: environment 'Sea water' loses 0.10 mm at 0 years: the row of 0 years holds no loss"},
        {"loss-steps 0 1 2 4", "loss-steps 0 2 1 4", "small.txt:2: the loss steps must ascend: 1 follows 2"},
        {"loss-steps 0 1 2 4", "loss-steps 0 1 1 4", "small.txt:2: the loss steps must ascend: 1 follows 1"},
        {"loss-steps 0 1 2 4", "loss-steps 1 2 4",
         "small.txt:2: the first loss step must be 0 (the section as rolled), not 1"},
        {"loss-steps 0 1 2 4", "loss-steps 0 1.5 2", "small.txt:2: '1.5' is not a whole number"},
        {"limit MaxVEd 1002", "limit MaxVEd 1,002", "small.txt:11: '1,002' is not a number (MaxVEd)"},
        {"limit MaxVEd 1002", "limit MaxVed 1002", "small.txt:11: unknown limit 'MaxVed'"},
        {"limit MaxNAsd 1007\n", "", "small.txt: no 'limit MaxNAsd' line"},
        {"rho-p 20 1.00 0.98 0.96 0.92\n", "", "small.txt: the rho-p table needs four 'rho-p' rows, 3 given"},
        {"protection-durations 5 10", "protection-durtions 5 10",
         "small.txt:4: unknown keyword 'protection-durtions'"},
        {"family \"U narrow\" U", "family \"U narrow U", "small.txt:25: a quoted text is not closed"},
        {"family \"U narrow\" U", "family \"U narrow\" V",
         "small.txt:25: the pile type must be Z or U, not 'V'"},
        {"700 420 380 12", "700 420 700 12",
         "small.txt:23: section 'Z700-420-12.0': the flange width b must be smaller than the pile width B"},
        {"700 420 380 12", "700 420 -380 12",
         "small.txt:23: flange width b must be greater than 0, not -380"},
        {"section U600-360-10.0", "section Z700-420-12.0",
         "small.txt:26: section name 'Z700-420-12.0' is used twice"},
        {"table water \"test values\"", "table water \"test values\"\ntable water \"again\"",
         "small.txt:35: the water table of this annex is given twice"},
        {"family \"Z wide\" Z\n", "", "small.txt:22: section before any family"},
        {"\"Fills\"", "\"Fills \xff\"", "small.txt:33: the caption is not valid UTF-8"},
        {"\"Fills\"", "\"" + std::string(40000, 'x') + "\"",
         "small.txt:33: the caption has 40000 characters; at most 200"},
        {"annex \"Test annex\"", "annex \"" + std::string(40000, 'a') + "\"",
         "small.txt:27: the annex name has 40000 characters; at most 200"},
        {"partial-factors \"EN 1993-5\" 1.00 1.10", "partial-factors \"EN 1993-5\" 0.90 1.10",
         "small.txt:18: a partial factor must be at least 1, not 0.90"},
        {"rho-p 20 1.00 0.98 0.96 0.92", "rho-p 20 1.00 1.20 0.96 0.92",
         "small.txt:9: a rho-p factor reduces f_y: it may not exceed 1, not 1.20"},
    };
    // Each case gets a fresh copy of the catalogue, so a change never carries into the next case.
    for (const BadLine& c : cases) {
        // The trace names the changed text, since the same message prefix could come from several
        // cases.
        SCOPED_TRACE(c.to);
        try {
            // A case passes only if parsing throws CatalogueError. Returning normally counts as a
            // failure, and any other exception escapes the test.
            ParseCatalogue(Replace(kSmallCatalogue, c.from, c.to), "small.txt");
            ADD_FAILURE() << "accepted";
        } catch (const CatalogueError& e) {
            // This is an ASSERT inside the loop, so an error without problems ends the whole test
            // and skips the remaining cases.
            ASSERT_FALSE(e.problems().empty());
            // Only the start of the first problem is compared, so text after the expected message
            // is allowed.
            EXPECT_EQ(e.problems()[0].substr(0, c.message.size()), c.message) << e.what();
        }
    }
}

// Moves the two grade lines into an included file: first the include must read both grades, then a
// broken line in that file must be reported under its own name and line.
TEST(CatalogueSource, ProblemsInAnIncludedFileNameThatFile) {
    const auto dir = tarnello::test::FreshTestFolder();
    const std::string grades = "grade \"S355GP\" 355\ngrade \"ASTM A 328\" 270 39\n";
    // Both grade lines are replaced by one include line. Replace matches them as a single block,
    // so their order in the catalogue must stay as written here.
    const std::string main = Replace(kSmallCatalogue, grades, "include \"grades.txt\"\n");
    tarnello::test::WriteFile(dir / "main.txt", main);
    tarnello::test::WriteFile(dir / "grades.txt", grades);
    EXPECT_EQ(ReadCatalogue(dir / "main.txt").grades.size(), 2u);

    tarnello::test::WriteFile(dir / "grades.txt", "grade \"S355GP\" 355\ngrade \"ASTM A 328\"\n");
    try {
        ReadCatalogue(dir / "main.txt");
        ADD_FAILURE() << "accepted";
    } catch (const CatalogueError& e) {
        // find is used rather than a prefix compare, so the path written in front of the file name
        // may vary.
        EXPECT_NE(e.problems().at(0).find("grades.txt:2: missing value after 'grade'"), std::string::npos)
            << e.what();
    }
}

} // namespace
} // namespace tarnello::catalogue
