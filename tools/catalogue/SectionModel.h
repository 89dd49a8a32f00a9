#pragma once
// Properties per metre of wall of a pair of hot-rolled sheet piles, computed from their plate geometry.
//
// The wall is modelled as a trapezoidal wave whose period is one pair of piles (width 2 B):
//   - two flanges (one at each outer face) of width b and thickness t_f, each a rectangle b x t_f whose
//     mid-plane lies at z_f = (h - t_f) / 2 from the wall's neutral axis;
//   - two webs of thickness t_w inclined at alpha, each counted between the inner faces of the flanges:
//     a parallelogram of height h_w = h - 2 t_f and horizontal width t_w / sin(alpha);
//   - two interlock joints, each counted as a lump of area A_j = 70 mm x t_f (the interlock allowance).
//     Z-type piles are joined in the flanges, so a joint sits at z_f; U-type piles are joined at the middle
//     of the webs, so a joint sits on the neutral axis and adds area but no stiffness.
// The web angle follows from the geometry: the horizontal projection of a web between the flange
// mid-planes is B - b, so alpha = atan((h - t_f) / (B - b)).
//
// Per pair (2 B), with A_f = b t_f, A_w = t_w h_w / sin(alpha):
//   A     = 2 A_f + 2 A_w + 2 A_j
//   I     = 2 (A_f z_f^2 + b t_f^3 / 12) + 2 (t_w / sin(alpha)) h_w^3 / 12 + [Z] 2 A_j z_f^2
//   W_el  = I / (h / 2)
//   W_pl  = 2 S, S = A_f z_f + 2 (A_w / 2)(h_w / 4) + [Z] A_j z_f   (plastic axis at mid-height by symmetry)
// then divided by the pair width to give values per metre of wall.
//
// Loss of thickness L (mm): every plate thickness and the height lose L (t_f - L, t_w - L, h - L) while b,
// B and alpha stay as rolled, so the flange mid-planes keep their distance h - t_f. When the thinner of the
// remaining flange and web is below kMinimumPlateThicknessMm the section no longer means anything as a
// bending member: W_el and W_pl are 0 (no data); A and I still describe the remaining steel.

namespace tarnello::catalogue {

enum class PileType { Z, U };

struct PlateGeometry {
    PileType type = PileType::Z;
    double pileWidthMm = 0;          // B, width of one pile; a pair covers 2 B
    double heightMm = 0;             // h, outer face to outer face
    double flangeWidthMm = 0;        // b
    double flangeThicknessMm = 0;    // t_f
    double webThicknessMm = 0;       // t_w
    double interlockLengthMm = 70.0; // interlock allowance: each joint counts as interlockLengthMm x t_f
};

struct WallProperties {
    double areaCm2PerM = 0;    // A
    double inertiaCm4PerM = 0; // I
    double welCm3PerM = 0;     // W_el, 0 when the plates are too thin
    double wplCm3PerM = 0;     // W_pl, 0 when the plates are too thin
};

inline constexpr double kMinimumPlateThicknessMm = 2.0;
inline constexpr double kSteelDensityKgPerM3 = 7850.0;

double WebAngleRadians(const PlateGeometry& geometry);

// Properties per metre of wall after a loss of thickness lossMm (0 = as rolled).
WallProperties ComputeWallProperties(const PlateGeometry& geometry, double lossMm);

double PairWidthM(const PlateGeometry& geometry);
// Mass of a pair per metre of pile length (kg/m) from the area as rolled.
double PairMassKgPerM(const PlateGeometry& geometry);
// First moment of area of the half wall above the neutral axis, as rolled (cm3/m): W_pl / 2.
double FirstMomentCm3PerM(const PlateGeometry& geometry);
// Radius of gyration sqrt(I / A) of the wall as rolled (mm).
double RadiusOfGyrationMm(const PlateGeometry& geometry);

} // namespace tarnello::catalogue
