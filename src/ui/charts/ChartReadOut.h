#pragma once
// The pointer read-out of the property charts: the x value under the pointer snapped to the reading grid
// of the tab, the value of the plotted curve interpolated there, and the text "x = ... , y = ...". Plain
// data and arithmetic; the chart view supplies the plotted points in display units.

#include "base/NumberFormat.h"
#include "base/Units.h"
#include "verification/ChartSeries.h"

#include <optional>
#include <string>
#include <vector>

namespace tarnello::ui {

struct ChartPoint {
    double x = 0;
    double y = 0;
};

// The x value the read-out shows for pointer value xv: a 0.05 mm grid on the loss tabs in metric units
// (0.05 mm in mils on "M c,Rd" in imperial units, 1/39.37 mil on the other loss tabs), 0.05 shear units
// on "M V,Rd".
double SnapReadOutX(ChartTab tab, bool metricUnits, double xv);

// The curve's value at x: linear between the plotted points around x (points in ascending x). Empty
// left of the first point and right of the last one, where the curve has no value.
std::optional<double> InterpolateCurve(const std::vector<ChartPoint>& points, double x);

// "x = %5.2f mm , y = %5.0f cm³/m" and the other formats of each tab; the y value is rounded as the tab
// reads it (to 5 cm³/m, 10 cm4/m, 0.5 cm²/m, 1 kNm/m in metric units, to 0.1 in imperial units). x is
// in the display unit of the bottom axis (mm or mils of loss, or the shear unit).
std::string ReadOutText(ChartTab tab, bool metricUnits, double x, double y, const UnitLabels& units,
                        const DisplayFormat& format);

// The axis labels that read side by side: from the left, each label that starts at least `gap` pixels
// after the end of the last one kept (centres in ascending pixels, widths in pixels). The indices kept.
std::vector<std::size_t> ReadableLabels(const std::vector<double>& centres, const std::vector<double>& widths,
                                        double gap);

} // namespace tarnello::ui
