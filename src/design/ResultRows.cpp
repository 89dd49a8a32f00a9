/*
 * Builds the rows and the summary line of a finished design run from its evaluation. A fixed table
 * pairs each check with its identifier, title, action and resistance symbols and display quantity.
 * Ec3ResultRows walks that table in order and reads each check's outcome from the results' outcome
 * array by the check's enum value. It fills action and resistance only for checks that compared
 * them. AsdResultRows gives the two safety-factor rows. The summaries pick language texts by the
 * verdict, and when every action is zero that choice is replaced by the request for actions.
 */
#include "design/ResultRows.h"

#include "base/Rounding.h"
#include "base/TextIds.h"
#include "verification/ec3/Ec3Limits.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace tarnello {

namespace {

// Gives the word that ResultRow::outcome carries for each outcome. A value outside the listed
// cases gives "".
std::string OutcomeName(CheckOutcome outcome) {
    switch (outcome) {
    case CheckOutcome::NotApplicable:
        return "not_applicable";
    case CheckOutcome::Passed:
        return "passed";
    case CheckOutcome::Failed:
        return "failed";
    case CheckOutcome::NotNeeded:
        return "not_needed";
    case CheckOutcome::NotAsked:
        return "not_asked";
    case CheckOutcome::MissingInput:
        return "missing_input";
    case CheckOutcome::NoVerdict:
        return "no_verdict";
    }
    return "";
}

// One check's fixed presentation. `quantity` is the unit family used to convert its action and
// resistance for display.
struct CheckInfo {
    Ec3Check check;
    const char* id;
    const char* title;
    const char* actionSymbol;
    const char* resistanceSymbol;
    Quantity quantity;
};

// The table order is the row order. ResultView indexes these rows by the check's enum value
// (rows[i] for Ec3Check(i)), so entry i has to hold the check whose enum value is i. The buckling
// row compares plain numbers: the interaction value against gamma_M0 / gamma_M1.
constexpr std::array<CheckInfo, kEc3CheckCount> kChecks = {{
    {Ec3Check::Bending, "bending", "Bending", "M_Ed", "M_c,Rd", Quantity::Moment},
    {Ec3Check::WaterPressure, "water_pressure", "Water pressure", "M_Ed", "M_c,Rd,red", Quantity::Moment},
    {Ec3Check::ShearBuckling, "shear_buckling", "Shear buckling", "V_Ed", "V_b,Rd", Quantity::Shear},
    {Ec3Check::Shear, "shear", "Shear", "V_Ed", "V_pl,Rd", Quantity::Shear},
    {Ec3Check::BendingShear, "bending_shear", "Bending and shear", "M_Ed", "M_V,Rd", Quantity::Moment},
    {Ec3Check::Axial, "axial", "Axial force", "N_Ed", "N_pl,Rd", Quantity::Axial},
    {Ec3Check::Buckling, "buckling", "Flexural buckling", "interaction", "gamma_M0 / gamma_M1",
     Quantity::Axial},
    {Ec3Check::BendingAxial, "bending_axial", "Bending and axial force", "M_Ed", "M_N,Rd", Quantity::Moment},
    {Ec3Check::BendingAxialShear, "bending_axial_shear", "Bending, axial force and shear", "M_Ed", "M_N,V,Rd",
     Quantity::Moment},
}};

} // namespace

// Linear search of the table. A check that is not listed, such as None, gives "".
std::string Ec3CheckId(Ec3Check check) {
    for (const CheckInfo& info : kChecks)
        if (info.check == check) return info.id;
    return "";
}

// Same search as Ec3CheckId, returning the title. An unlisted check gives "".
std::string Ec3CheckTitle(Ec3Check check) {
    for (const CheckInfo& info : kChecks)
        if (info.check == check) return info.title;
    return "";
}

// The two interaction checks name the equation recorded in r.Equation. An equation outside the
// three cases, and a check with no case (None), both end in "".
std::string Ec3CheckClause(Ec3Check check, const Ec3Results& r) {
    switch (check) {
    case Ec3Check::Bending:
        return "EN 1993-5, 5.2.2";
    case Ec3Check::WaterPressure:
        return "EN 1993-5, 5.2.5, Table 5.2";
    case Ec3Check::ShearBuckling:
    case Ec3Check::Shear:
    case Ec3Check::BendingShear:
        return "EN 1993-5, 5.2.2";
    case Ec3Check::Axial:
        return "EN 1993-5, 5.2.3";
    case Ec3Check::Buckling:
        return "EN 1993-5, 5.2.3, eq. 5.13";
    case Ec3Check::BendingAxial:
    case Ec3Check::BendingAxialShear:
        switch (r.Equation) {
        case AxialEquation::Eq5_20:
            return "EN 1993-5, 5.2.3, eq. 5.20";
        case AxialEquation::Eq5_21:
            return "EN 1993-5, 5.2.3, eq. 5.21";
        case AxialEquation::Eq5_22:
            return "EN 1993-5, 5.2.3, eq. 5.22";
        }
        break;
    default:
        break;
    }
    return "";
}

// Gives one row per table entry, in table order. Action and resistance stay in the engine's metric
// values. `units` and `format` only shape the texts in `detail`. Both values are set only for
// Passed or Failed, so any other outcome leaves them empty.
std::vector<ResultRow> Ec3ResultRows(const DesignEvaluation& evaluation, const DesignInputs& inputs,
                                     const DisplayUnits& units, const DisplayFormat& format) {
    const bool imperial = units.imperial();
    // Every number in a detail text goes through the caller's format.
    auto Fixed = [&format](double value, int decimals) { return FormatFixed(value, decimals, format); };
    // Stresses get one decimal. Forces get none in metric and one in imperial. Both append the
    // unit label.
    auto stress = [&](double mpa) {
        return Fixed(units.shown(mpa, Quantity::Stress), 1) + " " + units.label(Quantity::Stress);
    };
    auto force = [&](double kn) {
        return Fixed(units.shown(kn, Quantity::Axial), imperial ? 1 : 0) + " " + units.label(Quantity::Axial);
    };
    const Ec3Results& r = evaluation.ec3;
    const Ec3Actions& a = inputs.ec3Actions;
    std::vector<ResultRow> rows;
    for (const CheckInfo& info : kChecks) {
        ResultRow row;
        // The outcome array is indexed by the check's enum value, the same index order as the
        // table.
        CheckOutcome outcome = r.Outcome[static_cast<std::size_t>(info.check)];
        row.id = info.id;
        row.title = info.title;
        row.outcome = OutcomeName(outcome);
        // NotApplicable and NotAsked leave `passed` empty. Of the rest, Failed and MissingInput
        // count as not passed; NotNeeded, NoVerdict and Passed count as passed.
        row.applicable = outcome != CheckOutcome::NotApplicable && outcome != CheckOutcome::NotAsked;
        if (row.applicable)
            row.passed = outcome != CheckOutcome::Failed && outcome != CheckOutcome::MissingInput;
        row.actionSymbol = info.actionSymbol;
        row.resistanceSymbol = info.resistanceSymbol;
        row.quantity = info.quantity;
        const bool compared = outcome == CheckOutcome::Passed || outcome == CheckOutcome::Failed;
        switch (info.check) {
        case Ec3Check::Bending:
            row.formula = r.McRdFormulaText;
            row.text = r.McRdResultText;
            // The comma operator keeps both assignments under the one `if`.
            if (compared) row.action = a.MEd, row.resistance = r.McRd;
            break;
        case Ec3Check::WaterPressure:
            // Welded interlocks show a fixed rho_p of 1.0 and NotRun shows nothing. Any other
            // lookup shows ratio, rho_p and reduced f_y, and BeyondGrid adds " > 50!" after the
            // ratio.
            if (r.Water == WaterLookup::Welded)
                row.detail = "rho_p = 1.0 (interlocks welded)";
            else if (r.Water != WaterLookup::NotRun)
                row.detail = "(b / t_min) * epsilon = " + Fixed(r.WaterRatio, 1) +
                             (r.Water == WaterLookup::BeyondGrid ? " > 50!" : "") +
                             ", rho_p = " + Fixed(r.RhoP, 3) + ", f_y,red = " + stress(r.FyWater);
            row.formula = r.McRdWaterFormulaText;
            row.text = r.McRdWaterResultText;
            if (compared) row.action = a.MEd, row.resistance = r.McRdWater;
            break;
        case Ec3Check::ShearBuckling:
            // A NotNeeded outcome shows the web ratio as within the limit (≤); every other outcome
            // shows it as above (>). A compared outcome is never NotApplicable, so the `+=` below
            // always extends a detail that is already set.
            if (outcome != CheckOutcome::NotApplicable)
                row.detail = "c / t_w / epsilon = " + Fixed(r.WebRatio, 1) +
                             (outcome == CheckOutcome::NotNeeded ? " ≤ " : " > ") +
                             FormatFixed(kWebSlendernessLimit, 0, format);
            if (compared) row.detail += ", lambda_w = " + Fixed(r.LambdaW, 3) + ", f_bv = " + stress(r.Fbv);
            row.formula = r.FbvFormulaText;
            row.text = r.VbRdResultText;
            if (compared) row.action = a.VEd, row.resistance = r.VbRd;
            break;
        case Ec3Check::Shear:
            row.text = r.VplRdResultText;
            if (compared) row.action = a.VEd, row.resistance = r.VplRd;
            break;
        case Ec3Check::BendingShear:
            if (compared) row.detail = "rho = " + Fixed(r.RhoShear, 3);
            row.text = r.MVRdResultText;
            // The bending resistance caps the reduced one. For example, M_V,Rd 520 with M_c,Rd 480
            // compares against 480.
            if (compared) row.action = a.MEd, row.resistance = std::min(r.MVRd, r.McRd);
            break;
        case Ec3Check::Axial:
            row.text = r.NplRdResultText;
            if (compared) row.action = a.NEd, row.resistance = r.NplRd;
            break;
        case Ec3Check::Buckling:
            if (outcome == CheckOutcome::Passed || outcome == CheckOutcome::Failed ||
                outcome == CheckOutcome::NotNeeded)
                row.detail = "N_cr = " + force(r.Ncr) + ", 0.04 * N_cr = " + force(kBucklingNcrShare * r.Ncr);
            if (compared)
                row.detail += ", lambda = " + Fixed(r.LambdaBar, 3) + ", Phi = " + Fixed(r.Phi, 3) +
                              ", chi = " + Fixed(r.Chi, 3);
            row.formula = r.InteractionFormulaText;
            row.text = r.BucklingResultText;
            row.ratio = true;
            // Example of the comparison: gamma_M0 1.0 and gamma_M1 1.1 give a resistance of 0.909
            // for the interaction value to stay within.
            if (compared)
                row.action = r.BucklingRatio,
                row.resistance = inputs.ec3.GammaM0Used / inputs.ec3.GammaM1Used;
            break;
        case Ec3Check::BendingAxial:
            if (outcome != CheckOutcome::NotApplicable)
                row.detail =
                    "k = " + Fixed(r.AxialLimitK, 2) + ", k * N_pl,Rd = " + force(r.AxialLimitK * r.NplRd);
            row.text = r.MNRdResultText;
            if (compared) row.action = a.MEd, row.resistance = std::min(r.MNRd, r.McRd);
            break;
        case Ec3Check::BendingAxialShear:
            if (compared)
                row.detail = "f_y,red = (1 - " + Fixed(r.RhoShear, 3) + ") * " + stress(r.FyInForceForShear) +
                             " = " + stress(r.FyShear);
            row.text = r.MNVRdResultText;
            if (compared) row.action = a.MEd, row.resistance = std::min(r.MNVRd, r.McRd);
            break;
        default:
            break;
        }
        // A check whose result sentence is empty still shows "..." rather than a blank.
        if (row.text.empty()) row.text = "...";
        rows.push_back(row);
    }
    return rows;
}

// Gives two rows, initial then reduced. A factor of 0 or less counts as none. The reduced row
// applies only after a positive total loss. A row passes when its factor reaches SfMin: with SfMin
// 1.5, a factor of 1.50 passes and 1.49 fails.
std::vector<ResultRow> AsdResultRows(const DesignEvaluation& evaluation, const DesignInputs& inputs) {
    const AsdResults& r = evaluation.asd;
    const double loss = inputs.corrosion.state.LossTotal;

    std::vector<ResultRow> rows;
    for (bool reduced : {false, true}) {
        ResultRow row;
        row.id = reduced ? "sf_reduced" : "sf_initial";
        row.title = reduced ? "Safety factor, reduced section" : "Safety factor, initial section";
        const double sf = reduced ? r.SfRed : r.SfIni;
        row.applicable = sf > 0 && (!reduced || loss > 0);
        row.outcome =
            !row.applicable ? "not_applicable" : (sf >= inputs.asd.options.SfMin ? "passed" : "failed");
        if (row.applicable) {
            row.passed = sf >= inputs.asd.options.SfMin;
            row.action = inputs.asd.options.SfMin;
            row.resistance = sf;
        }
        row.actionSymbol = "SfMin";
        row.resistanceSymbol = reduced ? "Sf,red" : "Sf,ini";
        row.ratio = true;
        row.text = reduced ? r.SfRedText : r.SfIniText;
        rows.push_back(row);
    }
    return rows;
}

// Returns the first row with that id, or nullptr. The pointer stays valid only while `rows` is
// unchanged.
const ResultRow* FindRow(const std::vector<ResultRow>& rows, std::string_view id) {
    for (const ResultRow& row : rows)
        if (row.id == id) return &row;
    return nullptr;
}

// Picks the head and detail in order: no section selected, passed, no results, then failed. A
// passed run adds the unreduced ratio in parentheses only when the two ratios differ at two
// decimals. For example, 0.874 and 0.912 (0.87 against 0.91) show both, while 0.874 and 0.871 show
// one.
ResultSummary Ec3ResultSummary(const LanguageTexts& t, const DisplayFormat& format, const DesignEvaluation& e,
                               const Ec3Actions& actions, bool sectionSelected) {
    const Ec3Results& r = e.ec3;
    ResultSummary out;
    out.passed = e.verdict.passed;
    if (!sectionSelected) {
        out.head = t.Text(kTextNoSectionAvailable);
        out.detail = t.Text(kTextCheckFamilyGradeAndFilter);
    } else if (out.passed) {
        out.head = t.Text(kTextSectionVerified);
        const std::string ratio =
            FormatFixed(r.UtilisationRatio, 2, format) + " \u2264 " + FormatFixed(1.0, 1, format);
        if (RoundToStep(r.UtilisationRatio, 0.01) != RoundToStep(r.UtilisationUnreduced, 0.01))
            out.detail = t.Text(kTextUtilisationRatioUf) + " \u03b7 = " + ratio + " (" +
                         t.Text(kTextWithoutReductions) + " =  " +
                         FormatFixed(r.UtilisationUnreduced, 2, format) + ")";
        else
            out.detail = t.Text(kTextUtilisationRatioOf) + " \u03b7 = " + ratio;
    } else if (!r.ResultsAvailable || e.record.WelIni < 0) {
        // No result: a loss beyond the section's data, or no reduced section at all, says so.
        if (e.record.WelRed < 0)
            out.head = t.Text(kTextLossExceedsSectionData);
        else if (e.record.WelRed == 0)
            out.head = t.Text(kTextInputNotValid);
        else {
            // A positive W_el,red without results gets the generic head plus the hint to check
            // actions and limits. A negative W_el,red reports the loss beyond the section data,
            // and zero reports invalid input.
            out.head = t.Text(kTextNotVerifiedOrNoResult);
            out.detail = t.Text(kTextCheckActionsAndLimits);
        }
    } else {
        out.head = t.Text(kTextSectionNotVerified);
        // The failing section names its utilisation ratio and the check that governs it, or the check that
        // failed without a ratio (flexural buckling without a buckling length).
        const double ratio = r.UtilisationRatio;
        // The ratio counts as above 1 only after rounding to three decimals. For example, 1.0004
        // rounds to 1.000 and falls through to the scan of outcomes, while an infinite ratio
        // always names its governing check.
        if (r.GoverningCheck != Ec3Check::None && (std::isinf(ratio) || RoundToStep(ratio, 0.001) > 1)) {
            out.detail = t.Text(kTextUtilisationRatioOf) + " \u03b7 = " + FormatFixed(ratio, 3, format) +
                         " > " + FormatFixed(1.0, 1, format) + ", " + Ec3CheckTitle(r.GoverningCheck) + " (" +
                         Ec3CheckClause(r.GoverningCheck, r) + ")";
        } else {
            // Takes the first Failed or MissingInput check in enum order and stops once a detail
            // is set. Ec3Check(i) relies on the enum values running from 0 to kEc3CheckCount - 1.
            for (int i = 0; i < kEc3CheckCount && out.detail.empty(); ++i) {
                const CheckOutcome o = r.Outcome[std::size_t(i)];
                if (o == CheckOutcome::Failed || o == CheckOutcome::MissingInput)
                    out.detail = Ec3CheckTitle(Ec3Check(i)) + " (" + Ec3CheckClause(Ec3Check(i), r) + ")";
            }
        }
    }
    // Without any action there is nothing to verify yet: the line asks for the actions.
    if (RoundHalfEven(actions.MEd) == 0 && RoundHalfEven(actions.VEd) == 0 &&
        RoundHalfEven(actions.NEd) == 0) {
        // Each action is rounded to a whole number first, so M_Ed 0.4 counts as zero. This
        // overrides every branch above, including a passed verdict and a missing section.
        out.passed = false;
        out.awaitingActions = true;
        out.head = t.Text(kTextEnterTheActions);
        out.detail.clear();
    }
    return out;
}

// Unlike the EC3 summary, the actions are tested for exact zero without rounding, and only when
// the verdict has not passed.
ResultSummary AsdResultSummary(const LanguageTexts& t, const DesignEvaluation& e, const AsdActions& actions) {
    ResultSummary out;
    out.passed = e.verdict.passed;
    if (out.passed)
        out.head = t.Text(kTextSectionVerified);
    else if (actions.MAsd != 0 || actions.NAsd != 0)
        out.head = t.Text(kTextNotVerifiedOrNoResult), out.detail = t.Text(kTextCheckActionsAndLimits);
    else
        out.head = t.Text(kTextEnterTheActions), out.awaitingActions = true;
    return out;
}

} // namespace tarnello
