/*
 * Computes the ASD safety factors of the initial and the reduced section from the extreme-fibre
 * stress. It then blanks any class 4 section when exclusion is on, and sets the verdict from the
 * factor that the loss selects. The text overload runs the same computation and then formats both
 * factors, so its texts always reflect the freshly set results.
 */
#include "verification/asd/VerifyASD.h"

#include "base/LanguageTexts.h"
#include "base/Rounding.h"
#include "base/TextIds.h"

#include <cmath>

namespace tarnello {

namespace {

// f_y over the extreme fibre stress in MPa: kNm/m over cm3/m times 1000, kN/m over cm2/m times 10. A stress
// that is no positive number (a section without area) gives no factor.
double SafetyFactor(double fy, double mTotal, double nAsd, double wel, double area) {
    // Example: M 100 kNm/m on W_el 1000 cm3/m gives 100 MPa, and with f_y 355 the factor is 3.55.
    const double stress = mTotal / wel * 1000 + (nAsd != 0 ? nAsd / area * 10 : 0);
    if (!(stress > 0) || !std::isfinite(stress)) return 0;
    return RoundToDecimals(fy / stress, 2);
}

} // namespace

void VerifyASD(const AsdRunInputs& in, AsdResults& out) {
    const CurrentSectionRecord& s = in.Section;
    const AsdActions& a = in.Actions;
    out.VerificationPassed = false;
    out.IniExcludedClass4 = false;
    out.RedExcludedClass4 = false;
    // With no positive action or no initial modulus, both factors stay 0, which also leaves
    // ResultsAvailable false.
    if ((a.MAsd <= 0 && a.NAsd <= 0) || s.WelIni <= 0) {
        out.SfIni = 0;
        out.SfRed = 0;
    } else {
        const double mTotal = a.MAsd + a.NAsd * a.EAsd / 1000;
        out.SfIni = SafetyFactor(in.GradeFy, mTotal, a.NAsd, s.WelIni, s.AIni);
        out.SfRed = s.WelRed <= 0 || in.LossTotal <= 0
                        ? 0
                        : SafetyFactor(in.GradeFy, mTotal, a.NAsd, s.WelRed, s.ARed);
    }
    // Set before the class 4 exclusion, so an excluded section still counts as having results.
    out.ResultsAvailable = out.SfIni > 0;

    if (in.Options.ExcludeClass4) {
        if (in.Classes.ClassInfoIni == 4) {
            out.SfIni = 0;
            out.IniExcludedClass4 = true;
        }
        if (in.Classes.ClassInfoRed == 4) {
            out.SfRed = 0;
            // Flagged only when there is a loss, so without one the reduced text reads ": N/A"
            // rather than the class 4 note.
            out.RedExcludedClass4 = in.LossTotal > 0;
        }
    }

    // A negative loss matches neither branch, so the verdict stays false.
    if (in.LossTotal == 0)
        out.VerificationPassed = out.SfIni >= in.Options.SfMin;
    else if (in.LossTotal > 0)
        out.VerificationPassed = out.SfRed >= in.Options.SfMin;
}

namespace {

std::string FactorText(const AsdRunInputs& in, const AsdResults& out, bool reduced,
                       const LanguageTexts& texts, const DisplayFormat& format) {
    if (reduced ? out.RedExcludedClass4 : out.IniExcludedClass4) return ": " + texts.Text(kTextClass4);
    const double sf = reduced ? out.SfRed : out.SfIni;
    if (reduced && (in.LossTotal <= 0 || sf <= 0)) return ": N/A";
    // Checked before the N/A test and the SfMin comparison, so any factor above 20 shows only ">
    // 20".
    if (sf > 20) return "> 20";
    if (sf <= 0) return ": N/A";
    const double sfMin = in.Options.SfMin;
    return "= " + FormatFixed(sf, 2, format) + (sf >= sfMin ? " \u2265 " : " < ") +
           FormatFixed(sfMin, 2, format);
}

} // namespace

void VerifyASD(const AsdRunInputs& in, AsdResults& out, const LanguageTexts& texts,
               const DisplayFormat& format) {
    VerifyASD(in, out);
    out.SfIniText = FactorText(in, out, false, texts, format);
    out.SfRedText = FactorText(in, out, true, texts, format);
}

} // namespace tarnello
