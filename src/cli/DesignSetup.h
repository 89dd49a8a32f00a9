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

// The design verify runs: the section, the grade and the inputs of the options over those of the project
// file, with the actions checked. Throws UsageError with verify's messages; the report of a project file
// refuses what verify refuses through it.
struct CheckedDesign {
    int section = -1;
    int grade = -1;
    DesignInputs inputs;
};
CheckedDesign ReadCheckedDesign(const CliContext& context, const CommandOptions& options);

// Refuses actions the verification cannot use: none at all, or an axial force with the buckling check
// asked for but no buckling length. `where` prefixes the message (an option list or a file line).
void CheckActionsComplete(const DesignInputs& inputs, const std::string& where);

// The losses for a grade (empty name: no grade divisor), with --reduction-factor checked against the
// choices of the grade and the exposure.
void ComputeCorrosion(const CliContext& context, CorrosionInputs& corrosion, const std::string& gradeName);

// The options of life that do not take part in the reading of the corrosion inputs: the service life whose
// verdict is the exit status (0 without --service-life; at most `limit`) and the protection of each face.
struct LifeOptions {
    int askedLife = 0;
    int protection[2] = {0, 0};
};
LifeOptions ReadLifeOptions(const CommandOptions& options, int limit);

// The verdict of a run as verify gives it: passed (EN 1993-5 with results available; ASD on the safety
// factor of the initial section without loss, of the reduced section with one), the number it rests on
// (the utilisation ratio, or that safety factor) and the check that decides (the one governing the
// utilisation ratio; sf_initial or sf_reduced). A failed EN 1993-5 verdict is decided by the first check
// in run order that fails, which need not be the one with the largest ratio (a water-pressure resistance
// of 0 counts in no ratio).
struct RunVerdict {
    bool passed = false;
    double value = 0;
    DesignMethod method = DesignMethod::Ec3;
    Ec3Check governing = Ec3Check::None;
    Ec3Check failing = Ec3Check::None; // the first check that fails
    bool asdReduced = false;
};
RunVerdict VerdictOf(DesignMethod method, const Ec3Results& ec3, const AsdResults& asd, double lossTotal);
// The identifier of the deciding check ("bending", "sf_reduced", ...; "" when no check governs).
std::string VerdictCheckId(const RunVerdict& verdict);

} // namespace tarnello::cli
