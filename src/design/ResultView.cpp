/*
 * Builds the per-check views and the verdict panel of a design run on top of ResultRows.
 * Ec3CheckViews takes the metric rows from Ec3ResultRows and then goes through the checks by enum
 * value. For each one it decides whether the check is listed and which note it carries, appends
 * that check's formula cards, adds the intermediate values in the caller's units and formats the
 * resistance. UsedQuantities is computed once per call and hands every formula helper the f_y and
 * section modulus that the run used, with their symbols. The verdict functions copy head and
 * verdict from a ResultSummary built beforehand and add the ratio text and the governing check.
 */
#include "design/ResultView.h"

#include "base/Rounding.h"
#include "base/TextIds.h"
#include "verification/ec3/Ec3Limits.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace tarnello {

namespace {

// Reads the outcome by enum value, the same index that ResultRows uses.
CheckOutcome OutcomeOf(const Ec3Results& r, Ec3Check check) {
    return r.Outcome[static_cast<std::size_t>(check)];
}

// Only these two outcomes carry the computed resistance that the later formula cards need.
bool Compared(CheckOutcome o) {
    return o == CheckOutcome::Passed || o == CheckOutcome::Failed;
}

// The actions a check needs: a check whose actions are all there but that did not run cannot be computed.
bool ActionsPresent(Ec3Check check, const Ec3Actions& a) {
    // An action counts after rounding to a whole number. For example, 0.6 counts and 0.4 does not,
    // and any negative action falls below 1 and counts as absent.
    auto present = [](double value) { return RoundHalfEven(value) >= 1; };
    switch (check) {
    case Ec3Check::Bending:
        return present(a.MEd);
    case Ec3Check::ShearBuckling:
    case Ec3Check::Shear:
        return present(a.VEd);
    case Ec3Check::BendingShear:
        return present(a.MEd) && present(a.VEd);
    case Ec3Check::Axial:
    case Ec3Check::Buckling:
        return present(a.NEd);
    case Ec3Check::BendingAxial:
        return present(a.MEd) && present(a.NEd);
    default:
        return false; // water pressure and the last interaction run only under their own conditions
    }
}

// The quantities the run used, named as the formulas name them.
struct Used {
    double fyStart = 0; // f_y at the start of the run: the grade's, or the Class 3 value of a Class 4 section
    std::string fyStartSymbol;
    double fy = 0; // f_y in force after the water-pressure reduction
    std::string fySymbol;
    // W_pl or W_el of the reduced section, chosen by the run's modulus class.
    double modulus = 0;
    std::string modulusSymbol;
    // Suffix added to every section symbol, so one formula serves both the intact and the corroded
    // section.
    std::string red; // ",red" for the properties of the corroded section
};

// The symbol "f_y(Class 3)" appears only when a positive Class 3 value equals the starting f_y
// exactly. The water-pressure f_y replaces the starting one only when the lookup ran, the
// interlocks are not welded and the reduced value is positive.
Used UsedQuantities(const DesignEvaluation& e) {
    const Ec3Results& r = e.ec3;
    const ClassificationState& c = e.strengthAfterRun;
    Used u;
    u.red = e.lossTotal > 0 ? ",red" : "";
    u.fyStart = r.FyInForceAtStart;
    u.fyStartSymbol = c.FyClass3 > 0 && r.FyInForceAtStart == c.FyClass3 ? "f_y(Class 3)" : "f_y";
    const bool waterReduced =
        r.Water != WaterLookup::NotRun && r.Water != WaterLookup::Welded && r.FyWater > 0;
    u.fy = waterReduced ? r.FyWater : u.fyStart;
    u.fySymbol = waterReduced ? "f_y,red" : u.fyStartSymbol;
    // Only modulus class 2 takes the plastic modulus. Classes 3 and 4 take the elastic one.
    u.modulus = r.ModulusClass == 2 ? e.record.WplRed : e.record.WelRed;
    u.modulusSymbol = (r.ModulusClass == 2 ? "W_pl" : "W_el") + u.red;
    return u;
}

// Each card holds a result symbol, a pattern whose {n} refers to the n-th entry of the input list,
// the inputs with their decimals, the result, its decimals and its unit. Class 4 gets no bending
// card.
void BendingFormulas(const DesignEvaluation& e, const DesignInputs& in, const Used& u, CheckView& view) {
    const Ec3Results& r = e.ec3;
    if (!Compared(OutcomeOf(r, Ec3Check::Bending)) || r.ModulusClass == 4) return;
    view.formulas.push_back({"M_c,Rd",
                             "{0} * {1} * {2} / {3} / 1000",
                             {{"beta_B", r.BetaB, 2},
                              {u.modulusSymbol, u.modulus, 0},
                              {u.fySymbol, u.fy, 1},
                              {"gamma_M0", in.ec3.GammaM0Used, 2}},
                             r.McRd,
                             0,
                             "kNm/m"});
}

// The ratio card appears whenever the lookup ran, BeyondGrid included. The returns are ordered so
// that each later card appears only when the value it uses exists: f_y,red needs a positive
// FyWater, and M_c,Rd,red also needs a compared outcome outside class 4.
void WaterFormulas(const DesignEvaluation& e, const DesignInputs& in, const Used& u, CheckView& view) {
    const Ec3Results& r = e.ec3;
    if (r.Water == WaterLookup::NotRun || r.Water == WaterLookup::Welded) return;
    const std::string red = u.red;
    view.formulas.push_back(
        {"(b / t_min) * epsilon",
         "{0} / {1} * {2}",
         {{"b", r.BUsed, 2}, {"t_min" + red, r.TMin, 2}, {"epsilon", e.strengthAfterRun.EpsInForce, 3}},
         r.WaterRatio,
         1,
         ""});
    if (r.FyWater <= 0) return;
    view.formulas.push_back({"f_y,red",
                             "{0} * {1}",
                             {{"rho_p", static_cast<double>(r.RhoP), 3}, {u.fyStartSymbol, u.fyStart, 1}},
                             r.FyWater,
                             1,
                             "MPa"});
    if (!Compared(OutcomeOf(r, Ec3Check::WaterPressure)) || r.ModulusClass == 4) return;
    view.formulas.push_back({"M_c,Rd,red",
                             "{0} * {1} * {2} / {3} / 1000",
                             {{"beta_B", r.BetaB, 2},
                              {u.modulusSymbol, u.modulus, 0},
                              {"f_y,red", r.FyWater, 1},
                              {"gamma_M0", in.ec3.GammaM0Used, 2}},
                             r.McRdWater,
                             1,
                             "kNm/m"});
}

// The web-ratio card appears for every outcome except NotApplicable, matching the detail text of
// the row. lambda_w, f_bv and V_b,Rd follow only for a compared outcome.
void ShearBucklingFormulas(const DesignEvaluation& e, const DesignInputs& in, const Used& u,
                           CheckView& view) {
    const Ec3Results& r = e.ec3;
    const CurrentSectionRecord& s = e.record;
    const CheckOutcome o = OutcomeOf(r, Ec3Check::ShearBuckling);
    if (o == CheckOutcome::NotApplicable) return;
    view.formulas.push_back({"c / t_w / epsilon",
                             "{0} / {1} / {2}",
                             {{"c" + u.red, s.CRed, 1},
                              {"t_w" + u.red, s.TwRed, 2},
                              {"epsilon", e.strengthAfterRun.EpsInForce, 3}},
                             r.WebRatio,
                             1,
                             ""});
    if (!Compared(o)) return;
    view.formulas.push_back({"lambda_w",
                             "0.346 * {0} / {1} * sqrt({2} / 210000)",
                             {{"c" + u.red, s.CRed, 1}, {"t_w" + u.red, s.TwRed, 2}, {u.fySymbol, u.fy, 1}},
                             r.LambdaW,
                             3,
                             ""});
    // FbvCase selects the f_bv pattern. The clamp keeps an out-of-range case inside the table: 3
    // gives the last pattern and -1 gives the first.
    static const char* const patterns[] = {"0.58 * {0}", "0.48 * {0} / {1}", "0.67 * {0} / {1}^2"};
    view.formulas.push_back({"f_bv",
                             patterns[std::clamp(r.FbvCase, 0, 2)],
                             {{u.fySymbol, u.fy, 1}, {"lambda_w", r.LambdaW, 3}},
                             r.Fbv,
                             1,
                             "MPa"});
    view.formulas.push_back({"V_b,Rd",
                             "({0} - {1}) * {2} * {3} / {4} / 1000 / ({5} / 2)",
                             {{"h" + u.red, s.HRed, 1},
                              {"t_f" + u.red, s.TfRed, 2},
                              {"t_w" + u.red, s.TwRed, 2},
                              {"f_bv", r.Fbv, 1},
                              {"gamma_M0", in.ec3.GammaM0Used, 2},
                              {"b_pair", s.PairWidth, 3}},
                             r.VbRd,
                             0,
                             "kN/m"});
}

// One card, shown only when the shear check was compared.
void ShearFormulas(const DesignEvaluation& e, const DesignInputs& in, const Used& u, CheckView& view) {
    const Ec3Results& r = e.ec3;
    const CurrentSectionRecord& s = e.record;
    if (!Compared(OutcomeOf(r, Ec3Check::Shear))) return;
    view.formulas.push_back({"V_pl,Rd",
                             "{0} * {1} / (sqrt(3) * {2}) / ({3} / 2) / 1000",
                             {{"A_v" + u.red, s.AvRed, 0},
                              {u.fySymbol, u.fy, 1},
                              {"gamma_M0", in.ec3.GammaM0Used, 2},
                              {"b_pair", s.PairWidth, 3}},
                             r.VplRd,
                             0,
                             "kN/m"});
}

// rho comes from V_Ed and V_pl,Rd. The M_V,Rd card follows only when the run gave a positive
// M_V,Rd.
void BendingShearFormulas(const DesignEvaluation& e, const DesignInputs& in, const Used& u, CheckView& view) {
    const Ec3Results& r = e.ec3;
    const CurrentSectionRecord& s = e.record;
    if (!Compared(OutcomeOf(r, Ec3Check::BendingShear))) return;
    view.formulas.push_back({"rho",
                             "(2 * {0} / {1} - 1)^2",
                             {{"V_Ed", in.ec3Actions.VEd, 0}, {"V_pl,Rd", r.VplRd, 0}},
                             r.RhoShear,
                             3,
                             ""});
    if (r.MVRd <= 0) return;
    // The symbol names whichever reduced modulus is larger, while the number shown is the run's
    // ModulusForShear.
    const std::string modulus = (s.WplRed > s.WelRed ? "W_pl" : "W_el") + u.red;
    view.formulas.push_back(
        {"M_V,Rd",
         "({0} * 1000 * {1} / 2 * {2} - {3}^2 * {4} / (4 * {5} * {6})) * {7} / {8} / 1000000 / ({1} / 2)",
         {{modulus, r.ModulusForShear, 0},
          {"b_pair", s.PairWidth, 3},
          {"beta_B", r.BetaB, 2},
          {"A_v" + u.red, s.AvRed, 0},
          {"rho", r.RhoShear, 3},
          {"t_w" + u.red, s.TwRed, 2},
          {"sin(alpha)", std::sin(s.Alpha), 4},
          {u.fySymbol, u.fy, 1},
          {"gamma_M0", in.ec3.GammaM0Used, 2}},
         r.MVRd,
         1,
         "kNm/m"});
}

// One card, shown only when the axial check was compared.
void AxialFormulas(const DesignEvaluation& e, const DesignInputs& in, const Used& u, CheckView& view) {
    const Ec3Results& r = e.ec3;
    if (!Compared(OutcomeOf(r, Ec3Check::Axial))) return;
    view.formulas.push_back(
        {"N_pl,Rd",
         "{0} * {1} / {2} / 10",
         {{"A" + u.red, e.record.ARed, 1}, {u.fySymbol, u.fy, 1}, {"gamma_M0", in.ec3.GammaM0Used, 2}},
         r.NplRd,
         0,
         "kN/m"});
}

// N_cr is shown for NotNeeded as well, matching the row's detail. Every later card needs a
// compared outcome.
void BucklingFormulas(const DesignEvaluation& e, const DesignInputs& in, const Used& u, CheckView& view) {
    const Ec3Results& r = e.ec3;
    const CheckOutcome o = OutcomeOf(r, Ec3Check::Buckling);
    if (!Compared(o) && o != CheckOutcome::NotNeeded) return;
    const double l = in.ec3.BucklingLength;
    view.formulas.push_back({"N_cr",
                             "210000 * {0} * {1} * pi^2 / {2}^2 / 100000",
                             {{"I" + u.red, e.record.IRed, 0}, {"beta_D", r.BetaD, 2}, {"l", l, 2}},
                             r.Ncr,
                             0,
                             "kN/m"});
    if (!Compared(o)) return;
    view.formulas.push_back({"lambda",
                             "sqrt({0} * {1} / ({2} * 10))",
                             {{"A" + u.red, e.record.ARed, 1}, {u.fySymbol, u.fy, 1}, {"N_cr", r.Ncr, 0}},
                             r.LambdaBar,
                             3,
                             ""});
    view.formulas.push_back(
        {"Phi", "0.5 * (1 + 0.76 * ({0} - 0.2) + {0}^2)", {{"lambda", r.LambdaBar, 3}}, r.Phi, 3, ""});
    // chi has its own card only when it reduces the resistance (below 1).
    if (r.Chi < 1)
        view.formulas.push_back({"chi",
                                 "1 / ({0} + sqrt({0}^2 - {1}^2))",
                                 {{"Phi", r.Phi, 3}, {"lambda", r.LambdaBar, 3}},
                                 r.Chi,
                                 3,
                                 ""});
    const Ec3Actions& a = in.ec3Actions;
    // Without a positive M_Ed or M_c,Rd, the interaction card drops its bending term.
    if (a.MEd <= 0 || r.McRd <= 0)
        view.formulas.push_back({"interaction",
                                 "{0} / ({1} * {2})",
                                 {{"N_Ed", a.NEd, 0}, {"chi", r.Chi, 3}, {"N_pl,Rd", r.NplRd, 0}},
                                 r.BucklingRatio,
                                 3,
                                 ""});
    else
        view.formulas.push_back({"interaction",
                                 "{0} / ({1} * {2}) + 1.15 * {3} / {4}",
                                 {{"N_Ed", a.NEd, 0},
                                  {"chi", r.Chi, 3},
                                  {"N_pl,Rd", r.NplRd, 0},
                                  {"M_Ed", a.MEd, 0},
                                  {"M_c,Rd", r.McRd, 0}},
                                 r.BucklingRatio,
                                 3,
                                 ""});
    // The limit is the same quotient that ResultRows uses as the buckling resistance; for example,
    // 1.0 / 1.1 gives 0.909.
    view.formulas.push_back({"limit",
                             "{0} / {1}",
                             {{"gamma_M0", in.ec3.GammaM0Used, 2}, {"gamma_M1", in.ec3.GammaM1Used, 2}},
                             in.ec3.GammaM0Used / in.ec3.GammaM1Used,
                             3,
                             ""});
}

// Needs no Used: M_N,Rd is built from M_c,Rd and forces only. The card is shown only for a
// positive M_N,Rd.
void BendingAxialFormulas(const DesignEvaluation& e, const DesignInputs& in, CheckView& view) {
    const Ec3Results& r = e.ec3;
    if (!Compared(OutcomeOf(r, Ec3Check::BendingAxial)) || r.MNRd <= 0) return;
    view.formulas.push_back({"M_N,Rd",
                             "{0} * {1} * (1 - {2} / {3})",
                             {{"k_eq", r.AxialFactor, 2},
                              {"M_c,Rd", r.McRd, 0},
                              {"N_Ed", in.ec3Actions.NEd, 0},
                              {"N_pl,Rd", r.NplRd, 0}},
                             r.MNRd,
                             1,
                             "kNm/m"});
}

// The reduced f_y card appears for any compared outcome. The M_N,V,Rd card also needs a positive
// M_N,V,Rd.
void BendingAxialShearFormulas(const DesignEvaluation& e, const DesignInputs& in, const Used& u,
                               CheckView& view) {
    const Ec3Results& r = e.ec3;
    if (!Compared(OutcomeOf(r, Ec3Check::BendingAxialShear))) return;
    const std::string fy = u.fySymbol;
    view.formulas.push_back({"f_y,red(V)",
                             "(1 - {0}) * {1}",
                             {{"rho", r.RhoShear, 3}, {fy, r.FyInForceForShear, 1}},
                             r.FyShear,
                             1,
                             "MPa"});
    if (r.MNVRd <= 0) return;
    view.formulas.push_back({"M_N,V,Rd",
                             "{0} * {1} * {2} / {3} * (1 - {4} / ({5} * {2} / {3}))",
                             {{"k_eq", r.AxialFactor, 2},
                              {"M_c,Rd", r.McRd, 0},
                              {"f_y,red(V)", r.FyShear, 1},
                              {fy, r.FyInForceForShear, 1},
                              {"N_Ed", in.ec3Actions.NEd, 0},
                              {"N_pl,Rd", r.NplRd, 0}},
                             r.MNVRd,
                             0,
                             "kNm/m"});
}

// A resistance that its formula gives above M_c,Rd is limited to M_c,Rd.
std::string LimitNote(Ec3Check check, const Ec3Results& r) {
    // Returns "" for checks other than the three interactions, and when the value does not exceed
    // M_c,Rd. For example, M_V,Rd 520 against M_c,Rd 480 gives the note, matching the min that
    // ResultRows compares against.
    double value = 0;
    const char* symbol = "";
    switch (check) {
    case Ec3Check::BendingShear:
        value = r.MVRd, symbol = "M_V,Rd";
        break;
    case Ec3Check::BendingAxial:
        value = r.MNRd, symbol = "M_N,Rd";
        break;
    case Ec3Check::BendingAxialShear:
        value = r.MNVRd, symbol = "M_N,V,Rd";
        break;
    default:
        return "";
    }
    if (value <= r.McRd) return "";
    return std::string(symbol) + " > M_c,Rd: M_c,Rd governs";
}

// Why a check with its actions present was not computed.
std::string NotComputedReason(const DesignEvaluation& e, const LanguageTexts& t) {
    // Checked in order: a negative W_el,red (loss beyond the data), a zero W_el,red, and then
    // class 4 of either the initial or the reduced section.
    const CurrentSectionRecord& s = e.record;
    if (s.WelRed < 0) return t.Text(kTextLossExceedsSectionData);
    if (s.WelRed == 0) return "No section properties for this loss of thickness: not computed.";
    if (s.ClassIni >= 4 || s.ClassRed >= 4) return t.Text(kTextClass4NoResistance);
    return "Not computed.";
}

// Decimals of a resistance on the results tab: metric, imperial.
std::pair<int, int> ResistanceDecimals(Ec3Check check) {
    // The pair is (metric, imperial) decimals. Imperial gets one decimal in both branches.
    switch (check) {
    case Ec3Check::WaterPressure:
    case Ec3Check::BendingShear:
    case Ec3Check::BendingAxial:
        return {1, 1};
    default:
        return {0, 1};
    }
}

} // namespace

// Gives one view per check, in enum order. A view is built even for checks that are not listed, so
// callers filter on `listed`.
std::vector<CheckView> Ec3CheckViews(const DesignEvaluation& e, const DesignInputs& in,
                                     const LanguageTexts& t, const DisplayUnits& units,
                                     const DisplayFormat& format) {
    // The rows are built in metric units so that row.resistance can be converted here with the
    // caller's units. rows[i] corresponds to Ec3Check(i) only because of the table order in
    // ResultRows.
    const std::vector<ResultRow> rows = Ec3ResultRows(e, in, DisplayUnits(UnitChoice::Metric));
    const Ec3Results& r = e.ec3;
    const Used u = UsedQuantities(e);
    std::vector<CheckView> views;
    for (int i = 0; i < kEc3CheckCount; ++i) {
        const Ec3Check check = static_cast<Ec3Check>(i);
        const ResultRow& row = rows[std::size_t(i)];
        CheckView view;
        view.id = row.id;
        view.name = row.title;
        view.clause = Ec3CheckClause(check, r);
        view.outcome = row.outcome;
        const CheckOutcome o = OutcomeOf(r, check);
        const bool present = ActionsPresent(check, in.ec3Actions);
        // A NotApplicable check is still listed when its actions are present, and then its note
        // says why it was not computed.
        view.listed = o != CheckOutcome::NotApplicable || present;
        // Outcomes without a comparison take the row's result sentence as their note. A compared
        // check gets the limit note only when no note was set before.
        if (o == CheckOutcome::NotApplicable && present)
            view.note = NotComputedReason(e, t);
        else if (o == CheckOutcome::NotNeeded || o == CheckOutcome::NotAsked ||
                 o == CheckOutcome::MissingInput || o == CheckOutcome::NoVerdict)
            view.note = row.text;
        switch (check) {
        case Ec3Check::Bending:
            BendingFormulas(e, in, u, view);
            break;
        case Ec3Check::WaterPressure:
            WaterFormulas(e, in, u, view);
            break;
        case Ec3Check::ShearBuckling:
            ShearBucklingFormulas(e, in, u, view);
            break;
        case Ec3Check::Shear:
            ShearFormulas(e, in, u, view);
            break;
        case Ec3Check::BendingShear:
            BendingShearFormulas(e, in, u, view);
            break;
        case Ec3Check::Axial:
            AxialFormulas(e, in, u, view);
            break;
        case Ec3Check::Buckling:
            BucklingFormulas(e, in, u, view);
            break;
        case Ec3Check::BendingAxial:
            BendingAxialFormulas(e, in, view);
            break;
        case Ec3Check::BendingAxialShear:
            BendingAxialShearFormulas(e, in, u, view);
            break;
        default:
            break;
        }
        if (view.note.empty() && Compared(o)) view.note = LimitNote(check, r);
        // Without a quantity the value is a plain number that is not converted and always uses the
        // metric decimals. With a quantity it is converted, and it takes the imperial decimals in
        // imperial units.
        auto value = [&](const char* symbol, double metricValue, std::optional<Quantity> quantity,
                         int decimals, int imperialDecimals) {
            const double shown = quantity ? units.shown(metricValue, *quantity) : metricValue;
            view.values.push_back(
                {symbol,
                 FormatFixed(shown, quantity && units.imperial() ? imperialDecimals : decimals, format)});
        };
        switch (check) {
        case Ec3Check::Bending:
            // W is shown only for modulus classes 2 and 3. Class 4 gets no modulus value.
            if (r.ModulusClass == 2 || r.ModulusClass == 3)
                value("W", r.ModulusClass == 2 ? e.record.WplRed : e.record.WelRed, Quantity::Modulus, 0, 1);
            value("beta_B", r.BetaB, std::nullopt, 2, 2);
            break;
        case Ec3Check::WaterPressure:
            if (r.Water != WaterLookup::NotRun && r.Water != WaterLookup::Welded) {
                value("(b / t_min) * epsilon", r.WaterRatio, std::nullopt, 1, 1);
                value("rho_p", static_cast<double>(r.RhoP), std::nullopt, 3, 3);
                value("f_y,red", r.FyWater, Quantity::Stress, 1, 1);
            }
            break;
        case Ec3Check::ShearBuckling:
            if (o != CheckOutcome::NotApplicable) value("c / t_w / epsilon", r.WebRatio, std::nullopt, 1, 1);
            if (Compared(o)) {
                value("lambda_w", r.LambdaW, std::nullopt, 3, 3);
                value("f_bv", r.Fbv, Quantity::Stress, 1, 1);
            }
            break;
        case Ec3Check::BendingShear:
            if (Compared(o)) value("rho", r.RhoShear, std::nullopt, 3, 3);
            break;
        case Ec3Check::Buckling:
            if (Compared(o) || o == CheckOutcome::NotNeeded) {
                value("N_cr", r.Ncr, Quantity::Axial, 0, 1);
                value("0.04 * N_cr", kBucklingNcrShare * r.Ncr, Quantity::Axial, 0, 1);
            }
            if (Compared(o)) {
                value("lambda", r.LambdaBar, std::nullopt, 3, 3);
                value("Phi", r.Phi, std::nullopt, 3, 3);
                value("chi", r.Chi, std::nullopt, 3, 3);
                value("interaction", r.BucklingRatio, std::nullopt, 3, 3);
                value("limit", in.ec3.GammaM0Used / in.ec3.GammaM1Used, std::nullopt, 3, 3);
            }
            break;
        case Ec3Check::BendingAxial:
            if (o != CheckOutcome::NotApplicable) {
                value("k", r.AxialLimitK, std::nullopt, 2, 2);
                value("k * N_pl,Rd", r.AxialLimitK * r.NplRd, Quantity::Axial, 0, 1);
            }
            break;
        default:
            break;
        }
        // Only compared, non-ratio rows carry a resistance, so buckling never gets a resistance
        // text here.
        if (row.resistance && !row.ratio) {
            const auto [metricDecimals, imperialDecimals] = ResistanceDecimals(check);
            view.resistanceText = FormatFixed(units.shown(*row.resistance, row.quantity),
                                              units.imperial() ? imperialDecimals : metricDecimals, format);
            view.unit = units.label(row.quantity);
        }
        views.push_back(std::move(view));
    }
    return views;
}

// Returns the first view with that id, or nullptr. The pointer stays valid only while `checks` is
// unchanged.
const CheckView* FindCheck(const std::vector<CheckView>& checks, std::string_view id) {
    for (const CheckView& check : checks)
        if (check.id == id) return &check;
    return nullptr;
}

// Gives "" when no check governs, and the name alone when the clause is empty.
std::string VerdictView::governing() const {
    if (governingName.empty()) return "";
    return governingClause.empty() ? governingName : governingName + " (" + governingClause + ")";
}

// The ratio is shown only when a check governs and the ratio is not negative, infinite included; a
// NaN ratio fails both tests. "Within" uses the same rounding to three decimals as the summary, so
// 1.0004 is shown as "1.000 ≤ 1.0".
VerdictView Ec3Verdict(const DesignEvaluation& e, const DesignInputs& in, const ResultSummary& summary,
                       const DisplayFormat& format) {
    const Ec3Results& r = e.ec3;
    VerdictView v;
    v.passed = summary.passed;
    v.head = summary.head;
    const double ratio = r.UtilisationRatio;
    if (r.GoverningCheck != Ec3Check::None && (ratio >= 0 || std::isinf(ratio))) {
        const std::string shown = FormatFixed(ratio, 3, format); // "∞" for a check failed without resistance
        const bool within = std::isfinite(ratio) && RoundToStep(ratio, 0.001) <= 1;
        v.ratioLabel = "Utilisation ratio";
        v.ratio = shown + (within ? " \u2264 " : " > ") + FormatFixed(1.0, 1, format);
        // The rows are rebuilt only to take the governing check's id and title. The index is the
        // governing check's enum value.
        const std::vector<ResultRow> rows = Ec3ResultRows(e, in, DisplayUnits(UnitChoice::Metric));
        const ResultRow& row = rows[static_cast<std::size_t>(r.GoverningCheck)];
        v.governingId = row.id;
        v.governingName = row.title;
        v.governingClause = Ec3CheckClause(r.GoverningCheck, r);
    }
    return v;
}

// The panel is filled only when an initial factor exists. The reduced factor is shown only after a
// positive loss that left a positive factor.
VerdictView AsdVerdict(const DesignEvaluation& e, const DesignInputs& in, const ResultSummary& summary,
                       const DisplayFormat& format) {
    const AsdResults& r = e.asd;
    VerdictView v;
    v.passed = summary.passed;
    v.head = summary.head;
    const double minimum = in.asd.options.SfMin;
    const bool reduced = in.corrosion.state.LossTotal > 0 && r.SfRed > 0;
    if (r.SfIni > 0) {
        v.ratioLabel = "Safety factors";
        v.safetyFactors = true;
        v.ratio = "S_f,ini = " + FormatFixed(r.SfIni, 2, format);
        if (reduced) v.ratio += ", S_f,red = " + FormatFixed(r.SfRed, 2, format);
        v.ratio += ", S_f,min = " + FormatFixed(minimum, 2, format);
        // The smaller factor governs: the reduced section unless the loss left none.
        const bool red = reduced && r.SfRed <= r.SfIni;
        v.governingId = red ? "sf_reduced" : "sf_initial";
        v.governingName = red ? "Safety factor, reduced section" : "Safety factor, initial section";
    }
    return v;
}

} // namespace tarnello
