/*
 * Gives, for each kind of quantity, the factor and the unit label of the chosen unit system. A
 * non-imperial choice leaves values as they are with factor 1, while imperial takes the constant
 * of app/Units.h for the quantity; the label switch covers the same quantities.
 */
#include "cli/DisplayUnits.h"

#include "app/Units.h"

namespace tarnello::cli {

double DisplayUnits::factor(Quantity quantity) const {
    // Every non-imperial choice, both metric ones included, takes factor 1.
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
    // Reached only for a value outside the listed quantities, which is then left unscaled.
    return 1.0;
}

std::string DisplayUnits::label(Quantity quantity) const {
    switch (quantity) {
    case Quantity::Thickness:
        return imperial() ? "mils" : "mm";
    case Quantity::SmallLength:
        return imperial() ? "in" : "mm";
    case Quantity::Length:
        return imperial() ? "ft" : "m";
    case Quantity::Modulus:
        return imperial() ? "in³/ft" : "cm³/m";
    case Quantity::Inertia:
        return imperial() ? "in4/ft" : "cm4/m";
    case Quantity::Area:
        return imperial() ? "in²/ft" : "cm²/m";
    case Quantity::Stress:
        // Stress is the one label that tells the two metric choices apart: MPa for metric, N/mm²
        // for the other.
        return imperial() ? "ksi" : (m_units == UnitChoice::Metric ? "MPa" : "N/mm²");
    case Quantity::Moment:
        return imperial() ? "kips*ft/ft" : "kNm/m";
    case Quantity::Shear:
    case Quantity::Axial:
        return imperial() ? "kips/ft" : "kN/m";
    case Quantity::MassPerArea:
        return imperial() ? "lb/ft²" : "kg/m²";
    case Quantity::ThicknessRate:
        return imperial() ? "mils/year" : "mm/year";
    }
    return {};
}

} // namespace tarnello::cli
