#pragma once
// The charts of the design: the property and resistance series of the section and grade that the last
// evaluation verified, against the loss of thickness. They read the design's inputs and that evaluation and
// run the resistance series in their own scratch, so drawing a chart never changes the verified results.

#include "design/Evaluation.h"
#include "verification/ChartSeries.h"

namespace tarnello {

struct DesignChart {
    ChartState state;          // class-change losses, loss bounds, chart loss and the point arrays
    VerificationState scratch; // the silent runs of the "M c,Rd" and "M V,Rd" series
};

// Class-change losses, the bounds of the loss controls and the chart loss (inputs.chart.lossMm) clipped to
// the section, then the active tab drawn once at zero loss (the reference of the fixed scale) and once at
// the chart loss. Returns the bounds for the loss box and slider.
ChartLossBounds PrepareDesignChart(const DesignContext& context, const DesignInputs& inputs,
                                   const DesignEvaluation& current, ChartTab activeTab, DesignChart& chart);

// Fills chart.state.Value1 / Value2 and ChartPointCount for tab `tab` at chart.state.ChartLoss; on "M V,Rd"
// also the resistances at the chart loss (and at zero loss when the chart loss is 0).
void DrawDesignChart(const DesignContext& context, const DesignInputs& inputs,
                     const DesignEvaluation& current, ChartTab tab, DesignChart& chart);

} // namespace tarnello
