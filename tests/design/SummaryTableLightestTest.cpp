// The lightest passing section of each grade and of the whole summary table, and the table written out as
// CSV: both from the same cells the grid shows.

#include "design/SummaryTableLightest.h"
#include "design/SummaryTableExport.h"

#include "base/TextIds.h"
#include "support/FixtureDatabase.h"
#include "support/LanguageTextsFixture.h"

#include <gtest/gtest.h>

#include <sstream>

namespace tarnello {
namespace {

// ASD, M = 200 kNm/m, SfMin 1.4, SfMax 2.0; Sf = f_y · W_el / 200 000:
//   A (800 cm³/m, 100 kg/m²):  S240GP 0.96 fails        S355GP 1.42 passes
//   B (1200, 90 kg/m²):        S240GP 1.44 passes       S355GP not rolled (would be 2.13)
//   C (2000, 90 kg/m²):        S240GP 2.40 ">>>" passes S355GP 3.55 ">>>" passes
struct Table {
    SectionDatabase db = test::MakeCatalogueDatabase(
        {{.name = "A", .wel = 800, .pairWidth = 1.0, .pairMass = 100, .codes = {1, 1}},
         {.name = "B", .wel = 1200, .pairWidth = 1.0, .pairMass = 90, .codes = {1, 0}},
         {.name = "C", .wel = 2000, .pairWidth = 1.0, .pairMass = 90, .codes = {1, 2}}},
        {{"S240GP", 240, 34.8}, {"S355GP", 355, 51.5}}, {{0, 2}}, 5);
    LanguageTexts texts = test::NumberedTexts();
    DesignSummaryTable summary;
    DesignInputs inputs;

    Table() {
        inputs.method = DesignMethod::Asd;
        inputs.asdActions.MAsd = 200;
        inputs.asd.options.SfMin = 1.4;
        inputs.asd.sfMax = 2.0;
        BuildDesignSummary(DesignContext{db, texts, true, DisplayFormat{}}, inputs, 0, -1, summary);
    }
};

TEST(SummaryTableLightest, TheLightestPassingCellOfEachGradeWithTiesInCatalogueOrder) {
    const Table t;
    ASSERT_EQ(t.summary.Table.ShownCell(2, 1), ">>>\xC2\xB0\xC2\xB0");
    // S240GP: B and C weigh the same, B comes first. S355GP: B is not rolled, C passes above SfMax.
    EXPECT_EQ(t.summary.LightestRowOfColumn, (std::vector<int>{1, 2}));
    EXPECT_FALSE(t.summary.outcome(0, 0).Passes);
    EXPECT_FALSE(t.summary.outcome(1, 1).Passes);
    EXPECT_TRUE(t.summary.outcome(2, 1).Passes);
    EXPECT_EQ(t.summary.Lightest.Row, 1);
    EXPECT_EQ(t.summary.Lightest.Column, 0);
    EXPECT_DOUBLE_EQ(t.summary.Lightest.MassKgM2, 90);
    EXPECT_DOUBLE_EQ(t.summary.Lightest.Value, 1.44);
    EXPECT_EQ(LightestPassingNote(t.texts, t.summary, DisplayUnits(UnitChoice::Metric), DisplayFormat{}),
              t.texts.Text(118) + ": B | S240GP | 90.0 kg/m\xC2\xB2 | Sf = 1.44");
}

TEST(SummaryTableLightest, TheCsvFileHoldsPlainNumbersAndTheMarksBesideThem) {
    const Table t;
    SummaryExportHeading heading;
    heading.Family = "all, \"every\" family";
    heading.SfMin = 1.4;
    heading.SfMax = 2.0;
    std::istringstream csv(SummaryTableCsv(t.db, t.summary, heading, DisplayUnits(UnitChoice::Metric)));
    std::vector<std::string> lines;
    for (std::string line; std::getline(csv, line);)
        lines.push_back(line.substr(0, line.find('\r')));
    ASSERT_GE(lines.size(), 14U);
    EXPECT_EQ(lines[0], "family,\"all, \"\"every\"\" family\"");
    EXPECT_EQ(lines[6], "SfMin,1.40");
    EXPECT_EQ(lines[8], "lightest passing,B,S240GP,90.00,1.44");
    EXPECT_EQ(lines[10], "section,mass (kg/m\xC2\xB2),S240GP,S240GP marks,S355GP,S355GP marks");
    // A failing cell gives its safety factor beside its mark.
    EXPECT_EQ(lines[11], "A,100.00,0.96,----,1.42,");
    EXPECT_EQ(lines[12], "B,90.00,1.44,,,(\xC2\xB0)");
    EXPECT_EQ(lines[13], "C,90.00,,>>>,,>>> \xC2\xB0\xC2\xB0");
}

// The exports start with the design inputs that made the table, and a failing cell gives its value.
TEST(SummaryTableLightest, TheExportsStartWithTheDesignInputs) {
    const Table t;
    SummaryExportHeading heading;
    heading.Inputs = SummaryTableInputs(t.db, t.inputs, DisplayUnits(UnitChoice::Metric));
    const std::string csv = SummaryTableCsv(t.db, t.summary, heading, DisplayUnits(UnitChoice::Metric));
    EXPECT_EQ(csv.rfind("design method,ASD\r\nM (kNm/m),200.0\r\n", 0), 0U) << csv;
    for (const char* line : {"SfMin,1.40\r\n", "service life (years),0\r\n", "loss total (mm),0.00\r\n",
                             "front face environment,atmosphere: "})
        EXPECT_NE(csv.find(line), std::string::npos) << line;

    const std::string text = SummaryTableClipboardText(t.summary, t.texts, {}, "", heading.Inputs);
    EXPECT_EQ(text.rfind("design method\tASD\nM (kNm/m)\t200.0\n", 0), 0U) << text;
    EXPECT_NE(text.find("\n\n" + t.texts.Text(kTextSection) + "\t"), std::string::npos);
    EXPECT_NE(text.find("A\t---- (0.96)\t1.42"), std::string::npos) << text;
}

} // namespace
} // namespace tarnello
