#pragma once
// The checks of a finished verification as rows: identifier, title, outcome, action and resistance
// (metric, as the engine computed them) and the result sentence. Shared by the outputs of verify and
// batch.

#include "base/DisplayUnits.h"
#include "cli/DesignSetup.h"

#include <optional>
#include <string>
#include <vector>

namespace tarnello::cli {

struct CheckRow {
    std::string id;      // bending, water_pressure, ..., sf_initial, sf_reduced
    std::string title;   // for the text output
    std::string outcome; // passed, failed, not_applicable, not_needed, not_asked, missing_input, no_verdict
    bool applicable = false;
    std::optional<bool> passed;   // none when the check does not apply
    std::optional<double> action; // none where no comparison was made
    std::optional<double> resistance;
    std::string actionSymbol, resistanceSymbol;
    Quantity quantity = Quantity::Moment; // of action and resistance; Thickness stands for a plain ratio
    bool ratio = false;                   // action and resistance are plain numbers (buckling, ASD)
    std::string text;                     // the result sentence as the window writes it
    std::string detail;                   // the intermediate values the results tab shows (text output)
};

std::vector<CheckRow> Ec3CheckRows(const DesignEvaluation& evaluation, const DesignInputs& inputs,
                                   const DisplayUnits& units);
std::vector<CheckRow> AsdCheckRows(const DesignEvaluation& evaluation, const DesignInputs& inputs);

// Identifier of the check that governs the utilisation ratio ("" for none).
std::string Ec3CheckId(Ec3Check check);

// The summary line of the results tab for a finished run.
std::string Ec3SummaryLine(const CliContext& context, const DesignEvaluation& evaluation);
std::string AsdSummaryLine(const CliContext& context, const DesignEvaluation& evaluation,
                           const DesignInputs& inputs);

} // namespace tarnello::cli
