// Bending resistance M_c,Rd and the local water-pressure reduction rho_p of Z-type sections.

#include "verification/ec3/Ec3Checks.h"

#include "base/Rounding.h"

#include <cmath>

namespace tarnello::ec3 {

void CheckBending(const Ec3RunInputs& in, const ClassificationState& strength, Ec3Results& out) {
    const CurrentSectionRecord& s = in.Section;
    const double mEd = in.Actions.MEd;
    const double gammaM0 = in.Parameters.GammaM0Used;
    out.McRd = 0;
    if (RoundHalfEven(mEd) <= 0 || s.WelRed <= 0) {
        SetOutcome(out, Ec3Check::Bending, CheckOutcome::NotApplicable);
        return;
    }
    out.ModulusClass = s.ClassRed == 2 || s.ClassRed == 3 ? s.ClassRed : 4;
    if (s.ClassRed == 2)
        out.McRd = out.BetaB * s.WplRed * strength.FyInForce / gammaM0 / 1000;
    else if (s.ClassRed == 3)
        out.McRd = out.BetaB * s.WelRed * strength.FyInForce / gammaM0 / 1000;
    else
        out.VerificationPassed = false; // class 4 without the f_y reduction: no resistance

    if (out.McRd > 0) {
        out.UtilisationRatio = mEd / out.McRd;
        out.GoverningCheck = Ec3Check::Bending;
        out.CheckRatio[static_cast<std::size_t>(Ec3Check::Bending)] = out.UtilisationRatio;
    }
    const bool passed = RoundHalfEven(out.McRd) >= RoundHalfEven(mEd);
    SetOutcome(out, Ec3Check::Bending, passed ? CheckOutcome::Passed : CheckOutcome::Failed);
}

namespace {

// rho_p from the table: the first grid row with T[i][0] <= w <= T[i+1][0] and, between the first and the
// last x grid value, the first grid column with T[0][j] <= x <= T[0][j+1]. The search ends after the last
// row and column; nothing bracketed leaves rho_p at 0.
float LookupRhoP(const RhoPTable& t, double x, double w, Ec3Results& out) {
    out.WaterGridMatched = false;
    if (x > t[0][1] && x >= t[0][4]) {
        out.Water = WaterLookup::BeyondGrid;
        return 0;
    }
    int row = 0;
    for (int i = 1; i <= 3 && row == 0; ++i)
        if (t[i][0] <= w && w <= t[i + 1][0]) row = i;
    const auto inW = [&](int j) {
        const double span = t[row + 1][0] - t[row][0];
        return span != 0 ? t[row][j] + (t[row + 1][j] - t[row][j]) * (w - t[row][0]) / span : t[row][j];
    };
    if (x > t[0][1]) {
        out.Water = WaterLookup::Interpolated;
        int column = 0;
        for (int j = 1; j <= 3 && column == 0; ++j)
            if (t[0][j] <= x && x <= t[0][j + 1]) column = j;
        if (row == 0 || column == 0) return 0;
        out.WaterGridMatched = true;
        const double rho1 = inW(column);
        const double rho2 = inW(column + 1);
        const double span = t[0][column + 1] - t[0][column];
        return static_cast<float>(span != 0 ? rho1 + (rho2 - rho1) * (x - t[0][column]) / span : rho1);
    }
    out.Water = WaterLookup::FirstColumn;
    if (row == 0) return 0;
    out.WaterGridMatched = true;
    const double span = t[row + 1][0] - t[row][0];
    return static_cast<float>(span != 0 ? t[row][1] + (w - t[row][0]) * (t[row + 1][1] - t[row][1]) / span
                                        : t[row][1]);
}

} // namespace

void CheckWaterPressure(const Ec3RunInputs& in, ClassificationState& strength, Ec3Results& out) {
    const CurrentSectionRecord& s = in.Section;
    const Ec3Parameters& p = in.Parameters;
    out.RhoP = 0;
    out.FyWater = 0;
    out.McRdWater = 0;
    out.Water = WaterLookup::NotRun;
    out.WaterGridMatched = false;
    // A difference of exactly 5 m is treated; the bending action plays no part in the condition.
    if (in.IsUType || p.WaterPressure < 5 || s.WelRed <= 0) {
        SetOutcome(out, Ec3Check::WaterPressure, CheckOutcome::NotApplicable);
        return;
    }
    if (p.InterlocksWelded) {
        out.Water = WaterLookup::Welded;
        out.RhoP = 1.0f;
        out.FyWater = strength.FyInForce;
        out.McRdWater = out.McRd;
        SetOutcome(out, Ec3Check::WaterPressure, CheckOutcome::NoVerdict);
        return;
    }
    out.TMin = s.TfRed < s.TwRed ? s.TfRed : s.TwRed;
    const double cOverRoot2 = s.CRed / std::sqrt(2.0);
    out.BUsed = s.B > cOverRoot2 ? s.B : cOverRoot2;
    out.WaterRatio = out.BUsed / out.TMin * strength.EpsInForce;
    out.RhoP = LookupRhoP(in.RhoP, out.WaterRatio, p.WaterPressure, out);

    out.FyWater = out.RhoP * strength.FyInForce;
    if (out.FyWater <= 0) {
        out.McRdWater = 0;
        out.RhoP = 0;
    } else {
        // From here on every resistance uses the reduced M_c,Rd and f_y.
        out.McRdWater = out.McRd * out.FyWater / strength.FyInForce;
        out.McRd = out.McRdWater;
        strength.FyInForce = out.FyWater;
    }
    const bool passed = RoundHalfEven(out.McRdWater) >= RoundHalfEven(in.Actions.MEd);
    SetOutcome(out, Ec3Check::WaterPressure, passed ? CheckOutcome::Passed : CheckOutcome::Failed);
    if (out.McRdWater > 0) RaiseUtilisation(out, in.Actions.MEd / out.McRdWater, Ec3Check::WaterPressure);
}

} // namespace tarnello::ec3
