/*
 * Builds the two sets of unit labels and rounds a sheet pile length when the display switches to
 * imperial. The metric set is the struct's defaults with only the stress label chosen, while the
 * imperial set overwrites every field.
 */
#include "base/Units.h"

#include "base/Rounding.h"

namespace tarnello {

UnitLabels MetricUnitLabels(bool stressInMPa) {
    UnitLabels labels; // the defaults are the metric labels
    // With stressInMPa false the same stress unit is labelled N/mm² instead of MPa.
    labels.StressUnit = stressInMPa ? "MPa" : "N/mm²";
    return labels;
}

UnitLabels ImperialUnitLabels() {
    UnitLabels labels;
    labels.ThicknessUnit = "mils";
    labels.SmallLengthUnit = "in";
    labels.LengthUnit = "ft";
    labels.ModulusUnit = "in³/ft";
    labels.InertiaUnit = "in4/ft";
    labels.AreaUnit = "in²/ft";
    labels.StressUnit = "ksi";
    labels.MomentUnit = "kips*ft/ft";
    labels.ShearUnit = "kips/ft";
    // Axial forces share the per-foot force label of shear, as the metric defaults also give both
    // kN/m.
    labels.AxialUnit = labels.ShearUnit;
    labels.MassPerAreaUnit = "lb/ft²";
    labels.MassUnit = "net t";
    return labels;
}

double PileLengthOnImperialSwitch(double lengthM) {
    // Converts to feet, rounds to hundredths half-even and converts back: 10 m is 32.8085066 ft,
    // 3280.85 rounds to 3281, and 32.81 ft is 10.000455 m.
    return RoundHalfEven(lengthM / kMetresPerFoot * 100) * kMetresPerFoot / 100;
}

} // namespace tarnello
