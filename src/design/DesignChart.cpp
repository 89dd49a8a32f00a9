/*
 * Builds chart series from an explicit context, inputs and evaluation rather than from the window
 * state, writing into a DesignChart that carries its own scratch. The class-change limits and
 * bounds are computed first. A zero-loss reference draw is made only on the "M V,Rd" tab, followed
 * by a draw at the clipped chart loss. BetaB is derived on each draw from the section type and the
 * EC3 inputs.
 */
#include "design/DesignChart.h"

#include "sections/Catalogue.h"

#include <cstddef>

namespace tarnello {

namespace {

double at(const std::vector<double>& values, int s) {
    return s >= 0 && s < static_cast<int>(values.size()) ? values[static_cast<std::size_t>(s)] : 0.0;
}

// The last positive TabWel step of section s, or 0 when there is none or s is invalid.
int lastWelStep(const SectionDatabase& db, int s) {
    int last = 0;
    for (int k = 1; k < static_cast<int>(db.TabWel.size()); ++k)
        if (s >= 0 && s < static_cast<int>(db.TabWel[static_cast<std::size_t>(k)].size()) &&
            db.TabWel[static_cast<std::size_t>(k)][static_cast<std::size_t>(s)] > 0)
            last = k;
    return last;
}

} // namespace

ChartLossBounds PrepareDesignChart(const DesignContext& context, const DesignInputs& inputs,
                                   const DesignEvaluation& current, ChartTab activeTab, DesignChart& chart) {
    ChartState& state = chart.state;
    const SectionDatabase& db = context.database;
    const int s = current.section;
    const ClassChangeLosses limits = ComputeClassChangeLosses(
        at(db.FlangeThickness, s), at(db.FlangeWidth, s), current.gradeEpsilon, current.isUType);
    state.LossClass2Limit = limits.LossClass2Limit;
    state.LossClass3Limit = limits.LossClass3Limit;
    // The loss from the inputs is clipped to these bounds. The bounds also depend on the last
    // TabWel step and on ReduceClass4Fy.
    const ChartLossBounds bounds = ComputeChartLossBounds(
        limits, lastWelStep(db, s), inputs.ec3.ReduceClass4Fy, inputs.chart.lossMm, context.metricUnits);
    state.ChartSliderMax = bounds.SliderMax;
    // The reference of the fixed scale: the "M V,Rd" chart at zero loss. The other tabs do not depend on
    // the chart loss, so one drawing serves them.
    state.ChartLoss = 0;
    if (activeTab == ChartTab::MVRd) DrawDesignChart(context, inputs, current, activeTab, chart);
    state.ChartLoss = bounds.ChartLoss;
    DrawDesignChart(context, inputs, current, activeTab, chart);
    return bounds;
}

void DrawDesignChart(const DesignContext& context, const DesignInputs& inputs,
                     const DesignEvaluation& current, ChartTab tab, DesignChart& chart) {
    ChartState& state = chart.state;
    const SectionDatabase& db = context.database;
    const int s = current.section;
    state.ChartPointCount = ChartPointCount(tab, db.LossStepCount);
    const std::size_t n = static_cast<std::size_t>(state.ChartPointCount);
    if (s < 0) {
        state.Value1.assign(n, 0.0);
        state.Value2.assign(n, 0.0);
        return;
    }
    ChartInputs in;
    in.Section = s;
    in.GradeFy = current.gradeFy;
    in.GradeEpsilon = current.gradeEpsilon;
    // Derived on each draw from the section type, so the chart needs no stored selection factors.
    in.BetaB = ReductionFactorsInForce(current.isUType, inputs.ec3.BetaBInput, inputs.ec3.BetaDInput).BetaB;
    in.MetricUnits = context.metricUnits;
    in.Params = &inputs.ec3;
    in.Actions = &inputs.ec3Actions;
    switch (tab) {
    case ChartTab::McRd:
        McRdSeries(db, in, {state.LossClass2Limit, state.LossClass3Limit}, chart.scratch, state.Value1);
        state.Value2.assign(n, 0.0);
        break;
    case ChartTab::MVRd: {
        const MVRdResult r = MVRdSeries(db, in, state.ChartLoss, chart.scratch, state.Value1);
        state.Value2.assign(n, 0.0);
        // The zero-loss resistances are kept only from a draw at zero loss.
        if (state.ChartLoss == 0) {
            state.McRdZeroLoss = r.McRd;
            state.VplRdZeroLoss = r.VplRd;
        }
        state.McRdAtChartLoss = r.McRd;
        state.VplRdAtChartLoss = r.VplRd;
        break;
    }
    default:
        PropertySeries(db, s, tab, in.GradeFy, in.MetricUnits, state.Value1, state.Value2);
        break;
    }
}

} // namespace tarnello
