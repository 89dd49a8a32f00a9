#pragma once
// The bounds of the design inputs, in one place for the window's fields and the command-line options:
// the fixed limits of lengths and water pressure, and the formats and maxima of the action and length
// fields in each unit system (the database supplies the maxima of the actions and of the wall length).

#include "base/Units.h"
#include "sections/SectionDatabase.h"

namespace tarnello {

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

// The project corrosion boxes NB_Front and NB_Back: rates (mm or mils per year) or losses (mm or mils).
// Metric values coming from imperial are capped at the metric maximum; imperial values are not capped.
FieldFormat ProjectRateFieldFormat(bool rates, bool metric, const SectionDatabase& database);

} // namespace tarnello
