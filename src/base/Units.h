#pragma once
// Units of measurement: the conversion factors between metric and imperial values. All computation is
// metric; imperial values exist only at input and display: metric = imperial * factor.
// The factors are the program's own, used exactly as written (several differ slightly from the exact
// definitions, and stored limits and user files depend on these values).

#include <string>

namespace tarnello {

// The twelve unit labels; every text that prints a unit takes it from here.
struct UnitLabels {
    std::string ThicknessUnit = "mm";
    std::string SmallLengthUnit = "mm";
    std::string LengthUnit = "m";
    std::string ModulusUnit = "cm³/m";
    std::string InertiaUnit = "cm4/m";
    std::string AreaUnit = "cm²/m";
    std::string StressUnit = "MPa";
    std::string MomentUnit = "kNm/m";
    std::string ShearUnit = "kN/m";
    std::string AxialUnit = "kN/m";
    std::string MassPerAreaUnit = "kg/m²";
    std::string MassUnit = "t";
};

inline constexpr double kMetresPerFoot = 0.304799;
inline constexpr double kMmPerMil = 0.025399956;
inline constexpr double kMmPerInch = 25.399956;
inline constexpr double kMPaPerKsi = 6.89714;
inline constexpr double kKNmPerKipFtPerFt = 4.449741;      // kNm/m per kips*ft/ft
inline constexpr double kKNPerKipPerFt = 14.598915;        // kN/m per kips/ft
inline constexpr double kCm3PerIn3PerFt = 53.763147;       // cm3/m per in3/ft
inline constexpr double kCm4PerIn4PerFt = 136.558158;      // cm4/m per in4/ft
inline constexpr double kCm2PerIn2PerFt = 21.16663;        // cm2/m per in2/ft
inline constexpr double kKgM2PerLbFt2Report = 4.882445;    // mass per area, in the report
inline constexpr double kKgM2PerLbFt2Properties = 4.88245; // mass per area, in the reduced properties
inline constexpr double kNetTonsPerTonne = 1.102311;       // net t = t * factor
inline constexpr double kInchesPerMetreChart = 39.37;
inline constexpr double kInchesPerMetreChartFine = 39.3701;

UnitLabels MetricUnitLabels(bool stressInMPa);
UnitLabels ImperialUnitLabels();
inline UnitLabels UnitLabelsFor(bool metric, bool stressInMPa) {
    return metric ? MetricUnitLabels(stressInMPa) : ImperialUnitLabels();
}

// Fixed input limits (the others come from the section database).
inline constexpr double kMaxPileLengthM = 50;
inline constexpr double kMaxPileLengthFt = 164.04253;
inline constexpr double kMaxBucklingLengthM = 50;
inline constexpr double kMaxBucklingLengthFt = 164.04253;
inline constexpr double kMaxWaterPressureM = 20;
inline constexpr double kMaxWaterPressureFt = 65.61701;

// The sheet pile length after a switch to imperial: the nearest hundredth of a foot, in metres.
double PileLengthOnImperialSwitch(double lengthM);

} // namespace tarnello
