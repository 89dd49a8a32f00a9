#pragma once
// The engineering inputs of a command, read from its options, converted to metric with the program's
// factors and checked against the same bounds as the window's fields. Anything out of bounds, negative,
// malformed or contradictory is a UsageError; nothing is silently replaced.

#include "base/DisplayUnits.h"
#include "base/Units.h"
#include "cli/CommandLine.h"
#include "design/DesignInputs.h"
#include "design/InputBounds.h"
#include "sections/SectionDatabase.h"
#include "verification/asd/VerifyASD.h"
#include "verification/ec3/Ec3Types.h"

#include <optional>
#include <string>

namespace tarnello::cli {

// Each reader starts from `base` (the inputs of a project file) when one is given and replaces what the
// options give; without a base, from the defaults of a first start of the program.
DesignMethod ReadMethod(const CommandOptions& options, DesignMethod base = DesignMethod::Ec3);
Ec3Actions ReadEc3Actions(const CommandOptions& options, const SectionDatabase& db, const DisplayUnits& units,
                          const Ec3Actions& base = {});
Ec3Parameters ReadEc3Parameters(const CommandOptions& options, const SectionDatabase& db,
                                const DisplayUnits& units, const Ec3Parameters* base = nullptr);
AsdActions ReadAsdActions(const CommandOptions& options, const SectionDatabase& db, const DisplayUnits& units,
                          const AsdActions& base = {});
AsdParameters ReadAsdParameters(const CommandOptions& options, const AsdParameters* base = nullptr);
CorrosionInputs ReadCorrosionInputs(const CommandOptions& options, const SectionDatabase& db,
                                    const DisplayUnits& units, const CorrosionInputs* base = nullptr);

// Refuses options of the other design method (for example --med with --method asd).
void CheckMethodOptions(const CommandOptions& options, DesignMethod method);

// An input field's value checked against the window's bound for that field (the database's limits,
// 20 m of water pressure, 50 m of buckling length) in the unit system in force: `typed` is the number
// as written, the result metric. `what` names the input in the message.
double CheckedField(InputField field, double typed, const SectionDatabase& db, const DisplayUnits& units,
                    const std::string& what);
Quantity QuantityOf(InputField field);

// A project rate (per year, `losses` false) or loss typed in the unit system in force, checked against the
// bound of the window's box; the result in mm (per year). `what` names the input in the message.
double CheckedProjectValue(bool losses, double typed, const SectionDatabase& db, const DisplayUnits& units,
                           const std::string& what);

} // namespace tarnello::cli
