// Two complete EN 1993-5 verifications worked by hand, one Z-type and one U-type section, checked to the
// last digit the results tab prints. Every intermediate value is written out in the comments.

#include "sections/SectionProperties.h"
#include "verification/ec3/VerifyEC3.h"

#include "support/FixtureDatabase.h"
#include "support/Numbers.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>

namespace tarnello {
namespace {

using test::Printed;

// The sections of test::MakeWorkedDatabase(), loss steps 0, 1, 2 mm:
// Section 0 "Z WORKED": Z-type, b 300, t_f 12, t_w 8, h 400 mm, web angle 60 degrees, pair width 1.4 m;
//   A 150 / 135 / 120 cm2/m, I 30000 / 27000 / 24000 cm4/m, W_el 1500 / 1350 / 1200, W_pl 1800 / 1620 / 1440.
// Section 1 "U WORKED": U-type, b 250, t_f 10, t_w 9, h 340 mm, web angle 70 degrees, pair width 1.2 m;
//   A 160 / 145 / 130 cm2/m, I 38000 / 34500 / 31000 cm4/m, W_el 2200 / 2000 / 1800, W_pl 2600 / 2360 / 2120.
// rho_p table: x grid 20, 30, 40, 50; w grid 5, 10, 15, 20 m.

CheckOutcome OutcomeOf(const Ec3Results& r, Ec3Check check) {
    return r.Outcome[static_cast<int>(check)];
}

TEST(VerifyEC3Worked, ZSectionWithWaterPressureShearAxialForceAndBuckling) {
    const SectionDatabase db = test::MakeWorkedDatabase();
    // S355: f_y 355 MPa, epsilon = sqrt(235 / 355) = 0.813616. Loss 0.5 mm: interval [0, 1], f = 0.5.
    ClassificationInputs grade{false, 355, std::sqrt(235.0 / 355), true};
    CurrentSectionRecord section;
    ClassificationState strength;
    ComputeSectionProperties(db, 0, 0.5, grade, section, strength);
    // A_red = 150 - 0.5 * 15 = 142.5; I_red = 28500; W_el,red = 1425; W_pl,red = 1710 (multiples of 10 and
    // 5). t_f,red = 11.5, t_w,red = 7.5, h_red = 399.5 mm. b / t_f / eps: 300 / 12 / 0.813616 = 30.73 (class
    // 2); 300 / 11.5 / 0.813616 = 32.06 (class 2). c_red = (399.5 - 11.5) / sin 60 = 388 / 0.866025 =
    // 448.0238 mm; A_v,red = 388 * 7.5 = 2910 mm2.
    EXPECT_DOUBLE_EQ(section.ARed, 142.5);
    EXPECT_DOUBLE_EQ(section.IRed, 28500);
    EXPECT_DOUBLE_EQ(section.WelRed, 1425);
    EXPECT_DOUBLE_EQ(section.WplRed, 1710);
    EXPECT_EQ(section.ClassIni, 2);
    EXPECT_EQ(section.ClassRed, 2);
    EXPECT_NEAR(section.CRed, 448.0238089, 1e-6);
    EXPECT_DOUBLE_EQ(section.AvRed, 2910);

    Ec3Parameters parameters;
    parameters.GammaM0Used = 1.0;
    parameters.GammaM1Used = 1.1;
    parameters.WaterPressure = 10;
    parameters.BucklingLength = 7;
    const Ec3Actions actions{350, 500, 600};
    Ec3Results r;
    VerifyEC3({section, false, 355, parameters, actions, db.Ec3Table}, strength, r);

    // Bending, class 2: M_c,Rd = 1.0 * 1710 * 355 / 1.0 / 1000 = 607.05 -> "607"; 350 / 607.05 = 0.5766.
    EXPECT_EQ(OutcomeOf(r, Ec3Check::Bending), CheckOutcome::Passed);
    // Water pressure, w = 10 m: t_min = min(11.5, 7.5) = 7.5; b used = max(448.0238 / sqrt 2 = 316.8007, 300)
    // = 316.8007; x = 316.8007 / 7.5 * 0.813616 = 34.367. Row w 5..10, column x 30..40:
    // rho_30 = 1 + (0.99 - 1) * 5 / 5 = 0.99, rho_40 = 0.98; rho_p = 0.99 - 0.01 * 4.367 / 10 = 0.985633.
    // f_y,red = 0.985633 * 355 = 349.8996 -> "349.9"; M_c,Rd,red = 607.05 * 349.8996 / 355 = 598.328
    // -> "598.3", now M_c,Rd and f_y for every later check; 350 / 598.328 = 0.5850.
    EXPECT_DOUBLE_EQ(r.TMin, 7.5);
    EXPECT_EQ(Printed(r.BUsed, 4), "316.8007");
    EXPECT_EQ(Printed(r.WaterRatio, 1), "34.4");
    EXPECT_EQ(Printed(r.RhoP, 3), "0.986");
    EXPECT_NEAR(r.RhoP, 0.9856328, 1e-7);
    EXPECT_EQ(Printed(r.FyWater, 1), "349.9");
    EXPECT_EQ(Printed(r.McRdWater, 1), "598.3");
    EXPECT_EQ(Printed(r.McRd, 0), "598");
    EXPECT_EQ(OutcomeOf(r, Ec3Check::WaterPressure), CheckOutcome::Passed);
    // Shear buckling: c / t_w / eps = 448.0238 / 7.5 / 0.813616 = 73.42 > 72, so it is checked.
    // lambda_w = 0.346 * 59.7365 * sqrt(349.8996 / 210000) = 0.8437 (0.83 < 0.8437 < 1.4);
    // f_bv = 0.48 * 349.8996 / 0.8437 = 199.07; V_b,Rd = 388 * 7.5 * 199.07 / 1.0 / 1000 / 0.7 = 827.56;
    // 500 / 827.56 = 0.6042.
    EXPECT_EQ(Printed(r.WebRatio, 1), "73.4");
    EXPECT_EQ(Printed(r.LambdaW, 3), "0.844");
    EXPECT_EQ(r.FbvCase, 1);
    EXPECT_EQ(Printed(r.Fbv, 1), "199.1");
    EXPECT_EQ(Printed(r.VbRd, 0), "828");
    EXPECT_EQ(OutcomeOf(r, Ec3Check::ShearBuckling), CheckOutcome::Passed);
    // V_pl,Rd = 2910 * 349.8996 / (sqrt 3 * 1.0) / 0.7 / 1000 = 839.80 -> "840"; 500 / 839.80 = 0.5954.
    EXPECT_EQ(Printed(r.VplRd, 0), "840");
    EXPECT_EQ(OutcomeOf(r, Ec3Check::Shear), CheckOutcome::Passed);
    // Bending with shear: 500 > 0.5 * 840. rho = (2 * 500 / 839.80 - 1)^2 = 0.036387; W = 1710;
    // M_V,Rd = (1710 * 1000 * 0.7 - 2910^2 * 0.036387 / (4 * 7.5 * sin 60)) * 349.8996 / 1.0 / 10^6 / 0.7
    // = 592.40 -> "592.4" (below M_c,Rd); 350 / 592.40 = 0.5908.
    EXPECT_EQ(Printed(r.RhoShear, 3), "0.036");
    EXPECT_DOUBLE_EQ(r.ModulusForShear, 1710);
    EXPECT_EQ(Printed(r.MVRd, 1), "592.4");
    EXPECT_EQ(OutcomeOf(r, Ec3Check::BendingShear), CheckOutcome::Passed);
    // N_pl,Rd = 142.5 * 349.8996 / 1.0 / 10 = 4986.07 -> "4986"; 600 / 4986.07 = 0.1203.
    EXPECT_EQ(Printed(r.NplRd, 0), "4986");
    EXPECT_EQ(OutcomeOf(r, Ec3Check::Axial), CheckOutcome::Passed);
    // Buckling, l = 7 m: N_cr = 28500 * 210000 * 1.0 * 9.8696044 / 49 / 10^5 = 12055.02 -> "12055";
    // 0.04 * N_cr = 482.2 < 600, so it is checked. lambda = sqrt(142.5 * 349.8996 / 120550.17) = 0.6431;
    // Phi = 0.5 * (1 + 0.76 * 0.4431 + 0.4136) = 0.8752; chi = 1 / (0.8752 + sqrt(0.7660 - 0.4136)) = 0.6808;
    // ratio = 1.15 * 350 / 598.328 + 600 / (0.6808 * 4986.07) = 0.6727 + 0.1768 = 0.8495 <= 1.0 / 1.1;
    // utilisation 0.8495 / 0.9091 = 0.9344.
    EXPECT_EQ(Printed(r.Ncr, 0), "12055");
    EXPECT_EQ(Printed(0.04 * r.Ncr, 0), "482");
    EXPECT_EQ(Printed(r.LambdaBar, 3), "0.643");
    EXPECT_EQ(Printed(r.Phi, 3), "0.875");
    EXPECT_EQ(Printed(r.Chi, 3), "0.681");
    EXPECT_EQ(Printed(r.BucklingRatio, 3), "0.849");
    EXPECT_TRUE(r.BucklingPassed);
    EXPECT_EQ(OutcomeOf(r, Ec3Check::Buckling), CheckOutcome::Passed);
    // Bending with axial force, Z-type class 2: eq. 5.20, k = 0.1, factor 1.11. k * N_pl,Rd = 498.6 -> 499 <
    // 600. M_N,Rd = (1 - 600 / 4986.07) * 1.11 * 598.328 = 584.22 -> "584.2"; 350 / 584.22 = 0.5991.
    EXPECT_EQ(r.Equation, AxialEquation::Eq5_20);
    EXPECT_EQ(Printed(r.AxialLimitK * r.NplRd, 0), "499");
    EXPECT_EQ(Printed(r.MNRd, 1), "584.2");
    EXPECT_EQ(OutcomeOf(r, Ec3Check::BendingAxial), CheckOutcome::Passed);
    // With shear (500 > 0.5 * 839.80): f_y,red = (1 - 0.036387) * 349.8996 = 337.17 -> "337.2";
    // M_c,Rd = 598.328 * 337.17 / 349.90 = 576.56; N_pl,Rd = 4804.64;
    // M_N,V,Rd = (1 - 600 / 4804.64) * 1.11 * 576.56 = 560.06 -> "560"; 350 / 560.06 = 0.6249.
    EXPECT_EQ(Printed(r.FyShear, 1), "337.2");
    EXPECT_EQ(Printed(r.FyInForceForShear, 1), "349.9");
    EXPECT_EQ(Printed(r.McRdShear, 2), "576.56");
    EXPECT_EQ(Printed(r.NplRdShear, 2), "4804.64");
    EXPECT_EQ(Printed(r.MNVRd, 0), "560");
    EXPECT_EQ(OutcomeOf(r, Ec3Check::BendingAxialShear), CheckOutcome::Passed);

    // The buckling interaction governs: 0.9344 -> "0.93"; without rho_p: 0.9344 * 0.985633 = 0.9210 ->
    // "0.92".
    EXPECT_TRUE(r.VerificationPassed);
    EXPECT_TRUE(r.ResultsAvailable);
    EXPECT_EQ(r.GoverningCheck, Ec3Check::Buckling);
    EXPECT_NEAR(r.UtilisationRatio, 0.934399, 1e-6);
    EXPECT_EQ(Printed(r.UtilisationRatio, 2), "0.93");
    EXPECT_NEAR(r.UtilisationUnreduced, 0.920975, 1e-6);
    // A silent run leaves the water-reduced f_y in force until the next classification.
    EXPECT_EQ(Printed(strength.FyInForce, 1), "349.9");
}

TEST(VerifyEC3Worked, USectionWithBetaFactorsAndSmallShearAndAxialForce) {
    const SectionDatabase db = test::MakeWorkedDatabase();
    ClassificationInputs grade{true, 355, std::sqrt(235.0 / 355), true};
    CurrentSectionRecord section;
    ClassificationState strength;
    // Loss 1.2 mm: interval [1, 2], f = 0.2. A_red = 145 - 0.2 * 15 = 142; I_red = 34500 - 0.2 * 3500 =
    // 33800; W_el,red = 2000 - 40 = 1960; W_pl,red = 2360 - 48 = 2312 -> multiple of 5: 2310. t_f,red = 8.8,
    // t_w,red = 7.8, h_red = 338.8 mm; 250 / 8.8 / 0.813616 = 34.92 < 37.5: class 2. c_red = (338.8 - 8.8) /
    // (2 * sin 70) = 330 / 1.879385 = 175.589 mm; A_v,red = 330 * 7.8 = 2574 mm2.
    ComputeSectionProperties(db, 1, 1.2, grade, section, strength);
    EXPECT_NEAR(section.ARed, 142, 1e-12);
    EXPECT_DOUBLE_EQ(section.IRed, 33800);
    EXPECT_DOUBLE_EQ(section.WelRed, 1960);
    EXPECT_DOUBLE_EQ(section.WplRed, 2310);
    EXPECT_EQ(section.ClassRed, 2);
    EXPECT_NEAR(section.CRed, 175.5893325, 1e-6);
    EXPECT_NEAR(section.AvRed, 2574, 1e-9);

    Ec3Parameters parameters;
    parameters.GammaM0Used = 1.0;
    parameters.GammaM1Used = 1.1;
    parameters.BetaBInput = 0.7;
    parameters.BetaDInput = 0.8;
    parameters.WaterPressure = 12; // no water-pressure check for U-type sections
    parameters.BucklingLength = 6;
    const Ec3Actions actions{350, 150, 300};
    Ec3Results r;
    VerifyEC3({section, true, 355, parameters, actions, db.Ec3Table}, strength, r);

    // Bending: M_c,Rd = 0.7 * 2310 * 355 / 1.0 / 1000 = 574.035 -> "574"; 350 / 574.035 = 0.6097.
    EXPECT_EQ(r.BetaB, 0.7);
    EXPECT_EQ(r.BetaD, 0.8);
    EXPECT_EQ(Printed(r.McRd, 0), "574");
    EXPECT_EQ(OutcomeOf(r, Ec3Check::Bending), CheckOutcome::Passed);
    EXPECT_EQ(OutcomeOf(r, Ec3Check::WaterPressure), CheckOutcome::NotApplicable);
    EXPECT_EQ(r.RhoP, 0);
    // Web: 175.589 / 7.8 / 0.813616 = 27.67 <= 72: no shear buckling check.
    EXPECT_EQ(Printed(r.WebRatio, 1), "27.7");
    EXPECT_EQ(OutcomeOf(r, Ec3Check::ShearBuckling), CheckOutcome::NotNeeded);
    EXPECT_EQ(r.VbRd, 0);
    // V_pl,Rd = 2574 * 355 / sqrt 3 / 0.6 / 1000 = 879.28 -> "879"; 150 / 879.28 = 0.1706.
    // 150 is not above 0.5 * 879 = 439.5: small shear, no M_V,Rd.
    EXPECT_EQ(Printed(r.VplRd, 0), "879");
    EXPECT_EQ(OutcomeOf(r, Ec3Check::BendingShear), CheckOutcome::NotNeeded);
    EXPECT_EQ(r.RhoShear, 0);
    // N_pl,Rd = 142 * 355 / 10 = 5041 -> "5041"; 300 / 5041 = 0.0595.
    // N_cr = 33800 * 210000 * 0.8 * 9.8696044 / 36 / 10^5 = 15567.66 -> "15568"; 0.04 * N_cr = 622.7 >= 300:
    // no buckling check needed.
    EXPECT_EQ(Printed(r.NplRd, 0), "5041");
    EXPECT_EQ(Printed(r.Ncr, 0), "15568");
    EXPECT_EQ(OutcomeOf(r, Ec3Check::Buckling), CheckOutcome::NotNeeded);
    EXPECT_FALSE(r.BucklingPassed);
    // U-type class 2: eq. 5.21, k = 0.25, factor 1.33; k * N_pl,Rd = 1260.25 -> 1260 >= 300: small axial
    // force, so neither M_N,Rd nor the interaction with shear is needed.
    EXPECT_EQ(r.Equation, AxialEquation::Eq5_21);
    EXPECT_EQ(r.AxialLimitK, 0.25);
    EXPECT_EQ(r.AxialFactor, 1.33);
    EXPECT_EQ(OutcomeOf(r, Ec3Check::BendingAxial), CheckOutcome::NotNeeded);
    EXPECT_EQ(OutcomeOf(r, Ec3Check::BendingAxialShear), CheckOutcome::NotApplicable);

    // Bending governs: 0.6097 -> "0.61"; without beta_B: 0.6097 * 0.7 = 0.4268 -> "0.43".
    EXPECT_TRUE(r.VerificationPassed);
    EXPECT_EQ(r.GoverningCheck, Ec3Check::Bending);
    EXPECT_NEAR(r.UtilisationRatio, 0.609719, 1e-6);
    EXPECT_EQ(Printed(r.UtilisationRatio, 2), "0.61");
    EXPECT_EQ(Printed(r.UtilisationUnreduced, 2), "0.43");
}

} // namespace
} // namespace tarnello
