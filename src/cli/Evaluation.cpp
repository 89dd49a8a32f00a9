/*
 * Reads a command's design inputs, checks its actions, computes the corrosion losses with an
 * optional divisor given by the user, and runs the section properties and the verification of the
 * chosen method. Evaluate fills a whole Evaluation: properties and classes for the total loss,
 * then the EC3 or ASD run. Reverify repeats only that run on the stored record. Both first copy
 * strength into strengthAfterRun, so the classification's state stays untouched and every run
 * starts from it.
 */
#include "cli/Evaluation.h"

#include "cli/CliErrors.h"
#include "cli/DataLookup.h"
#include "corrosion/LossModel.h"
#include "sections/SteelGrades.h"
#include "verification/ec3/VerifyEC3.h"

namespace tarnello::cli {

DesignInputs ReadDesignInputs(const CliContext& context, const CommandOptions& options, bool withActions) {
    const SectionDatabase& db = context.database();
    DisplayUnits units(context.global.units);
    DesignInputs inputs;
    inputs.method = ReadMethod(options);
    CheckMethodOptions(options, inputs.method);
    inputs.ec3 = ReadEc3Parameters(options, db, units);
    inputs.asd = ReadAsdParameters(options);
    // Without actions the default-built action structs stay in place.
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
    // A buckling length is needed only when there is an axial force and the buckling check is on.
    if (a.NEd > 0 && inputs.ec3.VerifyBuckling && inputs.ec3.BucklingLength <= 0)
        throw UsageError(where + "an axial force needs the buckling length (or --no-buckling-check)");
}

void ComputeCorrosion(const CliContext& context, CorrosionInputs& corrosion, const std::string& gradeName) {
    const bool metric = !context.imperial();
    CorrosionState& state = corrosion.state;
    // The first pass sets state.Case, which decides the divisors offered below; without a divisor
    // this pass is the result.
    ComputeLosses(state, context.database(), metric, gradeName);
    if (!corrosion.reductionFactor) return;
    const ReductionChoices choices = ChoicesOf(state.Case);
    bool offered = false;
    std::string list;
    for (int i = 0; i < choices.count; ++i) {
        offered = offered || choices.values[i] == *corrosion.reductionFactor;
        list += (i > 0 ? ", " : "") + std::to_string(choices.values[i]);
    }
    // No offered divisor at all and a divisor missing from the list get separate messages; only
    // the second names the choices.
    if (choices.count == 0)
        throw UsageError(
            "--reduction-factor: no divisor of the front loss applies to " +
            (gradeName.empty() ? std::string("this command") : "grade '" + DisplayName(gradeName) + "'") +
            " with this exposure");
    if (!offered)
        throw UsageError("--reduction-factor " + std::to_string(*corrosion.reductionFactor) +
                         " is not offered for grade '" + DisplayName(gradeName) +
                         "' with this exposure: choose " + list);
    // The second pass recomputes the losses with the accepted divisor.
    state.ReductionFactor = *corrosion.reductionFactor;
    ComputeLosses(state, context.database(), metric, gradeName);
}

double GradeFyOf(const CliContext& context, int grade) {
    return GradeYieldStrength(context.database(), grade, !context.imperial());
}

void Evaluate(const CliContext& context, const DesignInputs& inputs, int section, int grade, Evaluation& out,
              bool withTexts) {
    const SectionDatabase& db = context.database();
    out.section = section;
    out.grade = grade;
    // `section` indexes IsUType unchecked, so it must be a valid index from FindSection or the
    // project.
    out.isUType = db.IsUType[static_cast<std::size_t>(section)];
    out.gradeFy = GradeFyOf(context, grade);
    out.gradeEpsilon = EpsilonOf(out.gradeFy);

    ClassificationInputs classes;
    classes.IsUType = out.isUType;
    classes.GradeFy = out.gradeFy;
    classes.GradeEpsilon = out.gradeEpsilon;
    classes.ReduceClass4Fy = inputs.ec3.ReduceClass4Fy;
    // Properties use the total loss already in inputs.corrosion, so the losses must be computed
    // before this call.
    ComputeSectionProperties(db, section, inputs.corrosion.state.LossTotal, classes, out.record,
                             out.strength);

    // The run may lower the strength in force, so it works on a copy and strength keeps the
    // classification's state.
    out.strengthAfterRun = out.strength;
    if (inputs.method == DesignMethod::Ec3) {
        const Ec3RunInputs run{out.record, out.isUType,       out.gradeFy,
                               inputs.ec3, inputs.ec3Actions, db.Ec3Table};
        // The overloads with texts fill the result texts in the command's language; the others
        // leave them out.
        if (withTexts)
            VerifyEC3(run, out.strengthAfterRun, out.ec3, context.texts(), DisplayFormat{});
        else
            VerifyEC3(run, out.strengthAfterRun, out.ec3);
    } else {
        const AsdRunInputs run{out.record,        out.strengthAfterRun,
                               out.gradeFy,       inputs.corrosion.state.LossTotal,
                               inputs.asdActions, inputs.asd.options};
        if (withTexts)
            VerifyASD(run, out.asd, context.texts(), DisplayFormat{});
        else
            VerifyASD(run, out.asd);
    }
}

void Reverify(const CliContext& context, const DesignInputs& inputs, Evaluation& out) {
    // The EN 1993-5 run lowers the strength in force for the water pressure: start from the classification's.
    out.strengthAfterRun = out.strength;
    if (inputs.method == DesignMethod::Ec3) {
        const Ec3RunInputs run{out.record, out.isUType,       out.gradeFy,
                               inputs.ec3, inputs.ec3Actions, context.database().Ec3Table};
        VerifyEC3(run, out.strengthAfterRun, out.ec3);
    } else {
        // The ASD run also takes the total loss besides the stored record.
        const AsdRunInputs run{out.record,        out.strengthAfterRun,
                               out.gradeFy,       inputs.corrosion.state.LossTotal,
                               inputs.asdActions, inputs.asd.options};
        VerifyASD(run, out.asd);
    }
}

} // namespace tarnello::cli
