// The summary line and verdict of a finished run, which the window shows on two lines and the command-line
// tool on one: each case of the rules, with the numbered test texts ("T36" is text 36).

#include "design/ResultRows.h"
#include "support/FixtureDatabase.h"
#include "support/LanguageTextsFixture.h"

#include <gtest/gtest.h>

namespace tarnello {
namespace {

struct Case {
    const char* what;
    int section;        // fixture: 0 "Z 10", 1 "Z 20", 2 "U 10"; -1 none
    double lossMm;      // front loss, project value
    Ec3Actions actions; // kNm/m, kN/m, kN/m
    bool selected;      // an entry of the section list is selected
    const char* head;
    const char* detailStart; // "" for no detail
    bool passed;
};

TEST(ResultSummary, Ec3SummaryLineFollowsTheVerdict) {
    const SectionDatabase db = test::MakeFixtureDatabase();
    const LanguageTexts texts = test::NumberedTexts();
    const DesignContext context{db, texts, true, DisplayFormat{}};
    const Case cases[] = {
        {"passes without reductions", 0, 0, {100, 0, 0}, true, "T36", "T39 \u03b7 = 0.", true},
        // M_c,Rd = 1200 * 235 / 1000 = 282: the failing section names its ratio and the governing check.
        {"a check fails",
         0,
         0,
         {900, 0, 0},
         true,
         "T22",
         "T39 \u03b7 = 3.191 > 1.0, Bending (EN 1993-5, 5.2.2)",
         false},
        {"no action at all: a neutral line asks for them", 0, 0, {0, 0, 0}, true, "T327", "", false},
        {"an action that rounds to 0", 0, 0, {0.4, 0, 0}, true, "T327", "", false},
        {"a loss beyond the section's data", 0, 5, {100, 0, 0}, true, "T40", "", false},
        {"no section listed", -1, 0, {100, 0, 0}, false, "T34", "T35", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        DesignInputs inputs;
        inputs.ec3Actions = c.actions;
        inputs.corrosion.state.UseTables = false;
        inputs.corrosion.state.ProjectKind = ProjectValueKind::Losses;
        inputs.corrosion.state.ProjectLoss[kFront].mm = c.lossMm;
        ComputeDesignLosses(context, inputs.corrosion, "S235");
        DesignEvaluation e;
        Evaluate(context, inputs, c.section, 0, e, true);
        const ResultSummary summary =
            Ec3ResultSummary(texts, context.format, e, inputs.ec3Actions, c.selected);
        EXPECT_EQ(summary.head, c.head);
        EXPECT_EQ(summary.detail.rfind(c.detailStart, 0), 0U) << summary.detail;
        if (*c.detailStart == '\0') {
            EXPECT_EQ(summary.detail, "");
        }
        EXPECT_EQ(summary.passed, c.passed);
        EXPECT_EQ(summary.awaitingActions, std::string(c.head) == "T327");
        // The window joins head and detail on two lines, the command-line tool on one.
        EXPECT_EQ(summary.Joined(" \n"),
                  summary.detail.empty() ? summary.head : summary.head + " \n" + summary.detail);
    }
}

TEST(ResultSummary, AsdSummaryLineFollowsTheVerdictAndTheActions) {
    const SectionDatabase db = test::MakeFixtureDatabase();
    const LanguageTexts texts = test::NumberedTexts();
    const DesignContext context{db, texts, true, DisplayFormat{}};
    DesignInputs inputs;
    inputs.method = DesignMethod::Asd;
    DesignEvaluation e;
    Evaluate(context, inputs, 0, 0, e, true);
    EXPECT_EQ(AsdResultSummary(texts, e, inputs.asdActions).Joined(" "), "T327"); // no actions
    EXPECT_TRUE(AsdResultSummary(texts, e, inputs.asdActions).awaitingActions);

    inputs.asdActions.MAsd = 100; // 235 / 100: Sf 2.35 for Z 10
    Evaluate(context, inputs, 0, 0, e, true);
    ResultSummary s = AsdResultSummary(texts, e, inputs.asdActions);
    EXPECT_TRUE(s.passed);
    EXPECT_EQ(s.Joined(" "), "T36");

    inputs.asd.options.SfMin = 2.0;
    inputs.asdActions.MAsd = 200;
    Evaluate(context, inputs, 0, 0, e, true);
    s = AsdResultSummary(texts, e, inputs.asdActions);
    EXPECT_FALSE(s.passed);
    EXPECT_EQ(s.Joined(" "), "T41 T42");
}

} // namespace
} // namespace tarnello
