#pragma once
// A small section database for tests, with values chosen for hand calculation.
//
//   families  "ZF" (sections 0, 1) and "UF" (section 2); FamilyRanges {0,2} {0,1} {2,2}
//   sections  "Z 10"  Z-type  A 100 cm2/m  I 20000 cm4/m  Wel 1000  Wpl 1200 cm3/m  at loss 0 mm
//             "Z 20"  Z-type  A 200        I 40000        Wel 2000  Wpl 2400
//             "U 10"  U-type  A 150        I 30000        Wel 1500  Wpl 1800
//             every step of 1 mm loss takes 10 % of the value at 0 mm; "U 10" has no data at 2 mm
//             (Wel and Wpl -1 there)
//   geometry  h 400 / 500 / 300 mm, pair width 1.2 / 1.2 / 1.0 m, pair mass 120 / 144 / 100 kg/m
//             (100 / 120 / 100 kg/m2 of wall), t_f 10 / 12 / 10 mm, t_w 10 / 10 / 8 mm,
//             b 300 / 300 / 250 mm, web angle 60 / 60 / 90 degrees, r0 20 mm, S_y 600 / 1200 / 900,
//             max pile length 30 / 30 / 20 m
//   grades    "S235" f_y 235 MPa (epsilon 1), 34 ksi; "S355" 355 MPa, 51.5 ksi
//             availability: Z 10 both, Z 20 both (S355 with remark code 2), U 10 only S235
//   annex     "Annex A", service lives 25 and 50 years; atmospheric {"Rural", "Marine"}, soil {"Soil"},
//             water {"Fresh", "Sea"}; losses 0.25 * column number per 25 years
//   lists     service lives 25, 50; protection 0, 10
//   limits    MaxMEd 1000, MaxVEd 500, MaxNEd 2000, MaxWallLength 1000, MaxProjectRate 0.1,
//             MaxMAsd 1000, MaxNAsd 2000, MaxEccentricityAsd 500
//   gamma     "EN 1993-5" 1.00 / 1.10 and "Annex B" 1.05 / 1.15
//
// The derived values are filled as the reader does (ComputeDerivedLimits); GradeRemarkText is " r<c>".

#include "sections/SectionDatabase.h"
#include "sections/SectionDatabaseReader.h"

#include <numbers>

namespace tarnello::test {

inline SectionDatabase MakeFixtureDatabase() {
    SectionDatabase db;
    db.FamilyNames = {"ZF", "UF"};
    db.FamilyCount = 2;
    db.FamilyRanges = {{0, 2}, {0, 1}, {2, 2}};
    db.SectionNames = {"Z 10", "Z 20", "U 10"};
    db.SectionCount = 3;
    db.LossSteps = {0, 1, 2};
    db.LossStepCount = 3;
    const double a[3] = {100, 200, 150}, inertia[3] = {20000, 40000, 30000}, wel[3] = {1000, 2000, 1500},
                 wpl[3] = {1200, 2400, 1800};
    for (int step = 0; step < 3; ++step) {
        const double factor = 1.0 - 0.1 * step;
        db.TabA.push_back({a[0] * factor, a[1] * factor, a[2] * factor});
        db.TabI.push_back({inertia[0] * factor, inertia[1] * factor, inertia[2] * factor});
        db.TabWel.push_back({wel[0] * factor, wel[1] * factor, step == 2 ? -1.0 : wel[2] * factor});
        db.TabWpl.push_back({wpl[0] * factor, wpl[1] * factor, step == 2 ? -1.0 : wpl[2] * factor});
    }
    db.IsUType = {false, false, true};
    db.SectionHeight = {400, 500, 300};
    db.PairWidth = {1.2, 1.2, 1.0};
    db.PairMass = {120, 144, 100};
    db.FlangeThickness = {10, 12, 10};
    db.WebThickness = {10, 10, 8};
    db.FlangeWidth = {300, 300, 250};
    db.WebAngle = {std::numbers::pi / 3, std::numbers::pi / 3, std::numbers::pi / 2};
    db.SectionR0 = {20, 20, 20};
    db.SectionSy = {600, 1200, 900};
    db.MaxPileLength = {30, 30, 20};

    db.GradeNames = {"S235", "S355"};
    db.GradeCount = 2;
    db.GradeFyMPa = {235, 355};
    db.GradeFyKsi = {34, 51.5};
    db.GradeAvailability = {{1, 1}, {1, 2}, {1, 0}};

    CorrosionAnnex annex;
    annex.AnnexName = "Annex A";
    annex.AnnexYears = {25, 50};
    const std::vector<std::vector<std::string>> captions = {{"Rural", "Marine"}, {"Soil"}, {"Fresh", "Sea"}};
    for (std::size_t t = 0; t < 3; ++t) {
        annex.tables[t].captions = captions[t];
        for (int row = 1; row <= 2; ++row) {
            std::vector<double> values;
            for (std::size_t c = 1; c <= captions[t].size(); ++c)
                values.push_back(0.25 * static_cast<double>(c) * row);
            annex.tables[t].values.push_back(values);
        }
    }
    db.Annexes = {annex};
    db.AnnexCount = 1;
    db.ServiceLifeYears = {25, 50};
    db.ServiceLifeCount = 2;
    db.ProtectionYears = {0, 10};
    db.ProtectionCount = 2;

    // rho_p: grid of (b / t_min) * eps in row 0, water-level difference w in column 0.
    db.Ec3Table = {{{0, 20, 40, 60, 80},
                    {0, 1.0, 1.0, 1.0, 1.0},
                    {5, 1.0, 0.95, 0.9, 0.85},
                    {10, 1.0, 0.9, 0.8, 0.7},
                    {20, 1.0, 0.8, 0.6, 0.5}}};
    db.MaxMEd = 1000;
    db.MaxVEd = 500;
    db.MaxNEd = 2000;
    db.MaxWallLength = 1000;
    db.MaxProjectRate = 0.1;
    db.GammaAnnexNames = {"EN 1993-5", "Annex B"};
    db.GammaAnnexCount = 2;
    db.GammaM0 = {1.0, 1.05};
    db.GammaM1 = {1.1, 1.15};
    db.MaxMAsd = 1000;
    db.MaxNAsd = 2000;
    db.MaxEccentricityAsd = 500;

    ComputeDerivedLimits(db);
    db.GradeRemarkText = {" r0", " r1", " r2", " r3"};
    return db;
}

} // namespace tarnello::test
