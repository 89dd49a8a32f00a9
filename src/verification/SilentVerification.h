#pragma once
// The verification of one candidate section without display: its properties for the current loss and
// grade (with classification), then the verification of the design method in force. The section-list
// filter, the summary table and the charts run it once per candidate; it allocates nothing once the state
// has been used for a first run.

#include "sections/SectionDatabase.h"
#include "sections/SectionProperties.h"
#include "verification/asd/VerifyASD.h"
#include "verification/ec3/Ec3Types.h"

namespace tarnello {

// The groups of the state that a verification writes: the current-section record, the strength in force
// and the results of both methods.
struct VerificationState {
    CurrentSectionRecord Section;
    ClassificationState Strength;
    Ec3Results Ec3;
    AsdResults Asd;
};

struct CandidateInputs {
    bool DesignMethodEC3 = true;
    double LossTotal = 0;    // mm
    double GradeFy = 0;      // MPa
    double GradeEpsilon = 0; // sqrt(235 / GradeFy)
    const Ec3Parameters* Ec3Params = nullptr;
    const Ec3Actions* Ec3Act = nullptr;
    const AsdActions* AsdAct = nullptr;
    const AsdOptions* AsdOpt = nullptr;
};

// Computes section s (its type from the database) and verifies it silently. Returns the verdict of the
// method in force (verification/RunVerdict.h). A section index outside the database verifies "no section" and
// fails.
bool VerifyCandidateSilently(const SectionDatabase& db, int s, const CandidateInputs& in,
                             VerificationState& state);

} // namespace tarnello
