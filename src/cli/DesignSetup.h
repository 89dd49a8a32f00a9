#pragma once
// The design inputs of a command read from its options, and the evaluation context of the command's data
// and unit system. The evaluation itself is the design layer's, shared with the window.

#include "cli/Inputs.h"
#include "cli/ProgramData.h"
#include "design/Evaluation.h"

#include <string>

namespace tarnello::cli {

// The database, language texts and unit system of the command, for the design evaluation.
DesignContext DesignContextOf(const CliContext& context);

// Reads the method, the parameters, the actions (when `withActions`) and the corrosion options, refusing
// options of the other method.
DesignInputs ReadDesignInputs(const CliContext& context, const CommandOptions& options, bool withActions);

// Refuses actions the verification cannot use: none at all, or an axial force with the buckling check
// asked for but no buckling length. `where` prefixes the message (an option list or a file line).
void CheckActionsComplete(const DesignInputs& inputs, const std::string& where);

// The losses for a grade (empty name: no grade divisor), with --reduction-factor checked against the
// choices of the grade and the exposure.
void ComputeCorrosion(const CliContext& context, CorrosionInputs& corrosion, const std::string& gradeName);

} // namespace tarnello::cli
