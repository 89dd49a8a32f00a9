// The decisions of the single EN 1993-5 checks at their edges: rounding of actions and resistances, the
// limits of each branch, the quantities one check leaves in force for the next, and the corners where a
// check must not divide by zero.

#include "base/LanguageTexts.h"
#include "verification/ec3/VerifyEC3.h"

#include "support/LanguageTextsFixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <numbers>
#include <string>
#include <vector>

namespace tarnello {
namespace {

// A plain reduced section: W_el 1000 cm3/m (class 3, no plastic modulus), A 100 cm2/m, I 20000 cm4/m,
// plates 10 mm, h 400 mm, b 300 mm, vertical webs of length 390 mm, A_v 3900 mm2, pair width 1.2 m.
CurrentSectionRecord PlainSection() {
    CurrentSectionRecord s;
    s.SectionIndex = 0;
    s.WelIni = s.WelRed = 1000;
    s.AIni = s.ARed = 100;
    s.IIni = s.IRed = 20000;
    s.TfIni = s.TfRed = 10;
    s.TwIni = s.TwRed = 10;
    s.HIni = s.HRed = 400;
    s.B = 300;
    s.Alpha = std::numbers::pi / 2;
    s.CIni = s.CRed = 390;
    s.AvIni = s.AvRed = 3900;
    s.PairWidth = 1.2;
    s.ClassIni = s.ClassRed = 3;
    return s;
}

RhoPTable StandardRhoTable() {
    return {{{0, 20, 30, 40, 50},
             {5, 1.00, 1.00, 1.00, 1.00},
             {10, 1.00, 0.99, 0.98, 0.96},
             {15, 1.00, 0.98, 0.97, 0.94},
             {20, 1.00, 0.98, 0.96, 0.92}}};
}

struct Ec3Case {
    CurrentSectionRecord section = PlainSection();
    bool isUType = false;
    double gradeFy = 235;
    Ec3Parameters parameters;
    Ec3Actions actions;
    RhoPTable table = StandardRhoTable();
    ClassificationState strength;
    Ec3Results results;

    Ec3Case() {
        strength.FyInForce = 235;
        strength.EpsInForce = 1;
        parameters.VerifyBuckling = false;
    }
    Ec3RunInputs Inputs() const { return {section, isUType, gradeFy, parameters, actions, table}; }
    const Ec3Results& Verify() {
        VerifyEC3(Inputs(), strength, results);
        return results;
    }
    CheckOutcome Outcome(Ec3Check check) const { return results.Outcome[static_cast<int>(check)]; }
};

TEST(VerifyEC3Checks, BendingComparesRoundedValues) {
    struct Case {
        double mEd;
        CheckOutcome outcome;
    } cases[] = {
        {100.4, CheckOutcome::Passed},      // 100 >= 100
        {100.6, CheckOutcome::Failed},      // 100 < 101
        {0.5, CheckOutcome::NotApplicable}, // rounds to 0: absent
    };
    for (const Case& c : cases) {
        Ec3Case run;
        run.strength.FyInForce = 99.6; // M_c,Rd = 1000 * 99.6 / 1000 = 99.6
        run.actions.MEd = c.mEd;
        run.Verify();
        EXPECT_EQ(run.Outcome(Ec3Check::Bending), c.outcome) << c.mEd;
        EXPECT_EQ(run.results.VerificationPassed, c.outcome != CheckOutcome::Failed) << c.mEd;
    }
}

TEST(VerifyEC3Checks, NoResistanceWithoutAReducedSectionOrForClass4) {
    Ec3Case beyond;
    beyond.section.WelRed = -1; // loss beyond the tabulated steps
    beyond.actions.MEd = 100;
    beyond.Verify();
    EXPECT_EQ(beyond.results.UtilisationRatio, 100);
    EXPECT_FALSE(beyond.results.VerificationPassed);
    EXPECT_FALSE(beyond.results.ResultsAvailable);

    Ec3Case class4; // class 4 without the f_y reduction: f_y in force 0, M_c,Rd 0, shear not verified
    class4.section.ClassIni = class4.section.ClassRed = 4;
    class4.strength.FyInForce = class4.strength.EpsInForce = 0;
    class4.actions = {100, 50, 0};
    class4.Verify();
    EXPECT_EQ(class4.results.McRd, 0);
    EXPECT_EQ(class4.Outcome(Ec3Check::Bending), CheckOutcome::Failed);
    EXPECT_EQ(class4.Outcome(Ec3Check::Shear), CheckOutcome::NotApplicable);
    EXPECT_FALSE(class4.results.VerificationPassed);
    EXPECT_TRUE(std::isinf(class4.results.UtilisationRatio)); // failed without a resistance
    EXPECT_EQ(class4.results.GoverningCheck, Ec3Check::Bending);

    Ec3Case none; // no action at all: nothing to show
    none.Verify();
    EXPECT_FALSE(none.results.ResultsAvailable);
    EXPECT_EQ(none.results.UtilisationRatio, 0); // N_Ed / N_pl,Rd = 0 lifts the -1
}

TEST(VerifyEC3Checks, WaterPressureReduction) {
    // t_min 10 mm; b used is the larger of b and c / sqrt 2 = 275.8 mm. x = b / t_min * eps: 300 / 10 * 1 =
    // 30, the second grid value, with w = 10 m gives rho_p = 0.99.
    struct Case {
        double w;
        bool welded;
        bool uType;
        double b;
        double eps;
        WaterLookup lookup;
        double rhoP;
    } cases[] = {
        {4.99, false, false, 300, 1, WaterLookup::NotRun, 0},
        {5.0, false, false, 300, 1, WaterLookup::Interpolated, 1.0}, // exactly 5 m is treated
        {10, false, false, 300, 1, WaterLookup::Interpolated, 0.99},
        {10, true, false, 300, 1, WaterLookup::Welded, 1.0},
        {10, false, true, 300, 1, WaterLookup::NotRun, 0}, // U-type sections: no check
        {12.5, false, false, 250, 0.7, WaterLookup::FirstColumn,
         1.0}, // x = 275.8 / 10 * 0.7 = 19.3: column 1
        // x = 35, w = 12.5: rho_30 = 0.99 - 0.01 * 0.5 = 0.985, rho_40 = 0.975, rho_p = 0.98.
        {12.5, false, false, 350, 1, WaterLookup::Interpolated, 0.98},
        {10, false, false, 500, 1, WaterLookup::BeyondGrid, 0},   // x = 50, the last grid value
        {25, false, false, 300, 1, WaterLookup::Interpolated, 0}, // no row brackets w
    };
    for (const Case& c : cases) {
        Ec3Case run;
        run.section.B = c.b;
        run.strength.EpsInForce = c.eps;
        run.parameters.WaterPressure = c.w;
        run.parameters.InterlocksWelded = c.welded;
        run.isUType = c.uType;
        run.actions.MEd = 100;
        run.Verify();
        EXPECT_EQ(run.results.Water, c.lookup) << "w " << c.w << ", b " << c.b;
        EXPECT_NEAR(run.results.RhoP, c.rhoP, 1e-6) << "w " << c.w << ", b " << c.b;
        if (c.lookup == WaterLookup::NotRun) continue;
        const double mcRd = 235; // 1000 * 235 / 1000
        if (c.welded) {
            EXPECT_EQ(run.Outcome(Ec3Check::WaterPressure), CheckOutcome::NoVerdict);
            EXPECT_EQ(run.results.McRd, mcRd);
            EXPECT_EQ(run.strength.FyInForce, 235);
        } else if (c.rhoP > 0) {
            EXPECT_NEAR(run.results.McRd, mcRd * c.rhoP, 1e-4);
            EXPECT_NEAR(run.strength.FyInForce, 235 * c.rhoP, 1e-4);
        } else {
            // rho_p = 0: M_c,Rd,red = 0 fails the check; M_c,Rd and f_y stay as they were. The failed check
            // governs with no finite ratio, although M_Ed / M_c,Rd = 100 / 235 is below 1.
            EXPECT_EQ(run.results.McRdWater, 0);
            EXPECT_EQ(run.Outcome(Ec3Check::WaterPressure), CheckOutcome::Failed);
            EXPECT_EQ(run.results.McRd, mcRd);
            EXPECT_FALSE(run.results.VerificationPassed);
            EXPECT_TRUE(std::isinf(run.results.UtilisationRatio)) << run.results.UtilisationRatio;
            EXPECT_EQ(run.results.GoverningCheck, Ec3Check::WaterPressure);
        }
    }
}

TEST(VerifyEC3Checks, WaterPressureReducesTheYieldStrengthForShearWithoutBending) {
    Ec3Case run;
    run.parameters.WaterPressure = 10; // rho_p 0.99 as above
    run.actions = {0, 100, 0};
    run.Verify();
    // V_pl,Rd = 3900 * (0.99 * 235) / sqrt 3 / 0.6 / 1000
    EXPECT_NEAR(run.results.VplRd, 3900 * (0.99 * 235) / std::sqrt(3.0) / 0.6 / 1000, 1e-4);
    EXPECT_NEAR(run.results.FyWater, 0.99 * 235, 1e-4);
}

TEST(VerifyEC3Checks, RhoPLookupEndsAfterTheLastRowAndColumn) {
    Ec3Case run;
    run.table = StandardRhoTable();
    // The w grid descending: no row satisfies T[i][0] <= 12 <= T[i + 1][0], and the search stops after row 3.
    for (int i = 1; i <= 4; ++i)
        run.table[static_cast<std::size_t>(i)][0] = 25.0 - 5 * i;
    run.parameters.WaterPressure = 12;
    run.section.B = 350;
    run.actions.MEd = 100;
    run.Verify();
    EXPECT_EQ(run.results.Water, WaterLookup::Interpolated);
    EXPECT_EQ(run.results.RhoP, 0);
    EXPECT_FALSE(run.results.WaterGridMatched);
    EXPECT_EQ(run.Outcome(Ec3Check::WaterPressure), CheckOutcome::Failed);
}

TEST(VerifyEC3Checks, ShearBucklingLimits) {
    struct Case {
        double c;  // web length, mm; t_w 10, eps 1
        double fy; // chosen to put lambda_w exactly on a limit
        CheckOutcome outcome;
        int fbvCase;
    } cases[] = {
        {720, 235, CheckOutcome::NotNeeded, -1},           // c / t_w / eps = 72.0
        {720.5, 235, CheckOutcome::Passed, 1},             // 72.05 is checked
        {800, 188.8179629289318, CheckOutcome::Passed, 0}, // lambda_w = 0.83: 0.58 f_y
        {800, 537.2088943833738, CheckOutcome::Passed, 2}, // lambda_w = 1.4: 0.67 f_y / lambda_w^2
    };
    for (const Case& c : cases) {
        Ec3Case run;
        run.section.CRed = c.c;
        run.strength.FyInForce = c.fy;
        run.actions = {0, 50, 0};
        run.Verify();
        EXPECT_EQ(run.Outcome(Ec3Check::ShearBuckling), c.outcome) << c.c << " " << c.fy;
        if (c.fbvCase < 0) {
            EXPECT_EQ(run.results.VbRd, 0);
            continue;
        }
        EXPECT_EQ(run.results.FbvCase, c.fbvCase) << c.c << " " << c.fy;
        const double lambda = run.results.LambdaW;
        const double expected = c.fbvCase == 0   ? 0.58 * c.fy
                                : c.fbvCase == 1 ? 0.48 * c.fy / lambda
                                                 : 0.67 * c.fy / (lambda * lambda);
        EXPECT_DOUBLE_EQ(run.results.Fbv, expected);
        // V_b,Rd = (400 - 10) * 10 * f_bv / 1.0 / 1000 / 0.6
        EXPECT_NEAR(run.results.VbRd, 3900 * expected / 1000 / 0.6, 1e-9);
    }
}

TEST(VerifyEC3Checks, BendingWithShearOnlyAboveHalfTheRoundedShearResistance) {
    // f_y for V_pl,Rd = 300.4 kN/m (rounded 300): 300.4 * 0.6 * 1000 * sqrt 3 / 3900.
    const double fy = 300.4 * 0.6 * 1000 * std::sqrt(3.0) / 3900;
    for (double vEd : {150.0, 150.6}) {
        Ec3Case run;
        run.strength.FyInForce = fy;
        run.actions = {50, vEd, 0};
        run.Verify();
        EXPECT_NEAR(run.results.VplRd, 300.4, 1e-9);
        if (vEd == 150.0) {
            EXPECT_EQ(run.Outcome(Ec3Check::BendingShear), CheckOutcome::NotNeeded);
            EXPECT_EQ(run.results.RhoShear, 0);
        } else {
            // rho = (2 * 150.6 / 300.4 - 1)^2; class 3: the elastic modulus 1000 is used.
            EXPECT_EQ(run.Outcome(Ec3Check::BendingShear), CheckOutcome::Passed);
            EXPECT_NEAR(run.results.RhoShear, std::pow(2 * 150.6 / 300.4 - 1, 2), 1e-12);
            EXPECT_EQ(run.results.ModulusForShear, 1000);
        }
    }
    Ec3Case small; // V_Ed 0.4 rounds to 0: no shear check applies
    small.actions = {50, 0.4, 0};
    small.Verify();
    EXPECT_EQ(small.Outcome(Ec3Check::Shear), CheckOutcome::NotApplicable);
    EXPECT_EQ(small.Outcome(Ec3Check::BendingShear), CheckOutcome::NotApplicable);
}

TEST(VerifyEC3Checks, MVRdLimitedByMcRdButTheRatioUsesMVRd) {
    Ec3Case run;
    run.section.ClassRed = run.section.ClassIni = 2;
    run.section.WplRed = 1200;       // M_c,Rd = 1200 * 235 / 1000 = 282
    run.parameters.BetaBInput = 0.5; // beta_B only for U-type sections: keeps 1.0 here
    run.actions = {200, 520, 0};
    run.Verify();
    ASSERT_EQ(run.Outcome(Ec3Check::BendingShear), CheckOutcome::Passed);
    EXPECT_LT(run.results.MVRd, run.results.McRd);
    // The same section with a larger modulus for shear than for bending: M_V,Rd above M_c,Rd.
    Ec3Case limited = run;
    limited.section.WplRed = 1200;
    limited.section.WelRed = 2000; // used for M_V,Rd only (the larger one)
    limited.actions = {280, 520, 0};
    limited.Verify();
    EXPECT_GT(limited.results.MVRd, limited.results.McRd);
    EXPECT_EQ(limited.Outcome(Ec3Check::BendingShear), CheckOutcome::Passed);
    EXPECT_GE(limited.results.UtilisationRatio, 280 / limited.results.McRd);
}

TEST(VerifyEC3Checks, FlexuralBuckling) {
    Ec3Case run;
    run.parameters.VerifyBuckling = true;
    run.parameters.BucklingLength = 10;
    run.parameters.GammaM1Used = 1.1;
    run.actions = {0, 0, 100};
    run.Verify();
    // N_cr = 20000 * 210000 * 1.0 * pi^2 / 100 / 10^5 = 4145.23
    EXPECT_NEAR(run.results.Ncr, 20000.0 * 210000 * 9.869604401089358619 / 100 / 1e5, 1e-9);

    // N_Ed = 0.04 N_cr exactly needs no check; just above it does.
    run.actions.NEd = 0.04 * run.results.Ncr;
    run.Verify();
    EXPECT_EQ(run.Outcome(Ec3Check::Buckling), CheckOutcome::NotNeeded);
    EXPECT_FALSE(run.results.BucklingPassed);
    run.actions.NEd = std::nextafter(run.actions.NEd, 1e9);
    run.Verify();
    EXPECT_EQ(run.Outcome(Ec3Check::Buckling), CheckOutcome::Passed);
    // Limit 1.0 / 1.1: the ratio counts against it.
    EXPECT_NEAR(run.results.UtilisationRatio, run.results.BucklingRatio * 1.1, 1e-12);

    // A very short length, 0.5 m: N_cr = 400 * 4145.23 = 1658091, lambda = sqrt(100 * 235 / 16580910) =
    // 0.038, Phi = 0.439 and 1 / (Phi + sqrt(Phi^2 - lambda^2)) = 1.14, capped at 1.0. The load must exceed
    // 0.04 N_cr = 66324 for the check to run.
    run.parameters.BucklingLength = 0.5;
    run.actions.NEd = 80000;
    run.Verify();
    EXPECT_EQ(run.results.Chi, 1.0);

    // Asked for without a buckling length: the verification fails although every resistance suffices.
    Ec3Case missing;
    missing.parameters.VerifyBuckling = true;
    missing.actions = {0, 0, 100};
    missing.Verify();
    EXPECT_EQ(missing.Outcome(Ec3Check::Buckling), CheckOutcome::MissingInput);
    EXPECT_EQ(missing.Outcome(Ec3Check::Axial), CheckOutcome::Passed);
    EXPECT_FALSE(missing.results.VerificationPassed);
    EXPECT_FALSE(missing.results.ResultsAvailable);
}

TEST(VerifyEC3Checks, BucklingWithAMomentTooSmallToCount) {
    // M_Ed = 0.4 rounds to 0: no M_c,Rd is computed. The interaction leaves the moment term out instead of
    // dividing by zero.
    Ec3Case run;
    run.parameters.VerifyBuckling = true;
    run.parameters.BucklingLength = 10;
    run.actions = {0.4, 0, 500};
    run.Verify();
    EXPECT_EQ(run.results.McRd, 0);
    ASSERT_EQ(run.Outcome(Ec3Check::Buckling), CheckOutcome::Passed);
    EXPECT_TRUE(std::isfinite(run.results.BucklingRatio));
    EXPECT_DOUBLE_EQ(run.results.BucklingRatio, 500 / (run.results.Chi * run.results.NplRd));
    EXPECT_TRUE(std::isfinite(run.results.UtilisationRatio));
}

TEST(VerifyEC3Checks, BendingWithAxialForceComparedWithoutRounding) {
    // Class 3: eq. 5.22, k 0.1, factor 1.00. f_y 200: M_c,Rd = 200, N_pl,Rd = 100 * 200 / 10 = 2000.
    // N_Ed 999: M_N,Rd = (1 - 999 / 2000) * 200 = 100.1.
    for (double mEd : {100.05, 100.2}) {
        Ec3Case run;
        run.strength.FyInForce = 200;
        run.actions = {mEd, 0, 999};
        run.Verify();
        EXPECT_NEAR(run.results.MNRd, 100.1, 1e-9);
        EXPECT_EQ(run.results.Equation, AxialEquation::Eq5_22);
        EXPECT_EQ(run.Outcome(Ec3Check::BendingAxial),
                  mEd > 100.1 ? CheckOutcome::Failed : CheckOutcome::Passed)
            << mEd;
    }
    // A small axial force (k * N_pl,Rd = 200 >= 150): no M_N,Rd.
    Ec3Case small;
    small.strength.FyInForce = 200;
    small.actions = {100, 0, 150};
    small.Verify();
    EXPECT_EQ(small.Outcome(Ec3Check::BendingAxial), CheckOutcome::NotNeeded);
    EXPECT_EQ(small.results.MNRd, 0);
}

TEST(VerifyEC3Checks, AxialEquationByClassAndType) {
    struct Case {
        int classRed;
        bool uType;
        double k, factor;
        AxialEquation equation;
    } cases[] = {
        {3, true, 0.1, 1.00, AxialEquation::Eq5_22},
        {3, false, 0.1, 1.00, AxialEquation::Eq5_22},
        {2, true, 0.25, 1.33, AxialEquation::Eq5_21},
        {2, false, 0.1, 1.11, AxialEquation::Eq5_20},
    };
    for (const Case& c : cases) {
        Ec3Case run;
        run.section.ClassRed = c.classRed;
        run.isUType = c.uType;
        run.actions.MEd = 10;
        run.Verify();
        EXPECT_EQ(run.results.AxialLimitK, c.k);
        EXPECT_EQ(run.results.AxialFactor, c.factor);
        EXPECT_EQ(run.results.Equation, c.equation);
    }
}

TEST(VerifyEC3Checks, InteractionWithShearUsesTheShearReductionFactor) {
    // Class 3, f_y 235: M_c,Rd 235, N_pl,Rd 2350, V_pl,Rd = 3900 * 235 / sqrt 3 / 0.6 / 1000 = 881.9.
    Ec3Case run;
    run.actions = {50, 600, 400};
    run.Verify();
    ASSERT_EQ(run.Outcome(Ec3Check::BendingShear), CheckOutcome::Passed);
    const double rho = run.results.RhoShear;
    EXPECT_GT(rho, 0);
    EXPECT_NEAR(run.results.FyShear, (1 - rho) * 235, 1e-9);
    EXPECT_NEAR(run.results.MNVRd, (1 - 400 / (2350 * (1 - rho))) * 1.0 * 235 * (1 - rho), 1e-9);
    EXPECT_EQ(run.Outcome(Ec3Check::BendingAxialShear), CheckOutcome::Passed);

    // Half of V_pl,Rd not exceeded (without rounding): small shear.
    run.actions.VEd = 0.5 * run.results.VplRd;
    run.Verify();
    EXPECT_EQ(run.Outcome(Ec3Check::BendingAxialShear), CheckOutcome::NotNeeded);
}

TEST(VerifyEC3Checks, UnreducedRatioUndoesTheReductionsInForce) {
    Ec3Case u; // U-type: beta_B
    u.isUType = true;
    u.parameters.BetaBInput = 0.7;
    u.actions.MEd = 100;
    u.Verify();
    EXPECT_NEAR(u.results.UtilisationRatio, 100 / (0.7 * 235), 1e-12);
    EXPECT_NEAR(u.results.UtilisationUnreduced, 100 / 235.0, 1e-12);

    Ec3Case class4; // class 4 verified with f_y reduced to 200 of 355
    class4.gradeFy = 355;
    class4.strength.FyInForce = 200;
    class4.strength.FyClass3 = 200;
    class4.actions.MEd = 100;
    class4.Verify();
    EXPECT_NEAR(class4.results.UtilisationUnreduced, 100 / 200.0 * 200 / 355, 1e-12);
}

TEST(VerifyEC3Checks, ResultSentencesWithDisplay) {
    const LanguageTexts texts = test::NumberedTexts();
    const DisplayFormat comma{",", "."};
    Ec3Case run;
    run.parameters.WaterPressure = 10;
    run.actions = {240, 600, 400};
    VerifyEC3(run.Inputs(), run.strength, run.results, texts, comma);
    const Ec3Results& r = run.results;
    EXPECT_EQ(r.McRdResultText, "M_Ed > M_c,Rd. T18");
    EXPECT_EQ(r.McRdWaterResultText, "T18 M_Ed > M_c,Rd,red");
    EXPECT_EQ(r.McRdFormulaText, " = beta_B * W_el * f_y / gamma_M0 ");
    EXPECT_EQ(r.ModulusWordText, " T15");
    EXPECT_EQ(r.WaterCheckText, "Table 5.2. T32 (b / t_min) * epsilon = 30,000 ");
    EXPECT_EQ(r.VbRdResultText, "T19 Ok!");
    EXPECT_EQ(r.VplRdResultText, "Ok!");
    EXPECT_EQ(r.InteractionFormulaText, " eq. 5.22 : 1.00 * M_c,Rd * (1 - N_Ed / N_pl,Rd) ");
    EXPECT_EQ(r.BucklingResultText, "...");
    // The run with display restores the f_y that the water pressure lowered.
    EXPECT_EQ(run.strength.FyInForce, 235);

    Ec3Case small;
    small.section.ClassRed = small.section.ClassIni = 2;
    small.section.WplRed = 1200;
    small.isUType = true;
    small.parameters.VerifyBuckling = true;
    small.actions = {100, 100, 50};
    VerifyEC3(small.Inputs(), small.strength, small.results, texts, comma);
    EXPECT_EQ(small.results.McRdResultText, "M_Ed <= M_c,Rd. Ok!");
    EXPECT_EQ(small.results.McRdFormulaText, " = beta_B * W_pl * f_y / gamma_M0 ");
    EXPECT_EQ(small.results.MVRdResultText, "V_Ed \u2264 0.5 * V_pl,Rd. Ok!");
    EXPECT_EQ(small.results.BucklingResultText, "T23 T18");
    EXPECT_EQ(small.results.MNRdResultText, "T29");
    EXPECT_EQ(small.results.MNVRdResultText, "...");
    EXPECT_EQ(small.results.AxialLimitHintText, "T25");
    EXPECT_EQ(small.results.InteractionFormulaText,
              " eq. 5.21 : 1.33 * M_c,Rd * (1 - N_Ed / N_pl,Rd), T26 M_N,Rd \u2264 M_c,Rd ");
}

} // namespace
} // namespace tarnello
