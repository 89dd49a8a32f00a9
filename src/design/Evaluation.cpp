#include "design/Evaluation.h"

#include "corrosion/LossModel.h"
#include "sections/CatalogueText.h"
#include "sections/SteelGrades.h"
#include "verification/ec3/VerifyEC3.h"

namespace tarnello {

namespace {

std::string DisplayedGradeName(const std::string& name) {
    return std::string(cattext::TrimView(name));
}

void RunMethod(const DesignContext& context, const DesignInputs& inputs, DesignEvaluation& out,
               bool withTexts) {
    // The EN 1993-5 run lowers the strength in force for the water pressure: start from the classification's.
    out.strengthAfterRun = out.strength;
    if (inputs.method == DesignMethod::Ec3) {
        const Ec3RunInputs run{out.record, out.isUType,       out.gradeFy,
                               inputs.ec3, inputs.ec3Actions, context.database.Ec3Table};
        if (withTexts)
            VerifyEC3(run, out.strengthAfterRun, out.ec3, context.texts, context.format);
        else
            VerifyEC3(run, out.strengthAfterRun, out.ec3);
    } else {
        const AsdRunInputs run{out.record,    out.strengthAfterRun, out.gradeFy,
                               out.lossTotal, inputs.asdActions,    inputs.asd.options};
        if (withTexts)
            VerifyASD(run, out.asd, context.texts, context.format);
        else
            VerifyASD(run, out.asd);
    }
}

} // namespace

void ComputeDesignLosses(const DesignContext& context, CorrosionInputs& corrosion,
                         const std::string& gradeName) {
    CorrosionState& state = corrosion.state;
    ComputeLosses(state, context.database, context.metricUnits, gradeName);
    if (!corrosion.reductionFactor) return;
    const ReductionChoices choices = ChoicesOf(state.Case);
    bool offered = false;
    std::string list;
    for (int i = 0; i < choices.count; ++i) {
        offered = offered || choices.values[i] == *corrosion.reductionFactor;
        list += (i > 0 ? ", " : "") + std::to_string(choices.values[i]);
    }
    if (choices.count == 0)
        throw DesignInputError("--reduction-factor: no divisor of the front loss applies to " +
                               (gradeName.empty() ? std::string("this command")
                                                  : "grade '" + DisplayedGradeName(gradeName) + "'") +
                               " with this exposure");
    if (!offered)
        throw DesignInputError("--reduction-factor " + std::to_string(*corrosion.reductionFactor) +
                               " is not offered for grade '" + DisplayedGradeName(gradeName) +
                               "' with this exposure: choose " + list);
    state.ReductionFactor = *corrosion.reductionFactor;
    ComputeLosses(state, context.database, context.metricUnits, gradeName);
}

void ComputeGradeLosses(const DesignContext& context, CorrosionInputs& corrosion, int grade) {
    const bool known = grade >= 0 && grade < static_cast<int>(context.database.GradeNames.size());
    const std::string gradeName = known ? context.database.GradeNames[static_cast<std::size_t>(grade)] : "";
    try {
        ComputeDesignLosses(context, corrosion, gradeName);
    } catch (const DesignInputError&) {
        corrosion.reductionFactor.reset();
        ComputeDesignLosses(context, corrosion, gradeName);
    }
}

double GradeFyOf(const DesignContext& context, int grade) {
    return grade >= 0 ? GradeYieldStrength(context.database, grade, context.metricUnits) : 0.0;
}

void Evaluate(const DesignContext& context, const DesignInputs& inputs, int section, int grade,
              DesignEvaluation& out, bool withTexts) {
    const SectionDatabase& db = context.database;
    const bool known = section >= 0 && section < static_cast<int>(db.IsUType.size());
    out.section = known ? section : -1;
    out.grade = grade;
    out.isUType = known && db.IsUType[static_cast<std::size_t>(section)];
    out.gradeFy = GradeFyOf(context, grade);
    out.gradeEpsilon = EpsilonOf(out.gradeFy);
    out.lossTotal = inputs.corrosion.state.LossTotal;

    ClassificationInputs classes;
    classes.IsUType = out.isUType;
    classes.GradeFy = out.gradeFy;
    classes.GradeEpsilon = out.gradeEpsilon;
    classes.ReduceClass4Fy = inputs.ec3.ReduceClass4Fy;
    ComputeSectionProperties(db, out.section, out.lossTotal, classes, out.record, out.strength);
    RunMethod(context, inputs, out, withTexts);
}

CandidateInputs CandidateInputsFor(const DesignContext& context, const DesignInputs& inputs, int grade) {
    const bool gradeKnown = grade >= 0 && grade < static_cast<int>(context.database.GradeNames.size());
    CorrosionInputs corrosion = inputs.corrosion;
    ComputeGradeLosses(context, corrosion, grade);
    CandidateInputs in;
    in.DesignMethodEC3 = inputs.method == DesignMethod::Ec3;
    in.LossTotal = corrosion.state.LossTotal;
    in.GradeFy = GradeFyOf(context, gradeKnown ? grade : -1);
    in.GradeEpsilon = EpsilonOf(in.GradeFy);
    in.Ec3Params = &inputs.ec3;
    in.Ec3Act = &inputs.ec3Actions;
    in.AsdAct = &inputs.asdActions;
    in.AsdOpt = &inputs.asd.options;
    return in;
}

void Reverify(const DesignContext& context, const DesignInputs& inputs, DesignEvaluation& out) {
    RunMethod(context, inputs, out, false);
}

} // namespace tarnello
