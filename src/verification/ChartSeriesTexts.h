#pragma once
// What the property charts print beside their points: the titles of each tab, the labels and scale of
// the bottom axis, the axes of the "M V,Rd" chart, the highlighted class row, the subtitle, the ASD
// moment-capacity note and the place of the "Class 4" callout. Plain data; the chart widget shows it.

#include "base/LanguageTexts.h"
#include "base/NumberFormat.h"
#include "base/Units.h"
#include "verification/ChartSeries.h"

#include <string>
#include <vector>

namespace tarnello {

struct ChartTitles {
    std::string Left;   // left axis title
    std::string Title;  // chart title
    std::string Bottom; // bottom axis title
};
// welChecked / wplChecked: the modulus check boxes of the "Wx" tab.
ChartTitles ChartTitlesOf(ChartTab tab, const LanguageTexts& texts, const UnitLabels& units, bool welChecked,
                          bool wplChecked, const DisplayFormat& format);

// Bottom axis of the tabs other than "M V,Rd": one label per point (value and text, an empty text for an
// unlabelled point), the increment and the maximum.
struct ChartBottomAxis {
    std::vector<double> LabelValues;
    std::vector<std::string> LabelTexts;
    double Increment = 1;
    double Maximum = 0;
};
void ChartBottomAxisOf(ChartTab tab, int pointCount, bool metricUnits, const DisplayFormat& format,
                       ChartBottomAxis& axis);

// Axes of "M V,Rd" with or without the fixed scale (ChB_LossT).
struct MVRdAxes {
    double LeftMaximum = 0;
    bool BottomIncrementSet = false;
    double BottomIncrement = 0;
    double BottomMaximum = 0;
    const char* BottomValuesFormat = "#,##0";
};
MVRdAxes MVRdAxesOf(const ChartState& chart, bool fixedScale, bool metricUnits);

// The class row drawn in the highlight colour on "M V,Rd": 2 while the chart loss keeps class 2 (a section
// that is not class 2 when rolled counts as keeping it up to 0), 3 while it keeps class 3, 0 beyond.
int HighlightedClassRow(const ChartState& chart);

// Subtitle: " name | grade ", both trimmed.
std::string ChartSubtitle(const std::string& sectionName, const std::string& selectedGradeText);

// The reductions a resistance chart ("M c,Rd", "M V,Rd") draws, for its subtitle: "beta_B = 0.70" on a
// U-type section whose beta_B is below 1, "rho_p (text 46)" on a Z-type section under a water pressure of
// at least 5 m with interlocks that are not welded; joined by " | ", empty on other tabs or without one.
std::string ChartReductionsText(ChartTab tab, bool isUType, double betaBInForce,
                                const Ec3Parameters& parameters, const LanguageTexts& texts,
                                const DisplayFormat& format);

// The ASD moment-capacity note Lbl_M_asdComments: "BMC = %1.0f %s" of W_el,ini * f_y / 1000 (kNm/m), or in
// imperial units "BMC = %1.1f %s" of that / 4.449741. Empty with the EN 1993-5 method.
std::string BmcNoteText(bool designMethodEC3, double welIni, double gradeFy, bool metricUnits,
                        const std::string& momentUnit, const DisplayFormat& format);

// The "Class 4" callout of the ASD " BMC " chart: at the class 3 limit when it lies inside the data, at the
// left end when the section is beyond class 3 from the start, hidden otherwise (and on other tabs).
enum class CalloutPlace { Hidden, LeftEnd, AtClass3Limit };
CalloutPlace BmcCalloutPlace(ChartTab tab, bool designMethodEC3, double lossClass3Limit, int lastWelStep);

} // namespace tarnello
