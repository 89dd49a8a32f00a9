/*
 * Builds the twelve unit labels, in the field order of UnitLabels, for metric and imperial units;
 * in the metric set only the stress label depends on a choice, MPa or N/mm².
 */
#include "frame/UnitLabels.h"

namespace tarnello::ui {

UnitLabels MetricUnitLabels(bool stressInMPa) {
    return {QStringLiteral("mm"),    QStringLiteral("mm"),    QStringLiteral("m"),
            QStringLiteral("cm³/m"), QStringLiteral("cm4/m"), QStringLiteral("cm²/m"),
            stressInMPa ? QStringLiteral("MPa") : QStringLiteral("N/mm²"),
            QStringLiteral("kNm/m"), QStringLiteral("kN/m"),  QStringLiteral("kN/m"),
            QStringLiteral("kg/m²"), QStringLiteral("t")};
}

// The imperial set has no stress choice; here thickness is in mils and mass in net t.
UnitLabels ImperialUnitLabels() {
    return {QStringLiteral("mils"),       QStringLiteral("in"),      QStringLiteral("ft"),
            QStringLiteral("in³/ft"),     QStringLiteral("in4/ft"),  QStringLiteral("in²/ft"),
            QStringLiteral("ksi"),        QStringLiteral("kips*ft/ft"), QStringLiteral("kips/ft"),
            QStringLiteral("kips/ft"),    QStringLiteral("lb/ft²"),  QStringLiteral("net t")};
}

} // namespace tarnello::ui
