// The command-line tool as a user runs it, a whole process each time: the start-up (loading the shipped
// database and one language file, then a small command), batch over 100,000 and 1,000,000 load cases, select
// over every section in every grade and life over 150 years of project rates. The program is found beside
// this benchmark program, in the program folder.

#include "support/Files.h"

#include <benchmark/benchmark.h>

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

// Runs tarnello-cli with `arguments`, its output discarded; returns the exit status. `peakKiB`, when
// given, receives the program's peak resident memory.
int RunCli(std::vector<std::string> arguments, long* peakKiB = nullptr) {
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
    rusage usage{};
    wait4(pid, &status, 0, &usage);
    if (peakKiB) *peakKiB = usage.ru_maxrss;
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
    long peakKiB = 0;
    for (auto _ : state)
        if (RunCli({"--format", format, "batch", "--section", "Z630-320-9.5", "--grade", "S355GP", "--cases",
                    cases, "--service-life", "50", "--front", "water:2", "--back", "soil:0"},
                   &peakKiB) != 0)
            state.SkipWithError("tarnello-cli batch failed");
    state.counters["peak_MB"] = static_cast<double>(peakKiB) / 1024.0;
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

} // namespace
