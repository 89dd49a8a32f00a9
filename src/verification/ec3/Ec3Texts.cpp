// Result sentences and formula hints of the EN 1993-5 run. The sentences join fixed English literals with
// language texts; the literals are not translated.

#include "verification/ec3/VerifyEC3.h"

#include "base/LanguageTexts.h"
#include "base/TextIds.h"

namespace tarnello {

namespace {

// The texts below follow only the recorded outcomes and the stored values; they compute nothing.
CheckOutcome OutcomeOf(const Ec3Results& out, Ec3Check check) {
    return out.Outcome[static_cast<int>(check)];
}

// A bending check that does not apply writes only the result text.
void WriteBendingTexts(const Ec3RunInputs& in, Ec3Results& out, const LanguageTexts& t) {
    const CheckOutcome bending = OutcomeOf(out, Ec3Check::Bending);
    if (bending == CheckOutcome::NotApplicable) {
        out.McRdResultText = "...";
    } else {
        // The formula is chosen by the reduced class, as CheckBending does. Class 4 gets the
        // language text for no resistance and no modulus word.
        if (in.Section.ClassRed == 2) {
            out.McRdFormulaText = " = beta_B * W_pl * f_y / gamma_M0 ";
            out.McRdWaterFormulaText = " = beta_B * W_pl * f_yred / gamma_M0 ";
            out.ModulusWordText = " " + t.Text(kTextPlastic);
        } else if (in.Section.ClassRed == 3) {
            out.McRdFormulaText = " = beta_B * W_el * f_y / gamma_M0 ";
            out.McRdWaterFormulaText = " = beta_B * W_el * f_y,red / gamma_M0 ";
            out.ModulusWordText = " " + t.Text(kTextElastic);
        } else {
            out.McRdFormulaText = t.Text(kTextClass4NoResistance);
            out.McRdWaterFormulaText = t.Text(kTextClass4NoResistance);
        }
        // Any outcome other than Passed here is Failed, because CheckBending records only those
        // two once it applies.
        out.McRdResultText = bending == CheckOutcome::Passed ? std::string("M_Ed <= M_c,Rd. Ok!")
                                                             : "M_Ed > M_c,Rd. " + t.Text(kTextNotVerified);
    }
}

// The separator format is passed only to FormatFixed for the numbers in the hint.
void WriteWaterTexts(const Ec3RunInputs& in, Ec3Results& out, const LanguageTexts& t,
                     const DisplayFormat& sep) {
    // The hint follows the lookup branch that CheckWaterPressure took, not the outcome.
    switch (out.Water) {
    case WaterLookup::NotRun:
        out.WaterCheckText.clear();
        break;
    case WaterLookup::Welded:
        out.WaterCheckText = t.Text(kTextCommonInterlocksWeldedOrCrimped) + " => rho = 1.0";
        break;
    case WaterLookup::BeyondGrid:
        // The beyond-grid hint is a fixed sentence and shows neither x nor the table.
        out.WaterCheckText = " (b / t_min) * epsilon > 50 !! ";
        break;
    // The Interpolated case shows x itself. FirstColumn instead shows the first x grid value of
    // the table, row 0 column 1.
    case WaterLookup::Interpolated:
        out.WaterCheckText = "Table 5.2. " + t.Text(kTextRhoPInterpolatedFor) +
                             " (b / t_min) * epsilon = " + FormatFixed(out.WaterRatio, 3, sep) + " ";
        break;
    case WaterLookup::FirstColumn:
        out.WaterCheckText = " Table 5.2. " + t.Text(kTextRhoPBelowFirstColumn) +
                             " (b / t_min) * epsilon = " + FormatFixed(in.RhoP[0][1], 1, sep) + " ";
        break;
    }
    // Welded interlocks record NoVerdict and fall to the default, so they show "..." here; their
    // rho = 1.0 appears only in the hint.
    switch (OutcomeOf(out, Ec3Check::WaterPressure)) {
    case CheckOutcome::Passed:
        out.McRdWaterResultText = "M_Ed \u2264 M_c,Rd,red. Ok!";
        break;
    case CheckOutcome::Failed:
        out.McRdWaterResultText = t.Text(kTextNotVerified) + " M_Ed > M_c,Rd,red";
        break;
    default:
        out.McRdWaterResultText = "...";
        break;
    }
}

void WriteShearTexts(Ec3Results& out, const LanguageTexts& t) {
    switch (OutcomeOf(out, Ec3Check::ShearBuckling)) {
    // A web at or below the slenderness limit passes without computation and reads Ok!.
    case CheckOutcome::NotNeeded:
        out.VbRdResultText = t.Text(kTextNoShearBucklingCheckNeeded) + " Ok!";
        break;
    case CheckOutcome::Passed:
        out.VbRdResultText = "V_Ed \u2264 V_b,Rd. Ok!";
        break;
    case CheckOutcome::Failed:
        out.VbRdResultText = "V_Ed > V_b,Rd. " + t.Text(kTextNotVerified);
        break;
    default:
        out.VbRdResultText = "...";
        break;
    }
    // The formula is written only when shear buckling was computed. FbvCase 0 to 2 indexes the
    // three formulas, matching the branches of CheckShearBuckling.
    if (OutcomeOf(out, Ec3Check::ShearBuckling) == CheckOutcome::Passed ||
        OutcomeOf(out, Ec3Check::ShearBuckling) == CheckOutcome::Failed) {
        static const char* const formulas[] = {" f_bv = 0.58 * f_y ", " f_bv = 0.48 * f_y / lambda_w ",
                                               " f_bv = 0.67 * f_y / SQR(lambda_w) "};
        out.FbvFormulaText = formulas[out.FbvCase];
    }
    // Only Passed and Failed get their own text here, since CheckShear records NotApplicable
    // otherwise.
    switch (OutcomeOf(out, Ec3Check::Shear)) {
    case CheckOutcome::Passed:
        out.VplRdResultText = "Ok!";
        break;
    case CheckOutcome::Failed:
        out.VplRdResultText = "V_Ed > V_pl,Rd. " + t.Text(kTextNotVerified);
        break;
    default:
        out.VplRdResultText = "...";
        break;
    }
    switch (OutcomeOf(out, Ec3Check::BendingShear)) {
    case CheckOutcome::NotNeeded:
        out.MVRdResultText = "V_Ed \u2264 0.5 * V_pl,Rd. Ok!";
        break;
    case CheckOutcome::Passed:
        out.MVRdResultText = "M_Ed \u2264 M_V,Rd. Ok!";
        break;
    case CheckOutcome::Failed:
        out.MVRdResultText = "M_Ed > M_V,Rd. " + t.Text(kTextNotVerified);
        break;
    default:
        out.MVRdResultText = "...";
        break;
    }
}

void WriteAxialTexts(Ec3Results& out, const LanguageTexts& t) {
    switch (OutcomeOf(out, Ec3Check::Axial)) {
    case CheckOutcome::Passed:
        out.NplRdResultText = "Ok!";
        break;
    case CheckOutcome::Failed:
        out.NplRdResultText = t.Text(kTextNotVerified);
        break;
    default:
        out.NplRdResultText = "...";
        break;
    }
    // NotAsked, with buckling switched off, falls to the default "...".
    switch (OutcomeOf(out, Ec3Check::Buckling)) {
    case CheckOutcome::MissingInput:
        // A missing buckling length is shown as not verified, matching its count as a failure.
        out.BucklingResultText = t.Text(kTextBucklingLengthMissing) + " " + t.Text(kTextNotVerified);
        break;
    case CheckOutcome::NotNeeded:
        // The 0.04 is written out and does not follow kBucklingNcrShare, so a change to that limit
        // needs this text changed too.
        out.BucklingResultText = "N_Ed < 0.04 * N_cr. Ok!";
        break;
    case CheckOutcome::Passed:
        out.BucklingResultText = t.Text(kTextFlexuralBucklingVerified) + " Ok!";
        break;
    case CheckOutcome::Failed:
        out.BucklingResultText = t.Text(kTextFlexuralBucklingExceeded) + " " + t.Text(kTextNotVerified);
        break;
    default:
        out.BucklingResultText = "...";
        break;
    }
    // The factors 1.00, 1.33 and 1.11 in these texts are literals that match ChooseAxialEquation.
    switch (out.Equation) {
    case AxialEquation::Eq5_22:
        out.InteractionFormulaText = " eq. 5.22 : 1.00 * M_c,Rd * (1 - N_Ed / N_pl,Rd) ";
        break;
    case AxialEquation::Eq5_21:
        out.InteractionFormulaText = " eq. 5.21 : 1.33 * M_c,Rd * (1 - N_Ed / N_pl,Rd), " + t.Text(kTextBut) +
                                     " M_N,Rd \u2264 M_c,Rd ";
        out.AxialLimitHintText = t.Text(kTextUTypeClass2AxialLimit);
        break;
    case AxialEquation::Eq5_20:
        out.InteractionFormulaText = " eq. 5.20 : 1.11 * M_c,Rd * (1 - N_Ed / N_pl,Rd), " + t.Text(kTextBut) +
                                     " M_N,Rd \u2264 M_c,Rd ";
        out.AxialLimitHintText = t.Text(kTextZTypeClass2AxialLimit);
        break;
    }
    // NotNeeded, an axial force at or below k * N_pl,Rd after rounding, takes its own language
    // text.
    switch (OutcomeOf(out, Ec3Check::BendingAxial)) {
    case CheckOutcome::NotNeeded:
        out.MNRdResultText = t.Text(kTextAxialForceNoReduction);
        break;
    case CheckOutcome::Passed:
        out.MNRdResultText = "Ok!";
        break;
    case CheckOutcome::Failed:
        out.MNRdResultText = t.Text(kTextNotVerified);
        break;
    default:
        out.MNRdResultText = "...";
        break;
    }
    // FyShearFormulaText is built from InteractionFormulaText, so the equation switch above must
    // run first.
    const CheckOutcome last = OutcomeOf(out, Ec3Check::BendingAxialShear);
    if (last == CheckOutcome::NotNeeded) {
        out.MNVRdResultText = "V_Ed \u2264 0.5 * V_plRd. Ok!"; // written without the comma of the shear check
        out.FyShearFormulaText.clear();
    } else if (last == CheckOutcome::Passed || last == CheckOutcome::Failed) {
        // Passed and Failed append f_y,red to the interaction formula, while NotNeeded clears it.
        out.FyShearFormulaText = out.InteractionFormulaText + ", " + t.Text(kTextComputedWith) + " f_y,red";
        out.MNVRdResultText = last == CheckOutcome::Passed ? std::string("Ok!") : t.Text(kTextNotVerified);
    } else {
        out.MNVRdResultText = "...";
    }
}

} // namespace

// This must follow the checks of the run, because every writer reads the outcomes, values and
// lookup branch they left. The writers do not depend on each other's texts.
void WriteEc3Texts(const Ec3RunInputs& in, Ec3Results& out, const LanguageTexts& texts,
                   const DisplayFormat& format) {
    WriteBendingTexts(in, out, texts);
    WriteWaterTexts(in, out, texts, format);
    WriteShearTexts(out, texts);
    WriteAxialTexts(out, texts);
}

} // namespace tarnello
