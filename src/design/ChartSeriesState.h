#pragma once
// The chart values over the application state: preparing the chart tab for the current section and grade,
// and the point arrays of the active tab. The resistance series run in the state's scratch
// (AppState::CandidateRuns); the current section's record, loss, actions and results are left untouched.

#include "design/AppState.h"
#include "verification/ChartSeries.h"

namespace tarnello {

// Class-change losses, the bounds of the loss controls and the chart loss clipped to the current section
// (TabSheetChartShow), then the active tab drawn once at zero loss (the reference of the fixed scale) and
// once at the chart loss. Returns the bounds for the loss box and slider.
ChartLossBounds PrepareChartTab(AppState& app, ChartTab activeTab);

// Fills app.Charts.Value1 / Value2 and ChartPointCount for the active tab and the current section; on
// "M V,Rd" also the resistances at the chart loss (and at zero loss when the chart loss is 0).
void DrawChartValues(AppState& app, ChartTab tab);

} // namespace tarnello
