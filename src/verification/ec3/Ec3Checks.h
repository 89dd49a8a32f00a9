#pragma once
// The single checks of the EN 1993-5 run, in run order. Each reads the quantities in force (FyInForce,
// EpsInForce, McRd, VplRd, RhoShear) as the checks before it left them, records its outcome and raises the
// utilisation ratio. Internal to the run; VerifyEC3 calls them.

#include "verification/ec3/VerifyEC3.h"

namespace tarnello::ec3 {

// Raises the utilisation ratio to `ratio` when it is larger, noting the check.
inline void RaiseUtilisation(Ec3Results& out, double ratio, Ec3Check check) {
    out.CheckRatio[static_cast<std::size_t>(check)] = ratio;
    if (ratio > out.UtilisationRatio) {
        out.UtilisationRatio = ratio;
        out.GoverningCheck = check;
    }
}

inline void SetOutcome(Ec3Results& out, Ec3Check check, CheckOutcome outcome) {
    out.Outcome[static_cast<int>(check)] = outcome;
    if (outcome == CheckOutcome::Failed || outcome == CheckOutcome::MissingInput)
        out.VerificationPassed = false;
}

// Both classes below 4 and a reduced section to verify.
inline bool ClassesVerifiable(const CurrentSectionRecord& s) {
    return s.ClassIni < 4 && s.ClassRed < 4 && s.WelRed > 0;
}

void CheckBending(const Ec3RunInputs& in, const ClassificationState& strength, Ec3Results& out);
void CheckWaterPressure(const Ec3RunInputs& in, ClassificationState& strength, Ec3Results& out);
void CheckShear(const Ec3RunInputs& in, const ClassificationState& strength, Ec3Results& out);
void CheckAxial(const Ec3RunInputs& in, const ClassificationState& strength, Ec3Results& out);

} // namespace tarnello::ec3
