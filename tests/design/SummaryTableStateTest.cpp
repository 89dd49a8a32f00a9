// The operations over the whole application state: the section list with its filter, the summary table and
// the chart values leave the current section's record and results as they were.

#include "design/ChartSeriesState.h"
#include "design/SummaryTableRun.h"

#include "design/CatalogueState.h"
#include "sections/SectionDatabaseReader.h"
#include "support/FixtureDatabase.h"
#include "support/LanguageTextsFixture.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace tarnello {
namespace {

// Two families: Z sections 0..2 (W_el 800, 1200, 2000) and U sections 3..4; two grades.
AppState MakeApp(bool ec3) {
    AppState app;
    app.Database =
        test::MakeCatalogueDatabase({{.name = "Z8", .wel = 800, .codes = {1, 1}},
                                     {.name = "Z12", .wel = 1200, .codes = {1, 1}},
                                     {.name = "Z20", .wel = 2000, .codes = {1, 0}},
                                     {.name = "U6", .uType = true, .wel = 600, .codes = {1, 1}},
                                     {.name = "U9", .uType = true, .wel = 900, .codes = {1, 1}}},
                                    {{"S240GP", 240, 34.8}, {"S355GP", 355, 51.5}}, {{0, 2}, {3, 4}}, 11);
    app.Texts = test::NumberedTexts();
    app.Units.MetricUnits = true;
    app.Disclaimer.DesignMethodEC3 = ec3;
    RefreshGradeList(app, false);
    ChangeFamily(app, 1);
    return app;
}

// The values a later display reads from the current section's record and results.
struct Snapshot {
    int section;
    double welRed, mcRd, ratio, sfIni, loss, fy;
    bool operator==(const Snapshot&) const = default;
};
Snapshot Take(const AppState& app) {
    const auto& v = app.Verification;
    return {v.Section.SectionIndex,      v.Section.WelRed, v.Ec3.McRd,
            v.Ec3.UtilisationRatio,      v.Asd.SfIni,      app.Design.corrosion.state.LossTotal,
            app.Selection.Grades.GradeFy};
}

// Runs the verification of the selected section into the current record, as the window does with display.
void VerifyCurrent(AppState& app) {
    CandidateInputs in;
    in.DesignMethodEC3 = app.Disclaimer.DesignMethodEC3;
    in.LossTotal = app.Design.corrosion.state.LossTotal;
    in.GradeFy = app.Selection.Grades.GradeFy;
    in.GradeEpsilon = app.Selection.Grades.GradeEpsilon;
    in.Ec3Params = &app.Design.ec3;
    in.Ec3Act = &app.Design.ec3Actions;
    in.AsdAct = &app.Design.asdActions;
    VerifyCandidateSilently(app.Database, app.Selection.CurrentSection, in, app.Verification);
}

TEST(SummaryTableState, SectionListFilterAndFamilyChange) {
    AppState app = MakeApp(true);
    EXPECT_EQ(app.Selection.List.ListedSections, (std::vector<std::int32_t>{0, 1, 2}));
    EXPECT_EQ(app.Selection.CurrentSection, 0);
    EXPECT_FALSE(app.Selection.CurrentIsUType);

    // M_Ed 250 kNm/m in S240: only the two larger Z sections pass (W_pl 1380 and 2300 cm3/m; 920 is short).
    app.Design.ec3Actions.MEd = 250;
    app.Selection.FilterByResults = true;
    auto passes = [&](int s) { return PassesSilently(app, s); };
    const CandidateFilter filter(passes);
    FillSectionList(app, &filter);
    EXPECT_EQ(app.Selection.List.ListedSections, (std::vector<std::int32_t>{1, 2}));

    // The U family: the section type and the reduction factors follow the section made current.
    app.Design.ec3.BetaBInput = 0.8;
    app.Design.ec3Actions.MEd = 1000;
    VerifyCurrent(app);
    ASSERT_GT(app.Verification.Section.WelIni, 0);
    ChangeFamily(app, 2, &filter);
    EXPECT_EQ(app.Selection.CurrentSection, -1); // nothing carries 1000 kNm/m
    EXPECT_FALSE(app.Selection.List.Enabled);
    EXPECT_EQ(app.Verification.Section.WelIni, 0); // the record of the last section is cleared
    EXPECT_EQ(app.Selection.List.Entries.size(), 5U);
    app.Selection.FilterByResults = false;
    ChangeFamily(app, 2);
    EXPECT_EQ(app.Selection.CurrentSection, 3);
    EXPECT_TRUE(app.Selection.CurrentIsUType);
    EXPECT_DOUBLE_EQ(app.Selection.BetaB, 0.8);

    app.Design.quantities.WallLength = 10;
    app.Design.quantities.PileLength = 12;
    const auto texts = UpdateSteelQuantities(app);
    EXPECT_EQ(app.Selection.Quantities.PairCount, 7);
    EXPECT_EQ(texts.WallLength, "9.8");
}

TEST(SummaryTableState, SectionListFollowsAChangedGradeSetInImperialUnits) {
    AppState app = MakeApp(true);
    // A third family whose only section is rolled in S355GP alone.
    app.Database = test::MakeCatalogueDatabase(
        {{.name = "Z8", .wel = 800, .codes = {1, 1}}, {.name = "Z14", .wel = 1400, .codes = {0, 1}}},
        {{"S240GP", 240, 34.8}, {"S355GP", 355, 51.5}}, {{0, 0}, {1, 1}}, 11);
    app.Units.MetricUnits = false;
    app.Units.Labels = ImperialUnitLabels();
    app.Selection = CatalogueSelection{};
    app.Selection.ShowAllGrades = false;
    RefreshGradeList(app, true);
    ChangeFamily(app, 1);
    ASSERT_EQ(SelectedGrade(app.Selection.Grades), 0);

    // The family of Z14: S240GP is no longer offered, S355GP is selected, and the list follows it.
    ChangeFamily(app, 2);
    EXPECT_EQ(SelectedGrade(app.Selection.Grades), 1);
    EXPECT_EQ(app.Selection.List.ListedSections, (std::vector<std::int32_t>{1}));
    EXPECT_EQ(app.Selection.CurrentSection, 1);
    EXPECT_EQ(app.Selection.List.Entries[0], "26.0 \t Z14"); // 1400 / 53.763147 in3/ft
    EXPECT_EQ(MaxPileLengthText(app), "T119 = 101.7 ft");

    // Picking a grade rebuilds the list for it; "Show all" offers both again.
    ShowAllGrades(app, true);
    EXPECT_EQ(app.Selection.Grades.GradeListCount, 2);
    ChangeGrade(app, 0);
    EXPECT_EQ(app.Selection.CurrentSection, -1);
    EXPECT_FALSE(app.Selection.List.Enabled);
    EXPECT_DOUBLE_EQ(app.Selection.Grades.GradeFy, 34.8 * 6.89714);
}

// The summary table of the design: its shape, the availability marks and verified cells in both methods and
// both modes, with the losses of the corrosion inputs.
TEST(DesignSummaryTable, EveryRolledSectionOfTheFamilyInEveryGrade) {
    for (const bool ec3 : {true, false}) {
        const AppState app = MakeApp(ec3);
        DesignInputs inputs = app.Design;
        inputs.method = ec3 ? DesignMethod::Ec3 : DesignMethod::Asd;
        inputs.ec3Actions.MEd = 150;
        inputs.asdActions.MAsd = 150;
        inputs.asd.sfMax = 10;
        inputs.corrosion.state.UseTables = false;
        inputs.corrosion.state.ProjectKind = ProjectValueKind::Losses;
        inputs.corrosion.state.ProjectLoss[kFront].mm = 1.0;
        inputs.corrosion.state.ProjectLoss[kBack].mm = 0.5;
        const DesignContext context{app.Database, app.Texts, true, DisplayFormat{}};
        EXPECT_DOUBLE_EQ(SummaryTableLosses(context, inputs).LossTotal, 1.5);

        for (const bool reduced : {false, true}) {
            inputs.summaryTable.ReducedMode = reduced;
            SummaryTable table;
            BuildDesignSummaryTable(context, inputs, 1, 0, table);
            ASSERT_EQ(table.RowNames.size(), 3U);
            ASSERT_EQ(table.Columns.size(), 2U);
            // Z20 is not rolled in S355GP.
            EXPECT_EQ(table.ShownCell(2, 1), " (\xC2\xB0)") << ec3 << reduced;
            EXPECT_NE(table.ShownCell(1, 0), "  N/A") << ec3 << reduced;
        }
    }
}

TEST(SummaryTableState, ChartValuesLeaveTheSelectedSectionAlone) {
    AppState app = MakeApp(true);
    app.Design.corrosion.state.LossTotal = 2.0;
    VerifyCurrent(app);
    const Snapshot before = Take(app);
    app.Charts.ChartLoss = 20; // beyond the last W_el step: clipped to it
    const auto bounds = PrepareChartTab(app, ChartTab::MVRd);
    EXPECT_DOUBLE_EQ(app.Charts.ChartLoss, 10);
    EXPECT_TRUE(bounds.SliderAtMax);
    EXPECT_GT(app.Charts.McRdZeroLoss, app.Charts.McRdAtChartLoss); // worn by 10 mm
    EXPECT_EQ(app.Charts.ChartPointCount, 12);
    DrawChartValues(app, ChartTab::McRd);
    EXPECT_EQ(app.Charts.ChartPointCount, 501);
    EXPECT_EQ(app.Charts.Value1.size(), 501U);
    EXPECT_EQ(Take(app), before);
}

TEST(DesignSummaryTable, ShippedDatabaseAllFamiliesInEveryGrade) {
    const std::filesystem::path file = std::filesystem::path(TARNELLO_PROGRAM_DIR) / kSectionDatabaseFileName;
    if (!std::filesystem::exists(file)) GTEST_SKIP() << "the shipped database is built with the program";
    AppState app;
    app.Texts = test::NumberedTexts();
    auto loaded = LoadSectionDatabase(file, app.Texts);
    ASSERT_TRUE(loaded.ok()) << loaded.detail;
    app.Database = std::move(loaded.database);
    app.Units.MetricUnits = true;
    app.Disclaimer.DesignMethodEC3 = true;
    app.Design.ec3Actions.MEd = 200;
    SummaryTable table;
    BuildDesignSummaryTable(DesignContext{app.Database, app.Texts, true, DisplayFormat{}}, app.Design, 0, -1,
                            table);
    EXPECT_EQ(table.Columns.size(), static_cast<std::size_t>(app.Database.GradeCount));
    EXPECT_EQ(table.RowNames.size(), app.Database.SectionNames.size());
    int verified = 0;
    for (const auto& cell : table.Values)
        verified += cell != "  N/A" ? 1 : 0;
    EXPECT_GT(verified, 0);
}

} // namespace
} // namespace tarnello
