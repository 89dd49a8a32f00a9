#pragma once
// The one evaluation of a design: from the inputs (with the database, the language texts and the unit
// system) to the losses for the grade, the properties and classes of the section, and the run of the
// design method with every intermediate value, sentence, verdict and utilisation. The window, the
// command-line tool and the tests all go through it, so they cannot disagree.

#include "base/LanguageTexts.h"
#include "base/NumberFormat.h"
#include "design/DesignInputs.h"
#include "sections/SectionDatabase.h"
#include "sections/SectionProperties.h"
#include "sections/SteelQuantities.h"
#include "verification/SilentVerification.h"
#include "verification/asd/VerifyASD.h"
#include "verification/ec3/Ec3Types.h"

#include <string>

namespace tarnello {

// What an evaluation reads besides the inputs.
struct DesignContext {
    const SectionDatabase& database;
    const LanguageTexts& texts;
    bool metricUnits = true; // the yield strengths of imperial grades are taken from their ksi values
    DisplayFormat format;    // decimal separator of the result sentences
};

// The losses of both faces and the total for a grade (empty name: no grade divisor), into
// `corrosion.state`. The divisor of the front loss has one home, the chosen `corrosion.reductionFactor`
// (none: the default of the grade's case); `state.Case` and `state.ReductionFactor` are what this derives
// from it, the divisor in force. A chosen divisor that the grade and the exposure do not offer is refused
// with a DesignInputError when `refuseUnoffered`, else the case's default is in force (the input is kept).
void ComputeDesignLosses(const DesignContext& context, CorrosionInputs& corrosion,
                         const std::string& gradeName, bool refuseUnoffered = true);

// The losses for grade `grade` (database index; -1 or unknown: no grade divisor) as the window, a project
// file and the section-list filter take them: an unoffered divisor gives way to the grade's default.
void ComputeGradeLosses(const DesignContext& context, CorrosionInputs& corrosion, int grade);

// The yield strength in force (MPa) of grade `grade` in the unit system of the context.
double GradeFyOf(const DesignContext& context, int grade);

// The verdict of one run: passed (verification/RunVerdict.h, the one definition), the number it rests on
// (EN 1993-5: the utilisation ratio; ASD: the safety factor of the initial section without loss, of the
// reduced one with a loss) and the check that decides: the one governing the utilisation ratio, or, for a
// failed EN 1993-5 run, the first check in run order that fails (which need not have the largest ratio: a
// water-pressure resistance of 0 counts in no ratio).
struct DesignVerdict {
    bool passed = false;
    double value = 0;
    DesignMethod method = DesignMethod::Ec3;
    Ec3Check governing = Ec3Check::None;
    Ec3Check failing = Ec3Check::None;
    bool asdReduced = false;
};
DesignVerdict VerdictOf(const DesignInputs& inputs, const Ec3Results& ec3, const AsdResults& asd,
                        double lossTotal);
// The identifier of the deciding check ("bending", "sf_reduced", ...; "" when no check governs).
std::string VerdictCheckId(const DesignVerdict& verdict);

struct DesignEvaluation {
    int section = -1;
    int grade = -1;
    bool isUType = false;
    double gradeFy = 0;
    double gradeEpsilon = 0;
    double lossTotal = 0; // mm, the loss the properties were reduced for
    CurrentSectionRecord record;
    ClassificationState strength; // as the classification left it (before the run)
    Ec3Results ec3;
    AsdResults asd;
    ClassificationState strengthAfterRun;
    CorrosionState losses;      // the corrosion state the properties were reduced for, divisor in force
    DesignVerdict verdict;      // the one verdict of the run
    SteelQuantities quantities; // of the section for the wall and pile length (0 without a section)

    bool passed() const { return verdict.passed; }
};

struct EvaluationOptions {
    bool withTexts = true;      // the result sentences and formulas (language texts, decimal separator)
    bool refuseDivisor = false; // a chosen divisor the grade does not offer is refused, not defaulted
};

// The one evaluation of a design, shared by the window, the report and every command of the CLI: the
// losses for the grade of `inputs.choice` with the divisor in force (into `inputs.corrosion.state`, whose
// losses, case and divisor in force are outputs), then Evaluate of the section of `inputs.choice`.
void EvaluateDesign(const DesignContext& context, DesignInputs& inputs, DesignEvaluation& out,
                    const EvaluationOptions& options = {});

// Computes the properties of section `section` (-1: no section) in grade `grade` for the losses already in
// `inputs.corrosion.state`, and runs the verification of the method (with the result texts when
// `withTexts`), with the verdict and the steel quantities. A language text missing from the file throws
// LanguageTextError. EvaluateDesign is this after the losses; call Evaluate alone only for losses computed
// elsewhere (a chart's or a life's own loss).
void Evaluate(const DesignContext& context, const DesignInputs& inputs, int section, int grade,
              DesignEvaluation& out, bool withTexts);

// The inputs of a silent run of any section in grade `grade` with the design's method, actions, parameters
// and the losses of its corrosion inputs for that grade (the section-list filter). The pointers refer to
// `inputs`, which must outlive the result.
CandidateInputs CandidateInputsFor(const DesignContext& context, const DesignInputs& inputs, int grade);

// Runs only the verification again (and its verdict), for other actions on the same section, grade and
// loss (the properties and classes of `out` are kept). Silent: no texts, no allocation.
void Reverify(const DesignContext& context, const DesignInputs& inputs, DesignEvaluation& out);

} // namespace tarnello
