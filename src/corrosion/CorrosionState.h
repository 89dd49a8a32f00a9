#pragma once
// The corrosion inputs of the wall and the losses of thickness derived from them. All losses are held in
// millimetres and all rates in millimetres per year, whatever unit system the user works in.

#include <array>
#include <cstdint>

namespace tarnello {

// Exposure group of one face; the value is the index of the annex table of that group.
enum class Exposure : std::int8_t { Atmospheric = 0, Soil = 1, Water = 2 };

// Meaning of the project-specific values: a rate per year or the loss itself.
enum class ProjectValueKind : std::int8_t { Rates, Losses };

// Which divisor of the front loss is offered for the current grade and exposure. Every case has its own
// set of choices; switching to another case makes that case's default the chosen factor.
enum class ReductionCase : std::int8_t {
    None,            // no divisor applies
    A690,            // choices 3, 2, 1; default 3
    TessivarWater2,  // front face in water entry 2 (splash zone): choices 5, 1; default 5
    TessivarWater3,  // front face in water entry 3 (intertidal zone): choices 3, 1; default 3
    TessivarProject, // project-specific values: choices 5, 3, 1; default 1
};

inline constexpr int kFront = 0;
inline constexpr int kBack = 1;

// A value entered for one face, kept in both unit systems.
struct ProjectValue {
    double mm = 0;   // mm (loss) or mm/year (rate)
    double mils = 0; // mils or mils/year
};

struct CorrosionState {
    bool UseTables = true; // rate source: annex tables, or project-specific values
    std::int16_t AnnexIndex = 0;
    std::int16_t ServiceLife = 0; // whole years
    std::int16_t ProtectionFront = 0;
    std::int16_t ProtectionBack = 0;
    Exposure ExposureFront = Exposure::Atmospheric;
    Exposure ExposureBack = Exposure::Atmospheric;
    int DetailFront = 0; // column of the face's environment in the table of its exposure group
    int DetailBack = 0;
    ProjectValueKind ProjectKind = ProjectValueKind::Rates;
    std::array<ProjectValue, 2> ProjectRate{}; // [kFront], [kBack]
    std::array<ProjectValue, 2> ProjectLoss{};

    ReductionCase Case = ReductionCase::None;
    int ReductionFactor = 1; // 1, 2, 3 or 5

    double LossFront = 0;
    double LossBack = 0;
    double LossFrontReduced = 0;
    double LossTotal = 0;
    double LossTotalMils = 0;

    bool GradeIsA690 = false;
    bool GradeIsTessivar = false;
    bool ReductionActive = false;

    std::int16_t MaxServiceLife = 0;
    std::int16_t MaxProtectionFront = 0;
    std::int16_t MaxProtectionBack = 0;
};

} // namespace tarnello
