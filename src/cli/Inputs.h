#pragma once
// The engineering inputs of a command, read from its options, converted to metric with the program's
// factors and checked against the same bounds as the window's fields. Anything out of bounds, negative,
// malformed or contradictory is a UsageError; nothing is silently replaced.

#include "cli/CommandLine.h"
#include "cli/DisplayUnits.h"
#include "sections/SectionDatabase.h"

#include <optional>
#include <string>

namespace tarnello::cli {

enum class DesignMethod { Ec3, Asd };

// EN 1993-5 actions (kNm/m, kN/m).
struct Ec3Actions {
    double MEd = 0;
    double VEd = 0;
    double NEd = 0;
};

// EN 1993-5 parameters, metric.
struct Ec3Parameters {
    double bucklingLengthM = 0;
    bool verifyBuckling = true;
    double waterPressureM = 0;
    bool interlocksWelded = false;
    double gammaM0 = 1.00; // as on a first start of the program
    double gammaM1 = 1.15;
    double betaB = 1.0;
    double betaD = 1.0;
    bool class4Reduction = true;
};

// ASD actions (kNm/m, kN/m, mm).
struct AsdActions {
    double M = 0;
    double N = 0;
    double eMm = 0;
};

struct AsdParameters {
    bool excludeClass4 = false;
    double sfMin = 1.0;
    double sfMax = 1.1;
};

enum class ExposureGroup { Atmospheric = 0, Soil = 1, Water = 2 };

// Corrosion inputs in the form the loss model takes them. Project values are kept as typed (in the
// unit system in force), since the model converts imperial values itself.
struct CorrosionInputs {
    bool useTables = true;
    int annexIndex = 0;
    int serviceLife = 0;
    int protectionFront = 0;
    int protectionBack = 0;
    ExposureGroup exposureFront = ExposureGroup::Atmospheric;
    ExposureGroup exposureBack = ExposureGroup::Atmospheric;
    int detailFront = 0;
    int detailBack = 0;
    bool projectLosses = false;   // project values are losses (else rates per year)
    double projectFrontTyped = 0; // as typed: mm or mils (per year for rates)
    double projectBackTyped = 0;
    std::optional<int> reductionFactor;
};

DesignMethod ReadMethod(const CommandOptions& options);
Ec3Actions ReadEc3Actions(const CommandOptions& options, const SectionDatabase& db,
                          const DisplayUnits& units);
Ec3Parameters ReadEc3Parameters(const CommandOptions& options, const SectionDatabase& db,
                                const DisplayUnits& units);
AsdActions ReadAsdActions(const CommandOptions& options, const SectionDatabase& db,
                          const DisplayUnits& units);
AsdParameters ReadAsdParameters(const CommandOptions& options);
CorrosionInputs ReadCorrosionInputs(const CommandOptions& options, const SectionDatabase& db,
                                    const DisplayUnits& units);

// Refuses options of the other design method (for example --med with --method asd).
void CheckMethodOptions(const CommandOptions& options, DesignMethod method);

// Single checks shared with the cases file of batch. `typed` is the number as written, in the unit
// system in force; the result is metric. `what` names the input in messages.
// An action checked against the window's bound: in metric the converted value against `maxMetric`, in
// imperial the typed number against `maxImperial` (and, where the window does so too, the converted value
// against `maxMetric`).
double CheckedAction(double typed, double maxMetric, double maxImperial, Quantity quantity,
                     const DisplayUnits& units, const std::string& what, bool metricBoundInImperial);
double CheckedBucklingLength(double typed, const DisplayUnits& units, const std::string& what);
double CheckedWaterPressure(double typed, const DisplayUnits& units, const std::string& what);
double CheckedEccentricity(double typed, const SectionDatabase& db, const DisplayUnits& units,
                           const std::string& what);

} // namespace tarnello::cli
