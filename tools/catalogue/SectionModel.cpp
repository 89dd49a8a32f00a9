/*
 * Computes the per-metre properties of a sheet-pile wall from its plate geometry.
 * ComputeWallProperties builds area, inertia and section moduli for one pair after an optional
 * loss of thickness. The other helpers call it at zero loss to get mass, first moment and radius
 * of gyration. WebAngleRadians and PairWidthM supply the web slope and the pair width that these
 * calculations use.
 */
#include "SectionModel.h"

#include <algorithm>
#include <cmath>

namespace tarnello::catalogue {

// The slope is measured between the flange mid-planes. For example, h 400, t_f 10, B 600 and b 300
// give atan2(390, 300), about 0.915 rad.
double WebAngleRadians(const PlateGeometry& g) {
    return std::atan2(g.heightMm - g.flangeThicknessMm, g.pileWidthMm - g.flangeWidthMm);
}

double PairWidthM(const PlateGeometry& g) {
    return 2.0 * g.pileWidthMm / 1000.0;
}

WallProperties ComputeWallProperties(const PlateGeometry& g, double lossMm) {
    // Thicknesses are clamped at zero, so a loss larger than a plate leaves no plate rather than a
    // negative area. The height is not clamped.
    const double tf = std::max(g.flangeThicknessMm - lossMm, 0.0);
    const double tw = std::max(g.webThicknessMm - lossMm, 0.0);
    const double h = g.heightMm - lossMm;
    const double b = g.flangeWidthMm;
    const double sinAlpha = std::sin(WebAngleRadians(g));

    const double zf = (h - tf) / 2.0;
    const double hw = std::max(h - 2.0 * tf, 0.0);
    const double flangeArea = b * tf;
    const double webArea = tw * hw / sinAlpha;
    const double jointArea = g.interlockLengthMm * tf;
    const bool jointsInFlanges = g.type == PileType::Z;

    // Per pair, in mm units.
    const double area = 2.0 * flangeArea + 2.0 * webArea + 2.0 * jointArea;
    double inertia =
        2.0 * (flangeArea * zf * zf + b * tf * tf * tf / 12.0) + 2.0 * (tw / sinAlpha) * hw * hw * hw / 12.0;
    double halfMoment = flangeArea * zf + 2.0 * (webArea / 2.0) * (hw / 4.0);
    if (jointsInFlanges) {
        inertia += 2.0 * jointArea * zf * zf;
        halfMoment += jointArea * zf;
    }

    // Per metre of wall: divide by the pair width in metres, then mm^n to cm^n.
    const double pairWidth = PairWidthM(g);
    WallProperties p;
    // Converting mm2 per metre to cm2 per metre divides by 100. For example, 18000 mm2 over a 1.2
    // m pair gives 150 cm2/m.
    p.areaCm2PerM = area / pairWidth / 1e2;
    p.inertiaCm4PerM = inertia / pairWidth / 1e4;
    // When the flange or web falls below kMinimumPlateThicknessMm, W_el and W_pl stay 0. For
    // example, t_w 9 with a loss of 8 leaves 1 mm, which is below the minimum.
    if (std::min(tf, tw) >= kMinimumPlateThicknessMm && h > 0) {
        p.welCm3PerM = inertia / (h / 2.0) / pairWidth / 1e3;
        p.wplCm3PerM = 2.0 * halfMoment / pairWidth / 1e3;
    }
    return p;
}

// For example, 150 cm2/m gives 0.015 m2 x 7850 x 1.2 m, about 141 kg/m.
double PairMassKgPerM(const PlateGeometry& g) {
    // A (cm2/m) * 1e-4 m2/cm2 * density * pair width (m).
    return ComputeWallProperties(g, 0).areaCm2PerM * 1e-4 * kSteelDensityKgPerM3 * PairWidthM(g);
}

double FirstMomentCm3PerM(const PlateGeometry& g) {
    return ComputeWallProperties(g, 0).wplCm3PerM / 2.0;
}

double RadiusOfGyrationMm(const PlateGeometry& g) {
    const WallProperties p = ComputeWallProperties(g, 0);
    // The square root of cm4 over cm2 is in cm, and multiplying by 10 gives mm. A zero area
    // returns 0 instead of dividing by zero.
    return p.areaCm2PerM > 0 ? std::sqrt(p.inertiaCm4PerM / p.areaCm2PerM) * 10.0 : 0.0;
}

} // namespace tarnello::catalogue
