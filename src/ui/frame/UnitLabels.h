#pragma once
// The twelve unit labels of the unit system in force.

#include <QString>

namespace tarnello::ui {

struct UnitLabels {
    QString thickness, smallLength, length, modulus, inertia, area, stress, moment, shear, axial, massPerArea,
        mass;
};

UnitLabels MetricUnitLabels(bool stressInMPa);
UnitLabels ImperialUnitLabels();

} // namespace tarnello::ui
