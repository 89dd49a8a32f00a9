// A wall analysis file from arbitrary bytes. What the reader accepts either analyses or is refused with an
// AnalysisError; an analysis never reports an infinite or NaN value.

#include "FuzzTargets.h"

#include "analysis/AnalysisError.h"
#include "analysis/AnalysisFile.h"
#include "analysis/WallAnalysis.h"

#include <cmath>
#include <string_view>

namespace tarnello::fuzz {

int Analysis(const std::uint8_t* data, std::size_t size) {
    using namespace tarnello::analysis;
    WallAnalysisResult result;
    try {
        result = AnalyseWall(ParseAnalysisFile(std::string_view(reinterpret_cast<const char*>(data), size)));
    } catch (const AnalysisError&) {
        return 0;
    }
    auto finite = [](double v) {
        if (!std::isfinite(v)) __builtin_trap();
    };
    for (const CombinationResult& r : result.stages) {
        for (double v : {r.toeLevel, r.toeLevelDesign, r.embedment, r.maxMoment.value, r.maxMoment.level,
                         r.maxShear.value, r.residualForce, r.residualMoment})
            finite(v);
        for (const auto& optional : {r.anchorForce, r.anchorForceAxial, r.toeForce, r.pivotLevel})
            if (optional) finite(*optional);
        for (const DiagramPoint& p : r.points)
            for (double v : {p.level, p.V, p.M, p.N, p.VEd, p.MEd, p.NEd})
                finite(v);
    }
    return 0;
}

} // namespace tarnello::fuzz
