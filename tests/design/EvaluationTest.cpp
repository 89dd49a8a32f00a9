// The one evaluation of a design: losses for the grade, properties and classes of the section, and the run
// of the design method, as the window and the command-line tool both run it.

#include "design/Evaluation.h"
#include "base/TextIds.h"
#include "design/ResultRows.h"
#include "support/FixtureDatabase.h"
#include "support/LanguageTextsFixture.h"

#include <gtest/gtest.h>

#include <optional>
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
    EXPECT_TRUE(e.passed());
    EXPECT_EQ(e.ec3.McRdResultText, "M_Ed <= M_c,Rd. Ok!");

    // ASD on the same section and loss: 235 / 100 = 2.35 for the initial section, against SfMin.
    f.inputs.method = DesignMethod::Asd;
    f.inputs.asdActions.MAsd = 100;
    Evaluate(f.context(), f.inputs, 0, 0, e, true);
    EXPECT_DOUBLE_EQ(e.asd.SfIni, 2.35);
    EXPECT_EQ(e.asd.SfIniText, "= 2.35 \u2265 1.00");
    EXPECT_TRUE(e.passed());
    // A minimum safety factor above the section's factors fails it: the limit is an input of the design.
    f.inputs.asd.options.SfMin = 2.4;
    Evaluate(f.context(), f.inputs, 0, 0, e, true);
    EXPECT_FALSE(e.passed());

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

// One verdict: the run's flag, the summary line and the section-list candidates agree, also for actions
// that round to nothing (M_Ed = 0.3 shows as 0 and verifies nothing).
TEST(Evaluation, OneVerdictForTheRunTheSummaryAndTheCandidates) {
    struct Case {
        double mEd;
        bool passed;
    };
    for (const Case c :
         {Case{100, true}, Case{0.3, false}, Case{0.5, false}, Case{1.5, true}, Case{0, false}}) {
        Fixture f;
        f.inputs.ec3Actions.MEd = c.mEd;
        f.inputs.choice.section = 0;
        f.inputs.choice.grade = 0;
        DesignEvaluation e;
        EvaluateDesign(f.context(), f.inputs, e);
        EXPECT_EQ(e.passed(), c.passed) << "M_Ed " << c.mEd;
        const ResultSummary summary = Ec3ResultSummary(f.texts, DisplayFormat{}, e, f.inputs.ec3Actions);
        EXPECT_EQ(summary.passed, e.passed()) << "M_Ed " << c.mEd;
        EXPECT_EQ(summary.head == f.texts.Text(kTextSectionVerified), c.passed) << "M_Ed " << c.mEd;
        VerificationState state;
        EXPECT_EQ(VerifyCandidateSilently(f.db, 0, CandidateInputsFor(f.context(), f.inputs, 0), state),
                  c.passed)
            << "M_Ed " << c.mEd;
    }
}

} // namespace
} // namespace tarnello

namespace tarnello {
namespace {

// Grade 1 is an A 690 grade; the project losses are 1.5 mm (front) and 0.3 mm (back).
struct A690ProjectLosses {
    SectionDatabase db = test::MakeFixtureDatabase();
    LanguageTexts texts = test::NumberedTexts();
    DesignContext context{db, texts, true, DisplayFormat{}};
    DesignInputs inputs;
    A690ProjectLosses() {
        db.GradeNames[1] = "A 690";
        inputs.corrosion.state.UseTables = false;
        inputs.corrosion.state.ProjectKind = ProjectValueKind::Losses;
        inputs.corrosion.state.ProjectLoss[kFront].mm = 1.5;
        inputs.corrosion.state.ProjectLoss[kBack].mm = 0.3;
    }
};

// The filter's candidates take the losses of their grade: the divisor of the front loss of an A 690 grade
// applies, and a chosen divisor the grade does not offer falls back to the grade's own default instead of
// stopping the list.
TEST(Evaluation, CandidateInputsTakeTheLossesOfTheirGrade) {
    A690ProjectLosses f;
    const DesignContext& context = f.context;
    DesignInputs& inputs = f.inputs;

    EXPECT_NEAR(CandidateInputsFor(context, inputs, 0).LossTotal, 1.8, 1e-9); // plain grade
    EXPECT_NEAR(CandidateInputsFor(context, inputs, 1).LossTotal, 0.8, 1e-9); // 1.5 / 3 + 0.3
    EXPECT_DOUBLE_EQ(CandidateInputsFor(context, inputs, 1).GradeFy, 355);

    inputs.corrosion.reductionFactor = 5; // offered to no grade of this fixture
    EXPECT_THROW(ComputeDesignLosses(context, inputs.corrosion, "A 690"), DesignInputError);
    EXPECT_NEAR(CandidateInputsFor(context, inputs, 1).LossTotal, 0.8, 1e-9);
    EXPECT_NEAR(CandidateInputsFor(context, inputs, 0).LossTotal, 1.8, 1e-9);
}

// The divisor of the front loss has one home, the chosen divisor of the inputs: the case and the divisor
// in force are derived from it on every evaluation, whatever an earlier evaluation left in the state.
TEST(Evaluation, TheDivisorInForceComesFromTheChosenDivisorOnly) {
    A690ProjectLosses f;
    DesignInputs& inputs = f.inputs;
    struct Case {
        std::optional<int> chosen;
        ReductionCase staleCase; // left by an earlier evaluation
        int staleFactor;
        double total;
    };
    for (const Case c : {Case{std::nullopt, ReductionCase::A690, 1, 0.8}, // default 3: 1.5 / 3 + 0.3
                         Case{2, ReductionCase::None, 1, 1.05},           // 1.5 / 2 + 0.3
                         Case{2, ReductionCase::A690, 3, 1.05},           //
                         Case{1, ReductionCase::A690, 3, 1.8},            //
                         Case{5, ReductionCase::A690, 2, 0.8}}) {         // not offered: the default
        inputs.corrosion.reductionFactor = c.chosen;
        inputs.corrosion.state.Case = c.staleCase;
        inputs.corrosion.state.ReductionFactor = c.staleFactor;
        ComputeGradeLosses(f.context, inputs.corrosion, 1);
        EXPECT_NEAR(inputs.corrosion.state.LossTotal, c.total, 1e-9) << c.chosen.value_or(0);
        EXPECT_EQ(inputs.corrosion.reductionFactor, c.chosen); // the input is never rewritten
    }
    inputs.corrosion.reductionFactor = 5;
    EXPECT_THROW(ComputeDesignLosses(f.context, inputs.corrosion, "A 690", true), DesignInputError);
}

} // namespace
} // namespace tarnello
