// Loss of thickness of the two faces: annex tables, project values, the grade divisors and the rounding.

#include "corrosion/LossModel.h"
#include "sections/SectionDatabase.h"

#include <gtest/gtest.h>

namespace tarnello {
namespace {

// One annex: rows 5, 25, 50, 75, 100 years. Atmospheric column 0 holds 0.3, 0.55, 0.9, 1.2, 1.5 mm; column 1
// falls below zero when the first interval is extended to 0 years (0.1 - 5/20 * 0.8 = -0.1). Water column 2
// (splash zone) and 3 (intertidal) hold 2.40 and 0.90 mm at 50 years; soil column 0 the same as water 2.
SectionDatabase AnnexDatabase() {
    SectionDatabase db;
    CorrosionAnnex annex;
    annex.AnnexName = "Test annex";
    annex.AnnexYears = {5, 25, 50, 75, 100};
    annex.tables[0].captions = {"a0", "a1"};
    annex.tables[0].values = {{0.3, 0.1}, {0.55, 0.9}, {0.9, 1.2}, {1.2, 1.5}, {1.5, 1.8}};
    annex.tables[1].captions = {"s0"};
    annex.tables[1].values = {{0.5}, {1.4}, {2.4}, {3.4}, {4.4}};
    annex.tables[2].captions = {"w0", "w1", "w2", "w3"};
    annex.tables[2].values = {{0.1, 0.2, 0.5, 0.2},
                              {0.3, 0.6, 1.4, 0.5},
                              {0.5, 1.0, 2.4, 0.9},
                              {0.7, 1.4, 3.4, 1.3},
                              {0.9, 1.8, 4.4, 1.7}};
    db.Annexes = {annex};
    db.AnnexCount = 1;
    return db;
}

TEST(TableFaceLoss, InterpolatesInServiceLifeRows) {
    const SectionDatabase db = AnnexDatabase();
    const CorrosionAnnex& annex = db.Annexes[0];
    struct Case {
        int years;
        int column;
        double loss;
    } cases[] = {
        {50, 0, 0.9},                 // a row exactly: the interval ending at that row
        {60, 0, 1.02},                // 0.9 + 10/25 * 0.3
        {40, 0, 0.76},                // service life 50 less 10 years of protection: 0.55 + 15/25 * 0.35
        {0, 0, 0.2375},               // first interval extended: 0.3 - 5/20 * 0.25
        {100, 0, 1.5},                // the last row through the interval 75-100
        {125, 0, 1.8},                // beyond the last row the last interval goes on: 1.5 + 25/25 * 0.3
        {-5, 0, 0.2375},              // a negative exposure time counts as 0 years
        {0, 1, 0.0},                  // extrapolated below zero: no loss rather than a gain
        {5, 1, 0.1},     {0, 7, 0.0}, // a column the table does not have
    };
    for (const Case& c : cases)
        EXPECT_NEAR(TableFaceLoss(annex, Exposure::Atmospheric, c.column, c.years), c.loss, 1e-12)
            << c.years << " years, column " << c.column;
}

TEST(ExposureYears, AProtectionOutlastingTheServiceLifeLeavesNoExposure) {
    EXPECT_EQ(ExposureYears(50, 10), 40);
    EXPECT_EQ(ExposureYears(25, 25), 0);
    EXPECT_EQ(ExposureYears(10, 30), 0);
    EXPECT_EQ(ExposureYears(0, 5), 0);
}

TEST(ComputeLosses, TablesRoundEachFaceToHundredths) {
    const SectionDatabase db = AnnexDatabase();
    CorrosionState state;
    state.ServiceLife = 0; // 0.2375 before rounding on both faces
    ComputeLosses(state, db, true, "S355");
    EXPECT_DOUBLE_EQ(state.LossFront, 0.24);
    EXPECT_DOUBLE_EQ(state.LossBack, 0.24);
    EXPECT_DOUBLE_EQ(state.LossTotal, 0.48);

    // A protection longer than the service life (possible right after a change of the rate source) gives a
    // negative exposure time: it counts as 0 years, never as a loss below the first row's extension.
    state.ServiceLife = 25;
    state.ProtectionFront = 50;
    state.DetailFront = 1;
    ComputeLosses(state, db, true, "S355");
    EXPECT_DOUBLE_EQ(state.LossFront, 0.0);
    EXPECT_DOUBLE_EQ(state.LossBack, 0.55);
}

TEST(ComputeLosses, ProjectRatesAndLosses) {
    const SectionDatabase db;
    CorrosionState state;
    state.UseTables = false;
    state.ServiceLife = 100;
    state.ProjectRate[kFront].mm = 0.012;
    state.ProjectRate[kBack].mm = 0.0075;
    ComputeLosses(state, db, true, "S355");
    EXPECT_DOUBLE_EQ(state.LossFront, 1.2);
    EXPECT_DOUBLE_EQ(state.LossBack, 0.75);
    EXPECT_DOUBLE_EQ(state.LossTotal, 1.95);

    state.ProtectionFront = 20;
    ComputeLosses(state, db, true, "S355");
    EXPECT_DOUBLE_EQ(state.LossFront, 0.96);

    state.ProtectionFront = 120; // more protection than service life: no loss, not a negative one
    ComputeLosses(state, db, true, "S355");
    EXPECT_DOUBLE_EQ(state.LossFront, 0.0);

    // Imperial project losses: 40 mils = 1.01599824 mm, held as 1.02 mm.
    state.ProjectKind = ProjectValueKind::Losses;
    state.ProjectLoss[kFront].mils = 40;
    state.ProjectLoss[kBack].mils = 0;
    ComputeLosses(state, db, false, "S355");
    EXPECT_DOUBLE_EQ(state.LossFront, 1.02);
    EXPECT_DOUBLE_EQ(state.LossTotal, 1.02);
}

TEST(ComputeLosses, RoundsTheDecimalValueOfTheDouble) {
    // 0.155 is 0.15499999999999999889 as a double: it rounds to 0.15, although 0.155 * 100 in double
    // arithmetic gives exactly 15.5 (which would round to 16). 0.125 is exact and goes to the even 0.12.
    const SectionDatabase db;
    CorrosionState state;
    state.UseTables = false;
    state.ProjectKind = ProjectValueKind::Losses;
    state.ProjectLoss[kFront].mm = 0.155;
    state.ProjectLoss[kBack].mm = 0.125;
    ComputeLosses(state, db, true, "S355");
    EXPECT_DOUBLE_EQ(state.LossFront, 0.15);
    EXPECT_DOUBLE_EQ(state.LossBack, 0.12);
}

// Front 2.40 mm in the splash zone (water entry 2), back 0.90 mm, service life 50 years.
CorrosionState SplashZoneState() {
    CorrosionState state;
    state.ServiceLife = 50;
    state.ExposureFront = Exposure::Water;
    state.DetailFront = 2;
    state.ExposureBack = Exposure::Water;
    state.DetailBack = 3;
    return state;
}

TEST(ComputeLosses, GradeDivisorsOfTheFrontLoss) {
    const SectionDatabase db = AnnexDatabase();
    struct Case {
        const char* grade;
        Exposure front;
        int detail;
        ReductionCase expectedCase;
        int factor;
        double total;
    } cases[] = {
        {"ASTM A 690", Exposure::Water, 2, ReductionCase::A690, 3, 1.70}, // 2.40 / 3 = 0.80, + 0.90
        {"a690 special", Exposure::Water, 2, ReductionCase::A690, 3, 1.70},
        {"ASTM A 690", Exposure::Water, 3, ReductionCase::None, 1, 1.80}, // another water entry: 0.90 + 0.90
        {"ASTM A 690", Exposure::Soil, 0, ReductionCase::None, 1, 3.30},  // soil: 2.40 + 0.90
        {"Tessivar Vela 355", Exposure::Water, 2, ReductionCase::TessivarWater2, 5, 1.38}, // 0.48 + 0.90
        {"tessi var 320", Exposure::Water, 3, ReductionCase::TessivarWater3, 3, 1.20},     // 0.30 + 0.90
        {"Tessivar Vela 355", Exposure::Water, 1, ReductionCase::None, 1, 1.90},
        {"S355GP", Exposure::Water, 2, ReductionCase::None, 1, 3.30},
    };
    for (const Case& c : cases) {
        CorrosionState state = SplashZoneState();
        state.ExposureFront = c.front;
        state.DetailFront = c.detail;
        ComputeLosses(state, db, true, c.grade);
        EXPECT_EQ(state.Case, c.expectedCase) << c.grade << " detail " << c.detail;
        EXPECT_EQ(state.ReductionActive, c.expectedCase != ReductionCase::None) << c.grade;
        if (state.ReductionActive) {
            EXPECT_EQ(state.ReductionFactor, c.factor) << c.grade;
        }
        EXPECT_NEAR(state.LossTotal, c.total, 1e-12) << c.grade << " detail " << c.detail;
    }
}

TEST(ComputeLosses, ChosenFactorKeptWithinACaseAndResetOnAChange) {
    const SectionDatabase db = AnnexDatabase();
    CorrosionState state = SplashZoneState();
    ComputeLosses(state, db, true, "Tessivar Vela 355");
    EXPECT_EQ(state.ReductionFactor, 5);
    state.ReductionFactor = 1; // the user picks 1
    ComputeLosses(state, db, true, "Tessivar Vela 355");
    EXPECT_EQ(state.ReductionFactor, 1);
    EXPECT_DOUBLE_EQ(state.LossTotal, 3.30);

    state.DetailFront = 3; // choices {5, 1} become {3, 1}: the new case's default
    ComputeLosses(state, db, true, "Tessivar Vela 355");
    EXPECT_EQ(state.ReductionFactor, 3);

    // Project mode: an A690 grade is always reduced (default 3), a Tessivar grade starts with factor 1.
    state.UseTables = false;
    state.ServiceLife = 100;
    state.ProjectRate[kFront].mm = 0.024;
    state.ProjectRate[kBack].mm = 0.009;
    ComputeLosses(state, db, true, "Tessivar Vela 355");
    EXPECT_EQ(state.Case, ReductionCase::TessivarProject);
    EXPECT_EQ(state.ReductionFactor, 1);
    EXPECT_DOUBLE_EQ(state.LossTotal, 3.30);
    ComputeLosses(state, db, true, "ASTM A 690");
    EXPECT_EQ(state.ReductionFactor, 3);
    EXPECT_DOUBLE_EQ(state.LossTotal, 1.70);
}

TEST(TotalLossMils, SumsWholeMilsOfEachFace) {
    CorrosionState state;
    state.LossFront = 0.76;
    state.LossBack = 0.89;
    EXPECT_EQ(TotalLossMils(state), 65); // 29.92 -> 30, 35.04 -> 35
    state.LossFront = 0.77;
    state.LossBack = 0.77;
    EXPECT_EQ(TotalLossMils(state), 60); // 30 + 30, although 1.54 mm is 61 mils
    state.ReductionActive = true;
    state.LossFrontReduced = 0.25;
    EXPECT_EQ(TotalLossMils(state), 40); // the reduced front counts: 10 + 30
}

} // namespace
} // namespace tarnello
