// A database file from arbitrary bytes. When it loads, every section is evaluated in a few grades at a few
// losses by both methods, its presentation built and its charts drawn: nothing may crash, and no
// resistance the engine reports may be infinite or NaN.

#include "FuzzTargets.h"

#include "design/DesignChart.h"
#include "design/ResultRows.h"
#include "sections/SectionDatabaseReader.h"

#include <cmath>
#include <fstream>
#include <iterator>
#include <span>
#include <string>
#include <vector>

namespace tarnello::fuzz {

namespace {

// Traps rather than throws, so the fuzzer keeps the input as a crash; NaN and both infinities fail
// std::isfinite.
void RequireFinite(double value) {
    if (!std::isfinite(value)) __builtin_trap();
}

// Built once and shared by every run: 400 placeholder lines "T0" to "T399" stand in for a language
// file, so no run depends on reading texts from disk.
const LanguageTexts& Texts() {
    static const LanguageTexts texts = [] {
        std::vector<std::string> lines;
        for (int i = 0; i < 400; ++i)
            lines.push_back("T" + std::to_string(i));
        return LanguageTexts(lines);
    }();
    return texts;
}

} // namespace

// Read once from the seed corpus under TARNELLO_FUZZ_DIR; the load result is used without checking
// ok().
const SectionDatabase& FuzzDatabase() {
    static const SectionDatabase db = [] {
        std::ifstream file(std::string(TARNELLO_FUZZ_DIR) + "/corpus/database/small.daa", std::ios::binary);
        const std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(file)),
                                              std::istreambuf_iterator<char>());
        return LoadSectionDatabase(std::span<const std::uint8_t>(bytes), Texts()).database;
    }();
    return db;
}

int Database(const std::uint8_t* data, std::size_t size) {
    const DatabaseLoadResult loaded = LoadSectionDatabase(std::span<const std::uint8_t>(data, size), Texts());
    // A database that fails to load ends the run with 0; only one that loads must evaluate without
    // fault.
    if (!loaded.ok()) return 0;
    const SectionDatabase& db = loaded.database;
    const DesignContext context{db, Texts(), true, DisplayFormat{}};
    // The caps bound the work per input: at most 8 sections × 3 grades × 3 losses × 2 methods =
    // 144 evaluations, plus the charts.
    const int sections = std::min<int>(static_cast<int>(db.SectionNames.size()), 8);
    const int grades = std::min<int>(static_cast<int>(db.GradeNames.size()), 3);
    for (int s = 0; s < sections; ++s)
        for (int g = 0; g < grades; ++g)
            for (const double loss : {0.0, db.MaxLoss / 2, db.MaxLoss}) {
                // The inputs are rebuilt for each loss, so nothing carries over; the actions,
                // buckling length and water pressure stay fixed and only the front loss varies.
                DesignInputs inputs;
                inputs.ec3Actions = {200, 150, 100};
                inputs.ec3.BucklingLength = 10;
                inputs.ec3.WaterPressure = 6;
                inputs.asdActions = {200, 100, 20};
                // With tables off and project values given as losses, the front loss set here is
                // what ComputeDesignLosses works from for this grade.
                inputs.corrosion.state.UseTables = false;
                inputs.corrosion.state.ProjectKind = ProjectValueKind::Losses;
                inputs.corrosion.state.ProjectLoss[kFront].mm = loss;
                ComputeDesignLosses(context, inputs.corrosion, db.GradeNames[static_cast<std::size_t>(g)]);
                for (const DesignMethod method : {DesignMethod::Ec3, DesignMethod::Asd}) {
                    inputs.method = method;
                    DesignEvaluation e;
                    Evaluate(context, inputs, s, g, e, true);
                    if (method == DesignMethod::Ec3) {
                        for (const ResultRow& row :
                             Ec3ResultRows(e, inputs, DisplayUnits(UnitChoice::Metric))) {
                            // Only rows that carry a resistance or an action are checked; an empty
                            // optional is skipped.
                            if (row.resistance) RequireFinite(*row.resistance);
                            if (row.action) RequireFinite(*row.action);
                        }
                        // The utilisation ratio must be finite only when the verification passed;
                        // the summary is built for its crash check alone.
                        if (e.ec3.VerificationPassed) RequireFinite(e.ec3.UtilisationRatio);
                        (void)Ec3ResultSummary(Texts(), context.format, e, inputs.ec3Actions);
                    } else {
                        // Both ASD safety factors must be finite in every case.
                        RequireFinite(e.asd.SfIni);
                        RequireFinite(e.asd.SfRed);
                    }
                }
                // Charts are drawn only for the first section and grade, once at each of the three
                // losses.
                if (s == 0 && g == 0) {
                    DesignChart chart;
                    DesignEvaluation current;
                    inputs.method = DesignMethod::Ec3;
                    // A separate evaluation, with the last argument false, feeds all four tabs,
                    // which are drawn in turn into the same DesignChart.
                    Evaluate(context, inputs, s, g, current, false);
                    for (const ChartTab tab : {ChartTab::Wx, ChartTab::McRd, ChartTab::MVRd, ChartTab::Bmc})
                        PrepareDesignChart(context, inputs, current, tab, chart);
                }
            }
    return 0;
}

} // namespace tarnello::fuzz
