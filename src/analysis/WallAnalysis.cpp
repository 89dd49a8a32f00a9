/*
 * Checks the input, then solves each stage in each combination of the safety format on its own.
 * AnalyseStage turns levels into depths below the wall's top and builds the net pressures. It then
 * picks the free-earth, full or simplified solution and derives embedment, design toe, anchor
 * forces and extremes. Last, it samples the diagrams at the solution's marked depths and at
 * regular steps. AnalyseWall runs CheckAnalysisInput before any stage, since AnalyseStage relies
 * on it, and takes the lowest design toe level over all results as the required one.
 */
#include "analysis/WallAnalysis.h"

#include "analysis/AnalysisError.h"
#include "analysis/SafetyFormats.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>
#include <set>

namespace tarnello::analysis {

namespace {

// Reported levels closer than this are one level (m).
constexpr double kSameLevel = 1e-9;
// Default f_d for the simplified cantilever when safety.embedmentFactor is absent; the other
// methods default to 1.0.
constexpr double kSimplifiedEmbedmentFactor = 1.2;

std::string StageLabel(const Stage& stage) {
    return "stage '" + stage.name + "'";
}

// The stage's own flag wins; without one, the stage is anchored exactly when the wall has an
// anchor.
bool Anchored(const WallAnalysisInput& input, const Stage& stage) {
    return stage.anchored.value_or(input.wall.anchor.has_value());
}

// Only these formats lower the excavation by an unplanned excavation in the water check below.
bool HasUnplannedExcavation(SafetyFormat format) {
    return format == SafetyFormat::Ec7Da1 || format == SafetyFormat::Ec7Da2 || format == SafetyFormat::Ec7Da3;
}

// A level reported once, or twice (the shear above, then below, a jump).
struct Mark {
    // A depth below the wall's top, not a level.
    double z;
    bool twice;
};

// Levels within kSameLevel merge into the mark added first, which keeps its z; the merged mark is
// twice if either was. Example: the anchor at depth 2.0 and the maximum moment at 2.0 + 1e-10 give
// one mark at exactly 2.0, reported twice.
void AddMark(std::vector<Mark>& marks, double z, bool twice) {
    for (Mark& m : marks)
        if (std::abs(m.z - z) <= kSameLevel) {
            m.twice = m.twice || twice;
            return;
        }
    marks.push_back({z, twice});
}

} // namespace

void CheckAnalysisInput(const WallAnalysisInput& input) {
    const auto& layers = input.layers;
    if (layers.empty()) throw AnalysisError("layers: no layer is given");
    if (input.stages.empty()) throw AnalysisError("stages: no stage is given");
    // The retained ground may start at the wall's top or below it, never above.
    if (layers[0].top > input.wall.top)
        throw AnalysisError("layers[0].top: the retained ground is above the wall's top");
    // Equal tops are refused too, so every layer but the last has a positive thickness.
    for (std::size_t i = 1; i < layers.size(); ++i)
        if (!(layers[i].top < layers[i - 1].top))
            throw AnalysisError("layers[" + std::to_string(i) + "].top: the layers must descend strictly (" +
                                LayerLabel(layers[i], i) + ")");
    for (std::size_t i = 0; i < layers.size(); ++i)
        if (layers[i].gammaSat && *layers[i].gammaSat < input.gammaW)
            throw AnalysisError("layers[" + std::to_string(i) + "].gamma_sat: " + LayerLabel(layers[i], i) +
                                " is lighter than water (gamma_sat below gamma_w)");
    if (input.wall.anchor && input.wall.anchor->level > input.wall.top)
        throw AnalysisError("wall.anchor.level: the anchor is above the wall's top");

    std::set<std::string> names;
    for (std::size_t s = 0; s < input.stages.size(); ++s) {
        const Stage& stage = input.stages[s];
        const std::string label = StageLabel(stage);
        // insert reports false for a name already seen, so a duplicate is refused at its second
        // occurrence.
        if (!names.insert(stage.name).second)
            throw AnalysisError("stages[" + std::to_string(s) + "].name: " + label + " is given twice");
        if (stage.excavation >= layers[0].top)
            throw AnalysisError(label + ": the excavation is at or above the retained ground");
        const bool anchored = Anchored(input, stage);
        if (anchored && !input.wall.anchor)
            throw AnalysisError(label + ": anchored, but the wall has no anchor");
        // Reached only when the wall has an anchor, because the check above has already thrown
        // otherwise.
        if (anchored && !(input.wall.anchor->level > stage.excavation))
            throw AnalysisError(label + ": the anchor is not between the wall's top and the excavation");
        if (stage.waterRetained && *stage.waterRetained > input.wall.top)
            throw AnalysisError(label + ": water_retained is above the wall's top");
        if (stage.waterExcavated && *stage.waterExcavated > input.wall.top)
            throw AnalysisError(label + ": water_excavated is above the wall's top");
        // Under an EC7 format the water check uses the excavation lowered by UnplannedExcavation;
        // otherwise it uses the stage's own level.
        const double analysed =
            stage.excavation -
            (HasUnplannedExcavation(input.safety.format) ? UnplannedExcavation(input, stage, anchored) : 0);
        // A layer without gamma_sat must lie wholly above the water on each side; the last layer
        // reaches down without end, so any retained water level requires its gamma_sat.
        for (std::size_t i = 0; i < layers.size(); ++i) {
            if (layers[i].gammaSat) continue;
            const double bottom =
                i + 1 < layers.size() ? layers[i + 1].top : -std::numeric_limits<double>::infinity();
            const char* water = nullptr;
            if (stage.waterRetained && bottom < *stage.waterRetained)
                water = "water_retained";
            else if (stage.waterExcavated && bottom < std::min(*stage.waterExcavated, analysed))
                water = "water_excavated";
            if (water)
                throw AnalysisError(label + ": " + LayerLabel(layers[i], i) + " lies below " + water +
                                    " and has no gamma_sat");
        }
    }
}

void CheckDesignValuesStated(const SafetyInputs& safety) {
    // Only Passive and Strength need the factor stated; the EC7 formats pass unchecked.
    const bool classical = safety.format == SafetyFormat::Passive || safety.format == SafetyFormat::Strength;
    if (classical && !safety.effectsFactor)
        throw AnalysisError(std::string("safety.effects_factor: the format '") + FormatName(safety.format) +
                            "' needs it for design values");
}

StageAnalysis AnalyseStage(const WallAnalysisInput& input, std::size_t stageIndex,
                           std::size_t combinationIndex) {
    const Stage& stage = input.stages[stageIndex];
    const Combination combination = CombinationsOf(input.safety)[combinationIndex];
    const double top = input.wall.top;
    const bool anchored = Anchored(input, stage);

    CombinationResult r;
    r.stage = stage.name;
    r.combination = combination.name;
    r.excavationLevel = stage.excavation;
    r.analysedExcavationLevel =
        stage.excavation -
        (combination.unplannedExcavation ? UnplannedExcavation(input, stage, anchored) : 0);
    r.effectsFactor = combination.effectsFactor;

    StageGeometry g;
    // Every depth here is top minus a level, so depths grow downward from 0 at the wall's top.
    g.ground = top - input.layers[0].top;
    g.excavation = top - r.analysedExcavationLevel;
    // The deepest depth the solvers look at: maxEmbedment below the analysed excavation.
    g.end = g.excavation + input.maxEmbedment;
    if (stage.waterRetained) g.waterRetained = top - *stage.waterRetained;
    if (stage.waterExcavated) g.waterExcavated = top - *stage.waterExcavated;
    if (anchored) g.anchor = top - input.wall.anchor->level;

    const std::vector<LayerDesign> layers = DesignLayers(input, combination);
    NetPressures pressures = BuildNetPressures(
        input, layers, g, stage.surcharge * combination.surchargeFactor, combination.passiveDivisor);
    // The label names stage and combination for the solvers' AnalysisError messages.
    const SolveRange range{g.excavation, g.end, input.maxEmbedment, "stage '" + r.label() + "'"};
    // An anchored stage always takes free earth support; the cantilever choice applies only
    // without an anchor.
    const bool simplified = !anchored && input.cantilever == CantileverMethod::Simplified;
    Solution solution = anchored     ? SolveFreeEarth(pressures, *g.anchor, range)
                        : simplified ? SolveSimplifiedCantilever(pressures, range)
                                     : SolveFullCantilever(pressures, range);
    const Diagram& diagram = solution.diagram;

    // Example: a toe at depth 8 m under an analysed excavation at 5 m gives embedment 3 m; with
    // the simplified default 1.2 the design embedment is 3.6 m and the design toe depth 8.6 m.
    const double factor =
        input.safety.embedmentFactor.value_or(simplified ? kSimplifiedEmbedmentFactor : 1.0);
    r.method = solution.method;
    r.toeLevel = top - solution.toe;
    r.embedment = solution.toe - g.excavation;
    r.embedmentDesign = factor * r.embedment;
    const double designToe = g.excavation + r.embedmentDesign;
    r.toeLevelDesign = top - designToe;
    if (solution.pivot) r.pivotLevel = top - *solution.pivot;
    r.toeForce = solution.toeForce;
    double anchorVertical = 0;
    if (solution.anchorForce) {
        // The solver's force is horizontal, and the inclination splits it. Example: 100 kN/m at 30
        // degrees gives 115.5 kN/m along the anchor and 57.7 kN/m vertical.
        const double alpha = input.wall.anchor->inclinationDeg * std::numbers::pi / 180;
        r.anchorForce = *solution.anchorForce;
        r.anchorForceAxial = *solution.anchorForce / std::cos(alpha);
        anchorVertical = *solution.anchorForce * std::tan(alpha);
    }
    if (auto z = ZeroNetPressure(pressures.modeA, g.excavation)) r.zeroNetPressureLevel = top - *z;
    const Extreme maxMoment = diagram.maxMoment(), maxShear = diagram.maxShear();
    // The solvers give extremes as depths; the results report them as levels.
    r.maxMoment = {top - maxMoment.z, maxMoment.value};
    r.maxShear = {top - maxShear.z, maxShear.value};
    r.residualForce = diagram.residualForce();
    r.residualMoment = diagram.residualMoment();

    // The reported levels: the marks of the solution, then every step from the top where no mark is.
    std::vector<Mark> marks;
    // Added first, the anchor mark keeps its exact depth, which the equality test for pastAnchor
    // below relies on.
    if (g.anchor) AddMark(marks, *g.anchor, true);
    // Reported twice when the solution carries a toe force, whose shear jump sits at the toe.
    AddMark(marks, solution.toe, solution.toeForce.has_value());
    AddMark(marks, g.excavation, false);
    AddMark(marks, maxMoment.z, false);
    AddMark(marks, designToe, false);
    const std::size_t markCount = marks.size();
    // Regular steps from the top down to just above the design toe, skipping steps that fall on a
    // solution mark. Example: with step 0.1 and design toe 5.0, step 50 lands on 5.0 within
    // kSameLevel and stops the loop, leaving the design toe's own mark to report that level.
    for (long k = 0;; ++k) {
        const double z = static_cast<double>(k) * input.step;
        if (z > designToe - kSameLevel) break;
        // Only the solution marks are searched, because the step depths differ from each other.
        if (std::none_of(marks.begin(), marks.begin() + static_cast<long>(markCount),
                         [z](const Mark& m) { return std::abs(m.z - z) <= kSameLevel; }))
            marks.push_back({z, false});
    }
    // Sorted by depth, so the points run from the top downward.
    std::sort(marks.begin(), marks.end(), [](const Mark& a, const Mark& b) { return a.z < b.z; });

    // Under ec7-da1 both combinations of a stage share its name, so the points carry the
    // combination as well.
    const std::string pointStage = input.safety.format == SafetyFormat::Ec7Da1 ? r.label() : r.stage;
    r.points.reserve(marks.size() + 4);
    for (const Mark& m : marks) {
        // The first pass reads the shear above the level, the second the shear below it.
        for (int side = 0; side < (m.twice ? 2 : 1); ++side) {
            const bool below = side == 1;
            DiagramPoint p;
            p.level = top - m.z;
            p.stage = pointStage;
            p.V = diagram.shear(m.z, below);
            p.M = diagram.moment(m.z);
            // Below the anchor, and on the lower side of the anchor's own level, the axial force
            // includes the anchor's vertical component.
            const bool pastAnchor = g.anchor && (m.z > *g.anchor || (m.z == *g.anchor && below));
            p.N = input.wall.headLoad + (pastAnchor ? anchorVertical : 0);
            p.VEd = r.effectsFactor * p.V;
            p.MEd = r.effectsFactor * p.M;
            p.NEd = r.effectsFactor * p.N;
            r.points.push_back(std::move(p));
        }
    }
    return {std::move(r), std::move(pressures), std::move(solution), top};
}

WallAnalysisResult AnalyseWall(const WallAnalysisInput& input) {
    // Runs first, because AnalyseStage assumes input that has passed these checks.
    CheckAnalysisInput(input);
    WallAnalysisResult result;
    const std::size_t combinations = CombinationsOf(input.safety).size();
    // Results run stage by stage, each stage followed by its combinations in order.
    for (std::size_t s = 0; s < input.stages.size(); ++s)
        for (std::size_t c = 0; c < combinations; ++c)
            result.stages.push_back(AnalyseStage(input, s, c).result);
    // The lowest design toe level is the deepest, so it is the required one; the check has refused
    // an empty stage list.
    result.toeLevelRequired = result.stages.front().toeLevelDesign;
    for (const CombinationResult& r : result.stages)
        result.toeLevelRequired = std::min(result.toeLevelRequired, r.toeLevelDesign);
    // Stays empty without a chosen toe; the toe is sufficient when it lies at or below the
    // required level.
    if (input.wall.toe) result.toeSufficient = *input.wall.toe <= result.toeLevelRequired;
    return result;
}

} // namespace tarnello::analysis
