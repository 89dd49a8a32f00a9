#pragma once
// The summary table and the other silent runs over the application state. Every candidate is computed and
// verified in the state's scratch (AppState::CandidateRuns), never in the current section's record, so
// that building the table, filtering the section list or drawing a chart leaves the selected section's
// properties and results exactly as they were.

#include "design/AppState.h"
#include "verification/asd/SummaryTable.h"

namespace tarnello {

// The section-list filter: computes section s for the current loss and grade with its own section type and
// verifies it silently by the method in force. Returns whether it passes.
bool PassesSilently(AppState& app, int section);

// Columns of the table for the selected family and the grades rolled in it.
std::vector<SummaryColumn> BuildSummaryColumns(const AppState& app);

// Builds the whole table of the selected family in the mode of app.Design.summaryTable (Initial or Reduced),
// with the families' divisors of the table, the actions and parameters in force. The plain grades take the
// loss of both faces with a neutral divisor (each face rounded to 0.01 mm).
void BuildSummaryTable(AppState& app, SummaryTable& table, const SummaryProgress* progress = nullptr);

// "Reduced" is offered for the current section only when its reduced section differs from the rolled one
// and the loss lies within the tables.
bool SummaryReducedModeOffered(const AppState& app);

} // namespace tarnello
