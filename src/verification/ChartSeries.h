#pragma once
// The values behind the property charts: the losses at which the section changes class, the point series
// of every chart tab (section properties against loss, the bending resistance against loss in steps of
// 1/50 mm, the bending resistance against the shear force at a chosen loss) and the bounds of the chart's
// loss controls. The resistances come from silent runs into a scratch state, so that drawing a chart
// never changes the current section's properties or results.

#include "base/NumberFormat.h"
#include "sections/SectionDatabase.h"
#include "verification/SilentVerification.h"

#include <string>
#include <string_view>
#include <vector>

namespace tarnello {

// Chart tabs, in the order of the tab control.
enum class ChartTab : int { Wx = 0, Iy = 1, A = 2, McRd = 3, MVRd = 4, Bmc = 5 };

// Plot area of the chart in chart pixels.
struct PlotRectangle {
    int Left = 0, Top = 0, Right = 0, Bottom = 0;
};

// The chart group of the application state.
struct ChartState {
    double ChartLoss = 0;                       // mm, loss of the "M V,Rd" chart
    double ChartSliderMax = 0;                  // TB_LossT maximum, hundredths of the display thickness unit
    double LossClass2Limit = 0;                 // mm
    double LossClass3Limit = 0;                 // mm
    double McRdZeroLoss = 0, VplRdZeroLoss = 0; // kNm/m, kN/m without loss
    double McRdAtChartLoss = 0, VplRdAtChartLoss = 0; // at ChartLoss
    int ChartPointCount = 0;
    PlotRectangle PlotRect;
    bool ReadOutCleared = false;
    // The two point arrays of the last drawing (display units); a value <= 0 is not plotted.
    std::vector<double> Value1, Value2;
};

// Points of a tab: the loss steps on "Wx", "Iy", "A" and " BMC ", (steps - 1) * 50 + 1 on "M c,Rd",
// 12 on "M V,Rd".
int ChartPointCount(ChartTab tab, int lossStepCount);

// Losses (mm, to 0.01) up to which the section keeps class 2 and class 3 or better:
// t_f - b / (eps * 37.5 | 49.5) for U-type, t_f - b / (eps * 45.5 | 66.5) for Z-type sections.
// Negative when the rolled section is not of that class; both 0 without a yield strength (eps <= 0).
struct ClassChangeLosses {
    double LossClass2Limit = 0;
    double LossClass3Limit = 0;
};
ClassChangeLosses ComputeClassChangeLosses(double tfIni, double b, double epsilon, bool uType);

// Text of Lbl_Class2 / Lbl_Class3: "%1.2f " of max(0, loss) and the thickness unit, or in imperial units
// "%1.0f " of max(0, loss / 0.025399956).
std::string ClassLossText(double lossMm, bool metricUnits, const std::string& thicknessUnit,
                          const DisplayFormat& format);

// Bounds of the chart's loss controls for the current section (TabSheetChartShow).
struct ChartLossBounds {
    double SliderMax = 0;     // TB_LossT maximum, hundredths of the display unit
    double LossBoxMax = 0;    // NB_LossT maximum, display unit
    double ChartLoss = 0;     // the chart loss after clipping to LastWelStep (mm)
    bool SliderAtMax = false; // the slider is put at its maximum
};
ChartLossBounds ComputeChartLossBounds(const ClassChangeLosses& limits, int lastWelStep, bool reduceClass4Fy,
                                       double chartLoss, bool metricUnits);

// The series of the property tabs for section s: value1 and value2 (W_pl on "Wx" where > 0), in display
// units. gradeFy is the grade's yield strength (MPa) for " BMC ".
void PropertySeries(const SectionDatabase& db, int s, ChartTab tab, double gradeFy, bool metricUnits,
                    std::vector<double>& value1, std::vector<double>& value2);

// What the resistance series need beside the database.
struct ChartInputs {
    int Section = -1;
    double GradeFy = 0; // MPa
    double GradeEpsilon = 0;
    double BetaB = 1.0; // in force for the section's type
    bool MetricUnits = true;
    const Ec3Parameters* Params = nullptr; // gamma_M0 used, the class 4 option and the rest of the run
    const Ec3Actions* Actions = nullptr;   // N_Ed of the "M V,Rd" run
};

// "M c,Rd": the bending resistance at the losses j / 50 mm, j = 0 .. N - 1: plastic up to the class 2
// limit, elastic up to the class 3 limit, then with the yield strength of a just class 3 flange when the
// class 4 option is on, 0 beyond; on a Z-type section under water pressure (w >= 5 m, interlocks not
// welded) times the rho_p of that loss, the resistance in force as the verification has it. Rounded to whole
// kNm/m (imperial: kips*ft/ft to 0.1). The values are
// written into `values` (resized to N), the section's properties into `scratch`.
void McRdSeries(const SectionDatabase& db, const ChartInputs& in, const ClassChangeLosses& limits,
                VerificationState& scratch, std::vector<double>& values);

// "M V,Rd": the bending resistance with shear at the chart loss for V = 0, 0.5, 0.55 .. 1.0 V_pl,Rd.
struct MVRdResult {
    double McRd = 0;  // kNm/m at the chart loss
    double VplRd = 0; // kN/m at the chart loss
};
MVRdResult MVRdSeries(const SectionDatabase& db, const ChartInputs& in, double chartLossMm,
                      VerificationState& scratch, std::vector<double>& values);

// Bottom-axis label values of "M V,Rd" (12 points) for V_pl,Rd at the chart loss, and their texts: the odd
// labels read "%1.0f" of their value, the even ones nothing.
void MVRdAxisLabels(double vplRdAtChartLoss, bool metricUnits, const DisplayFormat& format,
                    std::vector<double>& values, std::vector<std::string>& texts);

} // namespace tarnello
