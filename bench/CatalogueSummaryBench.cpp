// The summary table (the largest family and all families, every grade) and the "M c,Rd" chart series on
// the shipped database, with the heap allocations of the loop counted: after the first build nothing in
// the silent runs, the table or the series may allocate.

#include "AllocationCounter.h"

#include "design/CatalogueState.h"
#include "design/ChartSeriesState.h"
#include "design/SummaryTableRun.h"
#include "sections/SectionDatabaseReader.h"
#include "support/Files.h"
#include "support/LanguageTextsFixture.h"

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

// A state with actions and a loss of both faces, the family selected and the grade list filled.
AppState MakeApp(int family, bool ec3, bool reduced) {
    AppState app;
    app.Texts = test::NumberedTexts();
    app.Database = ShippedDatabase();
    app.Units.MetricUnits = true;
    app.Disclaimer.DesignMethodEC3 = ec3;
    app.Design.ec3Actions = {300, 150, 200};
    app.Design.asdActions = {300, 200, 50};
    app.Design.asd.sfMax = 3.0;
    app.Design.summaryTable.ReducedMode = reduced;
    app.Design.method = ec3 ? DesignMethod::Ec3 : DesignMethod::Asd;
    app.Design.corrosion.state.UseTables = false;
    app.Design.corrosion.state.ProjectKind = ProjectValueKind::Losses;
    app.Design.corrosion.state.ProjectLoss[kFront].mm = 2.0;
    app.Design.corrosion.state.ProjectLoss[kBack].mm = 1.0;
    app.Design.corrosion.state.LossTotal = 3.0; // as the evaluation leaves it, for the chart series
    RefreshGradeList(app, false);
    ChangeFamily(app, family);
    return app;
}

void SummaryTableBench(benchmark::State& state, int family, bool ec3) {
    AppState app = MakeApp(family, ec3, true);
    const DesignContext context{app.Database, app.Texts, true, DisplayFormat{}};
    SummaryTable table;
    BuildDesignSummaryTable(context, app.Design, family, -1, table); // first build sizes the table
    const std::size_t before = tarnello::bench::AllocationCount();
    for (auto _ : state) {
        BuildDesignSummaryTable(context, app.Design, family, -1, table);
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
    AppState app = MakeApp(LargestFamily(ShippedDatabase()), true, false);
    SectionDatabase& db = app.Database;
    constexpr int steps = 16;
    db.LossStepCount = steps;
    db.LossSteps.resize(steps);
    for (auto* table : {&db.TabA, &db.TabI, &db.TabWel, &db.TabWpl})
        table->resize(steps);
    app.Design.ec3.ReduceClass4Fy = true;
    PrepareChartTab(app, ChartTab::McRd);
    const std::size_t before = tarnello::bench::AllocationCount();
    for (auto _ : state) {
        DrawChartValues(app, ChartTab::McRd);
        benchmark::DoNotOptimize(app.Charts.Value1.data());
    }
    state.counters["points"] = app.Charts.ChartPointCount;
    state.counters["allocs/iter"] = static_cast<double>(tarnello::bench::AllocationCount() - before) /
                                    static_cast<double>(state.iterations());
}
BENCHMARK(BM_McRdSeries16Steps)->Unit(benchmark::kMicrosecond);

// The section-list filter over all families: one silent verification per candidate.
void BM_SectionListFilterAllFamilies(benchmark::State& state) {
    AppState app = MakeApp(0, true, false);
    app.Design.ec3Actions = {150, 50, 0};
    app.Selection.FilterByResults = true;
    auto passes = [&](int s) { return PassesSilently(app, s); };
    const CandidateFilter filter(passes);
    FillSectionList(app, &filter);
    for (auto _ : state) {
        FillSectionList(app, &filter);
        benchmark::DoNotOptimize(app.Selection.List.ListedSections.data());
    }
    state.counters["listed"] = static_cast<double>(app.Selection.List.ListedSections.size());
}
BENCHMARK(BM_SectionListFilterAllFamilies)->Unit(benchmark::kMicrosecond);

} // namespace
