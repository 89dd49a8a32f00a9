/*
 * Works out the loss of thickness of the front and back faces of the wall and the total loss used
 * by the design. ComputeLosses takes one of two paths. With UseTables set, it interpolates the
 * current annex's corrosion tables over the exposed years. Otherwise it reads the project rates or
 * project losses. ReduceLossesForGrade then picks a reduction case from the grade name and the
 * front exposure, divides the front loss by the chosen factor, rounds each loss to 0.01 mm and
 * sets LossTotal. Every result is written back into the shared CorrosionState, so the face losses
 * must be set before the reduction runs.
 */
#include "corrosion/LossModel.h"

#include "base/Rounding.h"
#include "sections/SectionDatabase.h"

#include <algorithm>
#include <cctype>
#include <cstddef>

namespace tarnello {

namespace {

// Case-insensitive substring search that tries every start position. The casts to unsigned char
// keep std::tolower defined for negative char values. An empty part matches any text.
bool ContainsNoCase(std::string_view text, std::string_view part) {
    if (part.empty()) return true;
    if (text.size() < part.size()) return false;
    // The size check above guarantees that i + part.size() <= text.size() holds for at least one
    // i, and the loop stops before reading past the end of text.
    for (std::size_t i = 0; i + part.size() <= text.size(); ++i) {
        bool same = true;
        for (std::size_t k = 0; k < part.size() && same; ++k) {
            auto a = static_cast<unsigned char>(text[i + k]);
            auto b = static_cast<unsigned char>(part[k]);
            same = std::tolower(a) == std::tolower(b);
        }
        if (same) return true;
    }
    return false;
}

double FaceLossFromTables(const CorrosionState& state, const SectionDatabase& db, Exposure exposure,
                          int detail, int protection) {
    // An AnnexIndex of -1, or one beyond the loaded annexes, gives this face a loss of 0.
    if (state.AnnexIndex < 0 || static_cast<std::size_t>(state.AnnexIndex) >= db.Annexes.size()) return 0;
    const int years = ExposureYears(state.ServiceLife, protection);
    return TableFaceLoss(db.Annexes[static_cast<std::size_t>(state.AnnexIndex)], exposure, detail, years);
}

// Face kFront reads the front protection and any other face reads the back protection. Face also
// indexes ProjectRate and ProjectLoss directly.
double FaceLossFromProject(const CorrosionState& state, int face, bool metricUnits) {
    double loss = 0;
    if (state.ProjectKind == ProjectValueKind::Rates) {
        int protection = face == kFront ? state.ProtectionFront : state.ProtectionBack;
        const int years = ExposureYears(state.ServiceLife, protection);
        const ProjectValue& rate = state.ProjectRate[static_cast<std::size_t>(face)];
        // Rates times exposed years. For example, rate.mm = 0.01 with years = 40 gives 0.4 mm.
        // Imperial mils are converted to mm and rounded to 0.01, while the metric result stays
        // unrounded here.
        loss = metricUnits ? rate.mm * years : RoundToStep(rate.mils * years * kMmPerMil, 0.01);
    } else {
        const ProjectValue& value = state.ProjectLoss[static_cast<std::size_t>(face)];
        loss = metricUnits ? value.mm : RoundToStep(value.mils * kMmPerMil, 0.01);
    }
    // Negative project rates or losses are clamped to 0.
    return std::max(0.0, loss);
}

} // namespace

// For example, 100 and 25 give 75, and 20 and 25 give 0 rather than -5.
int ExposureYears(int serviceLife, int protection) {
    return std::max(0, serviceLife - protection);
}

double TableFaceLoss(const CorrosionAnnex& annex, Exposure exposure, int detail, int years) {
    // The Exposure value indexes the annex's exposure groups directly.
    const auto group = static_cast<std::size_t>(exposure);
    if (group >= annex.tables.size() || detail < 0) return 0;
    const ExposureTable& table = annex.tables[group];
    // Uses only the rows present in both AnnexYears and the value table, so mismatched lengths
    // never index past either one.
    const std::size_t rows = std::min(annex.AnnexYears.size(), table.values.size());
    const auto column = static_cast<std::size_t>(detail);
    // The column must exist in every row in use. Otherwise the loss is 0 rather than a partial
    // interpolation.
    for (std::size_t r = 0; r < rows; ++r)
        if (column >= table.values[r].size()) return 0;
    if (rows == 0) return 0;
    auto value = [&](std::size_t r) { return table.values[r][column]; };
    // A single row gives a constant loss whatever the exposure time.
    if (rows == 1) return std::max(0.0, value(0));

    years = std::max(0, years);
    // The last row whose service life is below the exposure time, kept inside the table so that an
    // exposure beyond the last row extends the last interval.
    std::size_t i = 0;
    // With ascending AnnexYears {5,25,50,75,100} and years = 60, i ends at 2, giving the interval
    // 50–75 and fraction 10/25. With years = 3, i stays 0 and the 5–25 interval is extended
    // downward. With years = 120, i becomes 4 and is then capped to 3, so 75–100 is extended with
    // fraction 45/25.
    for (std::size_t r = 1; r < rows; ++r)
        if (annex.AnnexYears[r] < years) i = r;
    i = std::min(i, rows - 2);
    const int y0 = annex.AnnexYears[i];
    const int y1 = annex.AnnexYears[i + 1];
    // Equal service lives would divide by zero, so the later row's value is taken.
    if (y1 == y0) return std::max(0.0, value(i + 1));
    const double loss =
        value(i) + static_cast<double>(years - y0) / static_cast<double>(y1 - y0) * (value(i + 1) - value(i));
    return std::max(0.0, loss);
}

// Both faces use their own exposure, detail and protection but share the one annex. The results
// are unrounded until ReduceLossesForGrade.
void ComputeTableFaceLosses(CorrosionState& state, const SectionDatabase& db) {
    state.LossFront =
        FaceLossFromTables(state, db, state.ExposureFront, state.DetailFront, state.ProtectionFront);
    state.LossBack =
        FaceLossFromTables(state, db, state.ExposureBack, state.DetailBack, state.ProtectionBack);
}

// Also unrounded in metric. The imperial values are already rounded to 0.01 by
// FaceLossFromProject.
void ComputeProjectFaceLosses(CorrosionState& state, bool metricUnits) {
    state.LossFront = FaceLossFromProject(state, kFront, metricUnits);
    state.LossBack = FaceLossFromProject(state, kBack, metricUnits);
}

// Matches anywhere in the name, ignoring case, so any text containing "a690" qualifies.
bool IsA690GradeName(std::string_view gradeName) {
    return ContainsNoCase(gradeName, "A 690") || ContainsNoCase(gradeName, "A690");
}

bool IsTessivarGradeName(std::string_view gradeName) {
    return ContainsNoCase(gradeName, "Tessivar") || ContainsNoCase(gradeName, "Tessi Var");
}

// Each entry is {count, values, default}. For example, TessivarWater2 offers 5 and 1 with default
// 5. None returns count 0 with default 1.
ReductionChoices ChoicesOf(ReductionCase reductionCase) {
    switch (reductionCase) {
    case ReductionCase::A690:
        return {3, {3, 2, 1}, 3};
    case ReductionCase::TessivarWater2:
        return {2, {5, 1, 0}, 5};
    case ReductionCase::TessivarWater3:
        return {2, {3, 1, 0}, 3};
    case ReductionCase::TessivarProject:
        return {3, {5, 3, 1}, 1};
    case ReductionCase::None:
        break;
    }
    return {};
}

std::vector<int> ChoiceList(ReductionCase reductionCase) {
    const ReductionChoices choices = ChoicesOf(reductionCase);
    // Copies only the first count values, so None gives an empty list.
    return std::vector<int>(choices.values, choices.values + choices.count);
}

// The union of A690 {3,2,1}, TessivarWater2 {5,1}, TessivarWater3 {3,1} and TessivarProject
// {5,3,1}, without duplicates, sorted to {1,2,3,5}.
std::vector<int> AllDivisorChoices() {
    std::vector<int> all;
    for (ReductionCase c : {ReductionCase::A690, ReductionCase::TessivarWater2, ReductionCase::TessivarWater3,
                            ReductionCase::TessivarProject})
        for (int value : ChoiceList(c))
            if (std::find(all.begin(), all.end(), value) == all.end()) all.push_back(value);
    std::sort(all.begin(), all.end());
    return all;
}

// The A690 name is tested first, so a name matching both patterns counts as A690. A690 applies
// with project values, or with tables when the front is in water with detail 2. Tessivar applies
// with project values, or with a water front of detail 2 or 3. Every other combination gives None.
ReductionCase ReductionCaseOf(const CorrosionState& state, std::string_view gradeName) {
    const bool frontInWater = state.UseTables && state.ExposureFront == Exposure::Water;
    if (IsA690GradeName(gradeName))
        return (frontInWater && state.DetailFront == 2) || !state.UseTables ? ReductionCase::A690
                                                                            : ReductionCase::None;
    if (IsTessivarGradeName(gradeName)) {
        if (!state.UseTables) return ReductionCase::TessivarProject;
        if (frontInWater && state.DetailFront == 2) return ReductionCase::TessivarWater2;
        if (frontInWater && state.DetailFront == 3) return ReductionCase::TessivarWater3;
    }
    return ReductionCase::None;
}

void ReduceLossesForGrade(CorrosionState& state, std::string_view gradeName) {
    const ReductionCase next = ReductionCaseOf(state, gradeName);
    state.GradeIsA690 = next == ReductionCase::A690;
    state.GradeIsTessivar = next != ReductionCase::None && next != ReductionCase::A690;
    // The factor is reset to the new case's default only when the case changes, so a factor picked
    // for the same case survives recomputation. Switching to None leaves ReductionFactor as it
    // was.
    if (next != state.Case) {
        state.Case = next;
        if (next != ReductionCase::None) state.ReductionFactor = ChoicesOf(next).defaultValue;
    }

    state.ReductionActive = state.Case != ReductionCase::None;
    // std::max keeps the divisor at least 1, so a factor of 0 cannot divide by zero. For example,
    // LossFront = 1.234 with factor 3 gives 0.4113, which rounds to 0.41. When the reduction is
    // inactive, LossFrontReduced keeps its earlier value and is not used in the total.
    if (state.ReductionActive) state.LossFrontReduced = state.LossFront / std::max(1, state.ReductionFactor);

    state.LossFrontReduced = RoundToStep(state.LossFrontReduced, 0.01);
    state.LossFront = RoundToStep(state.LossFront, 0.01);
    state.LossBack = RoundToStep(state.LossBack, 0.01);
    // The total is the sum of the already rounded face losses.
    state.LossTotal = state.LossBack + (state.ReductionActive ? state.LossFrontReduced : state.LossFront);
}

// Each face is converted to mils and rounded half-even on its own before the two are added, so the
// result can differ from rounding the sum.
double TotalLossMils(const CorrosionState& state) {
    const double front = state.ReductionActive ? state.LossFrontReduced : state.LossFront;
    return RoundHalfEven(front / kMmPerMil) + RoundHalfEven(state.LossBack / kMmPerMil);
}

// The order matters: the face losses first, then the reduction and rounding, then the whole-mil
// total. LossTotalMils is left unchanged in metric units.
void ComputeLosses(CorrosionState& state, const SectionDatabase& db, bool metricUnits,
                   std::string_view gradeName) {
    if (state.UseTables)
        ComputeTableFaceLosses(state, db);
    else
        ComputeProjectFaceLosses(state, metricUnits);
    ReduceLossesForGrade(state, gradeName);
    if (!metricUnits) state.LossTotalMils = TotalLossMils(state);
}

} // namespace tarnello
