#pragma once
// What a finished verification says about each check and as a whole, for the paper and the text output:
// per check id its name and clause, whether it is listed (the design runs it, or it cannot be computed
// for an action that is there), the one line that says why it needs no computation or cannot be
// computed, and its worked formulas; then the verdict with the utilisation ratio (or the safety factors)
// and the governing check by name and clause, for a section that passes and for one that fails.

#include "base/LanguageTexts.h"
#include "base/NumberFormat.h"
#include "design/Evaluation.h"
#include "design/ResultRows.h"
#include "design/WorkedFormula.h"

#include <string>
#include <vector>

namespace tarnello {

struct CheckView {
    std::string id;     // as ResultRow::id
    std::string name;   // "Flexural buckling"
    std::string clause; // "EN 1993-5, 5.2.3, eq. 5.13"
    std::string outcome;
    bool listed = false; // the report lists it
    // Why no computation was needed, or why it cannot be computed; for a computed check, the limit that
    // replaced its formula's value ("M_N,Rd > M_c,Rd: M_c,Rd governs").
    std::string note;
    std::vector<WorkedFormula> formulas;
    // The resistance the check compared (the combined checks limited to M_c,Rd) in the display units with
    // the decimals of the results tab ("569", "818.9"); empty where none was compared. `unit` is its label.
    std::string resistanceText, unit;
    // The intermediate values the results tab shows, by symbol ("lambda_w" -> "1.437", "f_bv" -> "101.0"),
    // in the display units with the tab's decimals.
    std::vector<std::pair<std::string, std::string>> values;
    std::string value(std::string_view symbol) const {
        for (const auto& [name, text] : values)
            if (name == symbol) return text;
        return "";
    }
};

struct VerdictView {
    bool passed = false;
    std::string head;           // "Section verified." / "Section not verified."
    std::string ratioLabel;     // "Utilisation ratio"; ASD: "Safety factors"
    std::string ratio;          // "1.469 > 1.0"; ASD: "S_f,ini = 1.18, S_f,min = 1.00"; empty: no ratio
    bool safetyFactors = false; // ASD: `ratio` lists the factors
    std::string Ratio() const {
        return ratio.empty() ? "" : ratioLabel + (safetyFactors ? ": " : " = ") + ratio;
    }
    std::string governingId, governingName, governingClause;
    std::string governing() const; // "Flexural buckling (EN 1993-5, 5.2.3, eq. 5.13)"
};

// The checks of an EN 1993-5 run in the order of the results tab, with formulas in the units of the
// computation (mm, cm2/m, cm3/m, cm4/m, MPa, m, kN/m, kNm/m).
// `units` and `format` write the resistances as the results tab shows them.
std::vector<CheckView> Ec3CheckViews(const DesignEvaluation& evaluation, const DesignInputs& inputs,
                                     const LanguageTexts& texts,
                                     const DisplayUnits& units = DisplayUnits(UnitChoice::Metric),
                                     const DisplayFormat& format = {});
const CheckView* FindCheck(const std::vector<CheckView>& checks, std::string_view id);

// `summary` is the summary line of the run (Ec3ResultSummary, AsdResultSummary): its verdict is the one
// the window shows.
VerdictView Ec3Verdict(const DesignEvaluation& evaluation, const DesignInputs& inputs,
                       const ResultSummary& summary, const DisplayFormat& format);
VerdictView AsdVerdict(const DesignEvaluation& evaluation, const DesignInputs& inputs,
                       const ResultSummary& summary, const DisplayFormat& format);

} // namespace tarnello
