#pragma once
// The section databases of the tests and benchmarks. A test that needs a variant passes a change, which
// runs on the finished database before it is returned.

#include "sections/SectionDatabase.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace tarnello::test {

using DatabaseChange = std::function<void(SectionDatabase&)>;

// The small fixture database, with values chosen for hand calculation.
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
SectionDatabase MakeFixtureDatabase(const DatabaseChange& change = {});

// Change of the fixture to the layout of the shipped database, as the command-line tests run it:
//
//   sections  "Z 20" renamed "Z 20**"; each mm of loss takes 5 % of the value at 0 mm, steps 0 to 4 mm,
//             every section with data at every step
//   grades    "S240GP" 240 MPa, "S355GP" 355 MPa, "ASTM A 690" 345 MPa, "Tessivar Vela 355" 355 MPa
//             availability Z 10: all; Z 20**: S240GP, S355GP (code 2), Tessivar (code 3); U 10: S240GP,
//             Tessivar
//   annex     "EN 1993-5", rows 5, 25, 50, 75, 100 years; 2 atmospheric, 5 soil and 5 water environments
//             ("environment <table>.<column>"), the layout the shipped language files are checked against
//   lists     service lives 5, 25, 50, 75, 100; protection 5, 10, 20
//   rho_p     grid 20, 30, 40, 50 by w 5, 10, 15, 20 m
void UseShippedLayout(SectionDatabase& db);

// A catalogue described section by section, for the list, grade, summary-table and chart tests: the
// fixture with its families, sections, grades and loss steps replaced.
struct CatalogueGrade {
    std::string name;
    double fyMPa;
    double fyKsi;
};

struct CatalogueSection {
    std::string name;
    bool uType = false;
    double wel = 1000;              // cm3/m, initial; reduced by `welLossPerMm` per step
    double inertia = 20000;         // cm4/m
    double pairWidth = 1.4;         // m
    double pairMass = 140;          // kg/m
    std::vector<std::int8_t> codes; // availability per grade; missing codes are 1
    double welLossPerMm = 40;
    double tf = 10, tw = 9, h = 400, b = 400, angleDeg = 60;
};

// Families are given as (first, last) ranges named "F1", "F2", ...; entry 0 of FamilyRanges covers every
// section. Loss steps are 0, 1, ... lossSteps - 1 mm; W_pl is 1.15 W_el, A 150 cm2/m less 10 per step, I
// less 500 per step. GradeRemarkText is " R<c>".
SectionDatabase MakeCatalogueDatabase(const std::vector<CatalogueSection>& sections,
                                      const std::vector<CatalogueGrade>& grades,
                                      const std::vector<std::pair<int, int>>& families = {},
                                      int lossSteps = 4);

// Two sections for verifications worked by hand, without families, grades or annexes:
//
//   section 0 "Z WORKED": Z-type, b 300, t_f 12, t_w 8, h 400 mm, web angle 60 degrees, pair width 1.4 m
//   section 1 "U WORKED": U-type, b 250, t_f 10, t_w 9, h 340 mm, web angle 70 degrees, pair width 1.2 m
//   loss steps 0, 1, 2 mm   A    {150, 160}      {135, 145}      {120, 130}       cm2/m
//                           I    {30000, 38000}  {27000, 34500}  {24000, 31000}   cm4/m
//                           Wel  {1500, 2200}    {1350, 2000}    {1200, 1800}     cm3/m
//                           Wpl  {1800, 2600}    {1620, 2360}    {1440, 2120}     cm3/m
//   pair mass 165 / 150 kg/m, r0 20 mm, S_y 900 / 1300, max pile length 30 m
//   rho_p     grid 20, 30, 40, 50 by w 5, 10, 15, 20 m
SectionDatabase MakeWorkedDatabase(const DatabaseChange& change = {});

// Writes `db` in the layout of the database file; returns `path`. Throws std::runtime_error when the file
// cannot be written.
std::filesystem::path WriteDatabaseFile(const std::filesystem::path& path, const SectionDatabase& db);

} // namespace tarnello::test
