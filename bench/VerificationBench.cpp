// One silent verification of a candidate section: its reduced properties and classification, then the
// EN 1993-5 run with every check computing, or the ASD safety factors. The loops must not allocate.

#include "AllocationCounter.h"

#include "verification/SilentVerification.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <numbers>

namespace {

using namespace tarnello;

// Two sections over loss steps 0 to 12 mm: a Z pile (b 300, t_f 12, t_w 8, h 400 mm) and a U pile.
SectionDatabase BenchDatabase() {
    SectionDatabase db;
    db.SectionNames = {"Z BENCH 1", "U BENCH 2"};
    db.SectionCount = 2;
    for (int k = 0; k <= 12; ++k) {
        const double f = 1 - 0.06 * k;
        db.LossSteps.push_back(static_cast<std::int16_t>(k));
        db.TabA.push_back({150 * f, 160 * f});
        db.TabI.push_back({30000 * f, 38000 * f});
        db.TabWel.push_back({1500 * f, 2200 * f});
        db.TabWpl.push_back({1800 * f, 2600 * f});
    }
    db.LossStepCount = 13;
    db.IsUType = {false, true};
    db.SectionHeight = {400, 340};
    db.PairWidth = {1.4, 1.2};
    db.PairMass = {165, 150};
    db.FlangeThickness = {12, 10};
    db.WebThickness = {8, 9};
    db.FlangeWidth = {300, 250};
    db.WebAngle = {std::numbers::pi / 3, 70 * std::numbers::pi / 180};
    db.SectionR0 = {20, 20};
    db.SectionSy = {900, 1300};
    db.MaxPileLength = {30, 30};
    db.Ec3Table = {{{0, 20, 30, 40, 50},
                    {5, 1.00, 1.00, 1.00, 1.00},
                    {10, 1.00, 0.99, 0.98, 0.96},
                    {15, 1.00, 0.98, 0.97, 0.94},
                    {20, 1.00, 0.98, 0.96, 0.92}}};
    return db;
}

void RunCandidates(benchmark::State& state, const CandidateInputs& in, int section) {
    const SectionDatabase db = BenchDatabase();
    VerificationState result;
    VerifyCandidateSilently(db, section, in, result); // the first call may size the record's name
    const std::size_t before = bench::AllocationCount();
    for (auto _ : state) {
        benchmark::DoNotOptimize(VerifyCandidateSilently(db, section, in, result));
        benchmark::ClobberMemory();
    }
    const std::size_t allocations = bench::AllocationCount() - before;
    state.counters["allocations"] = static_cast<double>(allocations);
    if (allocations != 0) state.SkipWithError("the silent verification allocated");
}

// Z pile with a loss of 0.5 mm, w = 10 m, M 350, V 500, N 600, l 7 m: every check is computed.
void BM_VerifyEC3Candidate(benchmark::State& state) {
    Ec3Parameters parameters;
    parameters.GammaM1Used = 1.1;
    parameters.WaterPressure = 10;
    parameters.BucklingLength = 7;
    const Ec3Actions actions{350, 500, 600};
    CandidateInputs in;
    in.DesignMethodEC3 = true;
    in.LossTotal = 0.5;
    in.GradeFy = 355;
    in.GradeEpsilon = std::sqrt(235.0 / 355);
    in.Ec3Params = &parameters;
    in.Ec3Act = &actions;
    RunCandidates(state, in, 0);
}
BENCHMARK(BM_VerifyEC3Candidate);

// The ASD factors of the initial and the reduced U pile, with its properties and classification.
void BM_VerifyASDCandidate(benchmark::State& state) {
    const AsdActions actions{200, 300, 50};
    const AsdOptions options{true, 1.2};
    CandidateInputs in;
    in.DesignMethodEC3 = false;
    in.LossTotal = 1.7;
    in.GradeFy = 355;
    in.GradeEpsilon = std::sqrt(235.0 / 355);
    in.AsdAct = &actions;
    in.AsdOpt = &options;
    RunCandidates(state, in, 1);
}
BENCHMARK(BM_VerifyASDCandidate);

// The ASD run alone on computed properties.
void BM_VerifyASD(benchmark::State& state) {
    const SectionDatabase db = BenchDatabase();
    CurrentSectionRecord section;
    ClassificationState classes;
    ComputeSectionProperties(db, 1, 1.7, {true, 355, std::sqrt(235.0 / 355), true}, section, classes);
    const AsdActions actions{200, 300, 50};
    const AsdOptions options{true, 1.2};
    AsdResults results;
    const std::size_t before = bench::AllocationCount();
    for (auto _ : state) {
        VerifyASD({section, classes, 355, 1.7, actions, options}, results);
        benchmark::DoNotOptimize(results);
    }
    state.counters["allocations"] = static_cast<double>(bench::AllocationCount() - before);
}
BENCHMARK(BM_VerifyASD);

} // namespace

BENCHMARK_MAIN();
