#include "verification/RunVerdict.h"

#include "base/Rounding.h"

namespace tarnello {

bool Ec3RunPassed(const Ec3Actions& actions, const Ec3Results& results) {
    const bool anyAction =
        RoundHalfEven(actions.MEd) != 0 || RoundHalfEven(actions.VEd) != 0 || RoundHalfEven(actions.NEd) != 0;
    return results.VerificationPassed && results.ResultsAvailable && anyAction;
}

bool AsdRunPassed(const AsdResults& results) {
    return results.VerificationPassed;
}

} // namespace tarnello
