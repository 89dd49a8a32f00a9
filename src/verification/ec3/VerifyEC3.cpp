/*
 * Runs the EN 1993-5 checks for one section. The silent overload resets the results, decides
 * whether results are available and whether the run fails outright, and sets beta_B and beta_D. It
 * then calls the bending, water-pressure, shear and axial checks in that order, sharing the
 * results and the strength state. The display overload runs it, writes the texts, then puts
 * FyInForce back.
 */
#include "verification/ec3/VerifyEC3.h"

#include "verification/ec3/Ec3Checks.h"

namespace tarnello {

void VerifyEC3(const Ec3RunInputs& in, ClassificationState& strength, Ec3Results& out) {
    const CurrentSectionRecord& s = in.Section;
    const Ec3Parameters& p = in.Parameters;
    const Ec3Actions& a = in.Actions;

    out.FyInForceAtStart = strength.FyInForce;
    out.VerificationPassed = true;
    out.ResultsAvailable = true;
    out.BucklingPassed = false;
    out.GoverningCheck = Ec3Check::None;
    out.Outcome.fill(CheckOutcome::NotApplicable);
    out.CheckRatio.fill(-1);

    // Results are unavailable when there is no action at all, when compression must be checked for
    // buckling without a buckling length, or when WelRed is at or below zero.
    if ((a.MEd == 0 && a.VEd == 0 && a.NEd == 0) ||
        (a.NEd > 0 && p.BucklingLength == 0 && p.VerifyBuckling) || s.WelRed <= 0)
        out.ResultsAvailable = false;
    if (s.WelRed < 0) {
        // The loss lies beyond the tabulated steps, or there is no section.
        out.UtilisationRatio = 100;
        out.VerificationPassed = false;
    } else {
        out.UtilisationRatio = -1;
    }
    out.BetaB = in.IsUType ? p.BetaBInput : 1.0;
    out.BetaD = in.IsUType ? p.BetaDInput : 1.0;

    ec3::CheckBending(in, strength, out);
    ec3::CheckWaterPressure(in, strength, out);
    ec3::CheckShear(in, strength, out);
    ec3::CheckAxial(in, strength, out);

    // The ratio as it would be without the reductions in force (beta_B, rho_p, the class 4 f_y).
    out.UtilisationUnreduced = out.UtilisationRatio;
    // U-type sections scale by the input beta_B, others by rho_p only when it is positive. A class
    // 4 f_y of 320 MPa on a 355 MPa grade then scales by about 0.901.
    if (in.IsUType)
        out.UtilisationUnreduced *= p.BetaBInput;
    else if (out.RhoP > 0)
        out.UtilisationUnreduced *= out.RhoP;
    if (strength.FyClass3 > 0 && in.GradeFy > 0) out.UtilisationUnreduced *= strength.FyClass3 / in.GradeFy;
}

void VerifyEC3(const Ec3RunInputs& in, ClassificationState& strength, Ec3Results& out,
               const LanguageTexts& texts, const DisplayFormat& format) {
    VerifyEC3(in, strength, out);
    WriteEc3Texts(in, out, texts, format);
    // Restores the FyInForce recorded before the checks, so the water-pressure reduction does not
    // outlive a displayed run.
    strength.FyInForce = out.FyInForceAtStart;
}

} // namespace tarnello
