#pragma once
// The engineering inputs of a command, read from its options, converted to metric with the program's
// factors and checked against the same bounds as the window's fields. Anything out of bounds, negative,
// malformed or contradictory is a UsageError; nothing is silently replaced.

#include "base/Units.h"
#include "cli/CommandLine.h"
#include "cli/DisplayUnits.h"
#include "corrosion/CorrosionState.h"
#include "design/InputBounds.h"
#include "sections/SectionDatabase.h"
#include "verification/asd/VerifyASD.h"
#include "verification/ec3/Ec3Types.h"

#include <optional>
#include <string>

namespace tarnello::cli {

enum class DesignMethod { Ec3, Asd };

struct AsdParameters {
    AsdOptions options; // the Class 4 exclusion and SfMin, the pass limit
    double sfMax = 1.1; // upper limit of the summary table
};

// The corrosion inputs as the loss model takes them, and the divisor of the front loss chosen by
// --reduction-factor (checked against the choices of the grade once the grade is known).
struct CorrosionInputs {
    CorrosionState state;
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

// An input field's value checked against the window's bound for that field (the database's limits,
// 20 m of water pressure, 50 m of buckling length) in the unit system in force: `typed` is the number
// as written, the result metric. `what` names the input in the message.
double CheckedField(InputField field, double typed, const SectionDatabase& db, const DisplayUnits& units,
                    const std::string& what);
Quantity QuantityOf(InputField field);

} // namespace tarnello::cli
