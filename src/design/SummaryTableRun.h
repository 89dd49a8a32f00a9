#pragma once
// The summary table of a design: every section of a family in every grade rolled in it, verified silently
// with the design's method, actions, parameters and corrosion inputs. The command-line tool's rank command
// and the window's summary tab both build it here, so the table cannot disagree with the verification.

#include "design/Evaluation.h"
#include "verification/asd/SummaryTable.h"

namespace tarnello {

// Called once per verified cell, for a caller that keeps the numbers behind the texts.
using SummaryCellObserver = FunctionRef<void(const SummaryCellInput&, const SummaryCellResult&)>;

// The losses of the table: both faces with a neutral divisor of the front loss (the grade families' own
// divisors are the table's choices in inputs.summaryTable).
CorrosionState SummaryTableLosses(const DesignContext& context, const DesignInputs& inputs);

// Builds the table of family `family` (0 all families) in the mode inputs.summaryTable.ReducedMode.
// `selectedGrade` is the grade of the input tab (its column is bold), -1 for none.
void BuildDesignSummaryTable(const DesignContext& context, const DesignInputs& inputs, int family,
                             int selectedGrade, SummaryTable& table,
                             const SummaryCellObserver* observe = nullptr,
                             const SummaryProgress* progress = nullptr);

} // namespace tarnello
