// The one evaluation of a design: losses for the grade, properties and classes of the section, and the run
// of the design method, as the window and the command-line tool both run it.

#include "design/Evaluation.h"
#include "support/FixtureDatabase.h"
#include "support/LanguageTextsFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tarnello {
namespace {

struct Fixture {
    SectionDatabase db = test::MakeFixtureDatabase();
    LanguageTexts texts;
    DesignInputs inputs;

    Fixture() {
        texts = test::NumberedTexts();
        // Annex A, 50 years: front "Marine" (atmospheric column 1) 0.25 * 2 * 2 = 1.0 mm, back "Soil" 0.5 mm.
        inputs.corrosion.state.ServiceLife = 50;
        inputs.corrosion.state.DetailFront = 1;
        inputs.corrosion.state.ExposureBack = Exposure::Soil;
        inputs.ec3Actions.MEd = 100;
    }
    DesignContext context(bool metric = true) { return DesignContext{db, texts, metric, DisplayFormat{}}; }
};

TEST(Evaluation, LossesRunThroughThePropertiesToTheVerdictOfBothMethods) {
    Fixture f;
    ComputeDesignLosses(f.context(), f.inputs.corrosion, "S235");
    EXPECT_DOUBLE_EQ(f.inputs.corrosion.state.LossTotal, 1.5);

    DesignEvaluation e;
    Evaluate(f.context(), f.inputs, 0 /* "Z 10" */, 0 /* S235 */, e, true);
    EXPECT_DOUBLE_EQ(e.gradeFy, 235);
    // Z 10 at 1.5 mm: W_el 850, t_f 8.5 (300 / 8.5 = 35.3: class 2), W_pl 1020.
    EXPECT_EQ(e.record.WelRed, 850);
    EXPECT_EQ(e.record.ClassRed, 2);
    EXPECT_EQ(e.record.WplRed, 1020);
    // M_c,Rd = 1020 * 235 / 1000 = 239.7
    EXPECT_NEAR(e.ec3.McRd, 239.7, 1e-9);
    EXPECT_TRUE(e.passed(DesignMethod::Ec3));
    EXPECT_EQ(e.ec3.McRdResultText, "M_Ed <= M_c,Rd. Ok!");

    // ASD on the same section and loss: 235 / 100 = 2.35 for the initial section, against SfMin.
    f.inputs.method = DesignMethod::Asd;
    f.inputs.asdActions.MAsd = 100;
    Evaluate(f.context(), f.inputs, 0, 0, e, true);
    EXPECT_DOUBLE_EQ(e.asd.SfIni, 2.35);
    EXPECT_EQ(e.asd.SfIniText, "= 2.35 \u2265 1.00");
    EXPECT_TRUE(e.passed(DesignMethod::Asd));
    // A minimum safety factor above the section's factors fails it: the limit is an input of the design.
    f.inputs.asd.options.SfMin = 2.4;
    Evaluate(f.context(), f.inputs, 0, 0, e, true);
    EXPECT_FALSE(e.passed(DesignMethod::Asd));

    // In imperial units the total in whole mils follows: 1.0 mm = 39 mils, 0.5 mm = 20 mils.
    ComputeDesignLosses(f.context(false), f.inputs.corrosion, "S235");
    EXPECT_EQ(f.inputs.corrosion.state.LossTotalMils, 59);
}

TEST(Evaluation, NoSectionVerifiesAsNotAvailable) {
    Fixture f;
    ComputeDesignLosses(f.context(), f.inputs.corrosion, "S235");
    DesignEvaluation e;
    Evaluate(f.context(), f.inputs, -1, 0, e, true);
    EXPECT_EQ(e.record.WelRed, -1);
    EXPECT_EQ(e.ec3.UtilisationRatio, 100);
    EXPECT_FALSE(e.ec3.VerificationPassed);
    EXPECT_FALSE(e.ec3.ResultsAvailable);
}

TEST(Evaluation, ReverifyForOtherActionsEqualsAFullEvaluation) {
    Fixture f;
    ComputeDesignLosses(f.context(), f.inputs.corrosion, "S235");
    DesignEvaluation once, again;
    Evaluate(f.context(), f.inputs, 1, 1, once, false);
    f.inputs.ec3Actions = {300, 150, 0};
    Reverify(f.context(), f.inputs, once);
    Evaluate(f.context(), f.inputs, 1, 1, again, false);
    EXPECT_EQ(once.ec3.McRd, again.ec3.McRd);
    EXPECT_EQ(once.ec3.UtilisationRatio, again.ec3.UtilisationRatio);
    EXPECT_EQ(once.ec3.VerificationPassed, again.ec3.VerificationPassed);
}

} // namespace
} // namespace tarnello

namespace tarnello {
namespace {

// The filter's candidates take the losses of their grade: the divisor of the front loss of an A 690 grade
// applies, and a chosen divisor the grade does not offer falls back to the grade's own default instead of
// stopping the list.
TEST(Evaluation, CandidateInputsTakeTheLossesOfTheirGrade) {
    SectionDatabase db = test::MakeFixtureDatabase();
    db.GradeNames[1] = "A 690";
    const LanguageTexts texts = test::NumberedTexts();
    const DesignContext context{db, texts, true, DisplayFormat{}};
    DesignInputs inputs;
    inputs.corrosion.state.UseTables = false;
    inputs.corrosion.state.ProjectKind = ProjectValueKind::Losses;
    inputs.corrosion.state.ProjectLoss[kFront].mm = 1.5;
    inputs.corrosion.state.ProjectLoss[kBack].mm = 0.3;

    EXPECT_NEAR(CandidateInputsFor(context, inputs, 0).LossTotal, 1.8, 1e-9); // plain grade
    EXPECT_NEAR(CandidateInputsFor(context, inputs, 1).LossTotal, 0.8, 1e-9); // 1.5 / 3 + 0.3
    EXPECT_DOUBLE_EQ(CandidateInputsFor(context, inputs, 1).GradeFy, 355);

    inputs.corrosion.reductionFactor = 5; // offered to no grade of this fixture
    EXPECT_THROW(ComputeDesignLosses(context, inputs.corrosion, "A 690"), DesignInputError);
    EXPECT_NEAR(CandidateInputsFor(context, inputs, 1).LossTotal, 0.8, 1e-9);
    EXPECT_NEAR(CandidateInputsFor(context, inputs, 0).LossTotal, 1.8, 1e-9);
}

} // namespace
} // namespace tarnello
