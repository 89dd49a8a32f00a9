// The summary table (the largest family and all families, every grade) and the "M c,Rd" chart series on
// the shipped database, with the heap allocations of the loop counted: after the first build nothing in
// the silent runs, the table or the series may allocate.

#include "AllocationCounter.h"

#include "design/DesignChart.h"
#include "design/SummaryTableRun.h"
#include "sections/Catalogue.h"
#include "sections/SectionDatabaseReader.h"
#include "sections/SteelGrades.h"
#include "support/Files.h"
#include "support/FixtureDatabase.h"
#include "support/LanguageTextsFixture.h"
#include "verification/ChartSeries.h"
#include "verification/SilentVerification.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>

namespace {

using namespace tarnello;

// The shipped database beside the benchmark program.
const SectionDatabase& ShippedDatabase() {
    static const SectionDatabase db = [] {
        auto loaded =
            LoadSectionDatabase(test::ExecutableFolder() / kSectionDatabaseFileName, test::NumberedTexts());
        if (!loaded.ok()) {
            std::fprintf(stderr, "cannot read the shipped database: %s\n", loaded.detail.c_str());
            std::exit(1);
        }
        return std::move(loaded.database);
    }();
    return db;
}

int LargestFamily(const SectionDatabase& db) {
    int best = 1;
    for (int f = 1; f < static_cast<int>(db.FamilyRanges.size()); ++f) {
        const auto [first, last] = db.FamilyRanges[static_cast<std::size_t>(f)];
        const auto [bf, bl] = db.FamilyRanges[static_cast<std::size_t>(best)];
        if (last - first > bl - bf) best = f;
    }
    return best;
}

const LanguageTexts& Texts() {
    static const LanguageTexts texts = test::NumberedTexts();
    return texts;
}

// The design of the benchmarks: actions of both methods and a loss of 2 mm on the front and 1 mm on the back.
DesignInputs MakeInputs(bool ec3, bool reduced) {
    DesignInputs inputs;
    inputs.method = ec3 ? DesignMethod::Ec3 : DesignMethod::Asd;
    inputs.ec3Actions = {300, 150, 200};
    inputs.asdActions = {300, 200, 50};
    inputs.asd.sfMax = 3.0;
    inputs.summaryTable.ReducedMode = reduced;
    inputs.corrosion.state.UseTables = false;
    inputs.corrosion.state.ProjectKind = ProjectValueKind::Losses;
    inputs.corrosion.state.ProjectLoss[kFront].mm = 2.0;
    inputs.corrosion.state.ProjectLoss[kBack].mm = 1.0;
    return inputs;
}

void SummaryTableBench(benchmark::State& state, int family, bool ec3) {
    const DesignContext context{ShippedDatabase(), Texts(), true, DisplayFormat{}};
    const DesignInputs inputs = MakeInputs(ec3, true);
    SummaryTable table;
    BuildDesignSummaryTable(context, inputs, family, -1, table); // first build sizes the table
    const std::size_t before = tarnello::bench::AllocationCount();
    for (auto _ : state) {
        BuildDesignSummaryTable(context, inputs, family, -1, table);
        benchmark::DoNotOptimize(table.Shown.data());
    }
    state.counters["cells"] = static_cast<double>(table.Values.size());
    state.counters["allocs/iter"] = static_cast<double>(tarnello::bench::AllocationCount() - before) /
                                    static_cast<double>(state.iterations());
}

void BM_SummaryTableAllFamiliesEC3(benchmark::State& state) {
    SummaryTableBench(state, 0, true);
}
void BM_SummaryTableAllFamiliesASD(benchmark::State& state) {
    SummaryTableBench(state, 0, false);
}
void BM_SummaryTableLargestFamilyEC3(benchmark::State& state) {
    SummaryTableBench(state, LargestFamily(ShippedDatabase()), true);
}
BENCHMARK(BM_SummaryTableAllFamiliesEC3)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SummaryTableAllFamiliesASD)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SummaryTableLargestFamilyEC3)->Unit(benchmark::kMillisecond);

// "M c,Rd" of a section with 16 loss steps (0 .. 15 mm): 751 points.
void BM_McRdSeries16Steps(benchmark::State& state) {
    SectionDatabase db = ShippedDatabase();
    constexpr int steps = 16;
    db.LossStepCount = steps;
    db.LossSteps.resize(steps);
    for (auto* table : {&db.TabA, &db.TabI, &db.TabWel, &db.TabWpl})
        table->resize(steps);
    const DesignContext context{db, Texts(), true, DisplayFormat{}};
    DesignInputs inputs = MakeInputs(true, false);
    ComputeDesignLosses(context, inputs.corrosion, db.GradeNames[0]);
    DesignEvaluation current;
    Evaluate(context, inputs, FamilyRange(db, LargestFamily(db)).first, 0, current, false);
    DesignChart chart;
    PrepareDesignChart(context, inputs, current, ChartTab::McRd, chart);
    const std::size_t before = tarnello::bench::AllocationCount();
    for (auto _ : state) {
        DrawDesignChart(context, inputs, current, ChartTab::McRd, chart);
        benchmark::DoNotOptimize(chart.state.Value1.data());
    }
    state.counters["points"] = chart.state.ChartPointCount;
    state.counters["allocs/iter"] = static_cast<double>(tarnello::bench::AllocationCount() - before) /
                                    static_cast<double>(state.iterations());
}
BENCHMARK(BM_McRdSeries16Steps)->Unit(benchmark::kMicrosecond);

// "M c,Rd" of one Z section with data at every step, for step counts up to the database's cap: the cost per
// point stays flat because the series walks the step table once.
void BM_McRdSeriesPerStepCount(benchmark::State& state) {
    const int steps = static_cast<int>(state.range(0));
    const SectionDatabase db = test::MakeCatalogueDatabase({{.name = "Z", .codes = {1}, .tf = 60, .b = 300}},
                                                           {{"S 235", 235, 34.1}}, {}, steps);
    Ec3Parameters params;
    const ChartInputs in{.Section = 0, .GradeFy = 235, .GradeEpsilon = 1, .Params = &params};
    const ClassChangeLosses limits = ComputeClassChangeLosses(60, 300, 1, false);
    VerificationState scratch;
    std::vector<double> values;
    for (auto _ : state) {
        McRdSeries(db, in, limits, scratch, values);
        benchmark::DoNotOptimize(values.data());
    }
    const double points = static_cast<double>(values.size());
    state.counters["points"] = points;
    state.counters["ns/point"] =
        benchmark::Counter(points * static_cast<double>(state.iterations()),
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_McRdSeriesPerStepCount)->Arg(16)->Arg(100)->Unit(benchmark::kMicrosecond);

// The section-list filter over all families: one silent verification per candidate, as the window runs it.
void BM_SectionListFilterAllFamilies(benchmark::State& state) {
    const SectionDatabase& db = ShippedDatabase();
    const DesignContext context{db, Texts(), true, DisplayFormat{}};
    DesignInputs inputs = MakeInputs(true, false);
    inputs.ec3Actions = {150, 50, 0};
    ComputeDesignLosses(context, inputs.corrosion, db.GradeNames[0]);
    VerificationState scratch;
    CandidateInputs candidate;
    candidate.LossTotal = inputs.corrosion.state.LossTotal;
    candidate.GradeFy = GradeFyOf(context, 0);
    candidate.GradeEpsilon = EpsilonOf(candidate.GradeFy);
    candidate.Ec3Params = &inputs.ec3;
    candidate.Ec3Act = &inputs.ec3Actions;
    candidate.AsdAct = &inputs.asdActions;
    candidate.AsdOpt = &inputs.asd.options;
    auto passes = [&](int s) { return VerifyCandidateSilently(db, s, candidate, scratch); };
    const CandidateFilter filter(passes);
    SectionListInputs in;
    std::tie(in.First, in.Last) = FamilyRange(db, 0);
    in.Grade = 0;
    SectionList list;
    for (auto _ : state) {
        list = FillSectionList(db, Texts(), in, &filter);
        benchmark::DoNotOptimize(list.ListedSections.data());
    }
    state.counters["listed"] = static_cast<double>(list.ListedSections.size());
}
BENCHMARK(BM_SectionListFilterAllFamilies)->Unit(benchmark::kMicrosecond);

} // namespace
