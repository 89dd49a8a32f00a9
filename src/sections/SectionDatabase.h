#pragma once
// In-memory content of the section database file "SSP Tarnello.daa". Filled once by the reader and never
// changed afterwards. Field names follow the file layout; the reader (SectionDatabaseReader.h) is the one
// definition of how the bytes map onto these members.

#include <array>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace tarnello {

// Section, family, grade and partial-factor annex names: plain ASCII of at most 18 characters.
using String18 = std::string;
inline constexpr std::size_t kString18MaxLength = 18;

// One exposure group of a corrosion annex (atmospheric, soil or water): a caption per environment
// (column) and the loss of thickness in mm, indexed [row][column], a row per service life of the annex.
struct ExposureTable {
    std::vector<std::string> captions; // UTF-8, descrambled; replaced by the language's texts when loaded
    // The captions as the database file holds them, whatever the language: what a stored design names.
    std::vector<std::string> fileCaptions;
    std::vector<std::vector<double>> values;
};

// A national annex of corrosion tables.
struct CorrosionAnnex {
    std::string AnnexName; // UTF-8
    std::vector<std::int16_t> AnnexYears;
    std::array<ExposureTable, 3> tables; // 0 atmospheric, 1 soil, 2 water
};

struct SectionDatabase {
    std::int16_t FamilyCount = 0;
    std::int16_t SectionCount = 0;
    std::vector<String18> FamilyNames;
    // FamilyCount + 1 pairs (first, last) of 0-based inclusive section indices; entry 0 covers all families.
    std::vector<std::pair<std::int16_t, std::int16_t>> FamilyRanges;

    std::int16_t LossStepCount = 0;
    std::vector<std::int16_t> LossSteps; // whole millimetres, ascending; step 0 is the section as rolled

    // Per-step tables indexed [step][section]; a value <= 0 in TabWel or TabWpl means no data at that step.
    std::vector<std::vector<double>> TabA;   // cm2/m
    std::vector<std::vector<double>> TabI;   // cm4/m
    std::vector<std::vector<double>> TabWel; // cm3/m
    std::vector<std::vector<double>> TabWpl; // cm3/m

    std::vector<String18> SectionNames;
    std::vector<bool> IsUType;
    std::vector<double> SectionHeight;   // mm
    std::vector<double> PairWidth;       // m
    std::vector<double> PairMass;        // kg/m of pile
    std::vector<double> FlangeThickness; // mm
    std::vector<double> WebThickness;    // mm
    std::vector<double> FlangeWidth;     // mm
    std::vector<double> WebAngle;        // radians (stored in degrees in the file)
    std::vector<double> SectionR0;       // mm
    std::vector<double> SectionSy;       // cm3/m
    std::vector<double> MaxPileLength;   // m

    std::int8_t GradeCount = 0;
    std::vector<String18> GradeNames;
    std::vector<double> GradeFyMPa;
    std::vector<double> GradeFyKsi;
    // Indexed [section][grade]: <= 0 not rolled; > 0 available; 2 and 3 carry a remark.
    std::vector<std::vector<std::int8_t>> GradeAvailability;

    std::int16_t AnnexCount = 0;
    std::vector<CorrosionAnnex> Annexes;

    std::int16_t ServiceLifeCount = 0;
    std::vector<std::int16_t> ServiceLifeYears;
    std::int16_t ProtectionCount = 0;
    std::vector<std::int16_t> ProtectionYears;

    // Water-pressure reduction factor rho_p: row 0 columns 1..4 the grid of (b / t_min) * eps,
    // column 0 rows 1..4 the grid of the water-level difference w (m), [1..4][1..4] the factors.
    std::array<std::array<double, 5>, 5> Ec3Table{};

    double MaxMEd = 0;         // kNm/m
    double MaxVEd = 0;         // kN/m
    double MaxNEd = 0;         // kN/m
    double MaxWallLength = 0;  // m
    double MaxProjectRate = 0; // mm/year

    std::int16_t GammaAnnexCount = 0;
    std::vector<String18> GammaAnnexNames;
    std::vector<double> GammaM0;
    std::vector<double> GammaM1;

    double MaxMAsd = 0;            // kNm/m
    double MaxNAsd = 0;            // kN/m
    double MaxEccentricityAsd = 0; // mm

    // Derived while loading.
    double MaxLoss = 0;     // mm, last loss step
    double MaxLossMils = 0; // mils, truncated to 0.1
    double MaxMEdImperial = 0;
    double MaxVEdImperial = 0;
    double MaxNEdImperial = 0;
    double MaxWallLengthImperial = 0;
    double MaxProjectRateImperial = 0;
    double MaxMAsdImperial = 0;
    double MaxNAsdImperial = 0;
    double MaxEccentricityAsdImperial = 0;
    // " " + language text 3 + c for c = 0..3; codes 2 and 3 are shown as grade remarks.
    std::array<std::string, 4> GradeRemarkText;
};

} // namespace tarnello
