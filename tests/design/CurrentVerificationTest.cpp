// The whole-state chain after a corrosion input: losses, grade divisor, properties of the current section
// and its verification with display.

#include "design/CurrentVerification.h"
#include "support/FixtureDatabase.h"
#include "support/LanguageTextsFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tarnello {
namespace {

AppState FixtureState() {
    AppState app;
    app.Database = test::MakeFixtureDatabase();
    app.Texts = test::NumberedTexts();
    app.Units.MetricUnits = true;
    app.Disclaimer.DesignMethodEC3 = true;
    app.Selection.CurrentSection = 0; // "Z 10"
    app.Selection.CurrentIsUType = false;
    app.Selection.Grades.GradeFy = 235;
    app.Selection.Grades.GradeEpsilon = 1;
    app.Selection.Grades.SelectedGradeText = " S235";
    // Annex A, 50 years: front "Marine" (atmospheric column 1) 0.25 * 2 * 2 = 1.0 mm, back "Soil" 0.5 mm.
    app.Corrosion.ServiceLife = 50;
    app.Corrosion.DetailFront = 1;
    app.Corrosion.ExposureBack = Exposure::Soil;
    app.Ec3Act.MEd = 100;
    return app;
}

TEST(CurrentVerification, RecomputeLossesRunsThroughToTheVerification) {
    AppState app = FixtureState();
    RecomputeLosses(app);
    EXPECT_DOUBLE_EQ(app.Corrosion.LossTotal, 1.5);
    // Z 10 at 1.5 mm: W_el 850, t_f 8.5 (300 / 8.5 = 35.3: class 2), W_pl 1020.
    const CurrentSectionRecord& s = app.Verification.Section;
    EXPECT_EQ(s.WelRed, 850);
    EXPECT_EQ(s.ClassRed, 2);
    EXPECT_EQ(s.WplRed, 1020);
    // M_c,Rd = 1020 * 235 / 1000 = 239.7
    EXPECT_NEAR(app.Verification.Ec3.McRd, 239.7, 1e-9);
    EXPECT_TRUE(app.Verification.Ec3.VerificationPassed);
    EXPECT_EQ(app.Verification.Ec3.McRdResultText, "M_Ed <= M_c,Rd. Ok!");
    // The scratch of the silent runs is not touched.
    EXPECT_EQ(app.CandidateRuns.Section.SectionIndex, -1);

    // ASD with the same state: 235 / 100 = 2.35 for the initial section.
    app.Disclaimer.DesignMethodEC3 = false;
    app.AsdAct.MAsd = 100;
    VerifyCurrentSection(app);
    EXPECT_DOUBLE_EQ(app.Verification.Asd.SfIni, 2.35);
    EXPECT_EQ(app.Verification.Asd.SfIniText, "= 2.35 \u2265 1.00");

    // In imperial units the total in whole mils follows: 1.0 mm = 39 mils, 0.5 mm = 20 mils.
    app.Units.MetricUnits = false;
    ComputeSectionProperties(app);
    EXPECT_EQ(app.Corrosion.LossTotalMils, 59);
}

TEST(CurrentVerification, NoSectionVerifiesAsNotAvailable) {
    AppState app = FixtureState();
    app.Selection.CurrentSection = -1;
    RecomputeLosses(app);
    EXPECT_EQ(app.Verification.Section.WelRed, -1);
    EXPECT_EQ(app.Verification.Ec3.UtilisationRatio, 100);
    EXPECT_FALSE(app.Verification.Ec3.VerificationPassed);
    EXPECT_FALSE(app.Verification.Ec3.ResultsAvailable);
}

} // namespace
} // namespace tarnello
