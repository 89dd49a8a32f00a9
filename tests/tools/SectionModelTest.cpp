// The section model against hand calculations.
#include "SectionModel.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace tarnello::catalogue {
namespace {

// A Z pair with round numbers: B = 500 mm (pair 1.0 m), b = 200, t_f = t_w = 10, h = 310, so that
// h - t_f = B - b = 300 and alpha = 45 deg.
PlateGeometry SimpleZ(double interlockLengthMm) {
    PlateGeometry g;
    g.type = PileType::Z;
    g.pileWidthMm = 500;
    g.heightMm = 310;
    g.flangeWidthMm = 200;
    g.flangeThicknessMm = 10;
    g.webThicknessMm = 10;
    g.interlockLengthMm = interlockLengthMm;
    return g;
}

TEST(SectionModel, FlangesAndWebsMatchTheHandCalculation) {
    // Flanges and webs only (no interlock allowance), per pair = per metre since the pair is 1.0 m wide.
    // As rolled (L = 0): z_f = (310 - 10) / 2 = 150, h_w = 310 - 2 * 10 = 290, sin 45 = 0.70711
    //   A_f = 200 * 10 = 2000 mm2, A_w = 10 * 290 / 0.70711 = 4101.22 mm2
    //   A    = 2 * 2000 + 2 * 4101.22                                     = 12202.44 mm2   = 122.024 cm2/m
    //   I    = 2 (2000 * 150^2 + 200 * 10^3 / 12) + 2 (10 / 0.70711) 290^3 / 12
    //        = 90 033 333 + 57 485 424                                   = 147 518 758 mm4 = 14751.88 cm4/m
    //   W_el = I / (310 / 2)                                             = 951 734 mm3     = 951.73 cm3/m
    //   W_pl = 2 (2000 * 150 + 4101.22 * 290 / 4) = 2 (300 000 + 297 338) = 1 194 677 mm3  = 1194.68 cm3/m
    // Loss L = 2 mm: t_f = t_w = 8, h = 308, z_f = 150 (unchanged), h_w = 292
    //   A_f = 1600, A_w = 8 * 292 / 0.70711 = 3303.60
    //   A = 9807.21 mm2, I = 2 (1600 * 150^2 + 200 * 8^3 / 12) + 2 (8 / 0.70711) 292^3 / 12 = 118 963 466
    //   mm4, W_el = I / 154 = 772 490 mm3, W_pl = 2 (1600 * 150 + 3303.60 * 292 / 4) = 962 326 mm3
    struct Case {
        double lossMm, a, i, wel, wpl;
    };
    const Case cases[] = {{0, 122.024, 14751.88, 951.73, 1194.68}, {2, 98.072, 11896.35, 772.49, 962.33}};
    const PlateGeometry g = SimpleZ(0);
    EXPECT_NEAR(WebAngleRadians(g), std::numbers::pi / 4, 1e-12);
    EXPECT_DOUBLE_EQ(PairWidthM(g), 1.0);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.lossMm);
        const WallProperties p = ComputeWallProperties(g, c.lossMm);
        EXPECT_NEAR(p.areaCm2PerM, c.a, 0.001);
        EXPECT_NEAR(p.inertiaCm4PerM, c.i, 0.01);
        EXPECT_NEAR(p.welCm3PerM, c.wel, 0.01);
        EXPECT_NEAR(p.wplCm3PerM, c.wpl, 0.01);
    }
}

TEST(SectionModel, InterlockAllowanceSitsInTheFlangesOfZAndOnTheAxisOfU) {
    // Two joints per pair of A_j = 70 * 10 = 700 mm2. Z: at z_f = 150, adding 2 * 700 * 150^2 = 31.5e6 mm4
    // to I and 2 * 700 * 150 = 210 000 mm3 to W_pl. U: on the neutral axis, adding area only.
    const WallProperties bare = ComputeWallProperties(SimpleZ(0), 0);
    const WallProperties z = ComputeWallProperties(SimpleZ(70), 0);
    EXPECT_NEAR(z.areaCm2PerM - bare.areaCm2PerM, 14.0, 1e-9);
    EXPECT_NEAR(z.inertiaCm4PerM - bare.inertiaCm4PerM, 3150.0, 1e-6);
    EXPECT_NEAR(z.welCm3PerM - bare.welCm3PerM, 3150.0 / 15.5, 1e-6);
    EXPECT_NEAR(z.wplCm3PerM - bare.wplCm3PerM, 210.0, 1e-9);

    PlateGeometry uBare = SimpleZ(0), u = SimpleZ(70);
    uBare.type = u.type = PileType::U;
    const WallProperties ub = ComputeWallProperties(uBare, 0), up = ComputeWallProperties(u, 0);
    EXPECT_NEAR(up.areaCm2PerM - ub.areaCm2PerM, 14.0, 1e-9);
    EXPECT_DOUBLE_EQ(up.inertiaCm4PerM, ub.inertiaCm4PerM);
    EXPECT_DOUBLE_EQ(up.wplCm3PerM, ub.wplCm3PerM);
}

TEST(SectionModel, ModuliVanishBelowTheThicknessLimit) {
    // t = 10 mm: at L = 8 the plates are 2 mm, the limit, and still count; at L = 8.5 they are below it.
    const PlateGeometry g = SimpleZ(70);
    EXPECT_GT(ComputeWallProperties(g, 8).welCm3PerM, 0);
    EXPECT_GT(ComputeWallProperties(g, 8).wplCm3PerM, 0);
    const WallProperties thin = ComputeWallProperties(g, 8.5);
    EXPECT_EQ(thin.welCm3PerM, 0);
    EXPECT_EQ(thin.wplCm3PerM, 0);
    EXPECT_GT(thin.areaCm2PerM, 0); // the remaining steel is still there
    // Beyond the plate thickness nothing is left, and nothing goes negative.
    const WallProperties gone = ComputeWallProperties(g, 12);
    EXPECT_EQ(gone.areaCm2PerM, 0);
    EXPECT_EQ(gone.inertiaCm4PerM, 0);
}

} // namespace
} // namespace tarnello::catalogue
