#pragma once
// The EN 1993-5 verification run: bending, the water-pressure reduction of Z-type sections, shear buckling,
// shear, bending with shear, axial force, flexural buckling, bending with axial force, and bending with
// axial force and shear, in this order, each using the quantities left in force by the checks before it.

#include "base/NumberFormat.h"
#include "sections/SectionProperties.h"
#include "verification/ec3/Ec3Types.h"

namespace tarnello {

class LanguageTexts;

struct Ec3RunInputs {
    const CurrentSectionRecord& Section; // computed by ComputeSectionProperties for the same grade and loss
    bool IsUType;
    double GradeFy; // MPa, the grade's yield strength (not the class 4 reduced one)
    const Ec3Parameters& Parameters;
    const Ec3Actions& Actions;
    const RhoPTable& RhoP;
};

// The local water-pressure reduction of a Z-type section (EN 1993-5, 5.2.5): whether it applies (w of at
// least 5 m on a reduced Z-type section), the slenderness x = max(b, c / sqrt 2) / t_min * eps and the factor
// rho_p of the table (1.0 with welded or crimped interlocks, 0 where the table brackets nothing).
struct WaterPressureReduction {
    bool Applies = false;
    bool Welded = false;
    double TMin = 0;
    double BUsed = 0;
    double X = 0;
    float RhoP = 1.0f;
    WaterLookup Lookup = WaterLookup::NotRun;
    bool GridMatched = false;
};
// Whether the inputs call for the rho_p reduction: a Z-type section, w of at least 5 m, interlocks neither
// welded nor crimped.
bool WaterPressureReduces(bool isUType, const Ec3Parameters& parameters);
WaterPressureReduction WaterPressureReductionOf(const CurrentSectionRecord& section, bool isUType,
                                                const Ec3Parameters& parameters, double epsilonInForce,
                                                const RhoPTable& table);

// Runs the verification silently: computes every quantity, touches no text and allocates nothing.
// `strength` is the classification's state: the water-pressure reduction lowers FyInForce for the checks
// after it, and a silent run leaves it lowered until the next classification.
void VerifyEC3(const Ec3RunInputs& in, ClassificationState& strength, Ec3Results& out);

// The run with display: as above, then writes the result sentences and formula texts (numbers in the hint
// texts with the locale's decimal separator) and restores FyInForce to its value at the start.
// Throws LanguageTextError when the language file lacks a text the sentences need.
void VerifyEC3(const Ec3RunInputs& in, ClassificationState& strength, Ec3Results& out,
               const LanguageTexts& texts, const DisplayFormat& format);

// Writes the result sentences and formula texts of a finished run.
void WriteEc3Texts(const Ec3RunInputs& in, Ec3Results& out, const LanguageTexts& texts,
                   const DisplayFormat& format);

} // namespace tarnello
