/*
 * Runs the wall analysis and flattens every diagram point of every stage result, in order, into
 * numbered wall points. An Ec3 request takes the design values MEd, VEd and NEd; any other method
 * takes the plain M, V and N.
 */
#include "project/WallAnalysisPoints.h"

#include "analysis/WallAnalysis.h"

namespace tarnello {

std::vector<WallPoint> WallPointsOfAnalysis(const analysis::WallAnalysisInput& input, DesignMethod method) {
    const bool ec3 = method == DesignMethod::Ec3;
    // The stated-design-values check runs before the analysis, so an Ec3 request with an unstated
    // factor fails before any analysis work.
    if (ec3) analysis::CheckDesignValuesStated(input.safety);
    const analysis::WallAnalysisResult result = analysis::AnalyseWall(input);
    std::vector<WallPoint> points;
    for (const analysis::CombinationResult& r : result.stages)
        for (const analysis::DiagramPoint& p : r.points) {
            WallPoint point;
            // Rows count from 1 across all stages: two stages of three points each give rows 1 to
            // 6.
            point.row = static_cast<int>(points.size()) + 1;
            point.level = p.level;
            point.stage = p.stage;
            point.m = ec3 ? p.MEd : p.M;
            point.v = ec3 ? p.VEd : p.V;
            point.n = ec3 ? p.NEd : p.N;
            points.push_back(std::move(point));
        }
    return points;
}

} // namespace tarnello
