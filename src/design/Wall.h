#pragma once
// A wall checked along its height. The actions vary with the level (and the construction stage) and so
// does the loss of thickness (the zones of each face): every point of the wall is a single design with its
// own actions and its own losses, evaluated by the same single-design evaluation as any other design, so a
// point gives exactly what that design gives. The wall adds the envelope of the checks, the governing point,
// the verdict, the service life of the wall and the lightest section and grade that pass everywhere.
//
// Levels are metres, higher is up; actions are metric (kNm/m, kN/m). Levels are compared to the whole
// millimetre (0.001 ft in imperial units).

#include "corrosion/CorrosionState.h"
#include "design/DesignInputs.h"
#include "design/Evaluation.h"

#include <array>
#include <optional>
#include <string>
#include <vector>

namespace tarnello {

// One point of the wall: a level (and stage) with the actions of the design method in force.
struct WallPoint {
    int row = 0;       // 1 onwards in the order given; names the point in messages
    double level = 0;  // m
    std::string stage; // construction stage; "" for none
    double m = 0;      // kNm/m: M_Ed (EN 1993-5) or M (ASD), taken by magnitude (the sign is the diagram's)
    double v = 0;      // kN/m: V_Ed, taken by magnitude; not used by ASD
    double n = 0;      // kN/m: N_Ed or N, compression positive; a tension is refused
    std::optional<double> waterPressure; // m; none: the wall's (EN 1993-5 only)
};

// A corrosion zone of one face: from its top level down to the next zone's top (the last to the toe).
// The rate source is the wall's: an annex environment, or a project rate (mm per year) or loss (mm).
struct WallZone {
    double top = 0; // m
    Exposure exposure = Exposure::Atmospheric;
    int environment = 0;
    double value = 0;              // project rate or loss, mm/year or mm
    std::optional<int> protection; // years; none: the face's protection
};

// What a wall adds to the inputs of a single design.
struct WallInputs {
    std::vector<WallPoint> points;
    std::array<std::vector<WallZone>, 2> zones; // [kFront], [kBack], from the top down; none: no loss
    double topLevel = 0;                        // m; the origin of depths
    bool byDepth = false;                       // the points were given as depths below topLevel
};

// The key of a level for comparisons: whole millimetres, or thousandths of a foot in imperial units.
long long WallLevelKey(double levelM, bool metricUnits);

// Refuses what no wall can be checked with: a point without finite values, a tension, zone tops that do
// not descend, a point above the first zone of a face, an axial force without buckling length (EN 1993-5,
// with the buckling check), a zone protection longer than the service life. A DesignInputError names the
// row, the face or the zone.
void CheckWall(const DesignContext& context, const DesignInputs& inputs, const WallInputs& wall);

// The result of one point.
struct WallPointResult {
    std::array<int, 2> zone{-1, -1}; // zone index of each face; -1: the face has no zones
    CorrosionState loss;             // the losses in force at the point
    bool noActions = false;          // all actions zero: listed with its losses, passes with utilisation 0
    bool passed = false;
    double utilisation = 0; // EN 1993-5: the utilisation ratio (0 without actions, -1 without results)
    double sfInitial = 0;   // ASD: the safety factors (0: none)
    double sfReduced = 0;
    double value = 0; // what the verdict rests on: the utilisation, or the safety factor of ASD (reduced
                      // with a loss, initial without)
    Ec3Check governing = Ec3Check::None; // EN 1993-5: the check governing the utilisation ratio
    std::array<double, kEc3CheckCount> checkRatio{};
    bool factorApplied = false; // the wall's chosen divisor of the front loss applied here
    std::string summary;        // the summary line of the single design (with WallOptions::summaries)
};

// One line of the envelope: the largest ratio of an EN 1993-5 check, or the smallest safety factor
// ("sf_initial", "sf_reduced"), over every point, and the point (index) where it occurs.
struct WallEnvelopeLine {
    std::string check;
    double value = 0;
    int point = -1;
};

struct WallResult {
    std::vector<WallPointResult> points; // in the order of the points
    std::vector<WallEnvelopeLine> envelope;
    int governing = -1; // index of the governing point; -1 for none
    bool passed = false;
    bool factorApplied = false; // the chosen divisor applied at a point at least
};

struct WallOptions {
    bool summaries = false;     // the summary line of each point (language texts)
    bool stopAtFailure = false; // the verdict only: stop at the first failing point (no envelope)
};

// Repeated evaluations of one wall (a section, a grade, the losses of a service life) keep the losses of
// each pair of zones and the reduced properties of each distinct loss here.
class WallEvaluator {
public:
    WallEvaluator(const DesignContext& context, const DesignInputs& inputs, const WallInputs& wall);

    // The wall in section `section` and grade `grade` with the corrosion inputs of `inputs` (its service
    // life and protections). Call CheckWall first.
    WallResult evaluate(int section, int grade, const WallOptions& options = {});
    // Whether the chosen divisor of the front loss applies at a point at least in grade `grade`.
    bool factorApplies(int grade);
    // The same for another service life (whole years; the protections shortened to it).
    void setServiceLife(int years, int protectionFront, int protectionBack);

private:
    struct LossEntry {
        int grade = -2;
        CorrosionState state;
        bool factorApplied = false;
    };
    const CorrosionState& lossOf(int grade, int front, int back, bool& factorApplied);
    void evaluatePoint(const WallPoint& point, int section, int grade, WallPointResult& out,
                       const WallOptions& options);

    const DesignContext& m_context;
    DesignInputs m_inputs; // the wall's; the actions and losses of each point are set in turn
    const WallInputs& m_wall;
    std::array<int, 2> m_protection{0, 0};
    double m_wallWater = 0; // m, the water level difference of points without their own
    std::vector<std::array<std::vector<int>, 2>> m_candidates; // per point, per face: zones (upper first)
    std::vector<LossEntry> m_losses; // by (front zone + 1) * (back zones + 1) + back zone + 1
    std::vector<std::pair<double, DesignEvaluation>> m_properties; // by total loss, for one section
    int m_propertiesSection = -2;
    int m_propertiesGrade = -2;
};

// Evaluates the wall once. Throws DesignInputError for a wall CheckWall refuses.
WallResult EvaluateWall(const DesignContext& context, const DesignInputs& inputs, const WallInputs& wall,
                        int section, int grade, const WallOptions& options = {});

// The longest whole service life for which every point passes at that life and at every shorter one;
// every year from 0 to `limit` is evaluated, the protections shortened to the year tried.
struct WallLifeResult {
    int limit = 0;
    int years = -1; // -1: the wall fails already at 0 years
    std::optional<int> firstFailingYear;
    WallResult atFirstFailure;      // the wall at the first failing year (its governing point)
    std::vector<bool> passedByYear; // [0, limit]
};
WallLifeResult WallLife(const DesignContext& context, const DesignInputs& inputs, const WallInputs& wall,
                        int section, int grade, int limit, int protectionFront, int protectionBack);

// The pairs of section and grade that pass at every point: `sections` x `grades` (sections rolled in the
// grade only), ordered by mass per square metre, then utilisation (lowest first) or safety factor
// (highest first) of the governing point, equal pairs in catalogue order.
struct WallPassingPair {
    int section = -1;
    int grade = -1;
    int availability = 0;
    double mass = 0;
    double value = 0;     // of the governing point
    double lossTotal = 0; // mm, at the governing point
    Ec3Check governing = Ec3Check::None;
    int governingPoint = -1;
};
std::vector<WallPassingPair> SelectForWall(const DesignContext& context, const DesignInputs& inputs,
                                           const WallInputs& wall, int firstSection, int lastSection,
                                           const std::vector<int>& grades);

} // namespace tarnello
