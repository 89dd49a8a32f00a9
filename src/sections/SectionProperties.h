#pragma once
// The current-section record: the properties of one catalogue section as rolled ("ini.") and after the loss
// of thickness by corrosion ("red."), with the width-to-thickness ratios and the cross-section classes
// that every verification run reads. Also the classification of the flange, which fixes the yield strength
// and epsilon with which the resistances are computed.

#include "base/NumberFormat.h"
#include "sections/SectionDatabase.h"

#include <array>
#include <cstdint>
#include <string>

namespace tarnello {

class LanguageTexts;

// Why the reduced values are what they are.
enum class ReducedState : std::int8_t {
    NoSection,    // no section given: no reduced values
    BeyondSteps,  // the loss lies beyond the last tabulated loss step (message: language text 105)
    NoLoss,       // loss 0: the reduced values equal the initial ones
    Interpolated, // interpolated between two loss steps
    NoDataAtStep, // the step above the loss has no elastic modulus (message: language text 191)
};

struct CurrentSectionRecord {
    int SectionIndex = -1; // database index of the section described, -1 for none
    String18 CurrentSectionName;

    double AIni = 0, ARed = 0;         // cm2/m
    double IIni = 0, IRed = 0;         // cm4/m
    double WelIni = 0, WelRed = 0;     // cm3/m; WelRed -1 when no reduced section exists
    double WplIni = 0, WplRed = 0;     // cm3/m; WplRed 0 unless the reduced section is of class 2
    double TfIni = 0, TfRed = 0;       // mm
    double TwIni = 0, TwRed = 0;       // mm
    double HIni = 0, HRed = 0;         // mm
    double B = 0;                      // flange width, mm
    double Alpha = 0;                  // web angle, radians
    double CIni = 0, CRed = 0;         // web length, mm
    double AvIni = 0, AvRed = 0;       // shear area of one web, mm2
    double Sy = 0;                     // cm3/m
    double R0 = 0;                     // mm
    double PairWidth = 0;              // m
    double PairMass = 0;               // kg/m
    double RatioIni = 0, RatioRed = 0; // b / (t_f * epsilon)
    int ClassIni = 0, ClassRed = 0;    // class used: 2, 3 or 4
    int LastWelStep = 0;               // last loss step with elastic modulus data
    ReducedState Reduced = ReducedState::NoSection;
};

// The classification's view of the grade and the option "reduce fy to obtain Class 3".
struct ClassificationInputs {
    bool IsUType = false;
    double GradeFy = 0;      // MPa
    double GradeEpsilon = 0; // sqrt(235 / GradeFy)
    bool ReduceClass4Fy = true;
};

// Strength in force and the information classes, written by ClassifySection. The EN 1993-5 run lowers
// FyInForce for the water-pressure reduction and restores it only in a run with display.
struct ClassificationState {
    double FyInForce = 0; // MPa
    double EpsInForce = 0;
    double FyClass3 = 0; // MPa; 0 when no reduction applies
    std::int8_t ClassInfoIni = 0;
    std::int8_t ClassInfoRed = 0;
    // For the class labels: the true class of the initial and of the reduced call, and whether the reduced
    // labels show a value (false: they show "...").
    int TrueClassIni = 0;
    int TrueClassRed = 0;
    bool ReducedClassShown = false;
    // A class 4 section without the f_y reduction: the results tab is disabled.
    bool ResultsBlocked = false;
};

// Flange limits of the class used by the program (there is no class 1): U-type 37.5 and 49.5, Z-type 45.5
// and 66.5. Returns 2, 3 or 4. A ratio that is not a finite positive number is class 4.
int FlangeClass(double ratio, bool isUType);

// Classifies the flange ratio r of the initial section, or of the reduced section when r differs from
// record.RatioIni (to 0.001), sets the strength in force and returns the class used (3 for a class 4
// section whose f_y is reduced).
int ClassifySection(double r, const ClassificationInputs& in, const CurrentSectionRecord& record,
                    double lossTotal, ClassificationState& state);

// Fills the record for section s (or none when s is -1 or out of range) and the loss of thickness
// lossTotal (mm), classifying the initial and then the reduced section. Allocates nothing after the first
// call with a given record.
void ComputeSectionProperties(const SectionDatabase& db, int s, double lossTotal,
                              const ClassificationInputs& in, CurrentSectionRecord& record,
                              ClassificationState& state);

// ComputeSectionProperties for one section at losses that never decrease from call to call: the step
// table is walked once over all the calls instead of searched at each (the "M c,Rd" chart computes a
// point per 1/50 mm of loss).
class AscendingLossWalk {
public:
    AscendingLossWalk(const SectionDatabase& db, int s);
    void computeAt(double lossTotal, const ClassificationInputs& in, CurrentSectionRecord& record,
                   ClassificationState& state);

private:
    const SectionDatabase& m_db;
    int m_section;
    int m_lastWelStep;
    std::size_t m_interval = 0;
};

// The texts of the properties grid StGr_RedProp: rows 0..14, columns 0 (label), 1 (text 313, "ini.") and 2
// (text 314, "red.").
// Column 2 is filled only when lossTotal > 0 and a reduced section exists; otherwise it holds " ... "
// where the reduced values are not available. The unit column is the window's.
struct PropertyGridTexts {
    std::array<std::array<std::string, 3>, 15> cells;
    bool ReducedColumnShown = false; // the "red." column is visible (loss > 0)
};
PropertyGridTexts PropertyGrid(const CurrentSectionRecord& record, double lossTotal, bool metricUnits,
                               const DisplayFormat& format, const LanguageTexts& texts);

} // namespace tarnello
