// One silent verification of a candidate section: its reduced properties and classification, then the
// EN 1993-5 run with every check computing, or the ASD safety factors. The loops must not allocate.

#include "AllocationCounter.h"

#include "support/FixtureDatabase.h"
#include "verification/SilentVerification.h"

#include <benchmark/benchmark.h>

#include <cmath>

namespace {

using namespace tarnello;

// The two sections worked by hand in the tests (a Z pile: b 300, t_f 12, t_w 8, h 400 mm; and a U pile),
// over loss steps 0 to 12 mm, each mm taking 6 % of the values as rolled.
SectionDatabase BenchDatabase() {
    return test::MakeWorkedDatabase([](SectionDatabase& db) {
        db.LossSteps.clear();
        for (auto* table : {&db.TabA, &db.TabI, &db.TabWel, &db.TabWpl}) {
            const std::vector<double> rolled = table->front();
            table->clear();
            for (int k = 0; k <= 12; ++k) {
                const double f = 1 - 0.06 * k;
                table->push_back({rolled[0] * f, rolled[1] * f});
            }
        }
        for (int k = 0; k <= 12; ++k)
            db.LossSteps.push_back(static_cast<std::int16_t>(k));
        db.LossStepCount = 13;
    });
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
