/*
 * Expands a safety format into its combinations of factors, and sizes the unplanned excavation
 * that EC7 combinations add to each stage.
 */
#include "analysis/SafetyFormats.h"

#include <algorithm>

namespace tarnello::analysis {

namespace {
// The cap of the unplanned excavation, m.
constexpr double kOverdigCap = 0.5;
constexpr double kOverdigShare = 0.1;
} // namespace

// Gives the format's name for error messages; an unlisted value yields "".
const char* FormatName(SafetyFormat format) {
    switch (format) {
    case SafetyFormat::Passive:
        return "passive";
    case SafetyFormat::Strength:
        return "strength";
    case SafetyFormat::Ec7Da1:
        return "ec7-da1";
    case SafetyFormat::Ec7Da2:
        return "ec7-da2";
    case SafetyFormat::Ec7Da3:
        return "ec7-da3";
    }
    return "";
}

std::vector<Combination> CombinationsOf(const SafetyInputs& s) {
    // Only the passive and strength formats read the optional effects factor; the EC7 formats set
    // their own.
    const double effects = s.effectsFactor.value_or(1.0);
    switch (s.format) {
    case SafetyFormat::Passive: {
        Combination c;
        c.passiveDivisor = s.passiveFactor;
        c.effectsFactor = effects;
        return {c};
    }
    case SafetyFormat::Strength: {
        Combination c;
        c.strengthDivisorActive = s.strengthFactorActive;
        c.strengthDivisorPassive = s.strengthFactorPassive;
        c.effectsFactor = effects;
        return {c};
    }
    case SafetyFormat::Ec7Da1: {
        Combination c1;
        c1.name = "C1";
        // The surcharge is divided by gammaG because the effects are multiplied by gammaG later.
        // With gammaG = 1.35 and gammaQ = 1.5, the factor is 1.111, and 1.111 * 1.35 gives back
        // 1.5 on the surcharge.
        c1.surchargeFactor = s.gammaQ / s.gammaG;
        c1.effectsFactor = s.gammaG;
        c1.unplannedExcavation = true;
        Combination c2;
        c2.name = "C2";
        c2.surchargeFactor = s.gammaQA2;
        c2.strengthDivisorActive = c2.strengthDivisorPassive = s.gammaPhi;
        c2.unplannedExcavation = true;
        return {c1, c2};
    }
    case SafetyFormat::Ec7Da2: {
        Combination c;
        c.surchargeFactor = s.gammaQ / s.gammaG;
        c.passiveDivisor = s.gammaG * s.gammaRe;
        c.effectsFactor = s.gammaG;
        c.unplannedExcavation = true;
        return {c};
    }
    case SafetyFormat::Ec7Da3: {
        Combination c;
        c.surchargeFactor = s.gammaQA2;
        c.strengthDivisorActive = c.strengthDivisorPassive = s.gammaPhi;
        c.unplannedExcavation = true;
        return {c};
    }
    }
    return {};
}

// A given overdig overrides the rule. When `anchored` is set, the wall must have an anchor.
// Example: a 4 m height gives 0.4 m, and a 6 m height gives 0.6 m, capped to 0.5 m.
double UnplannedExcavation(const WallAnalysisInput& input, const Stage& stage, bool anchored) {
    if (input.safety.overdig) return *input.safety.overdig;
    const double height =
        anchored ? input.wall.anchor->level - stage.excavation : input.wall.top - stage.excavation;
    return std::min(kOverdigCap, kOverdigShare * height);
}

} // namespace tarnello::analysis
