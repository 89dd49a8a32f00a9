// Reading a points file of 100,000 points (the most a wall takes): the parse and the checks of every value,
// without the evaluation. The memory the result holds is reported beside the time; the peak of the whole
// program on such a file is BM_CliWall100k.

#include "cli/WallInput.h"
#include "support/Files.h"
#include "support/FixtureDatabase.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>

namespace tarnello {
namespace {

std::filesystem::path PointsFile100k() {
    static std::filesystem::path path;
    if (path.empty()) {
        path = test::TestFolder() / "read100k.csv";
        std::ofstream out(path);
        out << "level;stage;MEd;VEd;NEd;w\nm;;kNm/m;kN/m;kN/m;m\n";
        char line[160];
        for (int i = 0; i < 100000; ++i) {
            const double depth = 20.0 * i / 99999.0;
            std::snprintf(line, sizeof line, "%.4f;\"stage %d\";%.2f;%.2f;%.1f;%s\n", 2.0 - depth, i % 7,
                          -300.0 * std::sin(depth / 3.0), 120.0 * std::cos(depth / 3.0), 40.0 + i % 50,
                          i % 3 == 0 ? "6.5" : "");
            out << line;
        }
    }
    return path;
}

void BM_WallPointsRead100k(benchmark::State& state) {
    const SectionDatabase db = test::MakeFixtureDatabase(test::UseShippedLayout);
    const DisplayUnits units(UnitChoice::Metric);
    const std::string path = PointsFile100k().string();
    std::size_t held = 0;
    for (auto _ : state) {
        bool byDepth = false;
        const std::vector<WallPoint> points =
            cli::ReadWallPointsFile(path, DesignMethod::Ec3, db, units, 0.0, byDepth);
        if (points.size() != 100000) state.SkipWithError("the file did not read back whole");
        held = points.capacity() * sizeof(WallPoint);
        benchmark::DoNotOptimize(points.data());
    }
    state.counters["file_MB"] = static_cast<double>(std::filesystem::file_size(path)) / (1024.0 * 1024.0);
    state.counters["points_MB"] = static_cast<double>(held) / (1024.0 * 1024.0);
}
BENCHMARK(BM_WallPointsRead100k)->Unit(benchmark::kMillisecond)->Iterations(5);

} // namespace
} // namespace tarnello
