#include "cli/DesignSetup.h"

#include "cli/CliErrors.h"
#include "design/ResultRows.h"

namespace tarnello::cli {

DesignContext DesignContextOf(const CliContext& context) {
    return DesignContext{context.database(), context.texts(), !context.imperial(), DisplayFormat{}};
}

DesignInputs ReadDesignInputs(const CliContext& context, const CommandOptions& options, bool withActions) {
    const SectionDatabase& db = context.database();
    DisplayUnits units(context.global.units);
    DesignInputs inputs;
    inputs.method = ReadMethod(options);
    CheckMethodOptions(options, inputs.method);
    inputs.ec3 = ReadEc3Parameters(options, db, units);
    inputs.asd = ReadAsdParameters(options);
    if (withActions) {
        inputs.ec3Actions = ReadEc3Actions(options, db, units);
        inputs.asdActions = ReadAsdActions(options, db, units);
    }
    inputs.corrosion = ReadCorrosionInputs(options, db, units);
    return inputs;
}

void CheckActionsComplete(const DesignInputs& inputs, const std::string& where) {
    if (inputs.method == DesignMethod::Asd) {
        if (inputs.asdActions.MAsd <= 0 && inputs.asdActions.NAsd <= 0)
            throw UsageError(where + "no action given: M or N must be above 0");
        return;
    }
    const Ec3Actions& a = inputs.ec3Actions;
    if (a.MEd <= 0 && a.VEd <= 0 && a.NEd <= 0)
        throw UsageError(where + "no action given: M_Ed, V_Ed or N_Ed must be above 0");
    if (a.NEd > 0 && inputs.ec3.VerifyBuckling && inputs.ec3.BucklingLength <= 0)
        throw UsageError(where + "an axial force needs the buckling length (or --no-buckling-check)");
}

void ComputeCorrosion(const CliContext& context, CorrosionInputs& corrosion, const std::string& gradeName) {
    try {
        ComputeDesignLosses(DesignContextOf(context), corrosion, gradeName);
    } catch (const DesignInputError& error) {
        throw UsageError(error.what());
    }
}

RunVerdict VerdictOf(DesignMethod method, const Ec3Results& ec3, const AsdResults& asd, double lossTotal) {
    RunVerdict verdict;
    verdict.method = method;
    if (method == DesignMethod::Ec3) {
        verdict.passed = ec3.VerificationPassed && ec3.ResultsAvailable;
        verdict.value = ec3.UtilisationRatio;
        verdict.governing = ec3.GoverningCheck;
        for (int check = 0; check < kEc3CheckCount && verdict.failing == Ec3Check::None; ++check) {
            const CheckOutcome outcome = ec3.Outcome[static_cast<std::size_t>(check)];
            if (outcome == CheckOutcome::Failed || outcome == CheckOutcome::MissingInput)
                verdict.failing = static_cast<Ec3Check>(check);
        }
    } else {
        // VerifyASD decides on the initial section without loss and on the reduced one with a loss.
        verdict.passed = asd.VerificationPassed;
        verdict.asdReduced = lossTotal > 0;
        verdict.value = verdict.asdReduced ? asd.SfRed : asd.SfIni;
    }
    return verdict;
}

std::string VerdictCheckId(const RunVerdict& verdict) {
    if (verdict.method == DesignMethod::Asd) return verdict.asdReduced ? "sf_reduced" : "sf_initial";
    if (!verdict.passed && verdict.failing != Ec3Check::None) return Ec3CheckId(verdict.failing);
    return Ec3CheckId(verdict.governing);
}

} // namespace tarnello::cli
