#pragma once
// Inputs and results of the EN 1993-5 verification of one sheet pile section per metre of wall.
// Units: kNm/m, kN/m, MPa, cm3/m, cm2/m, cm4/m, mm (plates), mm2 (shear area of one web), m (lengths).

#include <array>
#include <cstdint>
#include <string>

namespace tarnello {

// The verification parameters chosen once per project.
struct Ec3Parameters {
    double GammaM0Used = 1.0;
    double GammaM1Used = 1.0;
    double GammaM0Typed = 0; // last typed values, restored with the free-entry item
    double GammaM1Typed = 0;
    double BetaBInput = 1.0; // as entered; meaningful for U-type sections
    double BetaDInput = 1.0;
    double WaterPressure = 0; // difference of water level w, m
    bool InterlocksWelded = false;
    bool VerifyBuckling = true;
    double BucklingLength = 0;  // m
    bool ReduceClass4Fy = true; // "reduce fy to obtain Class 3"
};

struct Ec3Actions {
    double MEd = 0; // kNm/m
    double VEd = 0; // kN/m
    double NEd = 0; // kN/m
};

// The water-pressure reduction table: row 0 columns 1..4 the grid of (b / t_min) * eps, column 0 rows
// 1..4 the grid of w (m), rows and columns 1..4 the factors rho_p.
using RhoPTable = std::array<std::array<double, 5>, 5>;

// How a check ended. The result sentence and the colour follow from it.
enum class CheckOutcome : std::int8_t {
    NotApplicable, // "..." in grey
    Passed,
    Failed,
    NotNeeded, // passes without computation (small shear, small axial force, stocky web, N_Ed <= 0.04 N_cr)
    NotAsked,  // flexural buckling switched off
    MissingInput, // flexural buckling asked for without a buckling length: fails
    NoVerdict,    // water pressure with welded interlocks: rho_p = 1.0
};

// The checks in run order; also names the check that governs the utilisation ratio.
enum class Ec3Check : std::int8_t {
    None = -1,
    Bending,
    WaterPressure,
    ShearBuckling,
    Shear,
    BendingShear,
    Axial,
    Buckling,
    BendingAxial,
    BendingAxialShear,
};
inline constexpr int kEc3CheckCount = 9;

// Which branch of the rho_p lookup ran (for the hint text).
enum class WaterLookup : std::int8_t {
    NotRun,       // U-type, w < 5 m or no reduced section
    Welded,       // welded or crimped interlocks: rho_p = 1.0
    BeyondGrid,   // x at or above the last grid value: rho_p = 0
    Interpolated, // between the first and the last grid value: interpolated in w and x
    FirstColumn,  // x at or below the first grid value: interpolated in w only
};

// Which equation gives M_N,Rd: 5.22 (class 3), 5.21 (U-type class 2), 5.20 (Z-type class 2).
enum class AxialEquation : std::int8_t { Eq5_20, Eq5_21, Eq5_22 };

struct Ec3Results {
    bool VerificationPassed = false;
    bool ResultsAvailable = false;
    bool BucklingPassed = false;
    double UtilisationRatio = -1;
    double UtilisationUnreduced = -1;
    Ec3Check GoverningCheck = Ec3Check::None; // the check that set the largest ratio
    // The ratio each check contributed to the utilisation ratio (action / resistance), indexed by
    // Ec3Check; -1 where the check computed none.
    std::array<double, kEc3CheckCount> CheckRatio{};
    std::array<CheckOutcome, kEc3CheckCount> Outcome{}; // indexed by Ec3Check

    double BetaB = 1.0; // in force: the entered values for U-type sections, 1.0 otherwise
    double BetaD = 1.0;
    double FyInForceAtStart = 0; // remembered at the start, restored by a run with display

    // Bending and water pressure.
    double McRd = 0;      // replaced by M_c,Rd,red when the water-pressure reduction applies
    int ModulusClass = 0; // 2: plastic modulus used, 3: elastic, 4: none (class 4 without reduction)
    double McRdWater = 0;
    double FyWater = 0;
    float RhoP = 0;
    double TMin = 0;
    double BUsed = 0;
    double WaterRatio = 0; // x = (b / t_min) * eps
    WaterLookup Water = WaterLookup::NotRun;
    bool WaterGridMatched = false; // a grid row (and column) bracketed w (and x); otherwise rho_p = 0

    // Shear.
    double WebRatio = 0; // c / t_w / eps
    double LambdaW = 0;
    double Fbv = 0;
    int FbvCase = 0; // 0: 0.58 f_y, 1: 0.48 f_y / lambda_w, 2: 0.67 f_y / lambda_w^2
    double VbRd = 0;
    double VplRd = 0;
    double RhoShear = 0;
    double ModulusForShear = 0;
    double MVRd = 0; // before the limit M_c,Rd

    // Axial force, buckling and interaction.
    double NplRd = 0;
    double Ncr = 0;
    double LambdaBar = 0;
    double Phi = 0;
    double Chi = 0;
    double BucklingRatio = 0;
    double AxialLimitK = 0.1;
    double AxialFactor = 1.0;
    AxialEquation Equation = AxialEquation::Eq5_22;
    double MNRd = 0; // before the limit M_c,Rd
    double FyShear = 0;
    double McRdShear = 0;
    double NplRdShear = 0;
    double MNVRd = 0;
    double FyInForceForShear = 0; // f_y in force when the last interaction ran (for its formula label)

    // Texts, written only by a run with display.
    std::string McRdResultText;
    std::string McRdWaterResultText;
    std::string McRdFormulaText;
    std::string McRdWaterFormulaText;
    std::string ModulusWordText;
    std::string WaterCheckText;
    std::string FbvFormulaText;
    std::string VbRdResultText;
    std::string VplRdResultText;
    std::string MVRdResultText;
    std::string NplRdResultText;
    std::string BucklingResultText;
    std::string MNRdResultText;
    std::string MNVRdResultText;
    std::string InteractionFormulaText;
    std::string AxialLimitHintText;
    std::string FyShearFormulaText;
};

} // namespace tarnello
