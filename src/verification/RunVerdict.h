#pragma once
// Whether a run of the design method verifies the section. This is the one definition of "passed": the
// design's verdict, the summary line, the section-list filter, the summary table, select, batch, life and
// the exit status of verify all take it from here.

#include "verification/asd/VerifyASD.h"
#include "verification/ec3/Ec3Types.h"

namespace tarnello {

// EN 1993-5: every check passed, results are available and at least one action is not 0 once rounded to
// the whole numbers the results show (an action of 0.3 kNm verifies nothing). ASD: the safety factor of
// the section the run decided on (initial without loss, reduced with one) reaches SfMin.
bool Ec3RunPassed(const Ec3Actions& actions, const Ec3Results& results);
// Whether any action is not 0 once rounded to the whole numbers the results show.
bool Ec3AnyAction(const Ec3Actions& actions);
bool AsdRunPassed(const AsdResults& results);

} // namespace tarnello
