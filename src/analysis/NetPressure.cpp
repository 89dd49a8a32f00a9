/*
 * Turns each soil layer and one safety combination into design coefficients and cohesions, then
 * builds the two net pressure profiles of a stage from them. BuildNetPressures reads the output of
 * DesignLayers by layer index, so both use the same layer order. It cuts the depth range at every
 * depth where a load changes and walks the intervals from the top down. On the way it carries the
 * effective vertical stress behind and in front of the wall, and it leaves the no-tension clamp of
 * the active term to AppendPiece.
 */
#include "analysis/NetPressure.h"

#include "analysis/AnalysisError.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace tarnello::analysis {

namespace {

constexpr double kRadPerDeg = std::numbers::pi / 180;
// Coulomb's plane surfaces overestimate the passive pressure above this wall friction ratio delta / phi'.
constexpr double kCoulombPassiveDeltaLimit = 1.0 / 3.0;

// Appends the piece [a, b] of `linear + sign * max(0, clamped)`, split where `clamped` changes sign.
void AppendPiece(std::vector<LinearPiece>& out, double a, double b, double linearA, double linearB,
                 double sign, double clampedA, double clampedB) {
    if ((clampedA < 0 && clampedB > 0) || (clampedA > 0 && clampedB < 0)) {
        const double split = a + (b - a) * clampedA / (clampedA - clampedB);
        // Rounding can put the split on an end; then no zero-length piece is made and the unsplit
        // piece is kept.
        if (split > a && split < b) {
            const double linearSplit = linearA + (linearB - linearA) * (split - a) / (b - a);
            out.push_back({a, split, linearA + sign * std::max(0.0, clampedA), linearSplit});
            out.push_back({split, b, linearSplit, linearB + sign * std::max(0.0, clampedB)});
            return;
        }
    }
    out.push_back({a, b, linearA + sign * std::max(0.0, clampedA), linearB + sign * std::max(0.0, clampedB)});
}

// For cohesive soil at low stress this is negative; it is clamped only later, in AppendPiece.
double Active(const LayerDesign& d, double sigma) {
    return d.ka * sigma - 2 * d.cActive * std::sqrt(d.ka);
}
// The divisor scales both terms, the cohesion term included.
double Passive(const LayerDesign& d, double sigma, double divisor) {
    return (d.kp * sigma + 2 * d.cPassive * std::sqrt(d.kp)) / divisor;
}

} // namespace

std::string LayerLabel(const SoilLayer& layer, std::size_t index) {
    return layer.name.empty() ? "layers[" + std::to_string(index) + "]" : "layer '" + layer.name + "'";
}

// Angles are in radians. Example: phi = 30 degrees and delta = 0 give sin phi = 0.5, so Ka = 0.5 /
// 1.5 = 1/3; PassiveCoefficient gives Kp = 3.
double ActiveCoefficient(double phi, double delta) {
    if (delta == 0) return (1 - std::sin(phi)) / (1 + std::sin(phi));
    const double root = std::sqrt(std::sin(phi + delta) * std::sin(phi) / std::cos(delta));
    return std::cos(phi) * std::cos(phi) / ((1 + root) * (1 + root));
}

double PassiveCoefficient(double phi, double delta) {
    if (delta == 0) return (1 + std::sin(phi)) / (1 - std::sin(phi));
    const double root = std::sqrt(std::sin(phi + delta) * std::sin(phi) / std::cos(delta));
    return std::cos(phi) * std::cos(phi) / ((1 - root) * (1 - root));
}

// Returns one entry per input layer, in the same order.
std::vector<LayerDesign> DesignLayers(const WallAnalysisInput& input, const Combination& combination) {
    std::vector<LayerDesign> out;
    out.reserve(input.layers.size());
    const bool coulomb = input.earthPressure == EarthPressureTheory::Coulomb;
    for (std::size_t i = 0; i < input.layers.size(); ++i) {
        const SoilLayer& layer = input.layers[i];
        // Rankine's coefficients take no wall friction, so any nonzero delta is rejected.
        if (!coulomb && (layer.deltaActive != 0 || layer.deltaPassive != 0))
            throw AnalysisError(LayerLabel(layer, i) +
                                ": wall friction (delta_active, delta_passive) needs Coulomb earth pressure");
        LayerDesign d;
        // The code expects kp to be present whenever ka is given. Strength divisors cannot be
        // applied to fixed coefficients, so any divisor other than 1 throws.
        if (layer.ka) {
            if (combination.strengthDivisorActive != 1 || combination.strengthDivisorPassive != 1)
                throw AnalysisError(
                    LayerLabel(layer, i) + ": the safety format '" + FormatName(input.safety.format) +
                    "' divides the strength, which cannot apply to the layer's own ka and kp");
            d.ka = *layer.ka;
            d.kp = *layer.kp;
            d.cActive = d.cPassive = layer.c;
        } else {
            if (coulomb && layer.deltaPassive > kCoulombPassiveDeltaLimit)
                throw AnalysisError(
                    LayerLabel(layer, i) +
                    ": delta_passive above a third of phi' overestimates the passive "
                    "pressure with Coulomb's plane surfaces: give the layer its own ka and kp");
            // The design wall friction keeps its ratio: delta_d = (delta / phi') phi'_d.
            const double tanPhi = std::tan(layer.phiDeg * kRadPerDeg);
            // Example: phi' = 30 degrees with a divisor of 1.25 gives atan(0.577 / 1.25), about
            // 24.8 degrees.
            const double phiActive = std::atan(tanPhi / combination.strengthDivisorActive);
            const double phiPassive = std::atan(tanPhi / combination.strengthDivisorPassive);
            d.ka = ActiveCoefficient(phiActive, layer.deltaActive * phiActive);
            d.kp = PassiveCoefficient(phiPassive, layer.deltaPassive * phiPassive);
            d.cActive = layer.c / combination.strengthDivisorActive;
            d.cPassive = layer.c / combination.strengthDivisorPassive;
        }
        out.push_back(d);
    }
    return out;
}

NetPressures BuildNetPressures(const WallAnalysisInput& input, const std::vector<LayerDesign>& layers,
                               const StageGeometry& g, double surcharge, double passiveDivisor) {
    const double top = input.wall.top;
    // The break depths are the top, ground, excavation, end, every layer top, the water levels and
    // the anchor. Layer tops are given as levels, so top - layer.top turns them into depths. Exact
    // duplicates and depths outside [0, end] are dropped, which keeps every interval non-empty and
    // inside the range analysed.
    std::vector<double> breaks = {0, g.ground, g.excavation, g.end};
    for (const SoilLayer& layer : input.layers)
        breaks.push_back(top - layer.top);
    for (const auto& level : {g.waterRetained, g.waterExcavated, g.anchor})
        if (level) breaks.push_back(*level);
    std::sort(breaks.begin(), breaks.end());
    breaks.erase(std::unique(breaks.begin(), breaks.end()), breaks.end());
    breaks.erase(std::remove_if(breaks.begin(), breaks.end(), [&](double z) { return z < 0 || z > g.end; }),
                 breaks.end());

    const double gammaW = input.gammaW;
    auto water = [gammaW](const std::optional<double>& level, double z) {
        // Hydrostatic below the level and zero above it, or everywhere when there is no water.
        return level ? gammaW * std::max(0.0, z - *level) : 0.0;
    };
    auto unitWeight = [&](std::size_t layer, const std::optional<double>& level, double mid) {
        const SoilLayer& l = input.layers[layer];
        // Below the water the submerged weight applies, using gamma when no gammaSat is given. The
        // midpoint decides, which is exact because each water level is a break.
        return level && mid > *level ? l.gammaSat.value_or(l.gamma) - gammaW : l.gamma;
    };

    std::vector<LinearPiece> modeA, modeB;
    modeA.reserve(2 * breaks.size());
    modeB.reserve(2 * breaks.size());
    // The surcharge is carried from the top, but it only produces pressure once `behind` holds,
    // below the retained ground.
    double sigmaR = surcharge; // sigma'_v behind, from the retained ground down
    double sigmaE = 0;         // sigma'_v in front, from the analysed excavation down
    std::size_t layer = 0;
    for (std::size_t k = 0; k + 1 < breaks.size(); ++k) {
        const double a = breaks[k], b = breaks[k + 1], mid = (a + b) / 2;
        // Layers are taken to run top down. Layer tops are breaks, so each interval lies inside
        // one layer and its midpoint picks that layer.
        while (layer + 1 < input.layers.size() && top - input.layers[layer + 1].top <= mid)
            ++layer;
        const LayerDesign& d = layers[layer];
        const bool behind = mid > g.ground, inFront = mid > g.excavation;

        double sigmaRb = sigmaR, sigmaEb = sigmaE;
        if (behind) sigmaRb += unitWeight(layer, g.waterRetained, mid) * (b - a);
        if (inFront) sigmaEb += unitWeight(layer, g.waterExcavated, mid) * (b - a);

        // The net water pressure acts toward the excavation.
        const double uA = water(g.waterRetained, a) - water(g.waterExcavated, a);
        const double uB = water(g.waterRetained, b) - water(g.waterExcavated, b);
        const double activeBehindA = behind ? Active(d, sigmaR) : 0,
                     activeBehindB = behind ? Active(d, sigmaRb) : 0;
        const double passiveBehindA = behind ? Passive(d, sigmaR, passiveDivisor) : 0;
        const double passiveBehindB = behind ? Passive(d, sigmaRb, passiveDivisor) : 0;
        const double activeFrontA = inFront ? Active(d, sigmaE) : 0,
                     activeFrontB = inFront ? Active(d, sigmaEb) : 0;
        const double passiveFrontA = inFront ? Passive(d, sigmaE, passiveDivisor) : 0;
        const double passiveFrontB = inFront ? Passive(d, sigmaEb, passiveDivisor) : 0;

        // In mode A the active pressure behind pushes toward the excavation (+1). In mode B the
        // active pressure in front pushes back (-1), and passive behind replaces passive in front.
        AppendPiece(modeA, a, b, uA - passiveFrontA, uB - passiveFrontB, 1, activeBehindA, activeBehindB);
        AppendPiece(modeB, a, b, uA + passiveBehindA, uB + passiveBehindB, -1, activeFrontA, activeFrontB);
        // The stresses at b become the start values of the next interval.
        sigmaR = sigmaRb;
        sigmaE = sigmaEb;
    }
    return {PiecewiseLinear(std::move(modeA)), PiecewiseLinear(std::move(modeB))};
}

} // namespace tarnello::analysis
