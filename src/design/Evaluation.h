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
// `corrosion.state`. Applies the chosen divisor of the front loss (`corrosion.reductionFactor`), refusing
// one that the grade and the exposure do not offer with a DesignInputError.
void ComputeDesignLosses(const DesignContext& context, CorrosionInputs& corrosion,
                         const std::string& gradeName);

// The losses for grade `grade` (database index; -1 or unknown: no grade divisor) as the window and the
// section-list filter take them: a chosen divisor that this grade and exposure do not offer is dropped
// for the grade's own default instead of refusing the design.
void ComputeGradeLosses(const DesignContext& context, CorrosionInputs& corrosion, int grade);

// The yield strength in force (MPa) of grade `grade` in the unit system of the context.
double GradeFyOf(const DesignContext& context, int grade);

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

    bool passed(DesignMethod method) const {
        return method == DesignMethod::Ec3 ? ec3.VerificationPassed : asd.VerificationPassed;
    }
};

// Computes the properties of section `section` (-1: no section) in grade `grade` for the losses already in
// `inputs.corrosion.state`, and runs the verification of the method (with the result texts when
// `withTexts`). A language text missing from the file throws LanguageTextError.
void Evaluate(const DesignContext& context, const DesignInputs& inputs, int section, int grade,
              DesignEvaluation& out, bool withTexts);

// The inputs of a silent run of any section in grade `grade` with the design's method, actions, parameters
// and the losses of its corrosion inputs for that grade (the section-list filter). The pointers refer to
// `inputs`, which must outlive the result.
CandidateInputs CandidateInputsFor(const DesignContext& context, const DesignInputs& inputs, int grade);

// Runs only the verification again, for other actions on the same section, grade and loss (the properties
// and classes of `out` are kept). Silent: no texts, no allocation.
void Reverify(const DesignContext& context, const DesignInputs& inputs, DesignEvaluation& out);

} // namespace tarnello
