#include "cli/DesignSetup.h"

#include "cli/CliErrors.h"
#include "cli/DataLookup.h"
#include "cli/NumberInput.h"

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
                         ? "missing option --section: the project file names no section in the database"
                         : "missing option --section");
}

int ChosenGrade(const CliContext& context, const CommandOptions& options) {
    if (auto name = options.value("grade")) return FindGrade(context.database(), *name);
    if (context.project && context.project->inputs.choice.grade >= 0)
        return context.project->inputs.choice.grade;
    throw UsageError(context.project
                         ? "missing option --grade: the project file names no steel grade in the database"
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

void ComputeCorrosion(const CliContext& context, const CommandOptions& options, CorrosionInputs& corrosion,
                      const std::string& gradeName) {
    try {
        ComputeDesignLosses(DesignContextOf(context), corrosion, gradeName, options.has("reduction-factor"));
    } catch (const DesignInputError& error) {
        throw UsageError(error.what());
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

void EvaluateCommand(const CliContext& context, const CommandOptions& options, DesignInputs& inputs,
                     DesignEvaluation& out, bool withTexts) {
    EvaluationOptions how;
    how.withTexts = withTexts;
    how.refuseDivisor = options.has("reduction-factor");
    try {
        EvaluateDesign(DesignContextOf(context), inputs, out, how);
    } catch (const DesignInputError& error) {
        throw UsageError(error.what());
    }
}

} // namespace tarnello::cli
