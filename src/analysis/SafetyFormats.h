#pragma once
// The combinations of a safety format: what each one divides, multiplies and adds before the analysis,
// and the factor on the effects (M, V, N) after it.

#include "analysis/WallModel.h"

#include <string>
#include <vector>

namespace tarnello::analysis {

struct Combination {
    std::string name;                  // "C1" or "C2" for ec7-da1, else ""
    double surchargeFactor = 1;        // on the surcharge
    double passiveDivisor = 1;         // on the passive pressure (c' term included)
    double strengthDivisorActive = 1;  // on tan phi' and c' where the soil is active
    double strengthDivisorPassive = 1; // on tan phi' and c' where the soil is passive
    double effectsFactor = 1;          // on M, V and N
    bool unplannedExcavation = false;  // EC7: the excavation is analysed deeper by the overdig
};

std::vector<Combination> CombinationsOf(const SafetyInputs& safety);

// The unplanned excavation of a stage (m): 10 % of the wall's height above the excavation (cantilever) or
// of the distance from the anchor down to the excavation (anchored), at most 0.5 m, or the given value.
double UnplannedExcavation(const WallAnalysisInput& input, const Stage& stage, bool anchored);

} // namespace tarnello::analysis
