/*
 * Turns a design's inputs into one evaluation: the corrosion losses for the grade, then the
 * section's properties and classes reduced for the total loss, the EN 1993-5 or ASD run, the
 * verdict and the steel quantities. EvaluateDesign calls ComputeDesignLosses before Evaluate
 * because Evaluate reads the total loss from inputs.corrosion.state and does not compute it.
 * Evaluate and Reverify share RunMethod, which restarts from out.strength on each call, so a
 * second run on the same DesignEvaluation does not build on the strength the previous run lowered.
 */
#include "design/Evaluation.h"

#include "corrosion/LossModel.h"
#include "design/ResultRows.h"
#include "sections/CatalogueText.h"
#include "sections/SteelGrades.h"
#include "verification/RunVerdict.h"
#include "verification/ec3/VerifyEC3.h"

namespace tarnello {

namespace {

std::string DisplayedGradeName(const std::string& name) {
    return std::string(cattext::TrimView(name));
}

// Both methods run on the record and strength that ComputeSectionProperties left in `out`.
// withTexts only picks between the overloads that write result sentences and the silent ones.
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
    out.verdict = VerdictOf(inputs, out.ec3, out.asd, out.lossTotal);
}

} // namespace

void ComputeDesignLosses(const DesignContext& context, CorrosionInputs& corrosion,
                         const std::string& gradeName, bool refuseUnoffered) {
    CorrosionState& state = corrosion.state;
    // The case and the divisor in force are derived afresh from the one chosen divisor: starting from no
    // case makes the loss model put in the default of the grade's case.
    state.Case = ReductionCase::None;
    state.ReductionFactor = 1;
    ComputeLosses(state, context.database, context.metricUnits, gradeName);
    // With no chosen divisor, the grade's default from the first computation stays in force.
    if (!corrosion.reductionFactor) return;
    const ReductionChoices choices = ChoicesOf(state.Case);
    bool offered = false;
    std::string list;
    // One pass both tests whether the chosen divisor is offered and builds the list for the
    // message. For example, with choices 2 and 4 and a chosen 3, the list is "2, 4" and offered
    // stays false.
    for (int i = 0; i < choices.count; ++i) {
        offered = offered || choices.values[i] == *corrosion.reductionFactor;
        list += (i > 0 ? ", " : "") + std::to_string(choices.values[i]);
    }
    // Without refusal, an unoffered divisor is passed over: the case's default stays in force and
    // corrosion.reductionFactor keeps the typed value.
    if (!offered && !refuseUnoffered) return;
    // An empty choice list can offer nothing. The message names the grade, or the command when the
    // grade name is empty.
    if (choices.count == 0)
        throw DesignInputError("--reduction-factor: no divisor of the front loss applies to " +
                               (gradeName.empty() ? std::string("this command")
                                                  : "grade '" + DisplayedGradeName(gradeName) + "'") +
                               " with this exposure");
    if (!offered)
        throw DesignInputError("--reduction-factor " + std::to_string(*corrosion.reductionFactor) +
                               " is not offered for grade '" + DisplayedGradeName(gradeName) +
                               "' with this exposure: choose " + list);
    // When the chosen divisor equals the one already in force, the first computation stands and
    // the second ComputeLosses is skipped.
    if (state.ReductionFactor == *corrosion.reductionFactor) return;
    state.ReductionFactor = *corrosion.reductionFactor;
    ComputeLosses(state, context.database, context.metricUnits, gradeName);
}

void ComputeGradeLosses(const DesignContext& context, CorrosionInputs& corrosion, int grade) {
    const bool known = grade >= 0 && grade < static_cast<int>(context.database.GradeNames.size());
    const std::string gradeName = known ? context.database.GradeNames[static_cast<std::size_t>(grade)] : "";
    ComputeDesignLosses(context, corrosion, gradeName, false);
}

DesignVerdict VerdictOf(const DesignInputs& inputs, const Ec3Results& ec3, const AsdResults& asd,
                        double lossTotal) {
    DesignVerdict verdict;
    verdict.method = inputs.method;
    if (inputs.method == DesignMethod::Ec3) {
        verdict.passed = Ec3RunPassed(inputs.ec3Actions, ec3);
        verdict.value = ec3.UtilisationRatio;
        verdict.governing = ec3.GoverningCheck;
        // Stops at the first check in index order whose outcome is Failed or MissingInput. The
        // index is cast directly to Ec3Check.
        for (int check = 0; check < kEc3CheckCount && verdict.failing == Ec3Check::None; ++check) {
            const CheckOutcome outcome = ec3.Outcome[static_cast<std::size_t>(check)];
            if (outcome == CheckOutcome::Failed || outcome == CheckOutcome::MissingInput)
                verdict.failing = static_cast<Ec3Check>(check);
        }
    } else {
        // VerifyASD decides on the initial section without loss and on the reduced one with a loss.
        verdict.passed = AsdRunPassed(asd);
        // A total loss of exactly 0 reports SfIni; any positive loss reports SfRed.
        verdict.asdReduced = lossTotal > 0;
        verdict.value = verdict.asdReduced ? asd.SfRed : asd.SfIni;
    }
    return verdict;
}

std::string VerdictCheckId(const DesignVerdict& verdict) {
    if (verdict.method == DesignMethod::Asd) return verdict.asdReduced ? "sf_reduced" : "sf_initial";
    // A failed run with a failing check found names that check. Otherwise the governing check is
    // named.
    if (!verdict.passed && verdict.failing != Ec3Check::None) return Ec3CheckId(verdict.failing);
    return Ec3CheckId(verdict.governing);
}

double GradeFyOf(const DesignContext& context, int grade) {
    // Only negative indices give 0; an index past the grade list is not checked here, so the
    // callers in this file pass -1 for it.
    return grade >= 0 ? GradeYieldStrength(context.database, grade, context.metricUnits) : 0.0;
}

void Evaluate(const DesignContext& context, const DesignInputs& inputs, int section, int grade,
              DesignEvaluation& out, bool withTexts) {
    const SectionDatabase& db = context.database;
    // An out-of-range section is stored as -1, so the properties and the quantities are computed
    // for no section.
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
    out.losses = inputs.corrosion.state;
    const auto s = static_cast<std::size_t>(out.section);
    // If either pair array is too short for the section, the quantities are computed with pair
    // false and zero width and mass.
    const bool pair = known && s < db.PairWidth.size() && s < db.PairMass.size();
    out.quantities = ComputeSteelQuantities(pair, inputs.quantities.WallLength, inputs.quantities.PileLength,
                                            pair ? db.PairWidth[s] : 0.0, pair ? db.PairMass[s] : 0.0);
}

void EvaluateDesign(const DesignContext& context, DesignInputs& inputs, DesignEvaluation& out,
                    const EvaluationOptions& options) {
    const int grade = inputs.choice.grade;
    const bool gradeKnown = grade >= 0 && grade < static_cast<int>(context.database.GradeNames.size());
    const std::string gradeName =
        gradeKnown ? context.database.GradeNames[static_cast<std::size_t>(grade)] : "";
    // The losses go into inputs.corrosion.state before Evaluate reads them. An unknown grade gives
    // an empty name, so no grade divisor applies, and -1 is passed below.
    ComputeDesignLosses(context, inputs.corrosion, gradeName, options.refuseDivisor);
    Evaluate(context, inputs, inputs.choice.section, gradeKnown ? grade : -1, out, options.withTexts);
}

CandidateInputs CandidateInputsFor(const DesignContext& context, const DesignInputs& inputs, int grade) {
    const bool gradeKnown = grade >= 0 && grade < static_cast<int>(context.database.GradeNames.size());
    // A copy, so each candidate grade gets its own losses without changing the design's corrosion
    // state. With refusal off, an unoffered divisor falls back to the default instead of throwing.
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
    // Reuses the record, strength, gradeFy and lossTotal already in `out`, which must come from an
    // earlier Evaluate.
    RunMethod(context, inputs, out, false);
}

} // namespace tarnello
