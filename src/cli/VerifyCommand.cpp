// verify: one section in one grade, by EN 1993-5 or ASD, with the losses of thickness; exit status 1 when
// the section fails.

#include "base/TextIds.h"
#include "cli/Commands.h"
#include "cli/DataLookup.h"
#include "cli/DesignSetup.h"
#include "cli/OutputWriters.h"
#include "cli/TextFormat.h"
#include "cli/TextTable.h"
#include "corrosion/LossModel.h"
#include "design/ResultRows.h"
#include "design/ResultView.h"
#include "project/ProjectFile.h"

namespace tarnello::cli {

namespace {

int AvailabilityCode(const SectionDatabase& db, const DesignEvaluation& e) {
    // The table is indexed by section, then grade. The other code here shows 1 as the usual case
    // and skips it.
    return db.GradeAvailability[static_cast<std::size_t>(e.section)][static_cast<std::size_t>(e.grade)];
}

const char* ClassText(int code) {
    switch (code) {
    case 2:
        return "2";
    case 3:
        return "3";
    case 4:
        return "4";
    default:
        // Only codes 2, 3 and 4 print as digits; every other code prints as "...".
        return "...";
    }
}

void WriteProperties(JsonWriter& json, const CurrentSectionRecord& r, bool reduced) {
    // The initial and reduced objects have the same nine keys, and the flag picks which set of
    // values fills them.
    json.beginObject()
        .member("A", reduced ? r.ARed : r.AIni)
        .member("I", reduced ? r.IRed : r.IIni)
        .member("Wel", reduced ? r.WelRed : r.WelIni)
        .member("Wpl", reduced ? r.WplRed : r.WplIni)
        .member("tf", reduced ? r.TfRed : r.TfIni)
        .member("tw", reduced ? r.TwRed : r.TwIni)
        .member("h", reduced ? r.HRed : r.HIni)
        .member("c", reduced ? r.CRed : r.CIni)
        .member("Av", reduced ? r.AvRed : r.AvIni)
        .endObject();
}

void WriteJson(const CliContext& context, const DesignInputs& inputs, const DesignEvaluation& e,
               const std::vector<ResultRow>& rows, bool passed) {
    const SectionDatabase& db = context.database();
    const CorrosionState& loss = inputs.corrosion.state;
    const bool ec3 = inputs.method == DesignMethod::Ec3;
    JsonWriter json(context.out);
    json.beginObject()
        .member("section", DisplayName(db.SectionNames[static_cast<std::size_t>(e.section)]))
        .member("grade", DisplayName(db.GradeNames[static_cast<std::size_t>(e.grade)]))
        .member("method", ec3 ? "ec3" : "asd")
        .member("fy", e.gradeFy)
        .member("epsilon", e.gradeEpsilon)
        .member("fy_in_force", e.strengthAfterRun.FyInForce)
        .member("eps_in_force", e.strengthAfterRun.EpsInForce)
        .member("fy_class3", e.strengthAfterRun.FyClass3)
        .member("class_ini", e.record.ClassIni)
        .member("class_red", e.record.ClassRed)
        .member("class_info_ini", static_cast<int>(e.strengthAfterRun.ClassInfoIni))
        .member("class_info_red", static_cast<int>(e.strengthAfterRun.ClassInfoRed))
        .member("availability", AvailabilityCode(db, e));
    json.key("loss")
        .beginObject()
        .member("front", loss.LossFront)
        .member("back", loss.LossBack)
        .member("front_reduced", loss.ReductionActive ? loss.LossFrontReduced : loss.LossFront)
        .member("total", loss.LossTotal)
        .member("reduction_factor", loss.ReductionActive ? loss.ReductionFactor : 1)
        .endObject();
    json.key("properties").beginObject().key("initial");
    WriteProperties(json, e.record, false);
    json.key("reduced");
    WriteProperties(json, e.record, true);
    json.endObject();

    json.key("values").beginObject();
    if (ec3) {
        const Ec3Results& r = e.ec3;
        // The EC3 values go out under their own names; ASD writes only the two safety factors.
        json.member("McRd", r.McRd)
            .member("McRdWater", r.McRdWater)
            .member("RhoP", static_cast<double>(r.RhoP));
        json.member("FyWater", r.FyWater).member("TMin", r.TMin).member("BUsed", r.BUsed);
        json.member("LambdaW", r.LambdaW)
            .member("Fbv", r.Fbv)
            .member("VbRd", r.VbRd)
            .member("VplRd", r.VplRd);
        json.member("RhoShear", r.RhoShear)
            .member("MVRd", r.MVRd)
            .member("NplRd", r.NplRd)
            .member("Ncr", r.Ncr);
        json.member("LambdaBar", r.LambdaBar).member("Phi", r.Phi).member("Chi", r.Chi);
        json.member("BucklingRatio", r.BucklingRatio).member("AxialLimitK", r.AxialLimitK);
        json.member("AxialFactor", r.AxialFactor).member("MNRd", r.MNRd).member("FyShear", r.FyShear);
        json.member("McRdShear", r.McRdShear).member("NplRdShear", r.NplRdShear).member("MNVRd", r.MNVRd);
    } else {
        json.member("SfIni", e.asd.SfIni).member("SfRed", e.asd.SfRed);
    }
    json.endObject();

    json.key("checks").beginArray();
    for (const ResultRow& row : rows) {
        json.beginObject()
            .member("id", row.id)
            .member("applicable", row.applicable)
            .member("outcome", row.outcome);
        json.key("action");
        // An absent optional value is written as null rather than left out, so every check object
        // has the same keys.
        row.action ? json.value(*row.action) : json.null();
        json.key("resistance");
        row.resistance ? json.value(*row.resistance) : json.null();
        json.key("passed");
        row.passed ? json.value(*row.passed) : json.null();
        json.member("text", row.text).endObject();
    }
    json.endArray();

    if (ec3) {
        json.member("utilisation", e.ec3.UtilisationRatio)
            .member("utilisation_unreduced", e.ec3.UtilisationUnreduced)
            .member("governing_check", Ec3CheckId(e.ec3.GoverningCheck))
            .member("passed", passed)
            .member("results_available", e.ec3.ResultsAvailable)
            .member("buckling_passed", e.ec3.BucklingPassed)
            .member("summary",
                    Ec3ResultSummary(context.texts(), DisplayFormat{}, e, inputs.ec3Actions).Joined(" "));
    } else {
        // Under ASD, the EC3-only keys are written as null, so both methods produce the same set
        // of top-level keys.
        json.key("utilisation").null();
        json.key("utilisation_unreduced").null();
        json.key("governing_check").null();
        json.member("passed", passed).member("results_available", e.asd.ResultsAvailable);
        json.key("buckling_passed").null();
        json.member("summary", AsdResultSummary(context.texts(), e, inputs.asdActions).Joined(" "));
    }
    json.endObject().finish();
}

std::string ShownValue(const ResultRow& row, std::optional<double> value, const DisplayUnits& units) {
    // Absent values show as "...".
    if (!value) return "...";
    // Ratios have no unit and are shown unconverted: three decimals for buckling, two for the
    // rest. Other quantities are converted to display units, with no decimals in metric and one in
    // imperial, then labelled.
    if (row.ratio) return Fixed(*value, row.id == "buckling" ? 3 : 2);
    return Fixed(units.shown(*value, row.quantity), units.imperial() ? 1 : 0) + " " +
           units.label(row.quantity);
}

void WriteText(const CliContext& context, const DesignInputs& inputs, const DesignEvaluation& e,
               const std::vector<ResultRow>& rows) {
    const SectionDatabase& db = context.database();
    const LanguageTexts& t = context.texts();
    const DisplayUnits units(context.global.units);
    const CorrosionState& loss = inputs.corrosion.state;
    const bool ec3 = inputs.method == DesignMethod::Ec3;
    std::ostream& out = context.out;
    const std::string thickness = units.label(Quantity::Thickness);
    const int lossDecimals = units.imperial() ? 0 : 2;
    auto shownLoss = [&](double mm) { return Fixed(units.shown(mm, Quantity::Thickness), lossDecimals); };

    out << t.Text(kTextSection) << ": " << DisplayName(db.SectionNames[static_cast<std::size_t>(e.section)])
        << " (" << (e.isUType ? "U" : "Z") << "-type)\n";
    out << t.Text(kTextSteelGrade) << ": " << DisplayName(db.GradeNames[static_cast<std::size_t>(e.grade)])
        << ", fy = " << Fixed(units.shown(e.gradeFy, Quantity::Stress), units.imperial() ? 1 : 0) << " "
        << units.label(Quantity::Stress) << ", epsilon = " << Fixed(e.gradeEpsilon, 3) << "\n";
    // The grade's availability for the section, as the grade list remarks it (the window does not list
    // a section in a grade it is not rolled in).
    const int availability = AvailabilityCode(db, e);
    // Codes 0, 2 and 3 get a line, but the usual code 1 and any value outside 0 to 3 print
    // nothing. The inserted blank separates the label from the remark text.
    if (availability != 1 && availability >= 0 && availability <= 3)
        out << t.Text(kTextAvailabilityInGrade)
            << DisplayName(db.GradeRemarkText[static_cast<std::size_t>(availability)]).insert(0, " ") << "\n";
    out << t.Text(kTextClassInitial) << ": " << ClassText(e.strengthAfterRun.TrueClassIni)
        << " (b / t_f / epsilon = " << Fixed(e.record.RatioIni, 0) << ")";
    // The reduced class is shown only when there is a loss and the reduced elastic modulus is
    // positive.
    if (loss.LossTotal > 0 && e.record.WelRed > 0)
        out << ", " << t.Text(kTextClassReduced) << ": " << ClassText(e.strengthAfterRun.TrueClassRed)
            << " (b / t_f / epsilon = " << Fixed(e.record.RatioRed, 0) << ")";
    out << "\n";
    // The class 3 line appears only when a reduced yield strength for class 3 is set.
    if (e.strengthAfterRun.FyClass3 > 0)
        out << t.Text(kTextClass3)
            << ": fy,red = " << Fixed(units.shown(e.strengthAfterRun.FyClass3, Quantity::Stress), 1) << " "
            << units.label(Quantity::Stress) << ", epsilon = " << Fixed(e.strengthAfterRun.EpsInForce, 3)
            << "\n";
    out << t.Text(kTextLossOfThicknessLine) << ": " << t.Text(kTextFrontFace) << " = "
        << shownLoss(loss.LossFront) << " " << thickness;
    // The divisor appears between the front loss and its reduced value, as "front / factor =
    // reduced".
    if (loss.ReductionActive)
        out << " / " << loss.ReductionFactor << " = " << shownLoss(loss.LossFrontReduced) << " " << thickness;
    // In imperial units the total is the sum of the two faces in whole mils, as the window shows it.
    out << ", " << t.Text(kTextBackFace) << " = " << shownLoss(loss.LossBack) << " " << thickness << ". "
        << t.Text(kTextTotal) << " = "
        << (units.imperial() ? Fixed(TotalLossMils(loss), 0) : shownLoss(loss.LossTotal)) << " " << thickness
        << "\n";
    // The ASD action line uses per-quantity decimals, so values may show with different precision
    // in imperial and metric.
    if (!ec3)
        out << "M = "
            << Fixed(units.shown(inputs.asdActions.MAsd, Quantity::Moment), units.imperial() ? 1 : 0) << " "
            << units.label(Quantity::Moment) << ", N = "
            << Fixed(units.shown(inputs.asdActions.NAsd, Quantity::Axial), units.imperial() ? 2 : 0) << " "
            << units.label(Quantity::Axial) << ", e = "
            << Fixed(units.shown(inputs.asdActions.EAsd, Quantity::SmallLength), units.imperial() ? 2 : 0)
            << " " << units.label(Quantity::SmallLength) << ", SfMin = " << Fixed(inputs.asd.options.SfMin, 2)
            << "\n";
    if (ec3) {
        out << "gamma_M0 = " << Fixed(inputs.ec3.GammaM0Used, 2)
            << ", gamma_M1 = " << Fixed(inputs.ec3.GammaM1Used, 2);
        // The beta factors are printed for U-type sections only.
        if (e.isUType)
            out << ", beta_B = " << Fixed(inputs.ec3.BetaBInput, 2)
                << ", beta_D = " << Fixed(inputs.ec3.BetaDInput, 2);
        out << "\n";
    }
    out << "\n";

    using A = TextTable::Align;
    TextTable table({A::Left, A::Right, A::Left, A::Right, A::Left});
    // ASD gets no check views, so the formula loop below runs only for EC3.
    const std::vector<CheckView> checks = ec3 ? Ec3CheckViews(e, inputs, t) : std::vector<CheckView>();
    for (const ResultRow& row : rows) {
        // The relation column stays empty when the row has no action or no pass/fail result.
        // Otherwise it shows "<=" for a pass and ">" for a fail.
        std::string relation = !row.passed || !row.action ? "" : (*row.passed ? "<=" : ">");
        table.row(
            {row.title, row.action ? row.actionSymbol + " = " + ShownValue(row, row.action, units) : "",
             relation,
             row.resistance ? row.resistanceSymbol + " = " + ShownValue(row, row.resistance, units) : "",
             row.text});
        // A detail becomes an extra row, indented in the last column under its check.
        if (!row.detail.empty()) table.row({"", "", "", "", "  " + row.detail});
    }
    table.print(out);
    // The formulas of each check with the numbers they used (units of the computation), and the limits.
    for (const CheckView& check : checks) {
        // Skipped: checks with no formulas whose note is empty or that do not apply.
        if (check.formulas.empty() && (check.note.empty() || check.outcome == "not_applicable")) continue;
        out << "\n" << check.name << " (" << check.clause << "):\n";
        for (const WorkedFormula& formula : check.formulas)
            out << "  " << formula.Text(DisplayFormat{}) << "\n";
        if (!check.note.empty()) out << "  " << check.note << "\n";
    }
    out << "\n";
    if (ec3) {
        const ResultSummary summary =
            Ec3ResultSummary(context.texts(), DisplayFormat{}, e, inputs.ec3Actions);
        const VerdictView verdict = Ec3Verdict(e, inputs, summary, DisplayFormat{});
        // The ratio line appears only when the verdict carries a ratio, and it is printed with
        // three decimals and the governing check's id.
        if (!verdict.ratio.empty())
            out << "Utilisation ratio = " << Fixed(e.ec3.UtilisationRatio, 3) << " (" << verdict.governingId
                << ")\n";
        if (!verdict.governing().empty()) out << "Governing check: " << verdict.governing() << "\n";
        out << summary.Joined(" ") << "\n";
    } else {
        const ResultSummary summary = AsdResultSummary(context.texts(), e, inputs.asdActions);
        const VerdictView verdict = AsdVerdict(e, inputs, summary, DisplayFormat{});
        if (!verdict.ratio.empty()) out << verdict.Ratio() << "\n";
        if (!verdict.governing().empty()) out << "Governing check: " << verdict.governing() << "\n";
        out << summary.Joined(" ") << "\n";
    }
}

void WriteCsv(const CliContext& context, const std::vector<ResultRow>& rows) {
    // One row per check, with absent optional values and an unknown pass result left as empty
    // cells.
    CsvWriter csv(context.out);
    csv.row({"check", "applicable", "outcome", "action", "resistance", "passed", "text"});
    for (const ResultRow& row : rows)
        csv.row({row.id, row.applicable ? "true" : "false", row.outcome,
                 row.action ? ExactNumber(*row.action) : "",
                 row.resistance ? ExactNumber(*row.resistance) : "",
                 row.passed ? (*row.passed ? "true" : "false") : "", row.text});
}

} // namespace

void SaveProject(const CliContext& context, const CommandOptions& options, const DesignInputs& inputs,
                 const std::string& path, const WallInputs* wall) {
    const SectionDatabase& db = context.database();
    ProjectData project;
    // The file holds a copy of the inputs, so the adjustments below do not change what the run
    // used.
    project.inputs = inputs;
    project.units = context.global.units;
    if (wall) project.wall = *wall;
    SectionChoice& choice = project.inputs.choice;
    // The window lists the section only in a family that holds it.
    if (choice.family > 0 && FamilyOfSection(db, choice.section) != choice.family) choice.family = 0;
    // The divisor the run used is the file's, so that every reader of the file takes the same loss. A wall
    // has no one divisor in force (each point has its front zone's): it keeps the chosen one.
    const CorrosionState& losses = inputs.corrosion.state;
    if (!wall)
        project.inputs.corrosion.reductionFactor =
            losses.ReductionActive ? std::optional<int>(losses.ReductionFactor) : std::nullopt;
    // An explicit --gamma-set wins. Otherwise the set named by the project read is kept only while
    // the run's EC3 factors still match it; else none is stored.
    if (auto set = options.value("gamma-set"))
        project.partialFactorSet = FindGammaSet(db, *set);
    else if (context.project && context.project->partialFactorSet &&
             MatchingPartialFactorSet(inputs.ec3, db) == context.project->partialFactorSet)
        project.partialFactorSet = context.project->partialFactorSet;
    // The file may not replace one the run read.
    std::vector<std::filesystem::path> read = {context.data.databasePath, context.data.languagePath};
    // A project file given with --project joins the database and language files among those the
    // new file may not overwrite.
    if (auto file = options.value("project")) read.emplace_back(*file);
    WriteProjectFile(path, project, db, read);
}

int RunVerify(const CliContext& context, const CommandOptions& options) {
    // The order is fixed: read and check the inputs, evaluate, build the rows, then write them in
    // the chosen format.
    DesignInputs inputs = ReadCheckedDesign(context, options);
    DesignEvaluation evaluation;
    EvaluateCommand(context, options, inputs, evaluation, true);
    const bool passed = evaluation.passed();
    const std::vector<ResultRow> rows =
        inputs.method == DesignMethod::Ec3
            ? Ec3ResultRows(evaluation, inputs, DisplayUnits(context.global.units))
            : AsdResultRows(evaluation, inputs);

    switch (context.global.format) {
    case OutputFormat::Json:
        WriteJson(context, inputs, evaluation, rows, passed);
        break;
    case OutputFormat::Csv:
        WriteCsv(context, rows);
        break;
    case OutputFormat::Text:
        WriteText(context, inputs, evaluation, rows);
        break;
    }
    // The project is saved only after the output is written. It is saved whether the section
    // passes or fails, and with no wall, so the run's divisor goes into the file.
    if (auto path = options.value("save-project")) SaveProject(context, options, inputs, *path);
    // A failing section still produces full output; only the exit status reports the failure.
    return passed ? kExitOk : kExitFailed;
}

} // namespace tarnello::cli
