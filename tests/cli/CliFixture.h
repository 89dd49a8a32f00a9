#pragma once
// A small section database for the command-line tests, with round values: the core tests' database
// (tests/sections/DatabaseFixture.h, same families, geometry, limits and partial factors) with these
// section names, loss steps, grades and corrosion annex:
//
//   families  "ZF" (sections 0, 1) and "UF" (section 2)
//   sections  "Z 10"    Z  A 100 cm²/m  I 20000 cm4/m  W_el 1000  W_pl 1200 cm³/m  120 kg/m of pair, 1.2 m
//             "Z 20**"  Z  A 200        I 40000        W_el 2000  W_pl 2400        144 kg/m, 1.2 m
//             "U 10"    U  A 150        I 30000        W_el 1500  W_pl 1800        100 kg/m, 1.0 m
//             each mm of loss takes 5 % of the value at 0 mm; steps 0 to 4 mm
//   grades    "S240GP" 240 MPa, "S355GP" 355 MPa, "ASTM A 690" 345 MPa, "Tessivar Vela 355" 355 MPa
//             availability Z 10: all; Z 20**: S240GP, S355GP (code 2), Tessivar (code 3); U 10: S240GP,
//             Tessivar
//   annex     "EN 1993-5", rows 5, 25, 50, 75, 100 years; 2 atmospheric, 5 soil and 5 water environments
//             (the layout the shipped language files are checked against)
//   limits    MaxMEd 1000, MaxVEd 500, MaxNEd 2000, MaxProjectRate 0.1, ASD 1000 / 2000 / 500
//   gamma     "EN 1993-5" 1.00 / 1.10 and "Annex B" 1.05 / 1.15

#include "sections/SectionDatabase.h"

#include <filesystem>

namespace tarnello::test {

SectionDatabase MakeCliFixture();

// Writes the fixture database once and returns its path.
std::filesystem::path CliFixturePath();

} // namespace tarnello::test
