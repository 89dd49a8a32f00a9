// The text of a project file and its write.

#include "base/SafeFile.h"
#include "project/ProjectFile.h"
#include "project/ProjectNames.h"

#include <nlohmann/json.hpp>

namespace tarnello {

using nlohmann::ordered_json;
using namespace project;

namespace {

// A database name by index, or null when the index is none or outside the list.
ordered_json NameOrNull(const std::vector<std::string>& names, int index) {
    // A negative index, or one at or past the end of the list, gives JSON null, so "no choice" and
    // a stale index are written the same way; for example, index 3 in a list of three names gives
    // null.
    if (index < 0 || static_cast<std::size_t>(index) >= names.size()) return nullptr;
    return ShownName(names[static_cast<std::size_t>(index)]);
}

// Builds the object for one face. The face value picks the front fields only when it equals
// kFront; any other value takes the back fields.
ordered_json Face(const SectionDatabase& db, const CorrosionState& s, int face) {
    const Exposure exposure = face == kFront ? s.ExposureFront : s.ExposureBack;
    const int detail = face == kFront ? s.DetailFront : s.DetailBack;
    ordered_json j;
    // The exposure's numeric value is the position of its word in kExposureWords, so the file
    // holds a word rather than the enum number.
    j["exposure"] = kExposureWords[static_cast<std::size_t>(exposure)];
    j["environment"] = detail;
    // The caption lets a reader see that the index still means the same environment.
    if (s.AnnexIndex >= 0 && static_cast<std::size_t>(s.AnnexIndex) < db.Annexes.size()) {
        // The database's own caption, so that a file written in one language reads in another.
        const ExposureTable& table =
            db.Annexes[static_cast<std::size_t>(s.AnnexIndex)].tables[static_cast<std::size_t>(exposure)];
        // Non-empty fileCaptions take precedence over captions, so the caption in the file can
        // differ from the one shown on screen.
        const auto& captions = table.fileCaptions.empty() ? table.captions : table.fileCaptions;
        // When the detail is outside the chosen list, or the annex index is invalid, the "caption"
        // key is left out rather than set to null. For example, with three captions, detail 2
        // writes captions[2] and detail 3 writes no caption.
        if (detail >= 0 && static_cast<std::size_t>(detail) < captions.size())
            j["caption"] = ShownName(captions[static_cast<std::size_t>(detail)]);
    }
    return j;
}

// Gathers the corrosion state and the per-face inputs into one object. The front and back entries
// come from Face, which reads the same annex index as the "annex" key.
ordered_json Corrosion(const SectionDatabase& db, const CorrosionInputs& c) {
    const CorrosionState& s = c.state;
    ordered_json j;
    // The rate source is stored as a word rather than a boolean.
    j["rateSource"] = s.UseTables ? "tables" : "project";
    j["annex"] =
        db.Annexes.empty() || s.AnnexIndex < 0 || static_cast<std::size_t>(s.AnnexIndex) >= db.Annexes.size()
            ? ordered_json(nullptr)
            : ordered_json(ShownName(db.Annexes[static_cast<std::size_t>(s.AnnexIndex)].AnnexName));
    j["serviceLife"] = s.ServiceLife;
    j["protectionFront"] = s.ProtectionFront;
    j["protectionBack"] = s.ProtectionBack;
    j["front"] = Face(db, s, kFront);
    j["back"] = Face(db, s, kBack);
    j["projectValues"] = kProjectKindWords[static_cast<std::size_t>(s.ProjectKind)];
    j["projectRates"] = {{"front", s.ProjectRate[kFront].mm}, {"back", s.ProjectRate[kBack].mm}};
    j["projectLosses"] = {{"front", s.ProjectLoss[kFront].mm}, {"back", s.ProjectLoss[kBack].mm}};
    j["descriptions"] = {{"front", c.descriptions[kFront]}, {"back", c.descriptions[kBack]}};
    // An absent reduction factor is written as null, so the key is present in every file.
    j["reductionFactor"] = c.reductionFactor ? ordered_json(*c.reductionFactor) : ordered_json(nullptr);
    return j;
}

// Writes the zones of both faces, followed by either the stored analysis or the explicit points.
// The two branches end in separate returns, so a wall object never holds both.
ordered_json Wall(const WallInputs& wall) {
    ordered_json j;
    j["topLevel"] = wall.topLevel;
    j["byDepth"] = wall.byDepth;
    ordered_json zones;
    // ordered_json keeps insertion order, so "front" always comes before "back" in the file.
    for (int face : {kFront, kBack}) {
        ordered_json list = ordered_json::array();
        // A face with no zones still gets an empty array, not null.
        for (const WallZone& z : wall.zones[static_cast<std::size_t>(face)])
            list.push_back(
                {{"top", z.top},
                 {"exposure", kExposureWords[static_cast<std::size_t>(z.exposure)]},
                 {"environment", z.environment},
                 {"value", z.value},
                 {"protection", z.protection ? ordered_json(*z.protection) : ordered_json(nullptr)}});
        zones[face == kFront ? "front" : "back"] = list;
    }
    j["zones"] = zones;
    // Points computed from an analysis are not stored: the analysis is, and reading recomputes them.
    if (!wall.analysis.empty()) {
        // The stored analysis must be valid JSON text. If it is not, nlohmann's parse throws, and
        // the exception leaves ProjectText without any text being produced.
        j["analysis"] = ordered_json::parse(wall.analysis);
        return j;
    }
    ordered_json points = ordered_json::array();
    for (const WallPoint& p : wall.points)
        points.push_back({{"level", p.level},
                          {"stage", p.stage},
                          {"M", p.m},
                          {"V", p.v},
                          {"N", p.n},
                          {"w", p.waterPressure ? ordered_json(*p.waterPressure) : ordered_json(nullptr)}});
    j["points"] = points;
    return j;
}

} // namespace

// Returns the first index at which both database factors equal the used values exactly, and scans
// only up to the shorter of the two lists. For example, with GammaM0 {1.0, 1.1}, GammaM1 {1.0,
// 1.25} and used values 1.1 and 1.25, the result is 1. When no pair matches, the result is
// nullopt.
std::optional<int> MatchingPartialFactorSet(const Ec3Parameters& p, const SectionDatabase& db) {
    for (std::size_t i = 0; i < db.GammaM0.size() && i < db.GammaM1.size(); ++i)
        if (db.GammaM0[i] == p.GammaM0Used && db.GammaM1[i] == p.GammaM1Used) return static_cast<int>(i);
    return std::nullopt;
}

// Builds the whole document in one ordered_json, so the keys appear in the file in the order they
// are set here. Sections and grades are stored as names rather than database indices.
std::string ProjectText(const ProjectData& project, const SectionDatabase& db) {
    const DesignInputs& in = project.inputs;
    ordered_json j;
    j["format"] = kProjectFormatName;
    j["version"] = kProjectFormatVersion;
    // Any method other than Ec3 is written as the second word.
    j["method"] = kMethodWords[in.method == DesignMethod::Ec3 ? 0 : 1];
    j["units"] = kUnitWords[static_cast<std::size_t>(project.units)];
    j["selection"] = {{"family", in.choice.family},
                      {"sort", in.choice.sort},
                      {"filterByResults", in.choice.filterByResults},
                      {"section", NameOrNull(db.SectionNames, in.choice.section)},
                      {"grade", NameOrNull(db.GradeNames, in.choice.grade)},
                      {"showAllGrades", in.choice.showAllGrades}};
    const Ec3Parameters& e = in.ec3;
    // The set is null both when the project has none and when its index falls outside
    // GammaAnnexNames.
    j["ec3"] = {{"partialFactorSet", project.partialFactorSet
                                         ? NameOrNull(db.GammaAnnexNames, *project.partialFactorSet)
                                         : ordered_json(nullptr)},
                {"gammaM0", e.GammaM0Used},
                {"gammaM1", e.GammaM1Used},
                {"gammaM0Typed", e.GammaM0Typed},
                {"gammaM1Typed", e.GammaM1Typed},
                {"betaB", e.BetaBInput},
                {"betaD", e.BetaDInput},
                {"waterPressure", e.WaterPressure},
                {"interlocksWelded", e.InterlocksWelded},
                {"verifyBuckling", e.VerifyBuckling},
                {"bucklingLength", e.BucklingLength},
                {"reduceClass4Fy", e.ReduceClass4Fy},
                {"MEd", in.ec3Actions.MEd},
                {"VEd", in.ec3Actions.VEd},
                {"NEd", in.ec3Actions.NEd}};
    j["asd"] = {{"excludeClass4", in.asd.options.ExcludeClass4},
                {"sfMin", in.asd.options.SfMin},
                {"sfMax", in.asd.sfMax},
                {"M", in.asdActions.MAsd},
                {"N", in.asdActions.NAsd},
                {"e", in.asdActions.EAsd}};
    j["corrosion"] = Corrosion(db, in.corrosion);
    j["summaryTable"] = {{"reductionA690", in.summaryTable.ReductionChoiceA690},
                         {"reductionTessivar", in.summaryTable.ReductionChoiceTessivar},
                         {"reduced", in.summaryTable.ReducedMode}};
    j["chart"] = {{"loss", in.chart.lossMm}};
    j["quantities"] = {{"wallLength", in.quantities.WallLength}, {"pileLength", in.quantities.PileLength}};
    j["comments"] = in.comments;
    // A project without a wall has no "wall" key at all.
    if (project.wall) j["wall"] = Wall(*project.wall);
    // Text that is not UTF-8 (a damaged memo) is written with replacement characters rather than refused.
    return j.dump(2, ' ', false, ordered_json::error_handler_t::replace) + "\n";
}

void WriteProjectFile(const std::filesystem::path& path, const ProjectData& project,
                      const SectionDatabase& database, const std::vector<std::filesystem::path>& inputs) {
    // The text is built completely before WriteFileSafely is called, so an exception while
    // building it is thrown before that call is made.
    WriteFileSafely(path, ProjectText(project, database), inputs);
}

} // namespace tarnello
