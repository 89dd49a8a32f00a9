// Shear buckling of the web, plastic shear resistance V_pl,Rd and bending with shear M_V,Rd. Resistances
// are computed per web and divided by half the pair width: one web per single pile, two piles per pair.

#include "verification/ec3/Ec3Checks.h"
#include "verification/ec3/Ec3Limits.h"

#include "base/Rounding.h"

#include <cmath>

namespace tarnello::ec3 {

namespace {

constexpr double kSteelModulusMPa = 210000;

// The web is checked only above c / t_w / eps = 72. For example, c = 600 mm, t_w = 8 mm and eps =
// 0.81 give 92.6, so this web is checked.
void CheckShearBuckling(const Ec3RunInputs& in, const ClassificationState& strength, Ec3Results& out) {
    const CurrentSectionRecord& s = in.Section;
    const double fy = strength.FyInForce;
    out.WebRatio = s.CRed / s.TwRed / strength.EpsInForce;
    if (out.WebRatio <= kWebSlendernessLimit) {
        SetOutcome(out, Ec3Check::ShearBuckling, CheckOutcome::NotNeeded);
        return;
    }
    // With f_y = 355 MPa this gives 0.346 * 75 * 0.0411 = 1.067, which takes the middle case: f_bv
    // = 0.48 * 355 / 1.067 = 159.7 MPa. FbvCase then picks the matching formula text in Ec3Texts.
    out.LambdaW = 0.346 * (s.CRed / s.TwRed) * std::sqrt(fy / kSteelModulusMPa);
    if (out.LambdaW <= 0.83) {
        out.FbvCase = 0;
        out.Fbv = 0.58 * fy;
    } else if (out.LambdaW < 1.4) {
        out.FbvCase = 1;
        out.Fbv = 0.48 * fy / out.LambdaW;
    } else {
        out.FbvCase = 2;
        out.Fbv = 0.67 * fy / (out.LambdaW * out.LambdaW);
    }
    // (h - t_f) * t_w * f_bv is in N for one web. With h = 400, t_f = 10, gamma_M0 = 1.0 and a
    // pair width of 1.2 this gives 390 * 8 * 159.7 / 1000 / 0.6 = 830 kN/m.
    out.VbRd =
        (s.HRed - s.TfRed) * s.TwRed * out.Fbv / in.Parameters.GammaM0Used / 1000 / (s.PairWidth * 0.5);
    const bool passed = RoundHalfEven(out.VbRd) >= RoundHalfEven(in.Actions.VEd);
    SetOutcome(out, Ec3Check::ShearBuckling, passed ? CheckOutcome::Passed : CheckOutcome::Failed);
    RaiseUtilisationOf(out, in.Actions.VEd, out.VbRd, Ec3Check::ShearBuckling);
}

void CheckShearResistance(const Ec3RunInputs& in, const ClassificationState& strength, Ec3Results& out) {
    const CurrentSectionRecord& s = in.Section;
    // A_v is in mm2 for one web. 3000 mm2 at 355 MPa with gamma_M0 = 1.0 and a pair width of 1.2
    // give 3000 * 355 / 1.732 / 0.6 / 1000 = 1024.8 kN/m.
    out.VplRd = s.AvRed * strength.FyInForce / (std::sqrt(3.0) * in.Parameters.GammaM0Used) /
                (s.PairWidth * 0.5) / 1000;
    const bool passed = RoundHalfEven(out.VplRd) >= RoundHalfEven(in.Actions.VEd);
    SetOutcome(out, Ec3Check::Shear, passed ? CheckOutcome::Passed : CheckOutcome::Failed);
    RaiseUtilisationOf(out, in.Actions.VEd, out.VplRd, Ec3Check::Shear);
}

void CheckBendingWithShear(const Ec3RunInputs& in, const ClassificationState& strength, Ec3Results& out) {
    const CurrentSectionRecord& s = in.Section;
    const double mEd = in.Actions.MEd;
    const double vEd = in.Actions.VEd;
    // Half of the rounded V_pl,Rd is compared with the rounded V_Ed. A moment that rounds below 1
    // makes the check not applicable.
    if (RoundHalfEven(vEd) > 0.5 * RoundHalfEven(out.VplRd) && RoundHalfEven(mEd) >= 1) {
        out.ModulusForShear = s.WplRed > s.WelRed ? s.WplRed : s.WelRed;
        // Without a shear resistance the whole web is lost to shear.
        const double excess = 2 * vEd / out.VplRd - 1;
        // V_Ed = 700 with V_pl,Rd = 1024.8 gives (1.366 - 1)^2 = 0.134.
        out.RhoShear = out.VplRd > 0 ? excess * excess : 1.0;
        const double half = s.PairWidth * 0.5;
        // The modulus is turned into mm3 per half pair width so that the web term for one web can
        // be taken off. std::sin needs Alpha in radians.
        out.MVRd = (out.ModulusForShear * 1000 * half * out.BetaB -
                    s.AvRed * s.AvRed * out.RhoShear / (4 * s.TwRed * std::sin(s.Alpha))) *
                   strength.FyInForce / in.Parameters.GammaM0Used / 1e6 / half;
        if (out.MVRd < 0) out.MVRd = 0;
        const double mV = out.MVRd < out.McRd ? out.MVRd : out.McRd; // M_V,Rd <= M_c,Rd
        const bool passed = RoundHalfEven(mV) >= RoundHalfEven(mEd);
        SetOutcome(out, Ec3Check::BendingShear, passed ? CheckOutcome::Passed : CheckOutcome::Failed);
        // The ratio uses M_V,Rd before the limit M_c,Rd.
        RaiseUtilisationOf(out, mEd, out.MVRd, Ec3Check::BendingShear);
    } else if (RoundHalfEven(mEd) >= 1) {
        SetOutcome(out, Ec3Check::BendingShear, CheckOutcome::NotNeeded);
    } else {
        SetOutcome(out, Ec3Check::BendingShear, CheckOutcome::NotApplicable);
    }
}

} // namespace

// The resistances and RhoShear are zeroed first, so a skipped check leaves V_pl,Rd and RhoShear at
// 0 for the later interactions.
void CheckShear(const Ec3RunInputs& in, const ClassificationState& strength, Ec3Results& out) {
    const CurrentSectionRecord& s = in.Section;
    out.LambdaW = 0;
    out.Fbv = 0;
    out.VbRd = 0;
    out.VplRd = 0;
    out.RhoShear = 0;
    out.MVRd = 0;
    if (RoundHalfEven(in.Actions.VEd) <= 0 || s.ClassIni >= 4 || s.ClassRed >= 4 || s.WelRed <= 0) {
        SetOutcome(out, Ec3Check::ShearBuckling, CheckOutcome::NotApplicable);
        SetOutcome(out, Ec3Check::Shear, CheckOutcome::NotApplicable);
        SetOutcome(out, Ec3Check::BendingShear, CheckOutcome::NotApplicable);
        return;
    }
    // Shear buckling does not stop the other two checks. V_pl,Rd must be computed before bending
    // with shear uses it.
    CheckShearBuckling(in, strength, out);
    CheckShearResistance(in, strength, out);
    CheckBendingWithShear(in, strength, out);
}

} // namespace tarnello::ec3
