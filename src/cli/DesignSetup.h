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
// With a project file (--project) its inputs are the starting point that the options override.
DesignInputs ReadDesignInputs(const CliContext& context, const CommandOptions& options, bool withActions);

// The section and grade of --section and --grade, else of the project file; a UsageError without either.
int ChosenSection(const CliContext& context, const CommandOptions& options);
int ChosenGrade(const CliContext& context, const CommandOptions& options);

// The design verify runs: the inputs of the options over those of the project file, with the section and
// grade in `choice` and the actions checked. Throws UsageError with verify's messages.
DesignInputs ReadCheckedDesign(const CliContext& context, const CommandOptions& options);

// Refuses actions the verification cannot use: none at all, or an axial force with the buckling check
// asked for but no buckling length. `where` prefixes the message (an option list or a file line).
void CheckActionsComplete(const DesignInputs& inputs, const std::string& where);

// The losses for a grade (empty name: no grade divisor), with the divisor rule of EvaluateCommand.
void ComputeCorrosion(const CliContext& context, const CommandOptions& options, CorrosionInputs& corrosion,
                      const std::string& gradeName);

// The options of life that do not take part in the reading of the corrosion inputs: the service life whose
// verdict is the exit status (0 without --service-life; at most `limit`) and the protection of each face.
struct LifeOptions {
    int askedLife = 0;
    int protection[2] = {0, 0};
};
LifeOptions ReadLifeOptions(const CommandOptions& options, int limit);

// The design evaluation of a command (EvaluateDesign) for the section and grade of `inputs.choice`. A
// divisor given by --reduction-factor that the grade and exposure do not offer is a usage error; a project
// file's gives way to the grade's default, as in the window.
void EvaluateCommand(const CliContext& context, const CommandOptions& options, DesignInputs& inputs,
                     DesignEvaluation& out, bool withTexts);

} // namespace tarnello::cli
