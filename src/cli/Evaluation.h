#pragma once
// One verification set up from the command's options: the section, the grade, the losses of the two faces
// and the total (with the grade's divisor), the properties and classes, and the run of the design method.
// The CLI only gathers the inputs; every number comes from the core.

#include "cli/Inputs.h"
#include "cli/ProgramData.h"
#include "sections/SectionProperties.h"
#include "verification/asd/VerifyASD.h"
#include "verification/ec3/Ec3Types.h"

#include <string>

namespace tarnello::cli {

// Everything a verify, batch or rank command reads from its options besides the section and the grade.
struct DesignInputs {
    DesignMethod method = DesignMethod::Ec3;
    Ec3Parameters ec3;
    Ec3Actions ec3Actions;
    AsdActions asdActions;
    AsdParameters asd;
    CorrosionInputs corrosion;
};

// Reads the method, the parameters, the actions (when `withActions`) and the corrosion options, refusing
// options of the other method.
DesignInputs ReadDesignInputs(const CliContext& context, const CommandOptions& options, bool withActions);

// Refuses actions the verification cannot use: none at all, or an axial force with the buckling check
// asked for but no buckling length. `where` prefixes the message (an option list or a file line).
void CheckActionsComplete(const DesignInputs& inputs, const std::string& where);

// The losses for a grade (empty name: no grade divisor). Applies --reduction-factor, refusing a factor
// that the grade and the exposure do not offer.
void ComputeCorrosion(const CliContext& context, CorrosionInputs& corrosion, const std::string& gradeName);

// The yield strength in force (MPa) of grade `grade` in the unit system of the command.
double GradeFyOf(const CliContext& context, int grade);

struct Evaluation {
    int section = -1;
    int grade = -1;
    bool isUType = false;
    double gradeFy = 0;
    double gradeEpsilon = 0;
    CurrentSectionRecord record;
    ClassificationState strength; // as the classification left it (before the run)
    Ec3Results ec3;
    AsdResults asd;
    ClassificationState strengthAfterRun;
};

// Computes the properties of section `section` in grade `grade` for the losses already computed in
// `inputs.corrosion`, and runs the verification of the method (with the result texts when `texts`).
void Evaluate(const CliContext& context, const DesignInputs& inputs, int section, int grade, Evaluation& out,
              bool withTexts);

// Runs only the verification again, for other actions on the same section, grade and loss (the
// properties and classes of `out` are kept). Silent: no texts, no allocation.
void Reverify(const CliContext& context, const DesignInputs& inputs, Evaluation& out);

} // namespace tarnello::cli
