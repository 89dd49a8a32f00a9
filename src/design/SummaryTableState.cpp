/*
 * Runs the silent verifications over the application state: the section-list filter, the summary
 * columns, the whole summary table and the test for offering the reduced mode. Each run assembles
 * CandidateInputs from AppState and verifies in app.CandidateRuns, so the current section's record
 * is left alone. A run first builds its AsdOptions in a local, because CandidateInputs only points
 * at them.
 */
#include "design/SummaryTableState.h"

#include "base/Rounding.h"
#include "design/CatalogueState.h"

namespace tarnello {

namespace {

AsdOptions asdOptionsOf(const AppState& app) {
    AsdOptions o;
    o.ExcludeClass4 = app.Design.asd.options.ExcludeClass4;
    o.SfMin = app.Design.asd.options.SfMin;
    return o;
}

// The result holds pointers into app and into asd. asd must outlive it, which is why each caller
// keeps it in a named local.
CandidateInputs candidateInputsOf(const AppState& app, const AsdOptions& asd) {
    CandidateInputs in;
    in.DesignMethodEC3 = app.Disclaimer.DesignMethodEC3;
    in.LossTotal = app.Design.corrosion.state.LossTotal;
    in.GradeFy = app.Selection.Grades.GradeFy;
    in.GradeEpsilon = app.Selection.Grades.GradeEpsilon;
    in.Ec3Params = &app.Design.ec3;
    in.Ec3Act = &app.Design.ec3Actions;
    in.AsdAct = &app.Design.asdActions;
    in.AsdOpt = &asd;
    return in;
}

} // namespace

bool PassesSilently(AppState& app, int section) {
    const AsdOptions asd = asdOptionsOf(app);
    return VerifyCandidateSilently(app.Database, section, candidateInputsOf(app, asd), app.CandidateRuns);
}

std::vector<SummaryColumn> BuildSummaryColumns(const AppState& app) {
    return BuildSummaryColumns(app.Database, app.Selection.FamilyIndex,
                               app.Selection.Grades.GradeUsedInFamily);
}

void BuildSummaryTable(AppState& app, SummaryTable& table, const SummaryProgress* progress) {
    const CorrosionState& c = app.Design.corrosion.state;
    SummaryOptions o;
    o.DesignMethodEC3 = app.Disclaimer.DesignMethodEC3;
    o.ReducedMode = app.Design.summaryTable.ReducedMode;
    o.MetricUnits = app.Units.MetricUnits;
    o.Format = app.Display.Format;
    o.ThicknessUnit = app.Units.Labels.ThicknessUnit;
    o.MEd = app.Design.ec3Actions.MEd;
    o.VEd = app.Design.ec3Actions.VEd;
    o.NEd = app.Design.ec3Actions.NEd;
    o.MAsd = app.Design.asdActions.MAsd;
    o.NAsd = app.Design.asdActions.NAsd;
    o.SfMin = app.Design.asd.options.SfMin;
    o.SfMax = app.Design.asd.sfMax;
    o.ExcludeClass4 = app.Design.asd.options.ExcludeClass4;
    o.A690TableFactor = app.Design.summaryTable.ReductionChoiceA690;
    o.TessivarTableFactor = app.Design.summaryTable.ReductionChoiceTessivar;
    // The loss with the input tab's divisor neutral: both faces rounded to 0.01 mm, the front undivided.
    o.LossFront = RoundToStep(c.LossFront, 0.01);
    o.LossBack = RoundToStep(c.LossBack, 0.01);
    o.LossTotal = o.LossFront + o.LossBack;
    o.LossTotalMils = RoundHalfEven(o.LossFront / kMmPerMil) + RoundHalfEven(o.LossBack / kMmPerMil);

    const AsdOptions asd = asdOptionsOf(app);
    CandidateInputs run = candidateInputsOf(app, asd);
    // The lambda reuses run and changes only grade strength, epsilon and loss per cell. Each
    // cell's numbers are read from app.CandidateRuns straight after its verification.
    auto evaluate = [&](const SummaryCellInput& cell) {
        run.GradeFy = cell.FyMPa;
        run.GradeEpsilon = cell.Epsilon;
        run.LossTotal = cell.LossMm;
        VerificationState& v = app.CandidateRuns;
        VerifyCandidateSilently(app.Database, cell.Section, run, v);
        SummaryCellResult r;
        r.Passed = v.Ec3.VerificationPassed;
        r.UtilisationRatio = v.Ec3.UtilisationRatio;
        r.SfIni = v.Asd.SfIni;
        r.SfRed = v.Asd.SfRed;
        r.ClassIni = v.Section.ClassIni;
        r.ClassRed = v.Section.ClassRed;
        return r;
    };
    const auto [first, last] = FamilyRange(app.Database, app.Selection.FamilyIndex);
    // The columns are rebuilt into the table from the current family and grade flags before the
    // rows are filled against them.
    BuildSummaryColumns(app.Database, app.Selection.FamilyIndex, app.Selection.Grades.GradeUsedInFamily,
                        table.Columns);
    BuildSummaryTable(app.Database, app.Texts, o, first, last, table.Columns,
                      SelectedGrade(app.Selection.Grades), evaluate, table, progress);
}

bool SummaryReducedModeOffered(const AppState& app) {
    const CurrentSectionRecord& r = app.Verification.Section;
    // When the database has no loss steps, the last step is taken as 0.
    const double lastStep = app.Database.LossSteps.empty() ? 0.0 : app.Database.LossSteps.back();
    return SummaryReducedModeOffered(r.WelIni, r.WelRed, app.Design.corrosion.state.LossTotal, lastStep);
}

} // namespace tarnello
