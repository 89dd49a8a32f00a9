// The wall analysis: the internal forces at 1,000 levels of a solved 20-layer wall, and the whole analysis
// of 20 layers by 5 stages under ec7-da1 (10 stage-combinations, each solved and reported).

#include "AnalysisProfile.h"
#include "analysis/AnalysisFile.h"
#include "analysis/WallAnalysis.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <numbers>

namespace {

using namespace tarnello::analysis;

void BM_AnalysisDiagramAt1000Levels(benchmark::State& state) {
    const WallAnalysisInput input = ParseAnalysisFile(tarnello::bench::TwentyLayerWall());
    CheckAnalysisInput(input);
    const StageAnalysis a = AnalyseStage(input, 4, 1); // the deepest stage, C2
    const Diagram& d = a.solution.diagram;
    const double toe = d.toe(), anchor = a.topLevel - input.wall.anchor->level;
    const double vertical = *a.result.anchorForce * std::tan(input.wall.anchor->inclinationDeg * std::numbers::pi / 180);
    for (auto _ : state) {
        double sum = 0;
        for (int i = 0; i < 1000; ++i) {
            const double z = toe * i / 999.0;
            const double n = input.wall.headLoad + (z > anchor ? vertical : 0);
            sum += d.shear(z, false) + d.moment(z) + n;
        }
        benchmark::DoNotOptimize(sum);
    }
}
BENCHMARK(BM_AnalysisDiagramAt1000Levels)->Unit(benchmark::kMicrosecond);

void BM_AnalysisTwentyLayersFiveStagesDa1(benchmark::State& state) {
    const WallAnalysisInput input = ParseAnalysisFile(tarnello::bench::TwentyLayerWall());
    for (auto _ : state) {
        WallAnalysisResult result = AnalyseWall(input);
        benchmark::DoNotOptimize(result);
    }
}
BENCHMARK(BM_AnalysisTwentyLayersFiveStagesDa1)->Unit(benchmark::kMillisecond);

} // namespace
