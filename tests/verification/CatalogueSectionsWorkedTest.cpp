// Three verifications worked by hand on sections of the shipped catalogue, from the corrosion tables to the
// verdict: the loss of each face, the grade divisor, the interpolated properties, the classification with its
// f_y in force, every resistance and the result sentences. Every intermediate value is in the comments.
// The section data below are copied from the catalogue (loss steps 0 to 4 mm).

#include "corrosion/LossModel.h"
#include "sections/SectionProperties.h"
#include "support/LanguageTextsFixture.h"
#include "support/Numbers.h"
#include "verification/asd/VerifyASD.h"
#include "verification/ec3/VerifyEC3.h"

#include "support/Numbers.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>

namespace tarnello {
namespace {

using test::Printed;

constexpr int kZ460 = 0; // Z700-460-13.5: h 460, b 390, t_f 13.5, t_w 11 mm, alpha 55.228 deg, pairs of 1.4 m
constexpr int kU320 = 1; // U600-320-7.5: h 320, b 280, t_f 7.5, t_w 7.5 mm, alpha 44.321 deg, pairs of 1.2 m
constexpr int kZ380 = 2; // Z700-380-11.5: h 380, b 390, t_f 11.5, t_w 10 mm, alpha 49.928 deg, pairs of 1.4 m

SectionDatabase CatalogueExtract() {
    SectionDatabase db;
    db.SectionNames = {"Z700-460-13.5", "U600-320-7.5", "Z700-380-11.5"};
    db.SectionCount = 3;
    db.LossSteps = {0, 1, 2, 3, 4};
    db.LossStepCount = 5;
    db.TabA = {{171.54894278553095, 98.31773061984529, 142.2176913457166},
               {157.62100362389944, 85.36375571710263, 129.14965228536582},
               {143.65828190628585, 72.36207132310764, 116.04427638312468},
               {129.6607776326902, 59.31267743786036, 102.90156363899322},
               {115.62849080311253, 46.21557406136073, 89.72151405297137}};
    db.TabI = {{57169.27803719225, 12776.698450759257, 32740.429962528764},
               {52796.831599414574, 11108.963303049963, 29853.72117541802},
               {48408.73197988317, 9430.448702887423, 26955.642507944576},
               {44004.83879988657, 7741.022360387653, 24046.06650693984},
               {39585.011332887756, 6040.551508571764, 21124.865345866783}};
    db.TabWel = {{2485.6207842257504, 798.5436531724536, 1723.180524343619},
                 {2300.5155381008526, 696.4867274639475, 1575.3942572779958},
                 {2113.9184270691335, 593.1099813136744, 1426.2244713198188},
                 {1925.8135142182307, 488.39257794243866, 1275.6533955936254},
                 {1736.1847075827961, 382.3133866184661, 1123.663050312063}};
    db.TabWpl = {{2877.231591367659, 962.9539459763204, 1987.2214666890918},
                 {2652.777175033595, 836.9285645691684, 1809.6643879540238},
                 {2427.576672873716, 710.1809807381845, 1631.4473805385444},
                 {2201.6274761963236, 582.7076162715247, 1452.5676441795104},
                 {1974.9269763097188, 454.504892957345, 1273.022378613781}};
    db.IsUType = {false, true, false};
    db.SectionHeight = {460, 320, 380};
    db.PairWidth = {1.4, 1.2, 1.4};
    db.PairMass = {188.53228812129854, 92.61530224389426, 156.29724278894253};
    db.FlangeThickness = {13.5, 7.5, 11.5};
    db.WebThickness = {11, 7.5, 10};
    db.FlangeWidth = {390, 280, 390};
    const double degree = std::numbers::pi / 180;
    db.WebAngle = {55.22818103492294 * degree, 44.32063524453474 * degree, 49.92783254894689 * degree};
    db.SectionR0 = {182.55230918503628, 113.99699403918716, 151.72787557068685};
    db.SectionSy = {1438.6157956838294, 481.4769729881602, 993.6107333445459};

    // The corrosion annex: service lives 5, 25, 50, 75, 100 years; the environments used here.
    CorrosionAnnex annex;
    annex.AnnexName = "EN 1993-5";
    annex.AnnexYears = {5, 25, 50, 75, 100};
    annex.tables[0].values = {{0.05, 0.1}, {0.25, 0.5}, {0.5, 1}, {0.75, 1.5}, {1, 2}}; // normal, marine
    annex.tables[1].values = {{0}, {0.3}, {0.6}, {0.9}, {1.2}};                         // undisturbed soil
    // Fresh water, polluted fresh water, sea water splash zone, sea water intertidal zone.
    annex.tables[2].values = {{0.15, 0.3, 0.55, 0.25},
                              {0.55, 1.3, 1.9, 0.9},
                              {0.9, 2.3, 3.75, 1.75},
                              {1.15, 3.3, 5.6, 2.6},
                              {1.4, 4.3, 7.5, 3.5}};
    db.Annexes = {annex};
    db.AnnexCount = 1;

    db.Ec3Table = {{{0, 20, 30, 40, 50},
                    {5, 1.00, 1.00, 1.00, 1.00},
                    {10, 1.00, 0.99, 0.98, 0.96},
                    {15, 1.00, 0.98, 0.97, 0.94},
                    {20, 1.00, 0.98, 0.96, 0.92}}};
    return db;
}

CorrosionState TableLosses(const SectionDatabase& db, int serviceLife, Exposure front, int frontDetail,
                           Exposure back, int backDetail, const char* gradeName) {
    CorrosionState c;
    c.ServiceLife = static_cast<std::int16_t>(serviceLife);
    c.ExposureFront = front;
    c.DetailFront = frontDetail;
    c.ExposureBack = back;
    c.DetailBack = backDetail;
    ComputeLosses(c, db, true, gradeName);
    return c;
}

ClassificationInputs Grade(bool isUType, double fy, bool reduceClass4Fy = true) {
    return {isUType, fy, std::sqrt(235.0 / fy), reduceClass4Fy};
}

TEST(CatalogueSectionsWorked, Z700WithWaterPressurePassingAndFailing) {
    const SectionDatabase db = CatalogueExtract();
    const LanguageTexts texts = test::NumberedTexts();
    // 60 years; front in the sea-water intertidal zone: row 50 y (1.75) to 75 y (2.6): 1.75 + 10 / 25 * 0.85
    // = 2.09 mm; back in undisturbed soil: 0.6 + 10 / 25 * 0.3 = 0.72 mm; total 2.81 mm.
    const CorrosionState c = TableLosses(db, 60, Exposure::Water, 3, Exposure::Soil, 0, "S355GP");
    EXPECT_DOUBLE_EQ(c.LossFront, 2.09);
    EXPECT_DOUBLE_EQ(c.LossBack, 0.72);
    EXPECT_FALSE(c.ReductionActive);
    EXPECT_NEAR(c.LossTotal, 2.81, 1e-12);

    // Interval [2, 3], f = 0.81. A = 143.658 - 0.81 * 13.998 = 132.320; I = 48408.73 - 0.81 * 4403.89 =
    // 44841.58 -> 44842 -> 44840; W_el = 2113.918 - 0.81 * 188.105 = 1961.553 -> 1962 -> 1960; W_pl =
    // 2427.577 - 0.81 * 225.949 = 2244.558 -> 2245 -> 2245. t_f 10.69, t_w 8.19, h 457.19 mm. eps 0.813617:
    // b / t_f / eps = 390 / 13.5 / 0.813617 = 35.51 (class 2) and 390 / 10.69 / 0.813617 = 44.84 (class 2,
    // just below 45.5). c = 446.5 / sin 55.228 = 543.564 mm; A_v = 446.5 * 8.19 = 3656.835 mm2.
    const ClassificationInputs s355 = Grade(false, 355);
    CurrentSectionRecord section;
    ClassificationState strength;
    ComputeSectionProperties(db, kZ460, c.LossTotal, s355, section, strength);
    EXPECT_EQ(Printed(section.ARed, 3), "132.320");
    EXPECT_DOUBLE_EQ(section.IRed, 44840);
    EXPECT_DOUBLE_EQ(section.WelRed, 1960);
    EXPECT_DOUBLE_EQ(section.WplRed, 2245);
    EXPECT_EQ(Printed(section.RatioIni, 2), "35.51");
    EXPECT_EQ(Printed(section.RatioRed, 2), "44.84");
    EXPECT_EQ(section.ClassIni, 2);
    EXPECT_EQ(section.ClassRed, 2);
    EXPECT_EQ(Printed(section.CRed, 3), "543.564");
    EXPECT_NEAR(section.AvRed, 3656.835, 1e-9);

    Ec3Parameters p;
    p.GammaM0Used = 1.0;
    p.GammaM1Used = 1.1;
    p.WaterPressure = 7.5;
    p.BucklingLength = 12;
    Ec3Results r;
    ClassificationState run = strength;
    VerifyEC3({section, false, 355, p, {450, 600, 600}, db.Ec3Table}, run, r, texts, test::kDot);
    // M_c,Rd = 2245 * 355 / 1000 = 796.975. Water, w = 7.5 m: t_min = 8.19; c / sqrt 2 = 384.36 < b = 390;
    // x = 390 / 8.19 * 0.813617 = 38.744. Row w 5..10, columns x 30..40: rho_30 = 0.995, rho_40 = 0.99;
    // rho_p = 0.995 - 0.005 * 0.8744 = 0.990628; f_y,red = 351.673; M_c,Rd,red = 789.506 (in force from
    // here).
    EXPECT_EQ(Printed(r.WaterRatio, 3), "38.744");
    EXPECT_EQ(Printed(r.RhoP, 6), "0.990628");
    EXPECT_EQ(Printed(r.FyWater, 3), "351.673");
    EXPECT_EQ(Printed(r.McRd, 3), "789.506");
    // Web: 543.564 / 8.19 / 0.813617 = 81.57 > 72. lambda_w = 0.346 * 66.369 * sqrt(351.673 / 210000) =
    // 0.93973; f_bv = 0.48 * 351.673 / 0.93973 = 179.629; V_b,Rd = 3656.835 * 179.629 / 1000 / 0.7 = 938.39.
    EXPECT_EQ(Printed(r.WebRatio, 2), "81.57");
    EXPECT_EQ(Printed(r.LambdaW, 5), "0.93973");
    EXPECT_EQ(Printed(r.Fbv, 3), "179.629");
    EXPECT_EQ(Printed(r.VbRd, 2), "938.39");
    // V_pl,Rd = 3656.835 * 351.673 / sqrt 3 / 0.7 / 1000 = 1060.68; 600 > 0.5 * 1061: rho = (1200 / 1060.68 -
    // 1)^2 = 0.017252; M_V,Rd = (2245 * 700 - 3656.835^2 * 0.017252 / (4 * 8.19 * sin 55.228)) * 351.673 /
    // 10^6 / 0.7 = (1571500 - 8573) * 351.673 / 10^6 / 0.7 = 785.20.
    EXPECT_EQ(Printed(r.VplRd, 2), "1060.68");
    EXPECT_EQ(Printed(r.RhoShear, 6), "0.017252");
    EXPECT_EQ(Printed(r.MVRd, 2), "785.20");
    // N_pl,Rd = 132.320 * 351.673 / 10 = 4653.35. N_cr = 44840 * 210000 * pi^2 / 144 / 10^5 = 6453.90;
    // 0.04 N_cr = 258.2 < 600. lambda = sqrt(46533.5 / 64539.0) = 0.84913; Phi = 1.10717; chi = 0.55015;
    // 1.15 * 450 / 789.506 + 600 / (0.55015 * 4653.35) = 0.65547 + 0.23437 = 0.88984 <= 1 / 1.1.
    EXPECT_EQ(Printed(r.NplRd, 2), "4653.35");
    EXPECT_EQ(Printed(r.Ncr, 2), "6453.90");
    EXPECT_EQ(Printed(r.LambdaBar, 5), "0.84913");
    EXPECT_EQ(Printed(r.Phi, 5), "1.10717");
    EXPECT_EQ(Printed(r.Chi, 5), "0.55015");
    EXPECT_EQ(Printed(r.BucklingRatio, 5), "0.88984");
    // Eq. 5.20: 0.1 * 4653.35 = 465 < 600; M_N,Rd = (1 - 600 / 4653.35) * 1.11 * 789.506 = 763.36. With shear
    // (600 > 530.34): f_y = 0.982748 * 351.673 = 345.606; M_c,Rd 775.885, N_pl,Rd 4573.07; M_NV,Rd =
    // (1 - 600 / 4573.07) * 1.11 * 775.885 = 748.24.
    EXPECT_EQ(Printed(r.MNRd, 2), "763.36");
    EXPECT_EQ(Printed(r.FyShear, 3), "345.606");
    EXPECT_EQ(Printed(r.MNVRd, 2), "748.24");
    // Buckling governs: 0.88984 / 0.90909 = 0.97883; without rho_p 0.97883 * 0.990628 = 0.96966.
    EXPECT_TRUE(r.VerificationPassed);
    EXPECT_TRUE(r.BucklingPassed);
    EXPECT_EQ(r.GoverningCheck, Ec3Check::Buckling);
    EXPECT_EQ(Printed(r.UtilisationRatio, 5), "0.97883");
    EXPECT_EQ(Printed(r.UtilisationUnreduced, 5), "0.96966");
    EXPECT_EQ(r.WaterCheckText, "Table 5.2. T32 (b / t_min) * epsilon = 38.744 ");
    EXPECT_EQ(r.McRdWaterResultText, "M_Ed \u2264 M_c,Rd,red. Ok!");
    EXPECT_EQ(r.VbRdResultText, "V_Ed \u2264 V_b,Rd. Ok!");
    EXPECT_EQ(r.MVRdResultText, "M_Ed \u2264 M_V,Rd. Ok!");
    EXPECT_EQ(r.BucklingResultText, "T20 Ok!");
    EXPECT_EQ(r.MNRdResultText, "Ok!");
    EXPECT_EQ(r.MNVRdResultText, "Ok!");

    // Heavier actions and w = 12.5 m: rho_p row w 10..15: rho_30 = 0.985, rho_40 = 0.975; rho_p = 0.976256;
    // f_y,red = 346.571; M_c,Rd,red = 778.05 (720 passes). V_pl,Rd = 1045.30; rho = (1800 / 1045.30 - 1)^2 =
    // 0.52129; M_V,Rd = 649.80 < 720 fails. l = 12 m: chi = 0.55381; 1.15 * 720 / 778.05 + 900 / (0.55381 *
    // 4585.84) = 1.06420 + 0.35437 = 1.41857 fails. M_N,Rd = (1 - 900 / 4585.84) * 1.11 * 778.05 = 694.14
    // fails; f_y for shear = 0.47871 * 346.571 = 165.908, M_NV,Rd = 243.94 fails. Governing 720 / 243.94 =
    // 2.9515.
    p.WaterPressure = 12.5;
    run = strength;
    VerifyEC3({section, false, 355, p, {720, 900, 900}, db.Ec3Table}, run, r, texts, test::kDot);
    EXPECT_EQ(Printed(r.RhoP, 6), "0.976256");
    EXPECT_EQ(Printed(r.McRdWater, 2), "778.05");
    EXPECT_EQ(Printed(r.RhoShear, 5), "0.52129");
    EXPECT_EQ(Printed(r.MVRd, 2), "649.80");
    EXPECT_EQ(Printed(r.BucklingRatio, 5), "1.41857");
    EXPECT_EQ(Printed(r.MNRd, 2), "694.14");
    EXPECT_EQ(Printed(r.MNVRd, 2), "243.94");
    EXPECT_FALSE(r.VerificationPassed);
    EXPECT_EQ(Printed(r.UtilisationRatio, 4), "2.9515");
    EXPECT_EQ(r.McRdWaterResultText, "M_Ed \u2264 M_c,Rd,red. Ok!");
    EXPECT_EQ(r.MVRdResultText, "M_Ed > M_V,Rd. T18");
    EXPECT_EQ(r.BucklingResultText, "T21 T18");
    EXPECT_EQ(r.MNRdResultText, "T18");
    EXPECT_EQ(r.MNVRdResultText, "T18");

    // ASD on the same section: M 250, N 300, e 50 mm: M_tot = 265 kNm/m. Initial: 265 / 2485.62 * 1000 +
    // 300 / 171.549 * 10 = 106.613 + 17.488 = 124.101 MPa, Sf = 355 / 124.101 = 2.8606 -> 2.86. Reduced:
    // 135.204 + 22.672 = 157.876 MPa, Sf = 2.2486 -> 2.25 >= 1.5, passed on the reduced factor.
    AsdResults asd;
    VerifyASD({section, strength, 355, c.LossTotal, {250, 300, 50}, {false, 1.5}}, asd, texts, test::kDot);
    EXPECT_DOUBLE_EQ(asd.SfIni, 2.86);
    EXPECT_DOUBLE_EQ(asd.SfRed, 2.25);
    EXPECT_TRUE(asd.VerificationPassed);
    EXPECT_EQ(asd.SfRedText, "= 2.25 \u2265 1.50");
}

TEST(CatalogueSectionsWorked, U600Class3TurnsClass4WithAndWithoutTheReducedYieldStrength) {
    const SectionDatabase db = CatalogueExtract();
    const LanguageTexts texts = test::NumberedTexts();
    // 40 years; front in normal atmosphere: 0.25 + 15 / 25 * 0.25 = 0.40 mm; back in undisturbed soil:
    // 0.3 + 15 / 25 * 0.3 = 0.48 mm; total 0.88 mm, interval [0, 1], f = 0.88.
    const CorrosionState c = TableLosses(db, 40, Exposure::Atmospheric, 0, Exposure::Soil, 0, "S355GP");
    EXPECT_NEAR(c.LossTotal, 0.88, 1e-12);

    // A = 98.318 - 0.88 * 12.954 = 86.918; I = 12776.70 - 0.88 * 1667.74 = 11309.09 -> 11309 -> 11310; W_el =
    // 798.544 - 0.88 * 102.057 = 708.734 -> 709 -> 710. b / t_f / eps: 280 / 7.5 / 0.813617 = 45.89 (class 3
    // as rolled: 37.5 <= r < 49.5); 280 / 6.62 / 0.813617 = 51.99 (class 4). f_y reduced to class 3:
    // 2450.151001 / 51.985^2 * 355 = 321.86 -> 321.9 MPa, eps = sqrt(235 / 321.9) = 0.854424. No W_pl.
    // c = 312.5 / (2 sin 44.321) = 223.638 mm; A_v = 312.5 * 6.62 = 2068.75 mm2.
    CurrentSectionRecord section;
    ClassificationState strength;
    ComputeSectionProperties(db, kU320, c.LossTotal, Grade(true, 355), section, strength);
    EXPECT_EQ(Printed(section.ARed, 3), "86.918");
    EXPECT_DOUBLE_EQ(section.IRed, 11310);
    EXPECT_DOUBLE_EQ(section.WelRed, 710);
    EXPECT_DOUBLE_EQ(section.WplRed, 0);
    EXPECT_EQ(Printed(section.RatioRed, 2), "51.99");
    EXPECT_EQ(section.ClassIni, 3);
    EXPECT_EQ(section.ClassRed, 3);
    EXPECT_EQ(strength.ClassInfoIni, 3);
    EXPECT_EQ(strength.ClassInfoRed, 4);
    EXPECT_DOUBLE_EQ(strength.FyClass3, 321.9);
    EXPECT_DOUBLE_EQ(strength.FyInForce, 321.9);

    Ec3Parameters p;
    p.GammaM0Used = 1.0;
    p.GammaM1Used = 1.1;
    p.BetaBInput = 0.9;
    p.BetaDInput = 0.8;
    p.BucklingLength = 5;
    Ec3Results r;
    ClassificationState run = strength;
    VerifyEC3({section, true, 355, p, {150, 300, 300}, db.Ec3Table}, run, r, texts, test::kDot);
    // M_c,Rd = 0.9 * 710 * 321.9 / 1000 = 205.694 (elastic, reduced f_y); 150 / 205.694 = 0.72924.
    EXPECT_EQ(Printed(r.McRd, 3), "205.694");
    EXPECT_EQ(r.McRdFormulaText, " = beta_B * W_el * f_y / gamma_M0 ");
    // Web: 223.638 / 6.62 / 0.854424 = 39.54 <= 72: no shear buckling check.
    EXPECT_EQ(Printed(r.WebRatio, 2), "39.54");
    EXPECT_EQ(r.VbRdResultText, "T19 Ok!");
    // V_pl,Rd = 2068.75 * 321.9 / sqrt 3 / 0.6 / 1000 = 640.79; 300 <= 0.5 * 641: no M_V,Rd.
    EXPECT_EQ(Printed(r.VplRd, 2), "640.79");
    EXPECT_EQ(r.MVRdResultText, "V_Ed \u2264 0.5 * V_pl,Rd. Ok!");
    // N_pl,Rd = 86.918 * 321.9 / 10 = 2797.90. N_cr = 11310 * 210000 * 0.8 * pi^2 / 25 / 10^5 = 7501.22;
    // 0.04 N_cr = 300.05 >= 300: no buckling check.
    EXPECT_EQ(Printed(r.NplRd, 2), "2797.90");
    EXPECT_EQ(Printed(r.Ncr, 2), "7501.22");
    EXPECT_EQ(r.BucklingResultText, "N_Ed < 0.04 * N_cr. Ok!");
    // Class 3 (used) gives eq. 5.22 even for a U-type section: k 0.1, factor 1.00; 279.8 -> 280 < 300;
    // M_N,Rd = (1 - 300 / 2797.90) * 205.694 = 183.64, governing: 150 / 183.64 = 0.81682. Without the
    // reductions: 0.81682 * 0.9 * 321.9 / 355 = 0.66659.
    EXPECT_EQ(r.Equation, AxialEquation::Eq5_22);
    EXPECT_EQ(Printed(r.MNRd, 2), "183.64");
    EXPECT_EQ(r.MNVRdResultText, "V_Ed \u2264 0.5 * V_plRd. Ok!");
    EXPECT_TRUE(r.VerificationPassed);
    EXPECT_EQ(r.GoverningCheck, Ec3Check::BendingAxial);
    EXPECT_EQ(Printed(r.UtilisationRatio, 5), "0.81682");
    EXPECT_EQ(Printed(r.UtilisationUnreduced, 5), "0.66659");

    // Without the reduction the corroded section is class 4: no strength in force, no resistance, every
    // other check not applicable, and the verification fails.
    ComputeSectionProperties(db, kU320, c.LossTotal, Grade(true, 355, false), section, strength);
    EXPECT_EQ(section.ClassRed, 4);
    EXPECT_EQ(strength.FyInForce, 0);
    EXPECT_TRUE(strength.ResultsBlocked);
    run = strength;
    VerifyEC3({section, true, 355, p, {150, 300, 300}, db.Ec3Table}, run, r, texts, test::kDot);
    EXPECT_FALSE(r.VerificationPassed);
    EXPECT_EQ(r.McRd, 0);
    EXPECT_EQ(r.McRdResultText, "M_Ed > M_c,Rd. T18");
    EXPECT_EQ(r.McRdFormulaText, "T16");
    EXPECT_EQ(r.VplRdResultText, "...");
    EXPECT_EQ(r.NplRdResultText, "...");
    EXPECT_EQ(r.BucklingResultText, "...");
}

TEST(CatalogueSectionsWorked, Z700InA690SteelLosesItsPlasticResistanceInTheSplashZone) {
    const SectionDatabase db = CatalogueExtract();
    const LanguageTexts texts = test::NumberedTexts();
    // 50 years; front in the sea-water splash zone (third water entry): 3.75 mm, divided by 3 for the A690
    // grade: 1.25 mm; back in marine atmosphere: 1.0 mm; total 2.25 mm.
    const CorrosionState c = TableLosses(db, 50, Exposure::Water, 2, Exposure::Atmospheric, 1, "ASTM A 690");
    EXPECT_TRUE(c.ReductionActive);
    EXPECT_DOUBLE_EQ(c.LossFrontReduced, 1.25);
    EXPECT_DOUBLE_EQ(c.LossTotal, 2.25);

    // f_y 345, eps = sqrt(235 / 345) = 0.825324. Interval [2, 3], f = 0.25: W_el = 1426.224 - 0.25 * 150.571
    // = 1388.58 -> 1389 -> 1390. b / t_f / eps: 390 / 11.5 / 0.825324 = 41.09 (class 2); 390 / 9.25 /
    // 0.825324 = 51.09 (class 3): no W_pl. c = 368.5 / sin 49.928 = 481.552 mm; A_v = 368.5 * 7.75 =
    // 2855.875.
    CurrentSectionRecord section;
    ClassificationState strength;
    ComputeSectionProperties(db, kZ380, c.LossTotal, Grade(false, 345), section, strength);
    EXPECT_EQ(section.ClassIni, 2);
    EXPECT_EQ(section.ClassRed, 3);
    EXPECT_DOUBLE_EQ(section.WelRed, 1390);
    EXPECT_DOUBLE_EQ(section.WplRed, 0);

    Ec3Parameters p;
    p.GammaM0Used = 1.0;
    p.GammaM1Used = 1.1;
    Ec3Results r;
    VerifyEC3({section, false, 345, p, {300, 200, 0}, db.Ec3Table}, strength, r, texts, test::kDot);
    // M_c,Rd = 1390 * 345 / 1000 = 479.55 (elastic); 300 / 479.55 = 0.62559.
    EXPECT_EQ(Printed(r.McRd, 2), "479.55");
    EXPECT_EQ(r.ModulusWordText, " T15");
    // Web: 481.552 / 7.75 / 0.825324 = 75.29 > 72: lambda_w = 0.346 * 62.136 * sqrt(345 / 210000) = 0.87140;
    // f_bv = 0.48 * 345 / 0.87140 = 190.039; V_b,Rd = 2855.875 * 190.039 / 1000 / 0.7 = 775.33.
    EXPECT_EQ(Printed(r.LambdaW, 5), "0.87140");
    EXPECT_EQ(Printed(r.VbRd, 2), "775.33");
    EXPECT_EQ(r.FbvFormulaText, " f_bv = 0.48 * f_y / lambda_w ");
    // V_pl,Rd = 2855.875 * 345 / sqrt 3 / 0.7 / 1000 = 812.64; 200 <= 406: no M_V,Rd. No axial force.
    EXPECT_EQ(Printed(r.VplRd, 2), "812.64");
    EXPECT_EQ(r.MVRdResultText, "V_Ed \u2264 0.5 * V_pl,Rd. Ok!");
    EXPECT_EQ(r.NplRdResultText, "...");
    EXPECT_TRUE(r.VerificationPassed);
    EXPECT_EQ(r.GoverningCheck, Ec3Check::Bending);
    EXPECT_EQ(Printed(r.UtilisationRatio, 5), "0.62559");
}

} // namespace
} // namespace tarnello
