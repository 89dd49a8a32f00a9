/*
 * Fills the chart series of the active tab for the current section from AppState. PrepareChartTab
 * computes the flange class-change loss limits and the loss bounds. It then draws at zero loss,
 * which records the reference resistances, and draws again at the clipped chart loss.
 * DrawChartValues chooses the series by tab. The McRd tab reads the loss limits stored by
 * PrepareChartTab, so preparation must come before drawing that tab.
 */
#include "design/ChartSeriesState.h"

#include <cstddef>

namespace tarnello {

namespace {

// Returns 0.0 for an invalid section, including -1.
double at(const std::vector<double>& values, int s) {
    return s >= 0 && s < static_cast<int>(values.size()) ? values[static_cast<std::size_t>(s)] : 0.0;
}

// The highest step k ≥ 1 whose TabWel value for section s is positive. For example, positive
// values at steps 1 to 4 and zero at step 5 give 4. An invalid s or no positive step gives 0.
int lastWelStep(const SectionDatabase& db, int s) {
    int last = 0;
    for (int k = 1; k < static_cast<int>(db.TabWel.size()); ++k)
        if (s >= 0 && s < static_cast<int>(db.TabWel[static_cast<std::size_t>(k)].size()) &&
            db.TabWel[static_cast<std::size_t>(k)][static_cast<std::size_t>(s)] > 0)
            last = k;
    return last;
}

} // namespace

ChartLossBounds PrepareChartTab(AppState& app, ChartTab activeTab) {
    ChartState& chart = app.Charts;
    const SectionDatabase& db = app.Database;
    const int s = app.Selection.CurrentSection;
    const ClassChangeLosses limits =
        ComputeClassChangeLosses(at(db.FlangeThickness, s), at(db.FlangeWidth, s),
                                 app.Selection.Grades.GradeEpsilon, app.Selection.CurrentIsUType);
    chart.LossClass2Limit = limits.LossClass2Limit;
    chart.LossClass3Limit = limits.LossClass3Limit;
    const ChartLossBounds bounds = ComputeChartLossBounds(
        limits, lastWelStep(db, s), app.Design.ec3.ReduceClass4Fy, chart.ChartLoss, app.Units.MetricUnits);
    chart.ChartSliderMax = bounds.SliderMax;
    // The first draw at zero loss stores McRdZeroLoss/VplRdZeroLoss on the "M V,Rd" tab. The
    // second draw then replaces the values with those at the clipped chart loss.
    chart.ChartLoss = 0;
    DrawChartValues(app, activeTab);
    chart.ChartLoss = bounds.ChartLoss;
    DrawChartValues(app, activeTab);
    return bounds;
}

void DrawChartValues(AppState& app, ChartTab tab) {
    ChartState& chart = app.Charts;
    const SectionDatabase& db = app.Database;
    const int s = app.Selection.CurrentSection;
    // The point count is set before the section check, so the zero arrays still have the tab's
    // size.
    chart.ChartPointCount = ChartPointCount(tab, db.LossStepCount);
    const std::size_t n = static_cast<std::size_t>(chart.ChartPointCount);
    if (s < 0) {
        chart.Value1.assign(n, 0.0);
        chart.Value2.assign(n, 0.0);
        return;
    }
    ChartInputs in;
    in.Section = s;
    in.GradeFy = app.Selection.Grades.GradeFy;
    in.GradeEpsilon = app.Selection.Grades.GradeEpsilon;
    in.BetaB = app.Selection.BetaB;
    in.MetricUnits = app.Units.MetricUnits;
    in.Params = &app.Design.ec3;
    in.Actions = &app.Design.ec3Actions;
    switch (tab) {
    case ChartTab::McRd:
        McRdSeries(db, in, {chart.LossClass2Limit, chart.LossClass3Limit}, app.CandidateRuns, chart.Value1);
        chart.Value2.assign(n, 0.0);
        break;
    case ChartTab::MVRd: {
        const MVRdResult r = MVRdSeries(db, in, chart.ChartLoss, app.CandidateRuns, chart.Value1);
        chart.Value2.assign(n, 0.0);
        // Only the zero-loss draw updates the reference resistances; every draw updates the values
        // at the chart loss.
        if (chart.ChartLoss == 0) {
            chart.McRdZeroLoss = r.McRd;
            chart.VplRdZeroLoss = r.VplRd;
        }
        chart.McRdAtChartLoss = r.McRd;
        chart.VplRdAtChartLoss = r.VplRd;
        break;
    }
    default:
        // The property tabs fill both series.
        PropertySeries(db, s, tab, in.GradeFy, in.MetricUnits, chart.Value1, chart.Value2);
        break;
    }
}

} // namespace tarnello
