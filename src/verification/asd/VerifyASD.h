#pragma once
// Allowable stress design: the safety factor against first yield of the initial and of the reduced
// section under a bending moment M, a compression N and its lever arm e, per metre of wall.

#include "base/NumberFormat.h"
#include "sections/SectionProperties.h"

#include <string>

namespace tarnello {

class LanguageTexts;

struct AsdActions {
    double MAsd = 0; // kNm/m
    double NAsd = 0; // kN/m
    double EAsd = 0; // mm, lever arm of N
};

struct AsdOptions {
    bool ExcludeClass4 = false;
    double SfMin = 1.0; // pass limit
};

struct AsdResults {
    double SfIni = 0; // two decimals; 0 = not available
    double SfRed = 0;
    bool VerificationPassed = false;
    bool ResultsAvailable = false;
    bool IniExcludedClass4 = false; // the factor was set to 0 because the section is class 4
    bool RedExcludedClass4 = false;
    // Lbl_Result_SF_Ini and Lbl_Result_SF_Red, written only by a run with display.
    std::string SfIniText;
    std::string SfRedText;
};

struct AsdRunInputs {
    const CurrentSectionRecord& Section;
    const ClassificationState& Classes; // the information classes
    double GradeFy;                     // MPa, the grade's (never the class 4 reduced one)
    double LossTotal;                   // mm
    const AsdActions& Actions;
    const AsdOptions& Options;
};

// Computes SfIni, SfRed and the pass flag silently. Allocates nothing.
void VerifyASD(const AsdRunInputs& in, AsdResults& out);

// The run with display: as above, then writes the two result texts: "> 20", ": N/A", "= %2.2f ≥ %2.2f" or
// "= %2.2f < %2.2f" with the factor and SfMin, or ": " and language text 17 for an excluded class 4 section.
// Throws LanguageTextError when the language file lacks text 17 and a section is excluded.
void VerifyASD(const AsdRunInputs& in, AsdResults& out, const LanguageTexts& texts,
               const DisplayFormat& format);

} // namespace tarnello
