/*
 * Turns each method's results into the single pass or fail verdict; ASD reuses the flag that
 * VerifyASD computed.
 */
#include "verification/RunVerdict.h"

#include "base/Rounding.h"

namespace tarnello {

bool Ec3AnyAction(const Ec3Actions& actions) {
    return RoundHalfEven(actions.MEd) != 0 || RoundHalfEven(actions.VEd) != 0 || RoundHalfEven(actions.NEd) != 0;
}

bool Ec3RunPassed(const Ec3Actions& actions, const Ec3Results& results) {
    // All three must hold, so a run whose actions all round to 0 fails even when every check
    // passed.
    return results.VerificationPassed && results.ResultsAvailable && Ec3AnyAction(actions);
}

bool AsdRunPassed(const AsdResults& results) {
    return results.VerificationPassed;
}

} // namespace tarnello
