/*
 * Turns a pointer position on a property chart into its read-out. SnapReadOutX rounds the
 * pointer's x to the tab's reading grid, InterpolateCurve finds the plotted curve's value at that
 * x, and ReadOutText formats both with the tab's units and rounding. ReadableLabels is a separate
 * greedy thinning of axis labels, which the chart view uses when it lays out the bottom axis.
 */
#include "charts/ChartReadOut.h"

#include <limits>

#include "base/Rounding.h"

#include <cmath>

namespace tarnello::ui {

double SnapReadOutX(ChartTab tab, bool metricUnits, double xv) {
    // On "M V,Rd" x is a shear value, snapped to 0.05 in either unit system: 1.23 * 20 = 24.6
    // rounds to 25, giving 1.25.
    if (tab == ChartTab::MVRd) return RoundHalfEven(xv * 20) / 20;
    if (metricUnits) return RoundHalfEven(xv * 20) / 20;
    // Imperial: x is in mils. "M c,Rd" reads its 1/50 mm points on a 0.05 mm grid; the other loss tabs
    // on a grid of 1/39.37 mil.
    if (tab == ChartTab::McRd) {
        // The cell is 0.05 mm expressed in mils, so an imperial reading lands on the same loss
        // values as the metric grid.
        const double cell = 0.05 / kMmPerMil;
        return RoundHalfEven(xv / cell) * cell;
    }
    return RoundHalfEven(xv * 39.37) / 39.37;
}

std::optional<double> InterpolateCurve(const std::vector<ChartPoint>& points, double x) {
    // An x equal to the first or last point counts as inside the curve. The range test uses only
    // the two end points, so it relies on the points ascending in x.
    if (points.empty() || x < points.front().x || x > points.back().x) return std::nullopt;
    for (std::size_t k = 0; k + 1 < points.size(); ++k) {
        const ChartPoint& a = points[k];
        const ChartPoint& b = points[k + 1];
        // Segments that end left of x are skipped. Because x >= front.x, the first segment whose
        // end reaches x is the one that holds it.
        if (x > b.x) continue;
        // A vertical step, with two points at the same x, reads the later point's value. This also
        // keeps the next line from dividing by zero.
        if (b.x == a.x) return b.y;
        // Example: a = (0, 10), b = (2, 4), x = 0.5 gives 10 - 6 * 0.5 / 2 = 8.5.
        return a.y - (a.y - b.y) * (x - a.x) / (b.x - a.x);
    }
    // Reached only for a single point, where the range test has already forced x onto that point.
    return points.back().y;
}

std::string ReadOutText(ChartTab tab, bool metricUnits, double x, double y, const UnitLabels& units,
                        const DisplayFormat& format) {
    std::string xPart;
    // The x decimals follow the grid: two for the 0.05 mm metric loss grid, one otherwise.
    if (tab == ChartTab::MVRd)
        xPart = Format(format, "x = %5.1f %s , y =", {x, units.ShearUnit});
    else if (metricUnits)
        xPart = Format(format, "x = %5.2f %s , y =", {x, units.ThicknessUnit});
    else
        xPart = Format(format, "x = %5.1f %s , y =", {x, units.ThicknessUnit});

    if (!metricUnits) {
        const std::string& unit = tab == ChartTab::Wx   ? units.ModulusUnit
                                  : tab == ChartTab::Iy ? units.InertiaUnit
                                  : tab == ChartTab::A  ? units.AreaUnit
                                                        : units.MomentUnit;
        // The moment tabs show y as given. Other imperial tabs are first rounded to 0.1.
        const double shown =
            tab == ChartTab::McRd || tab == ChartTab::MVRd || tab == ChartTab::Bmc ? y : RoundToStep(y, 0.1);
        return Format(format, "%s %5.1f %s", {xPart, shown, unit});
    }
    switch (tab) {
    case ChartTab::Wx:
        // Example: y = 1234 gives 1234 / 5 = 246.8, which rounds to 247, shown as 1235.
        return Format(format, "%s %5.0f %s", {xPart, RoundHalfEven(y / 5) * 5, units.ModulusUnit});
    case ChartTab::Iy:
        return Format(format, "%s %5.0f %s", {xPart, RoundToStep(y, 10), units.InertiaUnit});
    case ChartTab::A:
        return Format(format, "%s %5.1f %s", {xPart, RoundHalfEven(y * 2) / 2, units.AreaUnit});
    case ChartTab::McRd:
        return Format(format, "%s %5.0f %s", {xPart, RoundHalfEven(y), units.MomentUnit});
    case ChartTab::MVRd:
    case ChartTab::Bmc:
        return Format(format, "%s %5.0f %s", {xPart, y, units.MomentUnit});
    }
    return xPart;
}

std::vector<std::size_t> ReadableLabels(const std::vector<double>& centres, const std::vector<double>& widths,
                                        double gap) {
    std::vector<std::size_t> kept;
    double end = -std::numeric_limits<double>::infinity();
    for (std::size_t i = 0; i < centres.size() && i < widths.size(); ++i) {
        const double start = centres[i] - widths[i] / 2;
        // The first label is always kept, since end starts at minus infinity. Example with widths
        // 40 and gap 5: a label at 0 is kept and ends at 20; a label at 30 starts at 10 < 25 and
        // is skipped; a label at 60 starts at 40 and is kept.
        if (start < end + gap) continue;
        kept.push_back(i);
        end = centres[i] + widths[i] / 2;
    }
    return kept;
}

} // namespace tarnello::ui
