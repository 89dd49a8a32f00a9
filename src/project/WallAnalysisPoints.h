#pragma once
// The points a wall analysis hands to the wall check: every reported point of every stage and combination,
// in their order, with their stage ("final/C2"). EN 1993-5 takes the design values (MEd = gamma_E M,
// VEd = gamma_E V, NEd = gamma_E N, signs kept), ASD the analysis's M and N. Points whose actions are all
// zero (the diagram's own zeros at the top and the toe) are handed over like the others.

#include "analysis/WallModel.h"
#include "design/Wall.h"

#include <vector>

namespace tarnello {

// Throws analysis::AnalysisError for an analysis that cannot be run, or whose design values rest on an
// effects factor the file does not state (a classical safety format feeding EN 1993-5).
std::vector<WallPoint> WallPointsOfAnalysis(const analysis::WallAnalysisInput& input, DesignMethod method);

} // namespace tarnello
