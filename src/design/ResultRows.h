#pragma once
// The presentation of the results of a design, built once: the checks of a finished verification as rows
// (identifier, title, outcome, action and resistance in metric units as the engine computed them, the
// result sentence, the intermediate values and the formula) and the summary line with the verdict. The
// window maps them to its labels, the command-line tool renders them as text, JSON and CSV.

#include "base/DisplayUnits.h"
#include "base/NumberFormat.h"
#include "design/Evaluation.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tarnello {

struct ResultRow {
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
    std::string formula;                  // the formula of the resistance, shown as its hint
};

// `format` writes the numbers of the intermediate values.
std::vector<ResultRow> Ec3ResultRows(const DesignEvaluation& evaluation, const DesignInputs& inputs,
                                     const DisplayUnits& units, const DisplayFormat& format = {});
std::vector<ResultRow> AsdResultRows(const DesignEvaluation& evaluation, const DesignInputs& inputs);
// The row of check `id` ("bending", "sf_initial", ...); none when there is no such row.
const ResultRow* FindRow(const std::vector<ResultRow>& rows, std::string_view id);

// Identifier of the check that governs the utilisation ratio ("" for none).
std::string Ec3CheckId(Ec3Check check);
// Name of a check ("Flexural buckling") and the clause it verifies ("EN 1993-5, 5.2.3, eq. 5.13"; the
// interactions name the equation the run chose).
std::string Ec3CheckTitle(Ec3Check check);
std::string Ec3CheckClause(Ec3Check check, const Ec3Results& results);

// The summary line of a finished run: a head ("Section verified.") and a detail (the utilisation ratio),
// which the window joins with " \n" onto two lines and the command-line tool with " " on one; and the
// verdict.
struct ResultSummary {
    std::string head;
    std::string detail;
    bool passed = false;
    bool awaitingActions = false; // every action is 0: nothing verified yet, a neutral line
    std::string Joined(std::string_view separator) const {
        return detail.empty() ? head : head + std::string(separator) + detail;
    }
};
// `sectionSelected` false: no section is listed, the summary asks to check family, grade and filter.
ResultSummary Ec3ResultSummary(const LanguageTexts& texts, const DisplayFormat& format,
                               const DesignEvaluation& evaluation, const Ec3Actions& actions,
                               bool sectionSelected = true);
ResultSummary AsdResultSummary(const LanguageTexts& texts, const DesignEvaluation& evaluation,
                               const AsdActions& actions);

} // namespace tarnello
