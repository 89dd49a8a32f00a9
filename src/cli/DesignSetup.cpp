#include "cli/DesignSetup.h"

#include "cli/CliErrors.h"
#include "cli/DataLookup.h"
#include "cli/NumberInput.h"
#include "design/ResultRows.h"

namespace tarnello::cli {

DesignContext DesignContextOf(const CliContext& context) {
    return DesignContext{context.database(), context.texts(), !context.imperial(), DisplayFormat{}};
}

DesignInputs ReadDesignInputs(const CliContext& context, const CommandOptions& options, bool withActions) {
    const SectionDatabase& db = context.database();
    DisplayUnits units(context.global.units);
    // A project file's inputs are the starting point: its section choice, summary-table, chart and
    // quantity inputs and comments go through as they are; the options replace the rest value by value.
    const DesignInputs* base = context.project ? &context.project->inputs : nullptr;
    DesignInputs inputs = base ? *base : DesignInputs{};
    inputs.method = ReadMethod(options, base ? base->method : DesignMethod::Ec3);
    CheckMethodOptions(options, inputs.method);
    inputs.ec3 = ReadEc3Parameters(options, db, units, base ? &base->ec3 : nullptr);
    inputs.asd = ReadAsdParameters(options, base ? &base->asd : nullptr);
    if (withActions) {
        inputs.ec3Actions = ReadEc3Actions(options, db, units, inputs.ec3Actions);
        inputs.asdActions = ReadAsdActions(options, db, units, inputs.asdActions);
    } else {
        inputs.ec3Actions = {};
        inputs.asdActions = {};
    }
    inputs.corrosion = ReadCorrosionInputs(options, db, units, base ? &base->corrosion : nullptr);
    return inputs;
}

int ChosenSection(const CliContext& context, const CommandOptions& options) {
    if (auto name = options.value("section")) return FindSection(context.database(), *name);
    if (context.project && context.project->inputs.choice.section >= 0)
        return context.project->inputs.choice.section;
    throw UsageError(context.project
                         ? "missing option --section (the project file names no section in the database)"
                         : "missing option --section");
}

int ChosenGrade(const CliContext& context, const CommandOptions& options) {
    if (auto name = options.value("grade")) return FindGrade(context.database(), *name);
    if (context.project && context.project->inputs.choice.grade >= 0)
        return context.project->inputs.choice.grade;
    throw UsageError(context.project
                         ? "missing option --grade (the project file names no steel grade in the database)"
                         : "missing option --grade");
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
        // A project file's divisor that another grade or exposure does not offer gives way to that grade's
        // own, as in the window; a divisor given by --reduction-factor is refused.
        const bool fromFile = context.project && corrosion.reductionFactor &&
                              corrosion.reductionFactor == context.project->inputs.corrosion.reductionFactor;
        if (!fromFile) throw UsageError(error.what());
        corrosion.reductionFactor.reset();
        ComputeCorrosion(context, corrosion, gradeName);
    }
}

LifeOptions ReadLifeOptions(const CommandOptions& options, int limit) {
    LifeOptions life;
    if (auto text = options.value("service-life")) {
        life.askedLife = ParseWholeNumber(*text, "--service-life");
        if (life.askedLife > limit)
            throw UsageError("--service-life " + std::to_string(life.askedLife) +
                             " is above the longest of " + std::to_string(limit) + " years");
    }
    for (int face : {kFront, kBack}) {
        const std::string name = face == kFront ? "protection-front" : "protection-back";
        if (auto text = options.value(name)) life.protection[face] = ParseWholeNumber(*text, "--" + name);
    }
    return life;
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

CheckedDesign ReadCheckedDesign(const CliContext& context, const CommandOptions& options) {
    CheckedDesign design;
    design.section = ChosenSection(context, options);
    design.grade = ChosenGrade(context, options);
    design.inputs = ReadDesignInputs(context, options, true);
    CheckActionsComplete(design.inputs, "");
    return design;
}

std::string VerdictCheckId(const RunVerdict& verdict) {
    if (verdict.method == DesignMethod::Asd) return verdict.asdReduced ? "sf_reduced" : "sf_initial";
    if (!verdict.passed && verdict.failing != Ec3Check::None) return Ec3CheckId(verdict.failing);
    return Ec3CheckId(verdict.governing);
}

} // namespace tarnello::cli
