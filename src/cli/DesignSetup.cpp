/*
 * Turns a command's options, laid over an optional project file, into design inputs, and calls the
 * design layer for losses and evaluation. Each DesignInputError the design layer throws is
 * rethrown as a UsageError with the same text. ReadCheckedDesign chains ReadDesignInputs,
 * ChosenSection, ChosenGrade and CheckActionsComplete for verify.
 */
#include "cli/DesignSetup.h"

#include "cli/CliErrors.h"
#include "cli/DataLookup.h"
#include "cli/NumberInput.h"
#include "program/ProgramInputs.h"

namespace tarnello::cli {

DesignContext DesignContextOf(const CliContext& context) {
    // The design layer takes a metric flag, so it is the negation of the imperial choice.
    return DesignContext{context.database(), context.texts(), !context.imperial(), DisplayFormat{}};
}

DesignInputs ReadDesignInputs(const CliContext& context, const CommandOptions& options, bool withActions) {
    const SectionDatabase& db = context.database();
    DisplayUnits units(context.global.units);
    // A project file's inputs are the starting point: its section choice, summary-table, chart and
    // quantity inputs and comments go through as they are; the options replace the rest value by value.
    const DesignInputs* base = context.project ? &context.project->inputs : nullptr;
    // Copying the whole project inputs carries through every field that the readers below leave
    // alone.
    DesignInputs inputs = base ? *base : DesignInputs{};
    inputs.method = ReadMethod(options, base ? base->method : DesignMethod::Ec3);
    CheckMethodOptions(options, inputs.method);
    inputs.ec3 = ReadEc3Parameters(options, db, units, base ? &base->ec3 : nullptr);
    inputs.asd = ReadAsdParameters(options, base ? &base->asd : nullptr);
    if (withActions) {
        // The readers start from the current actions (the project's, when there is one), so each
        // option replaces only its own value.
        inputs.ec3Actions = ReadEc3Actions(options, db, units, inputs.ec3Actions);
        inputs.asdActions = ReadAsdActions(options, db, units, inputs.asdActions);
    } else {
        // Without actions the project's actions are cleared, so none reach a command that reads no
        // actions.
        inputs.ec3Actions = {};
        inputs.asdActions = {};
    }
    inputs.corrosion = ReadCorrosionInputs(options, db, units, base ? &base->corrosion : nullptr);
    return inputs;
}

int ChosenSection(const CliContext& context, const CommandOptions& options) {
    if (auto name = options.value("section")) return FindSection(context.database(), *name);
    // A negative stored section means the project names none, so the call ends in the error below.
    if (context.project && context.project->inputs.choice.section >= 0)
        return context.project->inputs.choice.section;
    // The project text is added only when a project was loaded; without one the message is the
    // bare missing option.
    throw UsageError(context.project ? "missing option --section: " + std::string(kProjectNamesNoSection)
                                     : "missing option --section");
}

int ChosenGrade(const CliContext& context, const CommandOptions& options) {
    if (auto name = options.value("grade")) return FindGrade(context.database(), *name);
    if (context.project && context.project->inputs.choice.grade >= 0)
        return context.project->inputs.choice.grade;
    throw UsageError(context.project ? "missing option --grade: " + std::string(kProjectNamesNoGrade)
                                     : "missing option --grade");
}

void CheckActionsComplete(const DesignInputs& inputs, const std::string& where) {
    try {
        CheckDesignActions(inputs, where);
    } catch (const DesignInputError& error) {
        throw UsageError(error.what());
    }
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
        // Example: with a limit of 100, --service-life 120 is refused while 100 passes.
        if (life.askedLife > limit)
            throw UsageError("--service-life " + std::to_string(life.askedLife) +
                             " is above the longest of " + std::to_string(limit) + " years");
    }
    for (int face : {kFront, kBack}) {
        const std::string name = face == kFront ? "protection-front" : "protection-back";
        // Each face is set only when its option is given; otherwise it stays 0.
        if (auto text = options.value(name)) life.protection[face] = ParseWholeNumber(*text, "--" + name);
    }
    return life;
}

void EvaluateCommand(const CliContext& context, const CommandOptions& options, DesignInputs& inputs,
                     DesignEvaluation& out, bool withTexts) {
    EvaluationOptions how;
    how.withTexts = withTexts;
    // The refusal follows whether --reduction-factor was typed on this command line, not whether
    // the inputs hold a divisor.
    how.refuseDivisor = options.has("reduction-factor");
    try {
        EvaluateDesign(DesignContextOf(context), inputs, out, how);
    } catch (const DesignInputError& error) {
        throw UsageError(error.what());
    }
}

DesignInputs ReadCheckedDesign(const CliContext& context, const CommandOptions& options) {
    DesignInputs inputs = ReadDesignInputs(context, options, true);
    // Section and grade are resolved after the inputs, so an error in the other options is
    // reported before a missing --section.
    inputs.choice.section = ChosenSection(context, options);
    inputs.choice.grade = ChosenGrade(context, options);
    // An empty prefix: the messages start with the problem itself.
    CheckActionsComplete(inputs, "");
    return inputs;
}

} // namespace tarnello::cli
