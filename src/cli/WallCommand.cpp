// wall: one section in one grade checked at every point of the wall, each point with its own actions and
// the losses of its zones; the envelope of the checks, the governing point and the verdict. Exit status 1
// when a point fails. Also life --points: the longest service life of the whole wall.

#include "cli/Commands.h"
#include "cli/DataLookup.h"
#include "cli/DesignSetup.h"
#include "cli/NumberInput.h"
#include "cli/OutputWriters.h"
#include "cli/TextFormat.h"
#include "cli/TextTable.h"
#include "cli/WallInput.h"
#include "corrosion/LossModel.h"
#include "design/ResultRows.h"
#include "project/ProjectFile.h"

#include <cmath>

namespace tarnello::cli {

namespace {

// Written as the JSON summary of any point without actions, in place of that point's own summary
// text.
const char* kNoActionsSummary = "No action at this point: it passes with utilisation 0.";

// The zone number of a face as the zones list counts it (from 1); 0 for a face without zones.
int ZoneNumber(const WallPointResult& p, int face) {
    // The stored zone is an index from 0, so adding 1 gives the number the zones list shows, and a
    // stored -1 gives 0. For example, a stored 2 is written as zone 3.
    return p.zone[static_cast<std::size_t>(face)] + 1;
}

// Gives the governing point's EC3 check id. It is empty when no point governs or when the method
// is ASD. Callers test for empty to write null or to leave out the parenthesis.
std::string CheckName(const WallResult& r, bool ec3) {
    if (r.governing < 0) return "";
    const WallPointResult& p = r.points[static_cast<std::size_t>(r.governing)];
    return ec3 ? Ec3CheckId(p.governing) : "";
}

// Writes one object per wall point, then the envelope, the governing point and the verdict.
// r.points is read by the same index as setup.wall.points, so the two must have the same length
// and order.
void WriteJson(const CliContext& context, const WallSetup& setup, int section, int grade,
               const WallResult& r) {
    const SectionDatabase& db = context.database();
    const bool ec3 = setup.inputs.method == DesignMethod::Ec3;
    const std::vector<WallPoint>& points = setup.wall.points;
    JsonWriter json(context.out);
    json.beginObject()
        .member("section", DisplayName(db.SectionNames[static_cast<std::size_t>(section)]))
        .member("grade", DisplayName(db.GradeNames[static_cast<std::size_t>(grade)]))
        .member("method", ec3 ? "ec3" : "asd");
    json.key("points").beginArray();
    for (std::size_t i = 0; i < points.size(); ++i) {
        const WallPoint& point = points[i];
        const WallPointResult& p = r.points[i];
        json.beginObject(true)
            .member("row", point.row)
            .member("level", point.level)
            .member("stage", point.stage);
        if (ec3) {
            json.member("MEd", point.m).member("VEd", point.v).member("NEd", point.n);
            // A point without its own water pressure reports the EC3 water pressure of the inputs.
            json.member("w", point.waterPressure.value_or(setup.inputs.ec3.WaterPressure));
        } else {
            json.member("M", point.m).member("N", point.n);
        }
        const CorrosionState& loss = p.loss;
        // Without an active reduction, front_reduced repeats the front loss and the factor is
        // written as 1, so each key is present for every point.
        json.key("loss")
            .beginObject(true)
            .member("front", loss.LossFront)
            .member("back", loss.LossBack)
            .member("front_reduced", loss.ReductionActive ? loss.LossFrontReduced : loss.LossFront)
            .member("total", loss.LossTotal)
            .member("reduction_factor", loss.ReductionActive ? loss.ReductionFactor : 1);
        // A face without zones has zone number 0, which is written as null instead of a number.
        for (int face : {kFront, kBack}) {
            json.key(face == kFront ? "front_zone" : "back_zone");
            ZoneNumber(p, face) > 0 ? json.value(ZoneNumber(p, face)) : json.null();
        }
        json.endObject();
        if (ec3) {
            json.member("utilisation", p.utilisation);
        } else {
            json.key("sf");
            p.noActions ? json.null() : json.value(p.value);
        }
        json.key("governing");
        // Only EC3 names a governing check, and only when the point has one; ASD always writes
        // null here.
        ec3&& p.governing != Ec3Check::None ? json.value(Ec3CheckId(p.governing)) : json.null();
        // p.summary is only filled when RunWall asks for summaries, which it does for JSON output
        // alone.
        json.member("passed", p.passed).member("summary", p.noActions ? kNoActionsSummary : p.summary);
        json.endObject();
    }
    json.endArray();
    json.key("envelope").beginArray();
    for (const WallEnvelopeLine& line : r.envelope) {
        const WallPoint& point = points[static_cast<std::size_t>(line.point)];
        json.beginObject(true)
            .member("check", line.check)
            .member("value", line.value)
            .member("level", point.level)
            .member("stage", point.stage)
            .member("row", point.row)
            .endObject();
    }
    json.endArray();
    json.key("governing");
    // A negative governing index means no point governs, and the whole governing object becomes
    // null.
    if (r.governing < 0) {
        json.null();
    } else {
        const WallPoint& point = points[static_cast<std::size_t>(r.governing)];
        json.beginObject(true)
            .member("row", point.row)
            .member("level", point.level)
            .member("stage", point.stage);
        json.key("check");
        CheckName(r, ec3).empty() ? json.null() : json.value(CheckName(r, ec3));
        // The value is taken from the governing point's own result, not from the envelope.
        json.member("value", r.points[static_cast<std::size_t>(r.governing)].value).endObject();
    }
    json.member("passed", r.passed).member("verdict", WallVerdict(r));
    json.endObject().finish();
}

// Formatting helpers that turn SI values into display units with fixed decimals for the text
// table.
struct Shown {
    DisplayUnits units;
    std::string level(double m) const {
        const double v = units.shown(m, Quantity::Length);
        // Only levels above zero get a plus sign. Negative values carry their own minus and zero
        // has none: 2.5 gives "+2.500", 0 gives "0.000" and -1.2 gives "-1.200".
        return (v > 0 ? "+" : "") + Fixed(v, 3);
    }
    std::string loss(double mm) const {
        // Metric losses get two decimals and imperial ones none.
        return Fixed(units.shown(mm, Quantity::Thickness), units.imperial() ? 0 : 2);
    }
    std::string action(double value, Quantity q) const {
        // Metric actions are whole numbers. Imperial axial forces get two decimals and other
        // imperial actions get one.
        return Fixed(units.shown(value, q), units.imperial() ? (q == Quantity::Axial ? 2 : 1) : 0);
    }
};

// Prints a header with the section, grade, method, point count and each face's zones. Then come
// the per-point table, the envelope when it has lines, the governing point and the wall verdict,
// in that order.
void WriteText(const CliContext& context, const WallSetup& setup, int section, int grade,
               const WallResult& r) {
    const SectionDatabase& db = context.database();
    const bool ec3 = setup.inputs.method == DesignMethod::Ec3;
    const Shown shown{DisplayUnits(context.global.units)};
    const DisplayUnits& units = shown.units;
    const CorrosionState& state = setup.inputs.corrosion.state;
    const std::vector<WallPoint>& points = setup.wall.points;
    std::ostream& out = context.out;
    out << "Section: " << DisplayName(db.SectionNames[static_cast<std::size_t>(section)])
        << ", grade: " << DisplayName(db.GradeNames[static_cast<std::size_t>(grade)]) << ", "
        << (ec3 ? "EN 1993-5" : "ASD") << ", " << points.size() << (points.size() == 1 ? " point" : " points")
        << "\n";
    for (int face : {kFront, kBack})
        out << (face == kFront ? "Front zones: " : "Back zones: ")
            << ZonesText(setup.wall.zones[static_cast<std::size_t>(face)], state.UseTables, state.ProjectKind,
                         units)
            << "\n";
    // The service life is printed only when the losses depend on it, that is for annex tables or
    // project rates.
    if (state.UseTables || state.ProjectKind == ProjectValueKind::Rates)
        out << "Service life: " << state.ServiceLife << " years\n";
    out << "\n";

    using A = TextTable::Align;
    // The column list and the alignment list grow in step and must stay the same length. ASD gives
    // 10 columns (Row, Level, Stage, M, N, Front, Back, Total, Sf, Verdict). EC3 adds VEd and NEd,
    // giving 11.
    std::vector<A> align = {A::Right, A::Right, A::Left, A::Right, A::Right};
    std::vector<std::string> head = {"Row", "Level (" + units.label(Quantity::Length) + ")", "Stage",
                                     ec3 ? "MEd" : "M", ec3 ? "VEd" : "N"};
    if (ec3) align.push_back(A::Right), head.push_back("NEd");
    for (A a : {A::Right, A::Right, A::Right, A::Right, A::Left})
        align.push_back(a);
    for (const std::string& h :
         {std::string("Front"), std::string("Back"), "Total (" + units.label(Quantity::Thickness) + ")",
          std::string(ec3 ? "Uf" : "Sf"), std::string("Verdict")})
        head.push_back(h);
    TextTable table(align);
    table.row(head);
    for (std::size_t i = 0; i < points.size(); ++i) {
        const WallPoint& point = points[i];
        const WallPointResult& p = r.points[i];
        std::vector<std::string> row = {std::to_string(point.row), shown.level(point.level), point.stage,
                                        shown.action(point.m, Quantity::Moment)};
        if (ec3) row.push_back(shown.action(point.v, Quantity::Shear));
        row.push_back(shown.action(point.n, Quantity::Axial));
        std::string front = shown.loss(p.loss.LossFront);
        // With an active reduction, the front cell shows the raw loss, the factor and the reduced
        // loss as "loss / factor = reduced".
        if (p.loss.ReductionActive)
            front +=
                " / " + std::to_string(p.loss.ReductionFactor) + " = " + shown.loss(p.loss.LossFrontReduced);
        for (int face : {kFront, kBack}) {
            std::string text = face == kFront ? front : shown.loss(p.loss.LossBack);
            // The zone number follows the loss in parentheses, and is left out for a face without
            // zones.
            if (ZoneNumber(p, face) > 0) text += " (" + std::to_string(ZoneNumber(p, face)) + ")";
            row.push_back(text);
        }
        // Imperial totals come from TotalLossMils with no decimals, while metric totals convert
        // LossTotal like the face losses.
        row.push_back(units.imperial() ? Fixed(TotalLossMils(p.loss), 0) : shown.loss(p.loss.LossTotal));
        // Only ASD points without actions show "-". EC3 prints the value with three decimals and
        // ASD with two.
        row.push_back(p.noActions && !ec3 ? "-" : Fixed(p.value, ec3 ? 3 : 2));
        // The verdict cell names the governing EC3 check only for points that have actions.
        std::string verdict = p.noActions ? "passes (no action)" : p.passed ? "passes" : "fails";
        if (!p.noActions && ec3 && p.governing != Ec3Check::None)
            verdict += " (" + Ec3CheckId(p.governing) + ")";
        row.push_back(verdict);
        table.row(row);
    }
    table.print(out);
    out << "\n";
    // With no envelope lines, the whole envelope block and its blank line are omitted.
    if (!r.envelope.empty()) {
        out << "Envelope:\n";
        TextTable envelope({A::Left, A::Right, A::Right, A::Left, A::Right});
        envelope.row(
            {"Check", ec3 ? "Ratio" : "Sf", "Level (" + units.label(Quantity::Length) + ")", "Stage", "Row"});
        for (const WallEnvelopeLine& line : r.envelope) {
            // Each envelope line refers to a wall point by index, which gives the level, stage and
            // row shown beside it.
            const WallPoint& point = points[static_cast<std::size_t>(line.point)];
            envelope.row({line.check, Fixed(line.value, ec3 ? 3 : 2), shown.level(point.level), point.stage,
                          std::to_string(point.row)});
        }
        envelope.print(out);
        out << "\n";
    }
    // The governing line appears only when some point governs. It adds the stage when it is not
    // empty, the check name when there is one, and "fails" when that point fails.
    if (r.governing >= 0) {
        const WallPoint& point = points[static_cast<std::size_t>(r.governing)];
        const WallPointResult& p = r.points[static_cast<std::size_t>(r.governing)];
        out << "Governing point: row " << point.row << ", level " << shown.level(point.level) << " "
            << units.label(Quantity::Length);
        if (!point.stage.empty()) out << ", stage " << point.stage;
        out << ": " << (ec3 ? "Uf = " + Fixed(p.value, 3) : "Sf = " + Fixed(p.value, 2));
        if (!CheckName(r, ec3).empty()) out << " (" << CheckName(r, ec3) << ")";
        out << (p.passed ? "" : ", fails") << "\n";
    }
    // The wall verdict is printed in every case, even when there is no governing point.
    out << WallVerdict(r) << "\n";
}

// Writes one header and one row per point. Each number is at full precision in the display units,
// and its unit label is in brackets in the column name.
void WriteCsv(const CliContext& context, const WallSetup& setup, const WallResult& r) {
    const bool ec3 = setup.inputs.method == DesignMethod::Ec3;
    const DisplayUnits units(context.global.units);
    auto unit = [&](Quantity q) { return " [" + units.label(q) + "]"; };
    CsvWriter csv(context.out);
    std::vector<std::string> head = {"row", "level" + unit(Quantity::Length), "stage"};
    // The action columns differ by method: EC3 has MEd, VEd, NEd and w, and ASD has only M and N.
    if (ec3)
        for (const std::string& h : {"MEd" + unit(Quantity::Moment), "VEd" + unit(Quantity::Shear),
                                     "NEd" + unit(Quantity::Axial), "w" + unit(Quantity::Length)})
            head.push_back(h);
    else
        for (const std::string& h : {"M" + unit(Quantity::Moment), "N" + unit(Quantity::Axial)})
            head.push_back(h);
    for (const std::string& h :
         {std::string("front_zone"), std::string("back_zone"), "loss_front" + unit(Quantity::Thickness),
          "loss_front_reduced" + unit(Quantity::Thickness), "loss_back" + unit(Quantity::Thickness),
          "loss_total" + unit(Quantity::Thickness), std::string("reduction_factor"),
          std::string(ec3 ? "utilisation" : "sf"), std::string("governing"), std::string("passed")})
        head.push_back(h);
    csv.row(head);
    for (std::size_t i = 0; i < setup.wall.points.size(); ++i) {
        const WallPoint& point = setup.wall.points[i];
        const WallPointResult& p = r.points[i];
        auto shown = [&](double v, Quantity q) { return ExactNumber(units.shown(v, q)); };
        std::vector<std::string> row = {std::to_string(point.row), shown(point.level, Quantity::Length),
                                        point.stage};
        if (ec3) {
            row.push_back(shown(point.m, Quantity::Moment));
            row.push_back(shown(point.v, Quantity::Shear));
            row.push_back(shown(point.n, Quantity::Axial));
            // The water pressure is converted and labelled as a length, and falls back to the
            // inputs' value when the point has none.
            row.push_back(
                shown(point.waterPressure.value_or(setup.inputs.ec3.WaterPressure), Quantity::Length));
        } else {
            row.push_back(shown(point.m, Quantity::Moment));
            row.push_back(shown(point.n, Quantity::Axial));
        }
        for (int face : {kFront, kBack})
            row.push_back(ZoneNumber(p, face) > 0 ? std::to_string(ZoneNumber(p, face)) : "");
        const CorrosionState& loss = p.loss;
        row.push_back(shown(loss.LossFront, Quantity::Thickness));
        row.push_back(
            shown(loss.ReductionActive ? loss.LossFrontReduced : loss.LossFront, Quantity::Thickness));
        row.push_back(shown(loss.LossBack, Quantity::Thickness));
        row.push_back(shown(loss.LossTotal, Quantity::Thickness));
        row.push_back(std::to_string(loss.ReductionActive ? loss.ReductionFactor : 1));
        // The sf cell is left empty for ASD points without actions. EC3 always writes the
        // utilisation.
        row.push_back(!ec3 && p.noActions ? "" : ExactNumber(p.value));
        row.push_back(ec3 && p.governing != Ec3Check::None ? Ec3CheckId(p.governing) : "");
        row.push_back(p.passed ? "true" : "false");
        csv.row(row);
    }
}

} // namespace

// Turns a DesignInputError from the wall check into a UsageError, so wrong wall input is reported
// as a usage error. Both commands call it before any evaluation.
void CheckWallSetup(const CliContext& context, const WallSetup& setup) {
    try {
        CheckWall(DesignContextOf(context), setup.inputs, setup.wall);
    } catch (const DesignInputError& error) {
        throw UsageError(error.what());
    }
}

// Chooses the section and grade, reads and checks the wall, and evaluates every point. It then
// rejects an unused reduction factor, writes the chosen format and saves the project if asked.
// Returns the failure exit status when any point fails.
int RunWall(const CliContext& context, const CommandOptions& options) {
    const SectionDatabase& db = context.database();
    const int section = ChosenSection(context, options);
    const int grade = ChosenGrade(context, options);
    const WallSetup setup = ReadWallSetup(context, options, false);
    CheckWallSetup(context, setup);
    const DesignContext design = DesignContextOf(context);
    WallEvaluator evaluator(design, setup.inputs, setup.wall);
    WallOptions withSummaries;
    // Summaries are only built for JSON, since only the JSON writer prints them.
    withSummaries.summaries = context.global.format == OutputFormat::Json;
    const WallResult result = evaluator.evaluate(section, grade, withSummaries);
    // A reduction factor that no front zone of the grade offers at any point is an error. It is
    // raised after evaluation but before any output is written.
    if (options.has("reduction-factor") && !result.factorApplied)
        throw UsageError("--reduction-factor " + *options.value("reduction-factor") +
                         " is offered at no point of the wall: grade '" +
                         DisplayName(db.GradeNames[static_cast<std::size_t>(grade)]) +
                         "' offers it in none of the front zones");

    switch (context.global.format) {
    case OutputFormat::Json:
        WriteJson(context, setup, section, grade, result);
        break;
    case OutputFormat::Csv:
        WriteCsv(context, setup, result);
        break;
    case OutputFormat::Text:
        WriteText(context, setup, section, grade, result);
        break;
    }
    if (auto path = options.value("save-project")) {
        // The setup is copied so the saved project records the chosen section and grade without
        // changing the inputs used for the output.
        DesignInputs saved = setup.inputs;
        saved.choice.section = section;
        saved.choice.grade = grade;
        SaveProject(context, options, saved, *path, &setup.wall);
    }
    // The exit status follows the whole wall: a single failing point makes it kExitFailed.
    return result.passed ? kExitOk : kExitFailed;
}

// Tries every year from 0 to the limit at every point through WallLife. It reports the longest
// passing life, the first failing year with its point and check, and the verdict at the asked
// service life, which also sets the exit status.
int RunWallLife(const CliContext& context, const CommandOptions& options) {
    const SectionDatabase& db = context.database();
    const DisplayUnits units(context.global.units);
    const int section = ChosenSection(context, options);
    const int grade = ChosenGrade(context, options);
    WallSetup setup = ReadWallSetup(context, options, true);
    CorrosionState& state = setup.inputs.corrosion.state;
    // Fixed project losses would give the same result for every year, so a life search needs annex
    // tables or project rates.
    if (!state.UseTables && state.ProjectKind == ProjectValueKind::Losses)
        throw UsageError("life: project losses do not change with the service life; give zones of annex "
                         "environments or project rates");
    // The limit is the largest service life the corrosion state allows. passedByYear is indexed by
    // askedLife, so the asked life must lie within the years WallLife covered.
    const int limit = state.MaxServiceLife;
    const LifeOptions lifeOptions = ReadLifeOptions(options, limit);
    const int askedLife = lifeOptions.askedLife;
    // The zones' own protections are shortened to the year tried, as the faces' are.
    state.ServiceLife = static_cast<std::int16_t>(limit);
    // The check runs with the service life set to the limit, so the setup is validated at the
    // longest life that will be tried.
    CheckWallSetup(context, setup);

    const WallLifeResult life =
        WallLife(DesignContextOf(context), setup.inputs, setup.wall, section, grade, limit,
                 lifeOptions.protection[kFront], lifeOptions.protection[kBack]);
    const bool passedAtAsked = life.passedByYear[static_cast<std::size_t>(askedLife)];
    const bool ec3 = setup.inputs.method == DesignMethod::Ec3;
    const WallResult& failing = life.atFirstFailure;
    // A failing point exists only when some year fails and a point governs at that first failing
    // year. Otherwise every failure field is left empty or null.
    const WallPoint* failingPoint = life.firstFailingYear && failing.governing >= 0
                                        ? &setup.wall.points[static_cast<std::size_t>(failing.governing)]
                                        : nullptr;
    std::string failingCheck;
    if (failingPoint) {
        const WallPointResult& p = failing.points[static_cast<std::size_t>(failing.governing)];
        // EC3 names the governing check, or "no_result" without one. ASD reports "sf_reduced" when
        // the failing point has a total loss above zero, else "sf_initial".
        failingCheck = ec3 ? (p.governing != Ec3Check::None ? Ec3CheckId(p.governing) : "no_result")
                           : (p.loss.LossTotal > 0 ? "sf_reduced" : "sf_initial");
    }

    const std::string& gradeName = db.GradeNames[static_cast<std::size_t>(grade)];
    switch (context.global.format) {
    case OutputFormat::Json: {
        JsonWriter json(context.out);
        json.beginObject()
            .member("section", DisplayName(db.SectionNames[static_cast<std::size_t>(section)]))
            .member("grade", DisplayName(gradeName))
            .member("method", ec3 ? "ec3" : "asd")
            .member("source", state.UseTables ? "tables" : "rates")
            .member("points", static_cast<int>(setup.wall.points.size()))
            .member("limit", limit)
            .member("years", life.years);
        json.key("first_failing_year");
        // A wall that never fails up to the limit has a null first failing year.
        life.firstFailingYear ? json.value(*life.firstFailingYear) : json.null();
        json.key("first_failing");
        if (failingPoint) {
            json.beginObject(true)
                .member("row", failingPoint->row)
                .member("level", failingPoint->level)
                .member("stage", failingPoint->stage)
                .member("check", failingCheck)
                .endObject();
        } else {
            json.null();
        }
        json.member("service_life", askedLife).member("passed", passedAtAsked);
        json.endObject().finish();
        break;
    }
    case OutputFormat::Csv: {
        CsvWriter csv(context.out);
        // The life result is a single CSV row under a fixed header. Fields that need a failing
        // point are empty when there is none.
        csv.row({"years", "first_failing_year", "row", "level [" + units.label(Quantity::Length) + "]",
                 "stage", "check", "limit", "service_life", "passed"});
        csv.row({std::to_string(life.years),
                 life.firstFailingYear ? std::to_string(*life.firstFailingYear) : "",
                 failingPoint ? std::to_string(failingPoint->row) : "",
                 failingPoint ? ExactNumber(units.shown(failingPoint->level, Quantity::Length)) : "",
                 failingPoint ? failingPoint->stage : "", failingCheck, std::to_string(limit),
                 std::to_string(askedLife), passedAtAsked ? "true" : "false"});
        break;
    }
    case OutputFormat::Text: {
        std::ostream& out = context.out;
        out << "Section: " << DisplayName(db.SectionNames[static_cast<std::size_t>(section)])
            << ", grade: " << DisplayName(gradeName) << ", " << (ec3 ? "EN 1993-5" : "ASD") << ", "
            << setup.wall.points.size() << " points\n";
        out << "Years 0 to " << limit << " tried at every point, protections shortened to the year tried\n";
        // There are three cases: no failure up to the limit, failure already at 0 years (shown by
        // negative years), or a pass up to life.years followed by the first failing year. The last
        // two end with the failing point's details.
        if (!life.firstFailingYear)
            out << "The wall passes at every point and every year up to the limit of " << limit
                << " years.\n";
        else if (life.years < 0)
            out << "The wall fails already without corrosion time (0 years)";
        else
            out << "The wall passes up to " << life.years << (life.years == 1 ? " year" : " years")
                << "; it fails first at " << *life.firstFailingYear << " years";
        if (failingPoint) {
            out << ": row " << failingPoint->row << ", level "
                << Fixed(units.shown(failingPoint->level, Quantity::Length), 3) << " "
                << units.label(Quantity::Length);
            if (!failingPoint->stage.empty()) out << ", stage " << failingPoint->stage;
            out << " (" << failingCheck << ").\n";
        }
        // The verdict at the asked service life is printed in every case, apart from the search
        // result above.
        out << "At the service life of " << askedLife << (askedLife == 1 ? " year" : " years") << ": "
            << (passedAtAsked ? "passes" : "fails") << ".\n";
        break;
    }
    }
    // The exit status follows the asked service life, not the first failing year: a wall that
    // fails only after that life still returns kExitOk.
    return passedAtAsked ? kExitOk : kExitFailed;
}

} // namespace tarnello::cli
