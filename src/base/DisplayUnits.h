#pragma once
// The display units: conversion between the metric values the engine holds and the unit system the user
// works in, and the label of each quantity. The window, the command-line tool and the report show values
// through it; the factors are those of base/Units.h, used exactly as written there.

#include <string>

namespace tarnello {

// Metric with stresses in MPa or in N/mm², or imperial.
enum class UnitChoice { Metric, MetricNmm2, Imperial };

enum class Quantity {
    Thickness,     // mm | mils
    SmallLength,   // mm | in
    Length,        // m | ft
    Modulus,       // cm³/m | in³/ft
    Inertia,       // cm4/m | in4/ft
    Area,          // cm²/m | in²/ft
    Stress,        // MPa or N/mm² | ksi
    Moment,        // kNm/m | kips*ft/ft
    Shear,         // kN/m | kips/ft
    Axial,         // kN/m | kips/ft
    MassPerArea,   // kg/m² | lb/ft²
    ThicknessRate, // mm/year | mils/year
};

class DisplayUnits {
public:
    explicit DisplayUnits(UnitChoice units) : m_units(units) {}

    bool imperial() const { return m_units == UnitChoice::Imperial; }
    // Metric value per imperial unit (1 in metric units).
    double factor(Quantity quantity) const;
    std::string label(Quantity quantity) const;
    // A metric value in the chosen system, and a value typed in the chosen system in metric.
    double shown(double metricValue, Quantity quantity) const { return metricValue / factor(quantity); }
    double metric(double typedValue, Quantity quantity) const { return typedValue * factor(quantity); }

private:
    UnitChoice m_units;
};

} // namespace tarnello
