/*
 * Builds the texts and axis settings around the chart tabs. These are the titles in the chosen
 * language, the bottom-axis labels and the "M V,Rd" axis ranges. It also picks the class row to
 * highlight and builds the subtitle and the notes on reductions and BMC. Each function reads only
 * its arguments and returns or fills a result, leaving all drawing to its callers.
 */
#include "verification/ChartSeriesTexts.h"

#include "base/Rounding.h"
#include "base/TextIds.h"
#include "sections/CatalogueText.h"
#include "verification/ec3/VerifyEC3.h"

#include <algorithm>
#include <cmath>

namespace tarnello {

namespace {

// Rounds half to even and prints a whole number. A non-finite value gives an empty label instead
// of an undefined cast to long long.
std::string integerText(double value) {
    const double r = RoundHalfEven(value);
    return std::isfinite(r) ? std::to_string(static_cast<long long>(r)) : std::string();
}

} // namespace

ChartTitles ChartTitlesOf(ChartTab tab, const LanguageTexts& texts, const UnitLabels& units, bool welChecked,
                          bool wplChecked, const DisplayFormat& format) {
    ChartTitles t;
    // The loss title is the default bottom title; only "M V,Rd" replaces it with the shear force
    // title.
    t.Bottom = Format(format, " %s (%s) ", {texts.Text(kTextLossOfThicknessTitle), units.ThicknessUnit});
    switch (tab) {
    case ChartTab::Wx:
        t.Left = Format(format, " %s (%s) ", {texts.Text(kTextChartSectionModulusAxis), units.ModulusUnit});
        // With both boxes checked the title names both moduli, and with only W_pl checked the
        // plastic one. Any other case, including neither box checked, falls back to W_el.
        if (welChecked && wplChecked)
            t.Title = Format(format, " %s Wpl & Wel ", {texts.Text(kTextChartSectionModuli)});
        else if (wplChecked)
            t.Title = Format(format, " %s Wpl ", {texts.Text(kTextChartPlasticSectionModulus)});
        else
            t.Title = Format(format, " %s Wel ", {texts.Text(kTextChartElasticSectionModulus)});
        break;
    case ChartTab::Iy:
        t.Left =
            Format(format, " %s (%s) ", {texts.Text(kTextChartSecondMomentOfAreaAxis), units.InertiaUnit});
        t.Title = Format(format, " %s Iy ", {texts.Text(kTextChartSecondMomentOfArea)});
        break;
    case ChartTab::A:
        t.Left = Format(format, " %s (%s) ", {texts.Text(kTextChartCrossSectionalAreaAxis), units.AreaUnit});
        t.Title = Format(format, " %s A ", {texts.Text(kTextChartCrossSectionalArea)});
        break;
    case ChartTab::Bmc:
        t.Left = Format(format, " BMC (%s) ", {units.MomentUnit});
        t.Title = " BMC = Bending Moment Capacity (elastic) ";
        break;
    case ChartTab::McRd:
        t.Left = Format(format, " Mc,Rd (%s) ", {units.MomentUnit});
        t.Title = Format(format, " %s Mc,Rd", {texts.Text(kTextBendingResistance)});
        break;
    case ChartTab::MVRd:
        t.Left = Format(format, " MV,Rd (%s) ", {units.MomentUnit});
        t.Title = Format(format, " %s MV,Rd", {texts.Text(kTextBendingResistance)});
        t.Bottom = Format(format, " %s VEd (%s) ", {texts.Text(kTextChartShearForceAxis), units.ShearUnit});
        break;
    }
    return t;
}

void ChartBottomAxisOf(ChartTab tab, int pointCount, bool metricUnits, const DisplayFormat& format,
                       ChartBottomAxis& axis) {
    (void)format; // the labels are whole numbers
    const int n = std::max(pointCount, 0);
    axis.LabelValues.assign(static_cast<std::size_t>(n), 0.0);
    axis.LabelTexts.assign(static_cast<std::size_t>(n), std::string());
    const double last = std::max(n - 1, 0);
    // On "M c,Rd" the points are 1/50 mm apart, so an increment of 50 points is 1 mm. Every 50th
    // point is labelled with its loss in whole units, e.g. point 150 reads "3" in metric.
    if (tab == ChartTab::McRd) {
        axis.Increment = metricUnits ? 50 : RoundHalfEven(50 / kMmPerMil);
        // The imperial maximum gets a 1% margin before rounding.
        axis.Maximum = metricUnits ? last : RoundHalfEven(last * 1.01 / kMmPerMil);
        for (int j = 0; j < n; ++j) {
            axis.LabelValues[static_cast<std::size_t>(j)] = metricUnits ? j : RoundHalfEven(j / kMmPerMil);
            if (j % 50 == 0)
                axis.LabelTexts[static_cast<std::size_t>(j)] =
                    metricUnits ? std::to_string(j / 50) : integerText(j / 50.0 / kMmPerMil);
        }
        return;
    }
    // The other tabs have one point per loss step, each labelled with that step's loss; imperial
    // units use an increment of 40.
    axis.Increment = metricUnits ? 1 : 40;
    axis.Maximum = metricUnits ? last : RoundHalfEven(last * 1.01 / kMmPerMil);
    for (int j = 0; j < n; ++j) {
        axis.LabelValues[static_cast<std::size_t>(j)] = metricUnits ? j : j / kMmPerMil;
        axis.LabelTexts[static_cast<std::size_t>(j)] =
            metricUnits ? std::to_string(j) : integerText(j / kMmPerMil);
    }
}

MVRdAxes MVRdAxesOf(const ChartState& chart, bool fixedScale, bool metricUnits) {
    MVRdAxes a;
    // The fixed scale follows the zero-loss resistances, so the axes stay put as the chart loss
    // changes. Otherwise they fit the resistances at the chart loss.
    const double mcRd = fixedScale ? chart.McRdZeroLoss : chart.McRdAtChartLoss;
    const double vplRd = fixedScale ? chart.VplRdZeroLoss : chart.VplRdAtChartLoss;
    // The left axis gets 10% headroom above M_c,Rd, and the bottom axis below gets 1% beyond
    // V_pl,Rd.
    a.LeftMaximum = metricUnits ? mcRd * 1.1 : mcRd * 1.1 / kKNmPerKipFtPerFt;
    a.BottomIncrementSet = fixedScale;
    if (fixedScale)
        a.BottomIncrement = metricUnits ? RoundHalfEven(chart.VplRdZeroLoss / 10)
                                        : RoundHalfEven(chart.VplRdZeroLoss / kKNPerKipPerFt / 10);
    a.BottomMaximum =
        metricUnits ? RoundHalfEven(vplRd * 1.01) : RoundToStep(vplRd * 1.01 / kKNPerKipPerFt, 0.01);
    // One decimal is shown only on the metric scale that follows the chart loss.
    a.BottomValuesFormat = metricUnits && !fixedScale ? "#,##0.0" : "#,##0";
    return a;
}

int HighlightedClassRow(const ChartState& chart) {
    // Example: limits of 1.21 and 3.98 mm with a chart loss of 2 mm give row 3, and a loss of 4 mm
    // gives 0. A negative class 2 limit is clamped to 0, so a chart loss of 0 still gives row 2.
    if (std::max(0.0, RoundToStep(chart.LossClass2Limit, 0.01)) >= chart.ChartLoss) return 2;
    if (RoundToStep(chart.LossClass3Limit, 0.01) >= chart.ChartLoss) return 3;
    return 0;
}

std::string ChartSubtitle(const std::string& sectionName, const std::string& selectedGradeText) {
    // Pads the trimmed name and grade with one space at each end, giving " name | grade ".
    std::string text(1, ' ');
    text += cattext::TrimView(sectionName);
    text += " | ";
    text += cattext::TrimView(selectedGradeText);
    text += ' ';
    return text;
}

std::string ChartReductionsText(ChartTab tab, bool isUType, double betaBInForce,
                                const Ec3Parameters& parameters, const LanguageTexts& texts,
                                const DisplayFormat& format) {
    if (tab != ChartTab::McRd && tab != ChartTab::MVRd) return {};
    std::string text;
    // The beta_B note is written only for U-type sections reduced below 1. When the water-pressure
    // reduction applies, its note replaces the beta_B one, so at most one note is returned.
    if (isUType && betaBInForce < 1) text = Format(format, "\u03b2_B = %1.2f", {betaBInForce});
    if (WaterPressureReduces(isUType, parameters))
        text = "\u03c1_p (" + texts.Text(kTextWaterPressureOnZPiles) + ")";
    return text;
}

std::string BmcNoteText(bool designMethodEC3, double welIni, double gradeFy, bool metricUnits,
                        const std::string& momentUnit, const DisplayFormat& format) {
    if (designMethodEC3) return {};
    // Example: W_el = 2000 with f_y = 240 gives 480, shown whole in metric units and to one
    // decimal in imperial units.
    const double bmc = welIni * gradeFy / 1000;
    return metricUnits ? Format(format, "BMC = %1.0f %s", {bmc, momentUnit})
                       : Format(format, "BMC = %1.1f %s", {bmc / kKNmPerKipFtPerFt, momentUnit});
}

CalloutPlace BmcCalloutPlace(ChartTab tab, bool designMethodEC3, double lossClass3Limit, int lastWelStep) {
    if (tab != ChartTab::Bmc || designMethodEC3) return CalloutPlace::Hidden;
    // A class 3 limit strictly between 0 and the last step places the callout there. A negative
    // limit, where the rolled section is past class 3, places it at the left end. A limit of 0, or
    // one at or past the last step, hides it.
    if (lossClass3Limit > 0 && lossClass3Limit < lastWelStep) return CalloutPlace::AtClass3Limit;
    if (lossClass3Limit < 0) return CalloutPlace::LeftEnd;
    return CalloutPlace::Hidden;
}

} // namespace tarnello
