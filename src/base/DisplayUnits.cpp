/*
 * Converts between the engine's metric values and the chosen unit system, and names each
 * quantity's unit. factor is the metric amount per displayed unit and is 1 for both metric
 * choices, so shown divides by it and metric multiplies by it. label takes the matching set from
 * UnitLabelsFor.
 */
#include "base/DisplayUnits.h"

#include "base/Units.h"

namespace tarnello {

// Both metric choices share the factor 1 and differ only in the stress label.
double DisplayUnits::factor(Quantity quantity) const {
    if (!imperial()) return 1.0;
    switch (quantity) {
    case Quantity::Thickness:
    case Quantity::ThicknessRate:
        return kMmPerMil;
    case Quantity::SmallLength:
        return kMmPerInch;
    case Quantity::Length:
        return kMetresPerFoot;
    case Quantity::Modulus:
        return kCm3PerIn3PerFt;
    case Quantity::Inertia:
        return kCm4PerIn4PerFt;
    case Quantity::Area:
        return kCm2PerIn2PerFt;
    case Quantity::Stress:
        return kMPaPerKsi;
    case Quantity::Moment:
        return kKNmPerKipFtPerFt;
    case Quantity::Shear:
    case Quantity::Axial:
        return kKNPerKipPerFt;
    case Quantity::MassPerArea:
        return kKgM2PerLbFt2Properties;
    }
    // Reached only for a value outside the listed quantities.
    return 1.0;
}

std::string DisplayUnits::label(Quantity quantity) const {
    // The second argument is true for Metric and Imperial and false only for MetricNmm2.
    UnitLabels labels = UnitLabelsFor(!imperial(), m_units != UnitChoice::MetricNmm2);
    switch (quantity) {
    case Quantity::Thickness:
        return labels.ThicknessUnit;
    case Quantity::SmallLength:
        return labels.SmallLengthUnit;
    case Quantity::Length:
        return labels.LengthUnit;
    case Quantity::Modulus:
        return labels.ModulusUnit;
    case Quantity::Inertia:
        return labels.InertiaUnit;
    case Quantity::Area:
        return labels.AreaUnit;
    case Quantity::Stress:
        return labels.StressUnit;
    case Quantity::Moment:
        return labels.MomentUnit;
    case Quantity::Shear:
        return labels.ShearUnit;
    case Quantity::Axial:
        return labels.AxialUnit;
    case Quantity::MassPerArea:
        return labels.MassPerAreaUnit;
    case Quantity::ThicknessRate:
        // Has no label of its own: the thickness unit with "/year" appended.
        return labels.ThicknessUnit + "/year";
    }
    return {};
}

} // namespace tarnello
