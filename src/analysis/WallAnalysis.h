#pragma once
// The analysis of a wall: every stage in every combination of the safety format, each alone, with its
// embedment, anchor or toe force, diagrams and the points handed to the section check.

#include "analysis/Diagram.h"
#include "analysis/Solutions.h"
#include "analysis/WallModel.h"

#include <optional>
#include <string>
#include <vector>

namespace tarnello::analysis {

// One reported level. V, M, N are the analysis's; VEd, MEd, NEd the same times the effects factor.
struct DiagramPoint {
    double level = 0;
    std::string stage; // the stage's name, plus "/C1" or "/C2" under ec7-da1
    double V = 0, M = 0, N = 0;
    double VEd = 0, MEd = 0, NEd = 0;
};

struct LevelValue {
    double level = 0;
    double value = 0;
};

struct CombinationResult {
    std::string stage;       // the stage's name
    std::string combination; // "C1", "C2" or ""
    Method method = Method::Full;
    double excavationLevel = 0;
    double analysedExcavationLevel = 0;
    double toeLevel = 0; // theoretical
    double embedment = 0;
    double embedmentDesign = 0;
    double toeLevelDesign = 0;
    std::optional<double> pivotLevel;
    std::optional<double> toeForce;
    std::optional<double> anchorForce;      // horizontal
    std::optional<double> anchorForceAxial; // along the anchor
    std::optional<double> zeroNetPressureLevel;
    double effectsFactor = 1;
    LevelValue maxMoment, maxShear;
    double residualForce = 0, residualMoment = 0;
    std::vector<DiagramPoint> points;

    std::string label() const { return combination.empty() ? stage : stage + "/" + combination; }
};

struct WallAnalysisResult {
    std::vector<CombinationResult> stages;
    double toeLevelRequired = 0;       // the deepest design toe of them all
    std::optional<bool> toeSufficient; // none without a given toe
};

// Throws AnalysisError for input the analysis refuses or a stage without equilibrium.
WallAnalysisResult AnalyseWall(const WallAnalysisInput& input);

// The pieces of one stage and combination, for callers that need more than the points (tests, charts).
// The input must have passed CheckAnalysisInput.
struct StageAnalysis {
    CombinationResult result;
    NetPressures pressures;
    Solution solution;
    double topLevel = 0;
};
StageAnalysis AnalyseStage(const WallAnalysisInput& input, std::size_t stage, std::size_t combination);

// The design values MEd, VEd, NEd handed to the section check: a classical format (passive, strength) must
// state its effects factor, the EC7 formats carry theirs. Throws AnalysisError naming the key.
void CheckDesignValuesStated(const SafetyInputs& safety);

// Refuses input that no stage can be analysed with (layers, levels, water, anchor). Throws AnalysisError.
void CheckAnalysisInput(const WallAnalysisInput& input);

} // namespace tarnello::analysis
