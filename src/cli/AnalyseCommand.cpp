// analyse: the limit-equilibrium analysis of a wall from its analysis file: per stage and combination the
// embedment, the anchor or toe force, the extremes and the points of the diagrams; --points-out writes the
// points as a points file of the wall check (level, stage, MEd, VEd, NEd).

#include "analysis/AnalysisError.h"
#include "analysis/AnalysisFile.h"
#include "analysis/WallAnalysis.h"
#include "base/SafeFile.h"
#include "cli/AnalysisInput.h"
#include "cli/Commands.h"
#include "cli/NumberInput.h"
#include "cli/OutputWriters.h"
#include "cli/TextFormat.h"
#include "cli/TextTable.h"

#include <fstream>
#include <iostream>
#include <sstream>

namespace tarnello::cli {

using namespace tarnello::analysis;

namespace {

// The smallest step between reported points, m.
constexpr double kMinStep = 0.01;

// The key is written even when the value is absent, as JSON null, so every stage object carries
// the same keys whether or not the stage has a pivot, a toe force or an anchor force.
void OptionalMember(JsonWriter& json, std::string_view key, const std::optional<double>& value) {
    json.key(key);
    if (value)
        json.value(*value);
    else
        json.null();
}

// One object per stage and combination, in the order of result.stages, each with its summary
// values, three small nested objects and its diagram points; the overall required toe level and
// the verdict close the document after the array.
void WriteJson(std::ostream& out, const WallAnalysisResult& result) {
    JsonWriter json(out);
    json.beginObject().key("stages").beginArray();
    for (const CombinationResult& r : result.stages) {
        json.beginObject()
            .member("stage", r.stage)
            .member("combination", r.combination)
            .member("method", MethodName(r.method))
            .member("excavation_level", r.excavationLevel)
            .member("analysed_excavation_level", r.analysedExcavationLevel)
            .member("toe_level", r.toeLevel)
            .member("embedment", r.embedment)
            .member("embedment_design", r.embedmentDesign)
            .member("toe_level_design", r.toeLevelDesign);
        OptionalMember(json, "pivot_level", r.pivotLevel);
        OptionalMember(json, "toe_force", r.toeForce);
        OptionalMember(json, "anchor_force", r.anchorForce);
        OptionalMember(json, "anchor_force_axial", r.anchorForceAxial);
        OptionalMember(json, "zero_net_pressure_level", r.zeroNetPressureLevel);
        json.member("effects_factor", r.effectsFactor);
        json.key("max_moment")
            .beginObject(true)
            .member("level", r.maxMoment.level)
            .member("value", r.maxMoment.value)
            .endObject();
        json.key("max_shear")
            .beginObject(true)
            .member("level", r.maxShear.level)
            .member("value", r.maxShear.value)
            .endObject();
        json.key("residuals")
            .beginObject(true)
            .member("force", r.residualForce)
            .member("moment", r.residualMoment)
            .endObject();
        json.key("points").beginArray();
        // Each point carries both the plain values V, M, N and the design values VEd, MEd, NEd at
        // its level.
        for (const DiagramPoint& p : r.points)
            json.beginObject(true)
                .member("level", p.level)
                .member("stage", p.stage)
                .member("V", p.V)
                .member("M", p.M)
                .member("N", p.N)
                .member("MEd", p.MEd)
                .member("VEd", p.VEd)
                .member("NEd", p.NEd)
                .endObject();
        json.endArray().endObject();
    }
    // toe_sufficient becomes null when the result holds no verdict, in the same way OptionalMember
    // writes absent values.
    json.endArray().member("toe_level_required", result.toeLevelRequired).key("toe_sufficient");
    if (result.toeSufficient)
        json.value(*result.toeSufficient);
    else
        json.null();
    json.endObject().finish();
}

// One flat table for all stages, told apart by the stage column; ExactNumber is used for every
// number instead of the fixed decimals of the text output.
void WritePointsCsv(std::ostream& out, const WallAnalysisResult& result) {
    CsvWriter csv(out);
    csv.row({"stage", "level", "V", "M", "N", "VEd", "MEd", "NEd"});
    for (const CombinationResult& r : result.stages)
        for (const DiagramPoint& p : r.points)
            csv.row({p.stage, ExactNumber(p.level), ExactNumber(p.V), ExactNumber(p.M), ExactNumber(p.N),
                     ExactNumber(p.VEd), ExactNumber(p.MEd), ExactNumber(p.NEd)});
}

// The points as a points file of the wall check: the design values of every stage and combination.
std::string WallPointsCsv(const WallAnalysisResult& result) {
    // The text is built whole in memory before WriteFileSafely is called. Unlike WritePointsCsv it
    // puts the level first and holds only the design values.
    std::ostringstream text;
    CsvWriter csv(text);
    csv.row({"level", "stage", "MEd", "VEd", "NEd"});
    // The second row gives each column's unit; the stage column has none, so its cell is empty.
    csv.row({"m", "", "kNm/m", "kN/m", "kN/m"});
    for (const CombinationResult& r : result.stages)
        for (const DiagramPoint& p : r.points)
            csv.row(
                {ExactNumber(p.level), p.stage, ExactNumber(p.MEd), ExactNumber(p.VEd), ExactNumber(p.NEd)});
    return text.str();
}

// An absent value prints as a lone '-', with no unit after it.
std::string Optional(const std::optional<double>& value, int decimals, const char* unit) {
    return value ? Fixed(*value, decimals) + " " + unit : "-";
}

// Per stage: a two-column summary with labels on the left and values on the right, then a
// seven-column table of points. One closing line gives the required toe level and, only when the
// wall has a toe, whether that toe reaches it.
void WriteText(std::ostream& out, const WallAnalysisResult& result, const std::optional<double>& wallToe) {
    for (const CombinationResult& r : result.stages) {
        out << "Stage " << r.label() << " (" << MethodName(r.method) << ")\n";
        TextTable summary({TextTable::Align::Left, TextTable::Align::Right});
        summary.row({"  excavation level", Fixed(r.excavationLevel, 3) + " m"});
        summary.row({"  analysed excavation level", Fixed(r.analysedExcavationLevel, 3) + " m"});
        summary.row({"  zero net pressure level", Optional(r.zeroNetPressureLevel, 3, "m")});
        summary.row({"  pivot level", Optional(r.pivotLevel, 3, "m")});
        summary.row({"  toe level", Fixed(r.toeLevel, 3) + " m"});
        summary.row({"  embedment", Fixed(r.embedment, 3) + " m"});
        summary.row({"  design embedment", Fixed(r.embedmentDesign, 3) + " m"});
        summary.row({"  design toe level", Fixed(r.toeLevelDesign, 3) + " m"});
        summary.row({"  anchor force (horizontal)", Optional(r.anchorForce, 2, "kN/m")});
        summary.row({"  anchor force (along the anchor)", Optional(r.anchorForceAxial, 2, "kN/m")});
        summary.row({"  toe force", Optional(r.toeForce, 2, "kN/m")});
        summary.row({"  max moment",
                     Fixed(r.maxMoment.value, 2) + " kNm/m at " + Fixed(r.maxMoment.level, 3) + " m"});
        summary.row(
            {"  max shear", Fixed(r.maxShear.value, 2) + " kN/m at " + Fixed(r.maxShear.level, 3) + " m"});
        summary.row({"  effects factor", Fixed(r.effectsFactor, 3)});
        summary.print(out);
        // All seven point columns are right-aligned, so that the decimals line up.
        TextTable points(std::vector<TextTable::Align>(7, TextTable::Align::Right));
        points.row(
            {"level [m]", "V [kN/m]", "M [kNm/m]", "N [kN/m]", "VEd [kN/m]", "MEd [kNm/m]", "NEd [kN/m]"});
        for (const DiagramPoint& p : r.points)
            points.row({Fixed(p.level, 3), Fixed(p.V, 2), Fixed(p.M, 2), Fixed(p.N, 2), Fixed(p.VEd, 2),
                        Fixed(p.MEd, 2), Fixed(p.NEd, 2)});
        points.print(out);
        out << "\n";
    }
    out << "Required toe level: " << Fixed(result.toeLevelRequired, 3) << " m";
    if (wallToe)
        out << "; the wall's toe at " << Fixed(*wallToe, 3) << " m is "
            << (*result.toeSufficient ? "deep enough" : "too short");
    out << "\n";
}

} // namespace

int RunAnalyse(const CliContext& context, const CommandOptions& options) {
    const std::string& path = options.required("wall");
    WallAnalysisInput input = ReadAnalysisFile(path);
    // --step overrides the step in the file. It is read by ParseNonNegative and then compared with
    // kMinStep, so 0.005 is refused as a usage error naming the value and the limit, while 0.01 is
    // accepted.
    if (auto step = options.value("step")) {
        input.step = ParseNonNegative(*step, "--step");
        if (input.step < kMinStep)
            throw UsageError("--step " + *step + " is below " + ShortNumber(kMinStep) + " m");
    }
    const auto pointsOut = options.value("points-out");
    WallAnalysisResult result;
    try {
        // Only a points file needs the design values, so their presence is checked only with
        // --points-out. The check runs in the same try as the analysis, so an AnalysisError from
        // either is reported as a UsageError prefixed with the file's path.
        if (pointsOut) CheckDesignValuesStated(input.safety);
        result = AnalyseWall(input);
    } catch (const AnalysisError& error) {
        throw UsageError(path + ": " + error.what());
    }

    // A refused or failed write is reported by the shell in one line naming the file (exit 2 or 3).
    if (pointsOut) WriteFileSafely(*pointsOut, WallPointsCsv(result), {path});

    // The points file is written before this, so a refused write ends the run before any result
    // reaches standard output.
    switch (context.global.format) {
    case OutputFormat::Json:
        WriteJson(context.out, result);
        break;
    case OutputFormat::Csv:
        WritePointsCsv(context.out, result);
        break;
    case OutputFormat::Text:
        WriteText(context.out, result, input.wall.toe);
        break;
    }

    // Without a verdict the run succeeds through value_or(true). Otherwise each stage whose design
    // toe lies below the wall's toe is named on standard error: a design toe at -12.400 m under a
    // toe at -11.000 m is one such stage. The exit is then kExitFailed even though the results
    // were printed.
    if (result.toeSufficient.value_or(true)) return kExitOk;
    for (const CombinationResult& r : result.stages)
        if (r.toeLevelDesign < *input.wall.toe)
            std::cerr << "tarnello-cli: " << path << ": stage '" << r.label() << "' needs the toe at "
                      << Fixed(r.toeLevelDesign, 3) << " m (the wall's toe is at "
                      << Fixed(*input.wall.toe, 3) << " m)\n";
    return kExitFailed;
}

} // namespace tarnello::cli
