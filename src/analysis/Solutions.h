#pragma once
// The three limit-equilibrium solutions of one stage and combination, on the net pressures of
// NetPressure.h (depths below the wall's top; zE the analysed excavation, zEnd the deepest toe looked at):
//
//   free earth support  mode A down to the toe t, the first depth below zE where the moment of p about the
//                       anchor falls to zero; the anchor takes F = integral of p.
//   cantilever full     mode A down to the pivot z_r, then a straight line from p_A(z_r) to p_B(t); the
//                       sum of the forces and the sum of the moments about the toe vanish.
//   cantilever simplified  mode A down to z_0 where the moment about z_0 vanishes; the toe force
//                       R = -integral of p acts at z_0.
//
// A stage without equilibrium throws AnalysisError naming `label` ("stage 'S1/C2'").

#include "analysis/Diagram.h"
#include "analysis/NetPressure.h"

#include <optional>
#include <string>

namespace tarnello::analysis {

enum class Method { FreeEarth, Full, Simplified };
const char* MethodName(Method method);

struct Solution {
    Method method = Method::Full;
    double toe = 0; // the theoretical toe's depth (z_0 for the simplified cantilever)
    std::optional<double> pivot;
    std::optional<double> anchorForce; // horizontal
    std::optional<double> toeForce;
    Diagram diagram;
};

struct SolveRange {
    double excavation = 0; // zE
    double end = 0;        // zEnd
    double maxEmbedment = 0;
    std::string label;
};

Solution SolveFreeEarth(const NetPressures& pressures, double anchor, const SolveRange& range);
Solution SolveFullCantilever(const NetPressures& pressures, const SolveRange& range);
Solution SolveSimplifiedCantilever(const NetPressures& pressures, const SolveRange& range);

// The first depth at or below zE where the mode-A net pressure is no longer positive.
std::optional<double> ZeroNetPressure(const PiecewiseLinear& modeA, double excavation);

} // namespace tarnello::analysis
