/*
 * Tests the summary table's cell texts against the safety-factor limits, the availability marks
 * added to cells, the loss each grade family receives in reduced mode, rows without data or
 * without an action, the columns of a family, progress reporting and the reduced-mode offer.
 * Verification itself is not run: BuildSummaryTable calls the injected Recorder for every cell.
 * The Recorder stores each SummaryCellInput and returns one fixed SummaryCellResult. The tests
 * therefore check what the table asks for and how it lays out the answers. Most tests build on
 * Family(), a database of four sections and three grades.
 */
#include "verification/asd/SummaryTable.h"

#include "support/FixtureDatabase.h"
#include "support/LanguageTextsFixture.h"
#include "support/Numbers.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>

namespace tarnello {
namespace {

// The mark that SummaryShownText appends to cells; the expected texts below are built from it.
const std::string kDeg = "\xC2\xB0";

// Three grades of which one Tessivar and one A690 grade; four sections, the third without data.
SectionDatabase Family() {
    // Each section's codes have one entry per grade. A code of 0, as for U2 in grade 1 and Z4 in
    // grade 2, shows as the not-rolled mark in the table.
    return test::MakeCatalogueDatabase(
        {{.name = "Z1", .codes = {1, 2, 3}},
         {.name = "U2", .uType = true, .codes = {1, 0, 1}},
         {.name = "Z3", .wel = 0, .codes = {1, 1, 1}},
         {.name = "Z4", .codes = {1, 1, 0}}},
        {{"S 355 GP", 355, 50}, {"Tessivar 355", 355, 50}, {"ASTM A 690", 345, 50}}, {{0, 1}, {2, 3}});
}

// In Initial mode the limits give these texts. 1.49 is below SfMin 1.5 and 0.0 is too, so both
// show dashes. 3.01 is above SfMax 3.0 and shows ">>>". A class 4 section shows "--4--" only when
// ExcludeClass4 is set.
TEST(SummaryTable, AsdCellsAgainstTheLimits) {
    SummaryOptions o;
    o.DesignMethodEC3 = false;
    o.SfMin = 1.5;
    o.SfMax = 3.0;
    struct Case {
        double sf;
        int cls;
        bool exclude;
        std::string text;
    };
    for (const Case& c :
         {Case{1.49, 3, false, "  ---- "}, Case{1.50, 3, false, "  1.50"}, Case{3.00, 2, false, "  3.00"},
          Case{3.01, 2, false, ">>>"}, Case{2.0, 4, true, "--4--"}, Case{2.0, 4, false, "  2.00"},
          Case{0.0, 3, false, "  ---- "}}) {
        o.ExcludeClass4 = c.exclude;
        SummaryCellResult r;
        r.SfIni = c.sf;
        r.ClassIni = c.cls;
        r.SfRed = 9; // the reduced factor plays no part in Initial mode
        r.ClassRed = 4;
        EXPECT_EQ(SummaryCellTextASD(r, o), c.text) << c.sf;
    }
    // Reduced mode reads the reduced factor and class.
    o.ReducedMode = true;
    o.ExcludeClass4 = false;
    SummaryCellResult r;
    r.SfIni = 9;
    r.SfRed = 1.75;
    o.Format = test::kComma;
    // Only SfRed is read here, and the comma format prints 1.75 as "1,75". SfIni 9 would print
    // differently, so it proves the initial factor is ignored.
    EXPECT_EQ(SummaryCellTextASD(r, o), "  1,75");
}

TEST(SummaryTable, Ec3CellsAndAvailabilityMarks) {
    // A pass prints the ratio to two decimals (0.871 becomes 0.87). A failure shows dashes
    // whatever its ratio.
    EXPECT_EQ(SummaryCellTextEC3({.Passed = true, .UtilisationRatio = 0.871}, test::kDot), "  0.87");
    EXPECT_EQ(SummaryCellTextEC3({.Passed = false, .UtilisationRatio = 0.5}, test::kDot), "  ---- ");
    struct Case {
        int code;
        std::string shown, edited;
    };
    // Codes 0 and -1 replace the value with a single mark in brackets, and code 1 leaves it bare.
    // Codes 2 and 3 append two or three marks. The edit text uses asterisks in place of the marks.
    for (const Case& c :
         {Case{0, " (" + kDeg + ")", "  0.87  (*)"}, Case{-1, " (" + kDeg + ")", "  0.87  (*)"},
          Case{1, "  0.87", "  0.87"}, Case{2, "  0.87" + kDeg + kDeg, "  0.87**"},
          Case{3, "  0.87" + kDeg + kDeg + kDeg, "  0.87***"}}) {
        EXPECT_EQ(SummaryShownText("  0.87", c.code), c.shown) << c.code;
        EXPECT_EQ(SummaryEditText("  0.87", c.code), c.edited) << c.code;
    }
    // A text that already ends in one mark gets only the two missing ones, so it ends with three
    // marks, not four.
    EXPECT_EQ(SummaryShownText("  0.87" + kDeg, 3), "  0.87" + kDeg + kDeg + kDeg);
}

// Records what each cell asked for and answers with a fixed result.
struct Recorder {
    std::vector<SummaryCellInput> asked;
    SummaryCellResult answer{
        .Passed = true, .UtilisationRatio = 0.5, .SfIni = 2, .SfRed = 1.2, .ClassIni = 2, .ClassRed = 3};
    // Each call returns the same answer, so every verified cell shows ratio 0.5, or factor 2
    // initially and 1.2 reduced.
    SummaryCellResult operator()(const SummaryCellInput& in) {
        asked.push_back(in);
        return answer;
    }
};

TEST(SummaryTable, FamilyLossesOfTheReducedTable) {
    const auto db = Family();
    for (const bool ec3 : {true, false}) {
        SummaryOptions o;
        o.DesignMethodEC3 = ec3;
        o.ReducedMode = true;
        o.MEd = o.MAsd = 100;
        o.LossFront = 2.0;
        o.LossBack = 1.0;
        o.LossTotal = 3.0;
        Recorder rec;
        SummaryTable table;
        // Only section 0 is built, so there is one cell per grade. Grade 0 gets the total loss of
        // 3.0. Grade 1 gets the front loss divided by 5 plus the back loss: 2.0 / 5 + 1.0 = 1.4.
        // Grade 2 gets the front loss divided by 3 plus the back loss.
        BuildSummaryTable(db, test::NumberedTexts(), o, 0, 0, BuildSummaryColumns(db, 0, {}), -1, rec, table);
        ASSERT_EQ(rec.asked.size(), 3U);
        EXPECT_NEAR(rec.asked[0].LossMm, 3.0, 1e-12) << ec3;
        EXPECT_NEAR(rec.asked[1].LossMm, 1.4, 1e-6) << ec3;    // 2.0 / 5 + 1.0
        EXPECT_NEAR(rec.asked[2].LossMm, 1.6667, 1e-4) << ec3; // 2.0 / 3 + 1.0
        EXPECT_TRUE(table.LossGroupsShown);
        EXPECT_EQ(table.LossLabel, " 3.00 mm (2.00 + 1.00)");
        EXPECT_EQ(table.TessivarLossLabel, " 1.40 mm (0.40 + 1.00)");
        EXPECT_EQ(table.A690LossLabel, " 1.67 mm (0.67 + 1.00)");
    }
    // The table keeps the families' losses in single precision.
    SummaryOptions o;
    o.ReducedMode = true;
    o.MEd = 1;
    o.LossFront = 2.0;
    o.LossBack = 1.0;
    o.LossTotal = 3.0;
    o.TessivarTableFactor = 3;
    Recorder rec;
    SummaryTable table;
    BuildSummaryTable(db, test::NumberedTexts(), o, 0, 0, BuildSummaryColumns(db, 0, {}), -1, rec, table);
    // With a factor of 3, 2.0 / 3 + 1.0 is not exact. An exact comparison holds only after the
    // same float round trip.
    EXPECT_EQ(rec.asked[1].LossMm, static_cast<double>(static_cast<float>(2.0 / 3 + 1.0)));

    // Initial mode verifies every grade without loss and hides the groups.
    o.ReducedMode = false;
    rec.asked.clear();
    BuildSummaryTable(db, test::NumberedTexts(), o, 0, 0, BuildSummaryColumns(db, 0, {}), -1, rec, table);
    for (const auto& in : rec.asked)
        EXPECT_EQ(in.LossMm, 0.0);
    EXPECT_FALSE(table.LossGroupsShown);
}

TEST(SummaryTable, RowsAreNotAvailableByTheirOwnSection) {
    const auto db = Family();
    SummaryOptions o;
    o.MEd = 50;
    Recorder rec;
    SummaryTable table;
    std::vector<bool> used = {true, true, true};
    // Sections 0 to 3 are built with all three grades marked as used, and column 2 is passed as
    // the bold one.
    BuildSummaryTable(db, test::NumberedTexts(), o, 0, 3, BuildSummaryColumns(db, 0, used), 2, rec, table);
    ASSERT_EQ(table.RowNames, (std::vector<std::string>{" Z1", " U2", " Z3", " Z4"}));
    // Z3 has no data: "N/A" in its row only, the rows after it are verified again.
    EXPECT_EQ(table.ShownCell(2, 0), "  N/A");
    EXPECT_EQ(table.ShownCell(2, 1), "  N/A");
    EXPECT_EQ(table.ShownCell(3, 0), "  0.50");
    EXPECT_EQ(table.ShownCell(3, 2), " (" + kDeg + ")"); // Z4 is not rolled in grade 2
    EXPECT_EQ(table.ShownCell(0, 1), "  0.50" + kDeg + kDeg);
    EXPECT_EQ(table.ShownCell(1, 1), " (" + kDeg + ")");
    // Four rows of three grades would be 12 calls. Z3's three cells are never asked for.
    EXPECT_EQ(rec.asked.size(), 9U); // three rows of three grades; none for Z3
    EXPECT_EQ(table.BoldColumn, 2);
    EXPECT_EQ(table.Columns[1].Header, " 355 ");
    // Each cell is verified with its own section's type and its column's grade.
    EXPECT_TRUE(rec.asked[3].IsUType);
    EXPECT_FALSE(rec.asked[0].IsUType);
    EXPECT_EQ(rec.asked[5].Grade, 2);
    EXPECT_DOUBLE_EQ(rec.asked[5].FyMPa, 345);
    EXPECT_NEAR(rec.asked[5].Epsilon, std::sqrt(235.0 / 345), 1e-15);
    // The remark texts bring their own leading blank.
    EXPECT_EQ(table.Legend,
              " (" + kDeg + ")  R0\r\n(" + kDeg + kDeg + ")  R2\r\n(" + kDeg + kDeg + kDeg + ")  R3\r\n");
    EXPECT_EQ(table.NotesCaption, " T55 ");
    // Row 1 gives its section's notes. Row 4 lies past the last row and gives an empty text.
    EXPECT_EQ(SummarySelectedRowNotes(table, 1, test::NumberedTexts()).Notes, " U2 ");
    EXPECT_EQ(SummarySelectedRowNotes(table, 4, test::NumberedTexts()).Notes, "");

    // No action: every row "N/A" and nothing is verified.
    o.MEd = 0;
    rec.asked.clear();
    BuildSummaryTable(db, test::NumberedTexts(), o, 0, 3, BuildSummaryColumns(db, 0, used), 2, rec, table);
    EXPECT_TRUE(rec.asked.empty());
    EXPECT_EQ(table.ShownCell(0, 0), "  N/A");
}

TEST(SummaryTable, ColumnsOfAFamilyAndTheAsdLegend) {
    const auto db = Family();
    // Family 2 (Z3, Z4) rolls grades 0 and 1 only.
    const auto columns = BuildSummaryColumns(db, 2, {true, true, false});
    ASSERT_EQ(columns.size(), 2U);
    EXPECT_EQ(columns[1].Grade, 1);

    SummaryOptions o;
    o.DesignMethodEC3 = false;
    o.MAsd = 10;
    o.ExcludeClass4 = true;
    o.SfMax = 3;
    o.MetricUnits = false;
    Recorder rec;
    SummaryTable table;
    BuildSummaryTable(db, test::NumberedTexts(), o, 2, 3, columns, 0, rec, table);
    EXPECT_EQ(table.Legend, " (--4--) T17\r\n");        // codes 1 only: no availability entry
    // With MetricUnits off, the grade's ksi value of 50 is multiplied by 6.89714.
    EXPECT_DOUBLE_EQ(rec.asked[0].FyMPa, 50 * 6.89714); // imperial: the ksi value
    EXPECT_EQ(table.ShownCell(1, 0), "  2.00");
}

TEST(SummaryTable, ProgressWithoutDivisionByZero) {
    const auto db = Family();
    SummaryOptions o;
    o.MEd = 1;
    Recorder rec;
    SummaryTable table;
    std::vector<std::tuple<int, int, bool>> calls;
    auto onProgress = [&](int value, int maximum, bool repaint) {
        calls.emplace_back(value, maximum, repaint);
    };
    const SummaryProgress progress(onProgress);

    BuildSummaryTable(db, test::NumberedTexts(), o, 1, 1, BuildSummaryColumns(db, 0, {}), -1, rec, table,
                      &progress);
    // A single section reports one call of 0 out of 0 and asks for no repaint.
    EXPECT_EQ(calls, (std::vector<std::tuple<int, int, bool>>{{0, 0, false}})); // one section: no percentage
    EXPECT_EQ(table.RowNames.size(), 1U);

    calls.clear();
    BuildSummaryTable(db, test::NumberedTexts(), o, 0, 3, BuildSummaryColumns(db, 0, {}), -1, rec, table,
                      &progress);
    // 0, 33.3, 66.7 and 100 per cent: the window is repainted at 0 and 100.
    EXPECT_EQ(calls, (std::vector<std::tuple<int, int, bool>>{
                         {0, 3, true}, {1, 3, false}, {2, 3, false}, {3, 3, true}}));
}

TEST(SummaryTable, ReducedModeAndCaption) {
    EXPECT_TRUE(SummaryReducedModeOffered(1000, 900, 1.5, 10));
    // The mode is not offered when the reduced W_el equals the initial one or when the loss is
    // zero. It is also not offered when the reduced W_el is -1, the value for no reduced section.
    EXPECT_FALSE(SummaryReducedModeOffered(1000, 1000, 1.5, 10));
    EXPECT_FALSE(SummaryReducedModeOffered(1000, 900, 0, 10));
    EXPECT_FALSE(SummaryReducedModeOffered(1000, -1, 10.5, 10));
    // Both bounds are printed with two decimals in the comma format, so 1 becomes 1,00 and 1.1
    // becomes 1,10.
    EXPECT_EQ(SummarySafetyMarginCaption(1, 1.1, test::kComma), " 1,00 \xE2\x89\xA4 Sf \xE2\x89\xA4 1,10 ");
}

} // namespace
} // namespace tarnello
