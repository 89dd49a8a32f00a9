#pragma once
// The bounds of the design inputs, in one place for the window's fields and the command-line options:
// the fixed limits of lengths and water pressure, and the formats and maxima of the action and length
// fields in each unit system (the database supplies the maxima of the actions and of the wall length).

#include "base/DisplayUnits.h"
#include "base/Rounding.h"
#include "base/Units.h"
#include "sections/SectionDatabase.h"

namespace tarnello {

// ---- Verification parameters --------------------------------------------------------------------------
inline constexpr double kGammaMin = 1.0; // partial factors gamma_M0 and gamma_M1
inline constexpr double kGammaMax = 2.0;
inline constexpr double kBetaMin = 0.1; // reduction factors beta_B and beta_D of U-type sections
inline constexpr double kBetaMax = 1.0;
inline constexpr double kBetaFallback = 0.01; // in force for an empty or refused beta field
// The 50 m limits of lengths typed in feet are compared with 50 / 0.304799 ft.
inline constexpr double kMaxLengthFtTyped = kMaxBucklingLengthM / kMetresPerFoot;
// Water-level differences above 5 m are treated by the reduction and offer the welded-interlock option.
inline constexpr double kWaterPressureTreatedM = 5;

// ---- Corrosion ------------------------------------------------------------------------------------------
// The longest service life with project-specific rates (the annex tables bound their own by their rows).
inline constexpr int kMaxServiceLifeProjectRates = 150;

// ---- Safety-factor limits of ASD and of the summary table ---------------------------------------------
inline constexpr double kSfMinLowest = 1.0; // also the default of SfMin
inline constexpr double kSfMinHighest = 2.0;
inline constexpr double kSfMaxDefault = 1.1; // 1.0 * 1.1 to two decimals
inline constexpr double kSfMaxLowest = 1.1;  // lowest SfMin * 1.1 to two decimals
inline constexpr double kSfMaxHighest = 10.0;
// SfMax stays above SfMin by a tenth: its lower bound is SfMin * 1.1 to two decimals.
inline double SfMaxLowerBound(double sfMin) {
    return RoundToStep(sfMin * 1.1, 0.01);
}

// The action and length inputs whose format follows the unit system.
enum class InputField {
    SSPLength,
    WallLength,
    MEd,
    VEd,
    NEd,
    WaterPressure,
    BucklingLength,
    MAsd,
    NAsd,
    EccentricityAsd
};

// How an input field shows its value in one unit system.
struct FieldFormat {
    const char* objectName = ""; // the field's widget name, e.g. "NB_MEd"
    const char* format = "";     // printf-like, for Format()
    int decimals = 0;
    double maximum = 0;  // in the shown unit
    bool capped = false; // the shown value is lowered to the maximum
    double factor = 1;   // metric value per shown unit (1 in metric)

    // The value to show for a metric value: metric / factor, lowered to the maximum when capped.
    double Shown(double metricValue) const {
        const double shown = metricValue / factor;
        return capped && shown > maximum ? maximum : shown;
    }
};

FieldFormat InputFieldFormat(InputField field, bool metric, const SectionDatabase& database);

// Whether a value typed in a field's unit system (`metric` or imperial) is above the field's bound: the
// maximum in the unit system in force and, for the shear and axial forces, the water pressure and the
// buckling length, the metric maximum too.
bool AboveFieldBound(InputField field, double typed, bool metric, const SectionDatabase& database);

// The quantity a field holds, for its unit label.
Quantity QuantityOfField(InputField field);

// The project corrosion boxes NB_Front and NB_Back: rates (mm or mils per year) or losses (mm or mils).
// Metric values coming from imperial are capped at the metric maximum; imperial values are not capped.
FieldFormat ProjectRateFieldFormat(bool rates, bool metric, const SectionDatabase& database);

} // namespace tarnello
