// Plastic axial resistance N_pl,Rd, flexural buckling (buckling curve with imperfection factor 0.76 and
// interaction with bending), bending with axial force M_N,Rd and the same reduced further for shear.

#include "verification/ec3/Ec3Checks.h"
#include "verification/ec3/Ec3Limits.h"

#include "base/Rounding.h"

#include <cmath>

namespace tarnello::ec3 {

namespace {

// Young's modulus of steel in MPa, used for N_cr.
constexpr double kSteelModulusMPa = 210000;
constexpr double kPiSquared = 9.869604401089358619;

// A in cm2/m times f_y in MPa is in 0.1 kN, hence the division by 10: 100 cm2/m at 355 MPa with
// gamma_M0 = 1.0 gives 3550 kN/m. It is stored even when the check does not apply, because
// buckling and both interactions divide by it.
void CheckAxialResistance(const Ec3RunInputs& in, const ClassificationState& strength, Ec3Results& out) {
    const CurrentSectionRecord& s = in.Section;
    const double nEd = in.Actions.NEd;
    out.NplRd = s.ARed * strength.FyInForce / in.Parameters.GammaM0Used / 10;
    if (RoundHalfEven(nEd) <= 0 || !ClassesVerifiable(s)) {
        SetOutcome(out, Ec3Check::Axial, CheckOutcome::NotApplicable);
    } else {
        const bool passed = RoundHalfEven(out.NplRd) >= RoundHalfEven(nEd);
        SetOutcome(out, Ec3Check::Axial, passed ? CheckOutcome::Passed : CheckOutcome::Failed);
    }
    // Counted whether or not the check applies: with N_Ed = 0 this lifts a ratio of -1 to 0.
    if (out.NplRd > 0 && s.WelRed > 0) RaiseUtilisation(out, nEd / out.NplRd, Ec3Check::Axial);
}

// These values are zeroed first so that an early return leaves no figures from an earlier run.
void CheckBuckling(const Ec3RunInputs& in, const ClassificationState& strength, Ec3Results& out) {
    const CurrentSectionRecord& s = in.Section;
    const Ec3Parameters& p = in.Parameters;
    const double nEd = in.Actions.NEd;
    const double mEd = in.Actions.MEd;
    out.LambdaBar = 0;
    out.Phi = 0;
    out.Chi = 0;
    out.BucklingPassed = false;
    if (RoundHalfEven(nEd) <= 0 || !ClassesVerifiable(s)) {
        SetOutcome(out, Ec3Check::Buckling, CheckOutcome::NotApplicable);
        return;
    }
    // SetOutcome counts MissingInput as a failure.
    if (p.BucklingLength == 0 && p.VerifyBuckling) {
        SetOutcome(out, Ec3Check::Buckling, CheckOutcome::MissingInput);
        return;
    }
    if (!p.VerifyBuckling) {
        SetOutcome(out, Ec3Check::Buckling, CheckOutcome::NotAsked);
        return;
    }
    const double l = p.BucklingLength;
    out.Ncr = s.IRed * kSteelModulusMPa * out.BetaD * kPiSquared / (l * l) / 1e5;
    if (kBucklingNcrShare * out.Ncr >= nEd) {
        SetOutcome(out, Ec3Check::Buckling, CheckOutcome::NotNeeded);
        return;
    }
    // A * f_y is taken without gamma_M0, and N_cr times 10 is in the same 0.1 kN unit.
    out.LambdaBar = std::sqrt(s.ARed * strength.FyInForce / (out.Ncr * 10));
    out.Phi = 0.5 * (1 + 0.76 * (out.LambdaBar - 0.2) + out.LambdaBar * out.LambdaBar);
    out.Chi = 1 / (out.Phi + std::sqrt(out.Phi * out.Phi - out.LambdaBar * out.LambdaBar));
    if (out.Chi >= 1) out.Chi = 1.0;
    // N_pl,Rd comes from CheckAxialResistance, which runs just before this check.
    const double axialTerm = nEd / (out.Chi * out.NplRd);
    // A moment too small to count (M_c,Rd not computed) is left out rather than divided by zero.
    out.BucklingRatio = mEd <= 0 || out.McRd <= 0 ? axialTerm : 1.15 * mEd / out.McRd + axialTerm;
    // The resistances carry gamma_M0, so the ratio is held against gamma_M0 / gamma_M1. Values of
    // 1.0 and 1.1 give about 0.909, and dividing by this limit makes 1 the limit in the
    // utilisation.
    const double limit = p.GammaM0Used / p.GammaM1Used;
    out.BucklingPassed = limit >= out.BucklingRatio;
    SetOutcome(out, Ec3Check::Buckling, out.BucklingPassed ? CheckOutcome::Passed : CheckOutcome::Failed);
    RaiseUtilisation(out, out.BucklingRatio / limit, Ec3Check::Buckling);
}

// Class 3 is tested first, so a U-type class 3 section takes equation 5.22.
void ChooseAxialEquation(const Ec3RunInputs& in, Ec3Results& out) {
    if (in.Section.ClassRed == 3) {
        out.AxialLimitK = 0.1;
        out.AxialFactor = 1.00;
        out.Equation = AxialEquation::Eq5_22;
    } else if (in.IsUType) {
        out.AxialLimitK = 0.25;
        out.AxialFactor = 1.33;
        out.Equation = AxialEquation::Eq5_21;
    } else {
        out.AxialLimitK = 0.1;
        out.AxialFactor = 1.11;
        out.Equation = AxialEquation::Eq5_20;
    }
}

// With k = 0.1 and N_pl,Rd = 3550 kN/m the threshold is 355, so an N_Ed of 400 kN/m counts as
// large.
bool AxialForceLarge(const Ec3Results& out, double nEd) {
    return RoundHalfEven(out.AxialLimitK * out.NplRd) < RoundHalfEven(nEd);
}

void CheckBendingWithAxialForce(const Ec3RunInputs& in, Ec3Results& out) {
    const double nEd = in.Actions.NEd;
    const double mEd = in.Actions.MEd;
    out.MNRd = 0;
    if (RoundHalfEven(nEd) < 1 || RoundHalfEven(mEd) < 1 || !ClassesVerifiable(in.Section)) {
        SetOutcome(out, Ec3Check::BendingAxial, CheckOutcome::NotApplicable);
        return;
    }
    if (!AxialForceLarge(out, nEd)) {
        SetOutcome(out, Ec3Check::BendingAxial, CheckOutcome::NotNeeded);
        return;
    }
    // N_Ed = 400, N_pl,Rd = 3550, factor 1.11 and M_c,Rd = 800 give (1 - 0.1127) * 1.11 * 800 =
    // 787.9 kNm/m. An N_Ed above N_pl,Rd would make this negative, hence the clamp.
    out.MNRd = (1 - nEd / out.NplRd) * out.AxialFactor * out.McRd;
    if (out.MNRd < 0) out.MNRd = 0;
    const double mN = out.MNRd < out.McRd ? out.MNRd : out.McRd;
    // Compared without rounding.
    SetOutcome(out, Ec3Check::BendingAxial, mEd > mN ? CheckOutcome::Failed : CheckOutcome::Passed);
    RaiseUtilisationOf(out, mEd, out.MNRd, Ec3Check::BendingAxial);
}

void CheckBendingWithAxialForceAndShear(const Ec3RunInputs& in, const ClassificationState& strength,
                                        Ec3Results& out) {
    const double nEd = in.Actions.NEd;
    const double mEd = in.Actions.MEd;
    const double vEd = in.Actions.VEd;
    out.FyShear = 0;
    out.McRdShear = 0;
    out.NplRdShear = 0;
    out.MNVRd = 0;
    // This is set before the early returns, so the label follows the f_y of this run.
    out.FyInForceForShear = strength.FyInForce;
    // V_pl,Rd and RhoShear come from CheckShear, which precedes CheckAxial in run order.
    if (!AxialForceLarge(out, nEd) || RoundHalfEven(vEd) < 1 || RoundHalfEven(mEd) < 1 ||
        !ClassesVerifiable(in.Section)) {
        SetOutcome(out, Ec3Check::BendingAxialShear, CheckOutcome::NotApplicable);
        return;
    }
    if (0.5 * out.VplRd >= vEd) {
        SetOutcome(out, Ec3Check::BendingAxialShear, CheckOutcome::NotNeeded);
        return;
    }
    const double fy = strength.FyInForce;
    // RhoShear comes from the bending-with-shear check; it is 0 when that check found the shear small.
    out.FyShear = (1 - out.RhoShear) * fy;
    if (out.FyShear < 0) out.FyShear = 0;
    // RhoShear = 0.04 and f_y = 355 MPa give f_y,red = 340.8 MPa, which lowers an M_c,Rd of 800
    // kNm/m to 768.
    out.McRdShear = fy > 0 ? out.McRd * out.FyShear / fy : 0;
    out.NplRdShear = fy > 0 ? out.NplRd * out.FyShear / fy : 0;
    // With f_y,red = 0 the reduced N_pl,Rd is also 0, so the formula is skipped and M_N,V,Rd stays
    // 0.
    if (out.FyShear > 0) {
        out.MNVRd = (1 - nEd / out.NplRdShear) * out.AxialFactor * out.McRdShear;
        if (out.MNVRd < 0) out.MNVRd = 0;
    }
    const double mNV = out.MNVRd < out.McRd ? out.MNVRd : out.McRd;
    SetOutcome(out, Ec3Check::BendingAxialShear, mEd > mNV ? CheckOutcome::Failed : CheckOutcome::Passed);
    RaiseUtilisationOf(out, mEd, out.MNVRd, Ec3Check::BendingAxialShear);
}

} // namespace

// N_pl,Rd feeds buckling and both interactions, and the equation choice sets the factor and k that
// they use, so this order is needed.
void CheckAxial(const Ec3RunInputs& in, const ClassificationState& strength, Ec3Results& out) {
    CheckAxialResistance(in, strength, out);
    CheckBuckling(in, strength, out);
    ChooseAxialEquation(in, out);
    CheckBendingWithAxialForce(in, out);
    CheckBendingWithAxialForceAndShear(in, strength, out);
}

} // namespace tarnello::ec3
