/*
 * Builds the design summary table from a DesignContext and DesignInputs alone. The corrosion
 * losses are computed once, on a copy with the reduction factor cleared. The columns come from the
 * grades in which any section of the family is rolled. Each cell is verified through a lambda that
 * reuses one candidate and one scratch VerificationState, and an optional observer sees each
 * cell's raw numbers as they are produced.
 */
#include "design/SummaryTableRun.h"

#include "corrosion/LossModel.h"
#include "sections/Catalogue.h"
#include "sections/SteelGrades.h"
#include "verification/SilentVerification.h"

namespace tarnello {

CorrosionState SummaryTableLosses(const DesignContext& context, const DesignInputs& inputs) {
    // Working on a copy leaves the caller's corrosion inputs and their chosen divisor untouched.
    CorrosionInputs neutral = inputs.corrosion;
    neutral.reductionFactor.reset();
    ComputeDesignLosses(context, neutral, "");
    return neutral.state;
}

void BuildDesignSummaryTable(const DesignContext& context, const DesignInputs& inputs, int family,
                             int selectedGrade, SummaryTable& table, const SummaryCellObserver* observe,
                             const SummaryProgress* progress) {
    const SectionDatabase& db = context.database;
    const bool ec3 = inputs.method == DesignMethod::Ec3;
    const CorrosionState loss = SummaryTableLosses(context, inputs);

    SummaryOptions o;
    o.DesignMethodEC3 = ec3;
    o.ReducedMode = inputs.summaryTable.ReducedMode;
    o.MetricUnits = context.metricUnits;
    o.Format = context.format;
    o.ThicknessUnit = UnitLabelsFor(context.metricUnits, true).ThicknessUnit;
    o.MEd = inputs.ec3Actions.MEd;
    o.VEd = inputs.ec3Actions.VEd;
    o.NEd = inputs.ec3Actions.NEd;
    o.MAsd = inputs.asdActions.MAsd;
    o.NAsd = inputs.asdActions.NAsd;
    o.SfMin = inputs.asd.options.SfMin;
    o.SfMax = inputs.asd.sfMax;
    o.ExcludeClass4 = inputs.asd.options.ExcludeClass4;
    o.A690TableFactor = inputs.summaryTable.ReductionChoiceA690;
    o.TessivarTableFactor = inputs.summaryTable.ReductionChoiceTessivar;
    o.LossTotal = loss.LossTotal;
    o.LossFront = loss.LossFront;
    o.LossBack = loss.LossBack;
    o.LossTotalMils = TotalLossMils(loss);

    // The grades in which a section of the family is rolled give the columns.
    const auto [first, last] = FamilyRange(db, family);
    std::vector<bool>& used = table.GradeUsedInFamily;
    // One flag per grade in the database, and none when GradeCount is negative. The loop is also
    // bounded by the availability rows, so a short row leaves later grades unmarked.
    used.assign(static_cast<std::size_t>(std::max<int>(db.GradeCount, 0)), false);
    for (int s = std::max(first, 0); s <= last && s < static_cast<int>(db.GradeAvailability.size()); ++s) {
        const auto& codes = db.GradeAvailability[static_cast<std::size_t>(s)];
        for (std::size_t g = 0; g < used.size() && g < codes.size(); ++g)
            if (codes[g] > 0) used[g] = true;
    }
    BuildSummaryColumns(db, family, used, table.Columns);

    VerificationState state;
    CandidateInputs candidate;
    candidate.DesignMethodEC3 = ec3;
    candidate.Ec3Params = &inputs.ec3;
    candidate.Ec3Act = &inputs.ec3Actions;
    candidate.AsdAct = &inputs.asdActions;
    candidate.AsdOpt = &inputs.asd.options;
    // Only the loss, yield strength and epsilon change from cell to cell, and the pointers set
    // above stay valid because inputs outlives the call. Results are read from the shared state
    // right after each verification, before the next cell overwrites it, so an observer must copy
    // what it keeps.
    auto evaluate = [&](const SummaryCellInput& cell) {
        candidate.LossTotal = cell.LossMm;
        candidate.GradeFy = cell.FyMPa;
        candidate.GradeEpsilon = cell.Epsilon;
        SummaryCellResult result;
        result.Passed = VerifyCandidateSilently(db, cell.Section, candidate, state);
        result.UtilisationRatio = state.Ec3.UtilisationRatio;
        result.SfIni = state.Asd.SfIni;
        result.SfRed = state.Asd.SfRed;
        result.ClassIni = state.Section.ClassIni;
        result.ClassRed = state.Section.ClassRed;
        if (observe) (*observe)(cell, result);
        return result;
    };
    BuildSummaryTable(db, context.texts, o, first, last, table.Columns, selectedGrade, evaluate, table,
                      progress);
}

} // namespace tarnello
