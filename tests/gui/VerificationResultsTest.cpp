// The verification on the results tab and in the summary line: action fields, result labels with their
// formats and colours, result groups, the water-pressure group, the summary line, Class 4, ASD factors,
// and every value label of a Z and a U section against the core's own run.

#include "SectionFixture.h"

#include "frame/HintPresenter.h"
#include "frame/NumberText.h"
#include "sections/SectionProperties.h"
#include "verification/ec3/VerifyEC3.h"

#include <QPlainTextEdit>
#include <QTabWidget>

#include "widgets/Contrast.h"
#include "widgets/Expander.h"

namespace tarnello::ui::test {

namespace {

QString colourOf(QLabel* label) {
    // The verdict colours are set as the label's own style sheet.
    return label->styleSheet();
}
// The style sheet of a label showing `colour`, as dark or as light as the label's ground needs.
QString shownAs(QLabel* label, const QColor& colour) {
    return QStringLiteral("color: %1;")
        .arg(LegibleOn(colour, label->palette().color(QPalette::Window)).name());
}
const QColor kGrey(0x80, 0x80, 0x80);
const QColor kGreen(0x00, 0x80, 0x00);
const QColor kOrangeRed(0xff, 0x45, 0x00);

SectionWindow& onSection(SectionWindow& w, const char* name, int grade = 0) {
    w.family(0);
    w.grade(grade);
    EXPECT_TRUE(w.pick(QString::fromLatin1(name))) << name;
    return w;
}

} // namespace

TEST(Actions, SmallMomentIsNotApplicableAndARefusedMomentKeepsTheField) {
    SectionWindow w;
    onSection(w, "Z 10");
    w.box("NB_MEd")->setText(QStringLiteral("0.4"));
    EXPECT_EQ(w.label("Lbl_MEd_a"), QStringLiteral("= 0.4"));
    EXPECT_FALSE(w.find<QGroupBox>("GB_Bending")->isEnabled());
    EXPECT_EQ(w.label("Lbl_Result_McRd"), QStringLiteral("..."));
    EXPECT_EQ(colourOf(w.find<QLabel>("Lbl_Result_McRd")), shownAs(w.find<QLabel>("Lbl_Result_McRd"), kGrey));

    w.box("NB_MEd")->setText(QStringLiteral("1001")); // MaxMEd is 1000
    EXPECT_EQ(w.box("NB_MEd")->text(), QStringLiteral("0.4"));
    EXPECT_DOUBLE_EQ(w.session->inputs().ec3Actions.MEd, 0.4);
    EXPECT_EQ(w.message(), w.text(115));
}

TEST(Actions, EmptyingNEdDisablesTheBucklingInputs) {
    SectionWindow w;
    onSection(w, "Z 10");
    w.box("NB_NEd")->setText(QStringLiteral("100"));
    EXPECT_TRUE(w.find<QAbstractButton>("CB_VerifyEq5_13")->isEnabled());
    EXPECT_TRUE(w.box("NB_BucklingLength")->isEnabled());
    w.box("NB_NEd")->clear();
    EXPECT_FALSE(w.find<QAbstractButton>("CB_VerifyEq5_13")->isEnabled());
    EXPECT_FALSE(w.box("NB_BucklingLength")->isEnabled());
    EXPECT_FALSE(w.find<QLabel>("Lbl_BucklingLength")->isEnabled());
}

TEST(Summary, OneRatioSymbolWithAndWithoutBetaB) {
    SectionWindow w;
    onSection(w, "Z 10");
    w.box("NB_MEd")->setText(QStringLiteral("100"));
    const double ratio = w.session->result().ec3.UtilisationRatio;
    EXPECT_EQ(w.label("Lbl_Summary_0"),
              w.text(36) + QStringLiteral(" \n") + w.text(39) +
                  QStringLiteral(" \u03b7 = %1 \u2264 1.0").arg(FormatFixed(ratio, 2)));
    EXPECT_EQ(colourOf(w.find<QLabel>("Lbl_Summary_0")),
              shownAs(w.find<QLabel>("Lbl_Summary_0"), QColor(0x41, 0x69, 0xe1)));
    EXPECT_EQ(w.label("Lbl_Summary_1"), w.label("Lbl_Summary_0"));

    // On a U section beta_B = 0.7 reduces the resistance: both ratios are shown.
    ASSERT_TRUE(w.pick(QStringLiteral("U 10")));
    w.box("NB_betaB")->setText(QStringLiteral("0.7"));
    const Ec3Results& r = w.session->result().ec3;
    ASSERT_TRUE(r.VerificationPassed);
    EXPECT_EQ(w.label("Lbl_Summary_0"), w.text(36) + QStringLiteral(" \n") + w.text(37) +
                                            QStringLiteral(" \u03b7 = %1 \u2264 1.0 (%2 =  %3)")
                                                .arg(FormatFixed(r.UtilisationRatio, 2), w.text(38),
                                                     FormatFixed(r.UtilisationUnreduced, 2)));
    EXPECT_EQ(w.label("Lbl_betaB_a"), QStringLiteral("= 0.70"));
}

TEST(Classification, Class4WithAndWithoutTheYieldStrengthReduction) {
    // Z 20 with a 4 mm flange: b / t_f / eps = 300 / 4 = 75, Class 4 for a Z section.
    SectionWindow w([](SectionDatabase& db) { db.FlangeThickness[1] = 4; });
    onSection(w, "Z 20");
    w.box("NB_MEd")->setText(QStringLiteral("100"));
    EXPECT_EQ(w.label("Lbl_ClassIni"), QStringLiteral("4"));
    // f_y,Class3 = 66.499^2 / 75^2 x 235 = 184.7 MPa
    EXPECT_EQ(w.label("Lbl_f_ymaxClass3"), QStringLiteral("184.7 MPa"));
    EXPECT_TRUE(w.window->tabs()->isTabEnabled(w.window->tabIndex("TabSheetResults")));

    w.find<QAbstractButton>("ChB_Class4_Red_fy")->setChecked(false);
    EXPECT_EQ(w.label("Lbl_f_ymaxClass3"), QStringLiteral("..."));
    EXPECT_FALSE(w.window->tabs()->isTabEnabled(w.window->tabIndex("TabSheetResults")));
    EXPECT_EQ(w.label("Lbl_Wx"), QStringLiteral("= ") + w.text(17));
    // The failing check is named: bending, without a resistance, so without a finite ratio.
    EXPECT_EQ(w.label("Lbl_Summary_0"),
              w.text(22) + QStringLiteral(" \n") + w.text(39) +
                  QStringLiteral(" \u03b7 = \u221e > 1.0, Bending (EN 1993-5, 5.2.2)"));
    EXPECT_FALSE(w.find<QLabel>("TI_Bending_1")->isHidden()); // every shown check picture fails
}

TEST(WaterPressure, GroupAndInterlocksAtFiveAndJustAboveFiveMetres) {
    SectionWindow w;
    onSection(w, "Z 10");
    w.box("NB_MEd")->setText(QStringLiteral("100"));
    auto* group = w.find<QGroupBox>("GB_ZPilesWater");
    auto* interlocks = w.find<QAbstractButton>("CB_ZInterlocks");
    struct Case {
        const char* w;
        bool enabled;
        QString caption;
    };
    const Case cases[] = {
        {"5", false, QStringLiteral(" %1: w = 5 \u2264 5 m. Ok.").arg(w.text(46))},
        {"5.01", true, QStringLiteral(" %1: w = 5.01 m. %2 ").arg(w.text(46), w.text(45))},
    };
    for (const Case& c : cases) {
        w.box("NB_WaterPressure")->setText(QString::fromLatin1(c.w));
        EXPECT_FALSE(group->isHidden()) << c.w;
        EXPECT_EQ(group->isEnabled(), c.enabled) << c.w;
        EXPECT_EQ(interlocks->isEnabled(), c.enabled) << c.w;
        EXPECT_EQ(group->title(), c.caption) << c.w;
    }
    // The rho_p lookup runs from 5 m on: (b / t_min) x eps = 300 / 10 = 30 lies in the table's grid.
    EXPECT_NE(w.label("Lbl_rho_p"), QStringLiteral("= ..."));
    // U sections have no such group.
    ASSERT_TRUE(w.pick(QStringLiteral("U 10")));
    EXPECT_TRUE(group->isHidden());
}

TEST(Asd, FactorTextsAndTheClass4Exclusion) {
    SectionWindow w([](SectionDatabase& db) { db.FlangeThickness[1] = 4; }, false);
    onSection(w, "Z 10");
    EXPECT_EQ(w.label("Lbl_Result_SF_Ini"), QStringLiteral(": N/A")); // no actions
    w.box("NB_M_asd")->setText(QStringLiteral("10")); // 10 MPa in a 1000 cm3/m section of S235: 23.5
    EXPECT_EQ(w.label("Lbl_Result_SF_Ini"), QStringLiteral("> 20"));
    EXPECT_EQ(w.label("Lbl_Result_SF_Red"), QStringLiteral(": N/A")); // no loss
    w.box("NB_M_asd")->setText(QStringLiteral("200")); // 200 MPa: 1.175 -> 1.18 (halves to even on 1.175)
    EXPECT_EQ(w.label("Lbl_Result_SF_Ini"),
              QStringLiteral("= %1 \u2265 1.00").arg(FormatFixed(w.session->result().asd.SfIni, 2)));
    EXPECT_EQ(w.label("Lbl_Summary_0"), w.text(36));

    ASSERT_TRUE(w.pick(QStringLiteral("Z 20"))); // Class 4
    w.find<QAbstractButton>("CB_ExcludeClass4")->setChecked(true);
    EXPECT_EQ(w.label("Lbl_Result_SF_Ini"), QStringLiteral(": ") + w.text(17));
    EXPECT_FALSE(w.session->result().asd.VerificationPassed);
    EXPECT_EQ(w.label("Lbl_Summary_0"), w.text(41) + QLatin1Char(' ') + w.text(42));
}

// Every value label of the results tab against the core's own run on the same inputs.
TEST(ResultsTab, ValueLabelsEqualTheCoreForAZAndAUSection) {
    for (const char* name : {"Z 10", "U 10"}) {
        SCOPED_TRACE(name);
        SectionWindow w;
        onSection(w, name);
        w.box("NB_MEd")->setText(QStringLiteral("150"));
        w.box("NB_VEd")->setText(QStringLiteral("200"));
        w.box("NB_NEd")->setText(QStringLiteral("400"));
        w.box("NB_BucklingLength")->setText(QStringLiteral("20")); // long enough for N_Ed > 0.04 N_cr

        // The core alone, from the database, the grade and the inputs.
        const SectionDatabase& db = w.db();
        const int s = w.session->currentSection();
        ClassificationInputs ci;
        ci.IsUType = db.IsUType[std::size_t(s)];
        ci.GradeFy = 235;
        ci.GradeEpsilon = 1;
        CurrentSectionRecord record;
        ClassificationState strength;
        ComputeSectionProperties(db, s, 0, ci, record, strength);
        Ec3Parameters p;
        p.GammaM0Used = w.session->inputs().ec3.GammaM0Used;
        p.GammaM1Used = w.session->inputs().ec3.GammaM1Used;
        p.BucklingLength = 20;
        const Ec3Actions a{150, 200, 400};
        Ec3Results r;
        VerifyEC3({record, ci.IsUType, 235, p, a, db.Ec3Table}, strength, r);

        auto eq = [](double v, int d) { return QStringLiteral("= ") + FormatFixed(v, d); };
        const std::pair<const char*, QString> expected[] = {
            {"Lbl_Wx", eq(r.ModulusClass == 2 ? record.WplRed : record.WelRed, 0)},
            {"Lbl_Wx_2", r.ModulusClass == 2 ? QStringLiteral("pl") : QStringLiteral("el")},
            {"Lbl_McRd", eq(r.McRd, 0)},
            {"Lbl_VplRd", eq(r.VplRd, 0)},
            {"Lbl_ctwepsilon",
             eq(r.WebRatio, 1) + (r.WebRatio > 72 ? QStringLiteral(" > 72") : QStringLiteral(" \u2264 72"))},
            {"Lbl_rho", r.RhoShear > 0 ? eq(r.RhoShear, 3) : QStringLiteral("= ...")},
            {"Lbl_NplRd", eq(r.NplRd, 0)},
            {"Lbl_Ncr", eq(r.Ncr, 0)},
            {"Lbl_Ncr_a", eq(0.04 * r.Ncr, 0)},
            {"Lbl_betaD_a", eq(r.BetaD, 2)},
            {"Lbl_lambda", eq(r.LambdaBar, 3)},
            {"Lbl_khi", eq(r.Chi, 3)},
            {"LbL_Psi", eq(r.Phi, 3)},
            {"Lbl_Buckling_a", eq(p.GammaM0Used / p.GammaM1Used, 3)},
            {"Lbl_NplRd_a", eq(r.AxialLimitK * r.NplRd, 0)},
            {"Lbl_Result_k", w.text(28) + QStringLiteral(" k = ") + FormatFixed(r.AxialLimitK, 2)},
            {"Lbl_MEd_a", QStringLiteral("= 150")},
            {"Lbl_NEd", QStringLiteral("= 400")},
        };
        ASSERT_EQ(r.Outcome[int(Ec3Check::Buckling)] == CheckOutcome::Passed ||
                      r.Outcome[int(Ec3Check::Buckling)] == CheckOutcome::Failed,
                  true);
        for (const auto& [label, text] : expected)
            EXPECT_EQ(w.label(label), text) << label;
        EXPECT_TRUE(w.label("Lbl_Buckling").startsWith(eq(r.BucklingRatio, 3)));
        // The sentences are the core's, coloured by the verdict.
        const Ec3Results& shown = w.session->result().ec3;
        EXPECT_EQ(w.label("Lbl_Result_VplRd"), QString::fromStdString(shown.VplRdResultText));
        EXPECT_EQ(w.label("Lbl_Result_NplRd"), QString::fromStdString(shown.NplRdResultText));
        EXPECT_EQ(w.label("Lbl_Result_buckling"), QString::fromStdString(shown.BucklingResultText));
        EXPECT_EQ(r.VerificationPassed, shown.VerificationPassed);
        // The formula of M_c,Rd, written out with its numbers, is the hover hint of its label and ends in the
        // value the label shows.
        const QString hint = w.app->hints()->hint(QStringLiteral("Lbl_McRd"));
        EXPECT_TRUE(hint.startsWith(QStringLiteral("M_c,Rd = beta_B * W_pl * f_y / gamma_M0 / 1000 = ")))
            << hint.toStdString();
        EXPECT_TRUE(
            hint.endsWith(QStringLiteral(" = ") + w.label("Lbl_McRd").mid(2) + QStringLiteral(" kNm/m")))
            << hint.toStdString();
        EXPECT_EQ(colourOf(w.find<QLabel>("Lbl_Result_NplRd")),
                  shownAs(w.find<QLabel>("Lbl_Result_NplRd"),
                          shown.Outcome[int(Ec3Check::Axial)] == CheckOutcome::Failed ? kOrangeRed : kGreen));
    }
}

} // namespace tarnello::ui::test

namespace tarnello::ui::test {

// The minimum safety factor is a design input: the section is verified against it, and the ASD group's
// caption, the lower bound of SfMax and the refusal of an out-of-range value follow it.
TEST(Asd, TheMinimumSafetyFactorDecidesTheVerdict) {
    SectionWindow w({}, false);
    onSection(w, "Z 10");
    w.box("NB_M_asd")->setText(QStringLiteral("200")); // Sf,ini = 235 / 200 = 1.18 (see above)
    EXPECT_TRUE(w.session->result().asd.VerificationPassed);

    w.box("NB_SFMin")->setText(QStringLiteral("1.5"));
    EXPECT_DOUBLE_EQ(w.session->inputs().asd.options.SfMin, 1.5);
    EXPECT_FALSE(w.session->result().asd.VerificationPassed);
    EXPECT_EQ(w.label("Lbl_Result_SF_Ini"), QStringLiteral("= 1.18 < 1.50"));
    EXPECT_NE(w.label("Lbl_Summary_0"), w.text(36));
    EXPECT_EQ(w.find<Expander>("E_SafetyFactors_Asd")->headerText(), w.text(333) + QStringLiteral(": 1.50"));
    EXPECT_EQ(w.label("Lbl_SFMax_3"), QStringLiteral(" 1.65 \u2264 "));

    w.box("NB_SFMin")->setText(QStringLiteral("0.5")); // below 1.0: refused, 1.0 in force again
    EXPECT_DOUBLE_EQ(w.session->inputs().asd.options.SfMin, 1.0);
    EXPECT_EQ(w.box("NB_SFMin")->text(), QStringLiteral("1"));
    EXPECT_TRUE(w.message().contains(QStringLiteral("SfMin")));
    EXPECT_TRUE(w.session->result().asd.VerificationPassed);
}

// The input summary restates the inputs of every evaluation, not only those of the last section change.
TEST(Summary, TheInputSummaryFollowsTheActions) {
    SectionWindow w;
    onSection(w, "Z 10");
    auto memo = [&w] { return w.find<QPlainTextEdit>("Memo_Summary")->toPlainText(); };
    EXPECT_FALSE(memo().contains(QStringLiteral("gamma_M1")));
    w.box("NB_MEd")->setText(QStringLiteral("100"));
    w.box("NB_NEd")->setText(QStringLiteral("50"));
    w.box("NB_BucklingLength")->setText(QStringLiteral("7.5"));
    EXPECT_TRUE(memo().contains(QStringLiteral("gamma_M1")));
    EXPECT_TRUE(memo().contains(w.text(249)));
    EXPECT_TRUE(memo().contains(QStringLiteral("7.5 m")));
    w.box("NB_BucklingLength")->setText(QString());
    EXPECT_FALSE(memo().contains(QStringLiteral("gamma_M1")));
}

} // namespace tarnello::ui::test

namespace tarnello::ui::test {

// One event, one evaluation: a keystroke in an action field evaluates the design once, also when the
// filtered section list is rebuilt for it, and a change of grade evaluates it once.
TEST(Evaluation, EveryEventEvaluatesTheDesignOnce) {
    SectionWindow w;
    onSection(w, "Z 10");
    int evaluations = 0;
    QObject::connect(&w.app->design(), &DesignController::evaluated, [&evaluations] { ++evaluations; });
    for (const bool filtered : {false, true}) {
        w.find<QAbstractButton>("SW_SSP")->setChecked(filtered);
        evaluations = 0;
        w.box("NB_MEd")->setText(QStringLiteral("12"));
        EXPECT_EQ(evaluations, 1) << filtered;
        evaluations = 0;
        w.box("NB_MEd")->setText(QStringLiteral("123"));
        EXPECT_EQ(evaluations, 1) << filtered;
    }
    evaluations = 0;
    w.grade(1);
    EXPECT_EQ(evaluations, 1);
    EXPECT_DOUBLE_EQ(w.session->result().gradeFy, 355);
}

} // namespace tarnello::ui::test
