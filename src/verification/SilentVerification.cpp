/*
 * Computes one candidate section into the caller's state, then runs the design method in force on
 * it and returns that run's verdict. The section type, yield strength and epsilon feed the
 * classification first, because both verifications read the section record and strength it writes.
 * Missing parameter, action or option pointers fall back to function-local static defaults, so
 * callers may pass only what they have.
 */
#include "verification/SilentVerification.h"

#include "verification/RunVerdict.h"
#include "verification/ec3/VerifyEC3.h"

#include <cstddef>

namespace tarnello {

bool VerifyCandidateSilently(const SectionDatabase& db, int s, const CandidateInputs& in,
                             VerificationState& state) {
    // An index outside IsUType's range counts as no section: -1 is passed on and the type is not
    // U.
    const bool known = s >= 0 && static_cast<std::size_t>(s) < db.IsUType.size();
    ClassificationInputs classes;
    classes.IsUType = known && db.IsUType[static_cast<std::size_t>(s)];
    classes.GradeFy = in.GradeFy;
    classes.GradeEpsilon = in.GradeEpsilon;
    // Without parameters, the class 4 reduction of f_y stays on.
    classes.ReduceClass4Fy = in.Ec3Params == nullptr || in.Ec3Params->ReduceClass4Fy;
    ComputeSectionProperties(db, known ? s : -1, in.LossTotal, classes, state.Section, state.Strength);

    if (in.DesignMethodEC3) {
        // Built once on first use and shared by every later call that lacks its own parameters or
        // actions.
        static const Ec3Parameters defaultParameters;
        static const Ec3Actions noActions;
        const Ec3RunInputs run{state.Section,
                               classes.IsUType,
                               in.GradeFy,
                               in.Ec3Params != nullptr ? *in.Ec3Params : defaultParameters,
                               in.Ec3Act != nullptr ? *in.Ec3Act : noActions,
                               db.Ec3Table};
        VerifyEC3(run, state.Strength, state.Ec3);
        return Ec3RunPassed(run.Actions, state.Ec3);
    }
    static const AsdActions noAsdActions;
    static const AsdOptions defaultOptions;
    const AsdRunInputs run{state.Section,
                           state.Strength,
                           in.GradeFy,
                           in.LossTotal,
                           in.AsdAct != nullptr ? *in.AsdAct : noAsdActions,
                           in.AsdOpt != nullptr ? *in.AsdOpt : defaultOptions};
    VerifyASD(run, state.Asd);
    return AsdRunPassed(state.Asd);
}

} // namespace tarnello
