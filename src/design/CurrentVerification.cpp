/*
 * Runs the chain behind a change of input: RecomputeLosses sets the face losses,
 * ApplyGradeReduction applies the grade divisor and sets LossTotal, and ComputeSectionProperties
 * derives the section properties from that total. VerifyCurrentSection then checks them by the
 * method in force. Each step reads the previous step's results from AppState, so calling a later
 * step alone reuses the stored losses.
 */
#include "design/CurrentVerification.h"

#include "corrosion/LossModel.h"
#include "verification/ec3/VerifyEC3.h"

namespace tarnello {

void ComputeSectionProperties(AppState& app) {
    ClassificationInputs in;
    in.IsUType = app.Selection.CurrentIsUType;
    in.GradeFy = app.Selection.Grades.GradeFy;
    in.GradeEpsilon = app.Selection.Grades.GradeEpsilon;
    in.ReduceClass4Fy = app.Ec3Params.ReduceClass4Fy;
    ComputeSectionProperties(app.Database, app.Selection.CurrentSection, app.Corrosion.LossTotal, in,
                             app.Verification.Section, app.Verification.Strength);
    // Refreshed here so the whole-mil total follows the current reduced losses.
    if (!app.Units.MetricUnits) app.Corrosion.LossTotalMils = TotalLossMils(app.Corrosion);
}

void VerifyCurrentSection(AppState& app) {
    VerificationState& v = app.Verification;
    const double gradeFy = app.Selection.Grades.GradeFy;
    // The method is the one chosen in the disclaimer. The ASD options come from the summary-table
    // settings.
    if (app.Disclaimer.DesignMethodEC3) {
        const Ec3RunInputs run{v.Section,  app.Selection.CurrentIsUType, gradeFy, app.Ec3Params,
                               app.Ec3Act, app.Database.Ec3Table};
        VerifyEC3(run, v.Strength, v.Ec3, app.Texts, app.Display.Format);
    } else {
        AsdOptions options;
        options.ExcludeClass4 = app.SummaryTable.ExcludeClass4;
        options.SfMin = app.SummaryTable.SfMin;
        const AsdRunInputs run{v.Section, v.Strength, gradeFy, app.Corrosion.LossTotal, app.AsdAct, options};
        VerifyASD(run, v.Asd, app.Texts, app.Display.Format);
    }
}

// The reduction rounds and totals the losses before the properties read LossTotal.
void ApplyGradeReduction(AppState& app) {
    ReduceLossesForGrade(app.Corrosion, app.Selection.Grades.SelectedGradeText);
    ComputeSectionProperties(app);
    VerifyCurrentSection(app);
}

void RecomputeLosses(AppState& app) {
    if (app.Corrosion.UseTables)
        ComputeTableFaceLosses(app.Corrosion, app.Database);
    else
        ComputeProjectFaceLosses(app.Corrosion, app.Units.MetricUnits);
    ApplyGradeReduction(app);
}

} // namespace tarnello
