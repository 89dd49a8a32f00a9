// The command-line tool as a user runs it, a whole process each time: the start-up (loading the shipped
// database and one language file, then a small command), batch over 100,000 and 1,000,000 load cases, select
// over every section in every grade and life over 150 years of project rates. The program is found beside
// this benchmark program, in the program folder.

#include "AnalysisProfile.h"
#include "support/Files.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace {

// Runs tarnello-cli with `arguments`, its output discarded; returns the exit status (and the peak
// resident memory of the process in kB).
int RunCli(std::vector<std::string> arguments, long* peakKb = nullptr) {
    arguments.insert(arguments.begin(), (tarnello::test::ExecutableFolder() / "tarnello-cli").string());
    std::vector<char*> argv;
    for (std::string& argument : arguments)
        argv.push_back(argument.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    pid_t pid = 0;
    int spawned = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (spawned != 0) return -1;
    int status = 0;
    struct rusage usage {};
    wait4(pid, &status, 0, &usage);
    if (peakKb) *peakKb = usage.ru_maxrss;
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

bool ShippedDataPresent() {
    return std::filesystem::exists(tarnello::test::ExecutableFolder() / "tarnello-cli") &&
           std::filesystem::exists(tarnello::test::ExecutableFolder() / "SSP Tarnello.daa");
}

void BM_CliStartup(benchmark::State& state) {
    if (!ShippedDataPresent()) {
        state.SkipWithError("tarnello-cli or the shipped database is not in the program folder");
        return;
    }
    for (auto _ : state)
        if (RunCli({"grades"}) != 0) state.SkipWithError("tarnello-cli grades failed");
}
BENCHMARK(BM_CliStartup)->Unit(benchmark::kMillisecond)->UseRealTime();

// `count` cases with actions spread over the range of a heavy Z section, every check computing.
std::filesystem::path CasesFile(int count) {
    const std::filesystem::path path =
        tarnello::test::TestFolder() / ("cases" + std::to_string(count) + ".csv");
    if (!std::filesystem::exists(path)) {
        std::ofstream out(path);
        std::mt19937 random(7);
        std::uniform_real_distribution<double> m(0, 800), v(0, 300), n(0, 500), l(2, 20);
        out << "name,M,V,N,l\n";
        char line[128];
        for (int i = 0; i < count; ++i) {
            std::snprintf(line, sizeof line, "case%d,%.1f,%.1f,%.1f,%.2f\n", i, m(random), v(random),
                          n(random), l(random));
            out << line;
        }
    }
    return path;
}

// batch over 100,000 and 1,000,000 cases in CSV and JSON; the program's peak memory is reported (it reads
// and writes row by row, so it does not grow with the file).
void BM_CliBatch(benchmark::State& state) {
    if (!ShippedDataPresent()) {
        state.SkipWithError("tarnello-cli or the shipped database is not in the program folder");
        return;
    }
    const std::string format = state.range(1) == 0 ? "csv" : "json";
    const std::string cases = CasesFile(static_cast<int>(state.range(0))).string();
    long peakKb = 0;
    for (auto _ : state)
        if (RunCli({"--format", format, "batch", "--section", "Z630-320-9.5", "--grade", "S355GP", "--cases",
                    cases, "--service-life", "50", "--front", "water:2", "--back", "soil:0"},
                   &peakKb) != 0)
            state.SkipWithError("tarnello-cli batch failed");
    state.counters["peak_MB"] = static_cast<double>(peakKb) / 1024.0;
}
BENCHMARK(BM_CliBatch)
    ->Args({100000, 0})
    ->Args({100000, 1})
    ->Args({1000000, 0})
    ->Args({1000000, 1})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(3);

// Every section of the shipped database in every grade it is rolled in, with the losses of each grade.
void BM_CliSelectAllPairs(benchmark::State& state) {
    if (!ShippedDataPresent()) {
        state.SkipWithError("tarnello-cli or the shipped database is not in the program folder");
        return;
    }
    for (auto _ : state)
        if (RunCli({"select", "--family", "0", "--med", "350", "--ved", "160", "--ned", "150",
                    "--buckling-length", "12", "--service-life", "50", "--front", "water:2", "--back",
                    "soil:0"}) != 0)
            state.SkipWithError("tarnello-cli select failed");
}
BENCHMARK(BM_CliSelectAllPairs)->Unit(benchmark::kMillisecond)->UseRealTime();

// One section verified at each of the 151 years (0 to 150) of project rates.
void BM_CliLifeRates(benchmark::State& state) {
    if (!ShippedDataPresent()) {
        state.SkipWithError("tarnello-cli or the shipped database is not in the program folder");
        return;
    }
    for (auto _ : state)
        if (RunCli({"life", "--section", "Z700-420-12.0", "--grade", "S355GP", "--med", "350", "--ved", "160",
                    "--front-rate", "0.02", "--back-rate", "0.01", "--protection-front", "10"}) > 1)
            state.SkipWithError("tarnello-cli life failed");
}
BENCHMARK(BM_CliLifeRates)->Unit(benchmark::kMillisecond)->UseRealTime();

// A wall of `count` points over 10 m in 6 front zones: a moment diagram with its zeros at the top and the
// toe, a shear force and an anchor row repeated at one level (two rows on one level).
std::filesystem::path WallPointsFile(int count) {
    const std::filesystem::path path =
        tarnello::test::TestFolder() / ("wall" + std::to_string(count) + ".csv");
    if (std::filesystem::exists(path)) return path;
    std::ofstream out(path);
    out << "level,stage,MEd,VEd,NEd\nm,,kNm/m,kN/m,kN/m\n";
    char line[128];
    for (int i = 0; i < count; ++i) {
        const double depth = 10.0 * i / (count - 1);
        const double moment = 350.0 * std::sin(3.14159265358979 * depth / 10.0);
        const double shear = 160.0 * std::cos(3.14159265358979 * depth / 10.0);
        std::snprintf(line, sizeof line, "%.4f,%s,%.2f,%.2f,0\n", 2.0 - depth,
                      i < count / 2 ? "excavation" : "final", moment, shear);
        out << line;
    }
    return path;
}

const std::vector<std::string> kWallZones = {
    "--front-zones",  "+2.0=atmospheric:1,+0.5=water:2,-1.0=water:3,-2.5=water:4,-5.0=water:1,-8.0=soil:0",
    "--back-zones",   "+2.0=soil:0",
    "--service-life", "50"};

std::vector<std::string> WithWall(std::vector<std::string> arguments, int count) {
    arguments.push_back("--points");
    arguments.push_back(WallPointsFile(count).string());
    arguments.insert(arguments.end(), kWallZones.begin(), kWallZones.end());
    return arguments;
}

// The wall command over 1,000 points in 6 zones, as a whole process (start-up included).
void BM_CliWall1000(benchmark::State& state) {
    if (!ShippedDataPresent()) {
        state.SkipWithError("tarnello-cli or the shipped database is not in the program folder");
        return;
    }
    const std::string format = state.range(0) == 0 ? "text" : "json";
    for (auto _ : state)
        if (RunCli(WithWall({"--format", format, "wall", "--section", "Z700-420-12.0", "--grade", "S355GP"},
                            1000)) > 1)
            state.SkipWithError("tarnello-cli wall failed");
}
BENCHMARK(BM_CliWall1000)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime();

// select --points: every section in every grade against the 1,000 points.
void BM_CliWallSelect(benchmark::State& state) {
    if (!ShippedDataPresent()) {
        state.SkipWithError("tarnello-cli or the shipped database is not in the program folder");
        return;
    }
    for (auto _ : state)
        if (RunCli(WithWall({"select", "--family", "0"}, 1000)) > 1)
            state.SkipWithError("tarnello-cli select failed");
}
BENCHMARK(BM_CliWallSelect)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

// life --points over 100 years of annex tables (and 150 of project rates) with the 1,000 points.
void BM_CliWallLife(benchmark::State& state) {
    if (!ShippedDataPresent()) {
        state.SkipWithError("tarnello-cli or the shipped database is not in the program folder");
        return;
    }
    for (auto _ : state) {
        std::vector<std::string> arguments = {"life",
                                              "--section",
                                              "Z700-420-12.0",
                                              "--grade",
                                              "S355GP",
                                              "--points",
                                              WallPointsFile(1000).string()};
        for (const std::string& a : kWallZones)
            if (a != "--service-life" && a != "50") arguments.push_back(a);
        if (RunCli(arguments) > 1) state.SkipWithError("tarnello-cli life failed");
    }
}
BENCHMARK(BM_CliWallLife)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

// 100,000 points: the whole wall command (the file read, every point evaluated, the CSV written), with the
// peak memory of the process. The reading alone is BM_WallPointsRead100k.
void BM_CliWall100k(benchmark::State& state) {
    if (!ShippedDataPresent()) {
        state.SkipWithError("tarnello-cli or the shipped database is not in the program folder");
        return;
    }
    long peak = 0;
    for (auto _ : state)
        if (RunCli(WithWall({"--format", "csv", "wall", "--section", "Z700-420-12.0", "--grade", "S355GP"},
                            100000),
                   &peak) > 1)
            state.SkipWithError("tarnello-cli wall failed");
    state.counters["peak_MB"] = static_cast<double>(peak) / 1024.0;
}
BENCHMARK(BM_CliWall100k)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);
// analyse of the 20-layer, 5-stage ec7-da1 wall as a whole process (no database to load), points every 0.1 m.
void BM_CliAnalyse(benchmark::State& state) {
    const std::filesystem::path file = tarnello::test::TestFolder() / "bench-wall.json";
    std::ofstream(file) << tarnello::bench::TwentyLayerWall();
    for (auto _ : state)
        if (RunCli({"--format", "json", "analyse", "--wall", file.string()}) != 0)
            state.SkipWithError("tarnello-cli analyse failed");
}
BENCHMARK(BM_CliAnalyse)->Unit(benchmark::kMillisecond)->UseRealTime();

// wall --analysis: every point of the 20-layer, 5-stage ec7-da1 wall (10 stage-combinations of 68 to 226
// points, 1,428 in all) checked with its zones, as a whole process.
void BM_CliWallAnalysis(benchmark::State& state) {
    if (!ShippedDataPresent()) {
        state.SkipWithError("tarnello-cli or the shipped database is not in the program folder");
        return;
    }
    const std::filesystem::path file = tarnello::test::TestFolder() / "bench-wall-analysis.json";
    std::ofstream(file) << tarnello::bench::TwentyLayerWall("0"); // every design moment within the bound
    for (auto _ : state)
        if (RunCli({"--format", "json", "wall", "--section", "Z700-420-12.0", "--grade", "S355GP",
                    "--analysis", file.string(), "--front-zones", "+0.5=water:2,-3.0=soil:0",
                    "--service-life", "50", "--buckling-length", "12"}) > 1)
            state.SkipWithError("tarnello-cli wall --analysis failed");
}
BENCHMARK(BM_CliWallAnalysis)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
