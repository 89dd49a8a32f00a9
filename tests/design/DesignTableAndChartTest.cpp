// The summary table and the charts of a design: built from the design's inputs and its last evaluation,
// they fill their own results and never change the evaluation the window shows.

#include "design/DesignChart.h"
#include "design/SummaryTableRun.h"

#include "sections/SectionDatabaseReader.h"
#include "support/FixtureDatabase.h"
#include "support/LanguageTextsFixture.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace tarnello {
namespace {

// Two families: Z sections 0..2 (W_el 800, 1200, 2000) and U sections 3..4; two grades, Z20 not rolled in
// S355GP.
struct Catalogue {
    SectionDatabase db =
        test::MakeCatalogueDatabase({{.name = "Z8", .wel = 800, .codes = {1, 1}},
                                     {.name = "Z12", .wel = 1200, .codes = {1, 1}},
                                     {.name = "Z20", .wel = 2000, .codes = {1, 0}},
                                     {.name = "U6", .uType = true, .wel = 600, .codes = {1, 1}},
                                     {.name = "U9", .uType = true, .wel = 900, .codes = {1, 1}}},
                                    {{"S240GP", 240, 34.8}, {"S355GP", 355, 51.5}}, {{0, 2}, {3, 4}}, 11);
    LanguageTexts texts = test::NumberedTexts();
    DesignContext context() const { return DesignContext{db, texts, true, DisplayFormat{}}; }
};

// Project losses of the two faces (mm).
void SetLosses(DesignInputs& inputs, double front, double back) {
    inputs.corrosion.state.UseTables = false;
    inputs.corrosion.state.ProjectKind = ProjectValueKind::Losses;
    inputs.corrosion.state.ProjectLoss[kFront].mm = front;
    inputs.corrosion.state.ProjectLoss[kBack].mm = back;
}

// Runs every combination of design method and table mode. The table built with the arguments 1, 0
// is expected to have three rows and one column for each of the two grades.
TEST(DesignSummaryTable, EveryRolledSectionOfTheFamilyInEveryGrade) {
    const Catalogue c;
    // Both action fields are set, so whichever method the loop selects has a nonzero moment to
    // verify.
    for (const bool ec3 : {true, false}) {
        DesignInputs inputs;
        inputs.method = ec3 ? DesignMethod::Ec3 : DesignMethod::Asd;
        inputs.ec3Actions.MEd = 150;
        inputs.asdActions.MAsd = 150;
        inputs.asd.sfMax = 10;
        SetLosses(inputs, 1.0, 0.5);
        // With tables off, the total is the plain sum of the two project losses: 1.0 + 0.5 = 1.5.
        EXPECT_DOUBLE_EQ(SummaryTableLosses(c.context(), inputs).LossTotal, 1.5);

        for (const bool reduced : {false, true}) {
            inputs.summaryTable.ReducedMode = reduced;
            SummaryTable table;
            BuildDesignSummaryTable(c.context(), inputs, 1, 0, table);
            ASSERT_EQ(table.RowNames.size(), 3U);
            ASSERT_EQ(table.Columns.size(), 2U);
            // The cell in row 2, column 1 must hold the same fixed marker text in both methods and
            // both modes. In the fixture, only the third section has code 0 for the second grade.
            // Cell (1, 0) must hold a verified value rather than the N/A text.
            EXPECT_EQ(table.ShownCell(2, 1), " (\xC2\xB0)") << ec3 << reduced;
            EXPECT_NE(table.ShownCell(1, 0), "  N/A") << ec3 << reduced;
        }
    }
}

// Every cell agrees with the evaluation of its section and grade, at the cell's loss (none for the initial
// section), by the design's own path.
TEST(DesignSummaryTable, CellsAgreeWithTheEvaluationOfTheirSectionAndGrade) {
    // Each cell the table builds is handed to the observer. The observer repeats the evaluation by
    // the design's own path and compares the verdict and the ratio.
    const Catalogue c;
    DesignInputs inputs;
    // Actions are in kNm/m, kN/m and kN/m, as in the result summary cases: M_Ed 200 and a second
    // action of 100.
    inputs.ec3Actions = {200, 100, 0};
    SetLosses(inputs, 1.0, 0.5);
    int checked = 0;
    // Works on a copy, so the table's own inputs stay untouched. The front loss is set to the
    // cell's loss and the back loss to zero, so the recomputed total equals the cell's loss, as
    // the next check confirms.
    auto compare = [&](const SummaryCellInput& cell, const SummaryCellResult& result) {
        DesignInputs one = inputs;
        SetLosses(one, cell.LossMm, 0);
        ComputeDesignLosses(c.context(), one.corrosion, "");
        EXPECT_DOUBLE_EQ(one.corrosion.state.LossTotal, cell.LossMm);
        DesignEvaluation e;
        Evaluate(c.context(), one, cell.Section, cell.Grade, e, false);
        EXPECT_EQ(result.Passed, e.ec3.VerificationPassed) << cell.Section << " " << cell.Grade;
        EXPECT_DOUBLE_EQ(result.UtilisationRatio, e.ec3.UtilisationRatio)
            << cell.Section << " " << cell.Grade;
        ++checked;
    };
    // The observer wraps the lambda and is passed by pointer as the last argument of the build.
    const SummaryCellObserver observe(compare);
    for (const bool reduced : {false, true}) {
        inputs.summaryTable.ReducedMode = reduced;
        SummaryTable table;
        // With the arguments 0, -1, every one of the five sections is visited in both grades,
        // which gives the count of 20 below.
        BuildDesignSummaryTable(c.context(), inputs, 0, -1, table, &observe);
    }
    EXPECT_EQ(checked, 20); // 5 sections x 2 grades (a grade not rolled is verified too and marked), twice
}

// Builds a chart from a finished evaluation and checks that neither preparing nor drawing it
// changes that evaluation.
TEST(DesignChart, ChartValuesLeaveTheEvaluationAlone) {
    const Catalogue c;
    DesignInputs inputs;
    inputs.ec3Actions.MEd = 100;
    SetLosses(inputs, 1.5, 0.5);
    ComputeDesignLosses(c.context(), inputs.corrosion, "S240GP");
    DesignEvaluation current;
    Evaluate(c.context(), inputs, 1, 0, current, false);
    const DesignEvaluation before = current;

    inputs.chart.lossMm = 20; // beyond the last W_el step: clipped to it
    DesignChart chart;
    // For the MVRd tab, preparing clips the requested loss of 20 to 10, reports the slider at its
    // maximum and sets 12 points.
    const auto bounds = PrepareDesignChart(c.context(), inputs, current, ChartTab::MVRd, chart);
    EXPECT_DOUBLE_EQ(chart.state.ChartLoss, 10);
    EXPECT_TRUE(bounds.SliderAtMax);
    EXPECT_GT(chart.state.McRdZeroLoss, chart.state.McRdAtChartLoss); // worn by 10 mm
    EXPECT_EQ(chart.state.ChartPointCount, 12);
    // Drawing the McRd tab resamples at 501 points, with one entry of Value1 for each point.
    DrawDesignChart(c.context(), inputs, current, ChartTab::McRd, chart);
    EXPECT_EQ(chart.state.ChartPointCount, 501);
    EXPECT_EQ(chart.state.Value1.size(), 501U);
    // Each field is compared against the copy taken before both chart calls.
    EXPECT_EQ(current.record.WelRed, before.record.WelRed);
    EXPECT_EQ(current.ec3.McRd, before.ec3.McRd);
    EXPECT_EQ(current.ec3.UtilisationRatio, before.ec3.UtilisationRatio);
}

// Skipped when the shipped database file is missing. Otherwise the table spans all of its sections
// and grades, and at least one cell must hold a verified value.
TEST(DesignSummaryTable, ShippedDatabaseAllFamiliesInEveryGrade) {
    const std::filesystem::path file = std::filesystem::path(TARNELLO_PROGRAM_DIR) / kSectionDatabaseFileName;
    if (!std::filesystem::exists(file)) GTEST_SKIP() << "the shipped database is built with the program";
    const LanguageTexts texts = test::NumberedTexts();
    auto loaded = LoadSectionDatabase(file, texts);
    ASSERT_TRUE(loaded.ok()) << loaded.detail;
    DesignInputs inputs;
    inputs.ec3Actions.MEd = 200;
    SummaryTable table;
    BuildDesignSummaryTable(DesignContext{loaded.database, texts, true, DisplayFormat{}}, inputs, 0, -1,
                            table);
    EXPECT_EQ(table.Columns.size(), static_cast<std::size_t>(loaded.database.GradeCount));
    EXPECT_EQ(table.RowNames.size(), loaded.database.SectionNames.size());
    int verified = 0;
    // Counts the cells that are not N/A.
    for (const auto& cell : table.Values)
        verified += cell != "  N/A" ? 1 : 0;
    EXPECT_GT(verified, 0);
}

} // namespace
} // namespace tarnello
