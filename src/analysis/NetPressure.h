#pragma once
// The earth and water pressures on both faces of the wall for one stage and one combination, and the net
// pressure p(z) (positive toward the excavation) as exact piecewise-linear functions of the depth.
//
//   mode A: active behind, passive in front (the wall moves toward the excavation)
//   mode B: passive behind, active in front (a cantilever's toe kicking back)
//
// Active: K_a sigma'_v - 2 c' sqrt(K_a), 0 where negative (no tension, no water in the crack).
// Passive: (K_p sigma'_v + 2 c' sqrt(K_p)) / F_p. K are horizontal coefficients; no wall adhesion.

#include "analysis/PiecewiseLinear.h"
#include "analysis/SafetyFormats.h"
#include "analysis/WallModel.h"

#include <vector>

namespace tarnello::analysis {

// The design soil values of one layer in one combination.
struct LayerDesign {
    double ka = 0, kp = 0;            // horizontal
    double cActive = 0, cPassive = 0; // design c' where the soil is active or passive
};

// Horizontal coefficients for a vertical wall and level ground. Coulomb's with delta = 0 are Rankine's.
double ActiveCoefficient(double phiRad, double deltaRad);
double PassiveCoefficient(double phiRad, double deltaRad);

// The design values of every layer under `combination`. Throws AnalysisError for a layer the theory or
// the combination cannot treat.
std::vector<LayerDesign> DesignLayers(const WallAnalysisInput& input, const Combination& combination);

// Where a stage's loads act, as depths below the wall's top.
struct StageGeometry {
    double ground = 0;     // retained ground
    double excavation = 0; // analysed excavation level
    double end = 0;        // the deepest depth analysed (excavation + max_embedment)
    std::optional<double> waterRetained, waterExcavated;
    std::optional<double> anchor;
};

struct NetPressures {
    PiecewiseLinear modeA, modeB;
};

NetPressures BuildNetPressures(const WallAnalysisInput& input, const std::vector<LayerDesign>& layers,
                               const StageGeometry& geometry, double surcharge, double passiveDivisor);

} // namespace tarnello::analysis
