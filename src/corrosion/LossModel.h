#pragma once
// Loss of thickness of the two faces of the wall: from the corrosion tables of a national annex or from
// project-specific rates or losses, with the divisor of the front loss that some steel grades earn.

#include "base/Units.h"
#include "corrosion/CorrosionState.h"

#include <string_view>
#include <vector>

namespace tarnello {

struct CorrosionAnnex;
struct SectionDatabase;

// Loss of one face exposed for `years` to the environment `detail` of the exposure group of the annex:
// linear interpolation in the annex's service-life rows, the first and last intervals extended. A negative
// exposure time counts as 0 years, a missing table or column gives 0, and the loss is never below 0.
double TableFaceLoss(const CorrosionAnnex& annex, Exposure exposure, int detail, int years);

// The years a face is exposed: the service life less its protection, 0 when the protection lasts as long
// as the service life or longer.
int ExposureYears(int serviceLife, int protection);

// Sets LossFront and LossBack from the tables of the current annex (unrounded).
void ComputeTableFaceLosses(CorrosionState& state, const SectionDatabase& db);

// Sets LossFront and LossBack from the project values of the unit system in force. Imperial values are
// converted from mils and rounded to 0.01 mm. Negative exposure times count as 0 years.
void ComputeProjectFaceLosses(CorrosionState& state, bool metricUnits);

// The divisor cases of a grade name: "A 690" / "A690" and "Tessivar" / "Tessi Var", case-insensitive.
bool IsA690GradeName(std::string_view gradeName);
bool IsTessivarGradeName(std::string_view gradeName);

// The divisor case of a grade with these exposures and rate source (None: no divisor applies).
ReductionCase ReductionCaseOf(const CorrosionState& state, std::string_view gradeName);

// Decides the grade kind, the reduction case and the factor, rounds the face losses to 0.01 mm and sets
// LossTotal. Switching to another reduction case makes that case's default the chosen factor; while the
// case stays the same the chosen factor is kept.
void ReduceLossesForGrade(CorrosionState& state, std::string_view gradeName);

// The choices offered for a reduction case, in display order, and the default choice.
struct ReductionChoices {
    int count = 0;
    int values[3] = {0, 0, 0};
    int defaultValue = 1;
};
ReductionChoices ChoicesOf(ReductionCase reductionCase);
// The same as a list, and every divisor that some case offers (1, 2, 3, 5): the one source of the divisor
// values the window, the command-line options and the project files accept.
std::vector<int> ChoiceList(ReductionCase reductionCase);
std::vector<int> AllDivisorChoices();
// The choices of the summary table's A690 and Tessivar columns.
inline constexpr ReductionCase kSummaryA690Case = ReductionCase::A690;
inline constexpr ReductionCase kSummaryTessivarCase = ReductionCase::TessivarProject;

// Total loss in whole mils for the imperial display: each face rounded to whole mils, then added.
double TotalLossMils(const CorrosionState& state);

// Losses of both faces (tables or project values) followed by the grade divisor and the rounding; the
// plain-data core of RecomputeLosses, without the refresh of the section and the verification.
void ComputeLosses(CorrosionState& state, const SectionDatabase& db, bool metricUnits,
                   std::string_view gradeName);

} // namespace tarnello
