/*
 * Fills the current-section record for one catalogue section at a given loss of thickness, and
 * formats such a record for the properties grid. ComputeWithSteps copies the section's rolled
 * values and classifies them. It then either clears the reduced values or interpolates them
 * between two loss steps and classifies again. Both ClassifySection calls write the same
 * ClassificationState, so the strength in force left behind is that of the last section
 * classified. ComputeSectionProperties searches the step interval on every call, while
 * AscendingLossWalk keeps it from call to call.
 */
#include "sections/SectionProperties.h"

#include "base/LanguageTexts.h"
#include "base/Rounding.h"
#include "base/TextIds.h"
#include "base/Units.h"

#include <cmath>
#include <cstddef>
#include <numbers>

namespace tarnello {

namespace {

// 49.499^2 and 66.499^2: the f_y that puts a class 4 flange one thousandth below the class 3 limit.
constexpr double kClass3FactorU = 2450.151001;
constexpr double kClass3FactorZ = 4422.117001;

// Returns true only when s indexes every per-section column and there is at least one loss step
// with a column for s in each table; its callers treat false as "no section", so no table is then
// indexed.
bool SectionDataComplete(const SectionDatabase& db, int s) {
    if (s < 0) return false;
    const auto i = static_cast<std::size_t>(s);
    const auto has = [i](const auto& column) { return i < column.size(); };
    if (!has(db.SectionNames) || !has(db.IsUType) || !has(db.SectionHeight) || !has(db.PairWidth) ||
        !has(db.PairMass) || !has(db.FlangeThickness) || !has(db.WebThickness) || !has(db.FlangeWidth) ||
        !has(db.WebAngle) || !has(db.SectionR0) || !has(db.SectionSy))
        return false;
    const std::size_t steps = db.LossSteps.size();
    if (steps == 0 || db.TabA.size() < steps || db.TabI.size() < steps || db.TabWel.size() < steps ||
        db.TabWpl.size() < steps)
        return false;
    for (std::size_t k = 0; k < steps; ++k)
        if (!has(db.TabA[k]) || !has(db.TabI[k]) || !has(db.TabWel[k]) || !has(db.TabWpl[k])) return false;
    return true;
}

// Web length: one inclined web of a Z pile; half of it for the U pile, whose web shares the height.
double WebLength(double h, double tf, double alpha, bool isUType) {
    // Example: h 400, t_f 10 and alpha 60 degrees give 390 / 0.866 = 450.3 mm for a Z web and
    // 225.2 mm for a U web.
    return isUType ? (h - tf) / (2 * std::sin(alpha)) : (h - tf) / std::sin(alpha);
}

double RoundToMultipleOf5(double x) {
    // Rounds to an integer, then to the nearest multiple of 5 through two half-even roundings:
    // 1237.4 becomes 1237, 247.4, 247 and finally 1235.
    return RoundHalfEven(2 * RoundHalfEven(x) / 10) * 10 / 2;
}

// WelRed -1 is the value the grid and ClassifySection test for "no reduced section". With plates
// false the reduced thicknesses, height, web length and shear area keep their earlier values;
// RatioRed and ClassRed are never touched here.
void ClearReduced(CurrentSectionRecord& r, bool plates) {
    r.WelRed = -1;
    r.WplRed = 0;
    r.ARed = 0;
    r.IRed = 0;
    if (plates) {
        r.TfRed = r.TwRed = r.HRed = 0;
        r.CRed = 0;
        r.AvRed = 0;
    }
}

// Without a reduced section to classify the information class of the reduced section has no value; it
// must not keep the class of the section computed before.
void ClearReducedClassInfo(ClassificationState& state) {
    state.ClassInfoRed = 0;
    state.ReducedClassShown = false;
}

} // namespace

int FlangeClass(double ratio, bool isUType) {
    if (!std::isfinite(ratio) || ratio <= 0) return 4;
    const double limit2 = isUType ? 37.5 : 45.5;
    const double limit3 = isUType ? 49.5 : 66.5;
    if (ratio < limit2) return 2;
    if (ratio < limit3) return 3;
    return 4;
}

int ClassifySection(double r, const ClassificationInputs& in, const CurrentSectionRecord& record,
                    double lossTotal, ClassificationState& state) {
    const int trueClass = FlangeClass(r, in.IsUType);
    int used = trueClass;
    state.FyClass3 = 0;
    const bool reduce = trueClass == 4 && in.ReduceClass4Fy;
    if (reduce) {
        const double k = in.IsUType ? kClass3FactorU : kClass3FactorZ;
        // Lowering f_y to f' scales epsilon by sqrt(f_y / f') and the ratio by sqrt(f' / f_y);
        // setting the ratio to 49.499 (or 66.499) gives f' = k / r² · f_y. Example, U pile, r 55,
        // f_y 355: 2450.151 / 3025 · 355 = 287.54, rounded to 287.5 MPa.
        state.FyClass3 = std::isfinite(r) && r > 0 ? RoundToDecimals(k / (r * r) * in.GradeFy, 1) : 0;
        used = 3;
    }

    // info is always the true class: reduce is set only for class 4, so a section computed as
    // class 3 with the lowered f_y is still reported as class 4.
    const auto info = static_cast<std::int8_t>(trueClass == 4 ? 4 : used);
    // The calls are told apart by the record: WelIni 0 or less means no section; a ratio equal to
    // RatioIni to three decimals is the initial call; otherwise it is the reduced call, shown only
    // with a loss and a positive WelRed. ComputeWithSteps therefore stores RatioIni and WelRed on
    // the record before each call.
    if (record.WelIni <= 0) {
        state.ClassInfoIni = 0;
        state.ClassInfoRed = 0;
    } else if (RoundToDecimals(r, 3) == RoundToDecimals(record.RatioIni, 3)) {
        state.TrueClassIni = trueClass;
        state.ClassInfoIni = info;
    } else if (lossTotal <= 0 || record.WelRed <= 0) {
        state.ReducedClassShown = false;
        state.ClassInfoRed = 0;
    } else {
        state.ReducedClassShown = true;
        state.TrueClassRed = trueClass;
        state.ClassInfoRed = info;
    }

    state.ResultsBlocked = false;
    if (reduce) {
        state.FyInForce = state.FyClass3;
        state.EpsInForce = state.FyClass3 > 0 ? std::sqrt(235 / state.FyClass3) : 0;
    } else if (trueClass == 4) {
        state.FyInForce = 0;
        state.EpsInForce = 0;
        state.ResultsBlocked = true;
    } else {
        state.FyInForce = in.GradeFy;
        state.EpsInForce = in.GradeEpsilon;
    }
    return used;
}

namespace {

// Highest step above 0 with a positive elastic modulus for s; the steps below it need not have
// one. 0 for an incomplete section.
int LastWelStepOf(const SectionDatabase& db, int s) {
    int last = 0;
    if (!SectionDataComplete(db, s)) return last;
    const auto i = static_cast<std::size_t>(s);
    for (std::size_t k = 1; k < db.LossSteps.size(); ++k)
        if (db.TabWel[k][i] > 0) last = static_cast<int>(k);
    return last;
}

// The interval [k, k + 1] of a loss: k is the last interior step strictly below it, or 0.
std::size_t IntervalOf(const SectionDatabase& db, double loss) {
    std::size_t k = 0;
    for (std::size_t j = 1; j + 1 < db.LossSteps.size(); ++j)
        if (db.LossSteps[j] < loss) k = j;
    return k;
}

void ComputeWithSteps(const SectionDatabase& db, int s, double lossTotal, int lastWelStep,
                      std::size_t interval, const ClassificationInputs& in, CurrentSectionRecord& r,
                      ClassificationState& state) {
    const double L = lossTotal;
    const bool given = SectionDataComplete(db, s);
    const std::size_t n = db.LossSteps.size();
    const auto i = static_cast<std::size_t>(given ? s : 0);

    r.SectionIndex = given ? s : -1;
    r.LastWelStep = given ? lastWelStep : 0;

    const bool isU = in.IsUType;
    if (given) {
        r.CurrentSectionName = db.SectionNames[i];
        r.AIni = db.TabA[0][i];
        r.IIni = db.TabI[0][i];
        r.WelIni = db.TabWel[0][i];
        r.WplIni = db.TabWpl[0][i];
        r.PairWidth = db.PairWidth[i];
        r.PairMass = db.PairMass[i];
        r.TfIni = db.FlangeThickness[i];
        r.TwIni = db.WebThickness[i];
        r.B = db.FlangeWidth[i];
        r.HIni = db.SectionHeight[i];
        r.Sy = db.SectionSy[i];
        r.Alpha = db.WebAngle[i];
        r.R0 = db.SectionR0[i];
        if (in.GradeEpsilon > 0) r.RatioIni = r.B / r.TfIni / in.GradeEpsilon;
        r.ClassIni = ClassifySection(r.RatioIni, in, r, L, state);
        r.CIni = WebLength(r.HIni, r.TfIni, r.Alpha, isU);
        r.AvIni = (r.HIni - r.TfIni) * r.TwIni;
    }

    // The || stops before LossSteps[n - 1] when no section is given, so an empty step list is
    // never indexed.
    if (!given || L > db.LossSteps[n - 1]) {
        r.Reduced = given ? ReducedState::BeyondSteps : ReducedState::NoSection;
        ClearReduced(r, false);
        ClearReducedClassInfo(state);
        return;
    }
    if (L == 0) {
        r.Reduced = ReducedState::NoLoss;
        ClearReducedClassInfo(state);
        r.ARed = r.AIni;
        r.IRed = r.IIni;
        r.WelRed = r.WelIni;
        r.TfRed = r.TfIni;
        r.TwRed = r.TwIni;
        r.HRed = r.HIni;
        r.CRed = r.CIni;
        r.AvRed = r.AvIni;
        r.RatioRed = r.RatioIni;
        r.ClassRed = r.ClassIni;
        // The plastic modulus follows the same rule as with a loss: only a class 2 section has one.
        r.WplRed = r.ClassRed == 2 && r.WplIni > 0 ? r.WplIni : 0;
        return;
    }

    const std::size_t k = interval;
    // A single loss step, or an upper step without an elastic modulus, leaves nothing to
    // interpolate between.
    if (k + 1 >= n || db.TabWel[k + 1][i] <= 0) {
        r.Reduced = ReducedState::NoDataAtStep;
        ClearReduced(r, true);
        ClearReducedClassInfo(state);
        return;
    }
    r.Reduced = ReducedState::Interpolated;
    const double f = (L - db.LossSteps[k]) / (db.LossSteps[k + 1] - db.LossSteps[k]);
    const auto interp = [&](const std::vector<std::vector<double>>& t) {
        return t[k][i] + f * (t[k + 1][i] - t[k][i]);
    };
    r.ARed = interp(db.TabA);
    r.IRed = RoundHalfEven(RoundHalfEven(interp(db.TabI)) / 10) * 10;
    r.WelRed = RoundToMultipleOf5(interp(db.TabWel));
    r.TwRed = r.TwIni - L;
    r.TfRed = r.TfIni - L;
    r.HRed = r.HIni - L;
    if (in.GradeEpsilon > 0) r.RatioRed = r.B / r.TfRed / in.GradeEpsilon;
    // WelRed is set above so that ClassifySection takes this as the reduced call; it overwrites
    // the strength in force set by the initial call.
    r.ClassRed = ClassifySection(r.RatioRed, in, r, L, state);
    // Evaluated after the classification so that ClassRed is current; a plastic modulus needs both
    // class 2 and data at the upper step.
    r.WplRed = db.TabWpl[k + 1][i] > 0 && r.ClassRed == 2 ? RoundToMultipleOf5(interp(db.TabWpl)) : 0;
    r.CRed = WebLength(r.HRed, r.TfRed, r.Alpha, isU);
    r.AvRed = (r.HRed - r.TfRed) * r.TwRed;
}

} // namespace

void ComputeSectionProperties(const SectionDatabase& db, int s, double lossTotal,
                              const ClassificationInputs& in, CurrentSectionRecord& r,
                              ClassificationState& state) {
    ComputeWithSteps(db, s, lossTotal, LastWelStepOf(db, s), IntervalOf(db, lossTotal), in, r, state);
}

AscendingLossWalk::AscendingLossWalk(const SectionDatabase& db, int s)
    : m_db(db), m_section(s), m_lastWelStep(LastWelStepOf(db, s)) {}

void AscendingLossWalk::computeAt(double lossTotal, const ClassificationInputs& in, CurrentSectionRecord& r,
                                  ClassificationState& state) {
    // The steps ascend strictly (checked at load), so the interval only moves forward with the loss.
    const std::size_t n = m_db.LossSteps.size();
    // Moves up while the next interior step lies below the loss, stopping at n - 2 like
    // IntervalOf, so for non-decreasing losses the result equals IntervalOf's. Example, steps {0,
    // 1, 2, 4}: losses 0.5, 1.2 and 3 give intervals 0, 1 and 2.
    while (m_interval + 2 < n && m_db.LossSteps[m_interval + 1] < lossTotal)
        ++m_interval;
    ComputeWithSteps(m_db, m_section, lossTotal, m_lastWelStep, m_interval, in, r, state);
}

} // namespace tarnello

namespace tarnello {

namespace {

constexpr char kNotAvailable[] = " ... ";

// " %1.<decimals>f " with the locale's decimal separator.
std::string GridNumber(double value, int decimals, const DisplayFormat& format) {
    return " " + FormatFixed(value, decimals, format) + " ";
}

struct ColumnValues {
    double wel, wpl, inertia, area, tf, tw, h, av;
    int cls;
};

} // namespace

PropertyGridTexts PropertyGrid(const CurrentSectionRecord& r, double lossTotal, bool metricUnits,
                               const DisplayFormat& format, const LanguageTexts& texts) {
    PropertyGridTexts grid;
    auto& cells = grid.cells;
    static const char* const labels[] = {"",    " W_el ",  " W_pl ", " I ", " A ",   " t_f ", " t_w ",
                                         " h ", " alpha ", " b ",    " c ", " A_v ", " S_y ", " r_0 "};
    for (int row = 0; row < 14; ++row)
        cells[static_cast<std::size_t>(row)][0] = labels[row];
    cells[14][0] = " " + texts.Text(kTextMass) + " ";
    cells[0][1] = " " + texts.Text(kTextInitialShort);
    cells[0][2] = " " + texts.Text(kTextReducedShort);
    // Visibility depends only on the loss and the section, so the "red." column can show with
    // every value " ... ".
    grid.ReducedColumnShown = lossTotal > 0 && r.SectionIndex >= 0;
    // Rows 8 to 10 and 12 to 14 of column 2 are never filled below and always keep " ... ".
    for (std::size_t row = 1; row < 15; ++row)
        cells[row][1] = cells[row][2] = kNotAvailable;

    const bool metric = metricUnits;
    const auto number = [&](double metricValue, int metricDecimals, double factor) {
        return metric ? GridNumber(metricValue, metricDecimals, format)
                      : GridNumber(metricValue / factor, metricDecimals + 1, format);
    };
    // Shear area of one web as cm2 per metre of wall: one web per single pile, half a pair.
    const double websPerMetre = r.PairWidth / 2 * 100;
    const auto fill = [&](std::size_t column, const ColumnValues& v) {
        cells[1][column] = number(v.wel, 0, kCm3PerIn3PerFt);
        // W_pl is shown only when it rounds above 0 and the class is below 3.
        cells[2][column] =
            RoundHalfEven(v.wpl) > 0 && v.cls < 3 ? number(v.wpl, 0, kCm3PerIn3PerFt) : kNotAvailable;
        cells[3][column] = number(v.inertia, 0, kCm4PerIn4PerFt);
        cells[4][column] = number(v.area, 1, kCm2PerIn2PerFt);
        cells[5][column] = number(v.tf, 2, kMmPerInch);
        cells[6][column] = number(v.tw, 2, kMmPerInch);
        cells[7][column] = number(v.h, 1, kMmPerInch);
        cells[11][column] = number(v.av / websPerMetre, 1, kCm2PerIn2PerFt);
    };
    if (r.SectionIndex >= 0) {
        fill(1, {r.WelIni, r.WplIni, r.IIni, r.AIni, r.TfIni, r.TwIni, r.HIni, r.AvIni, r.ClassIni});
        cells[8][1] = GridNumber(r.Alpha * 180 / std::numbers::pi, 1, format);
        cells[9][1] = number(r.B, 1, kMmPerInch);
        cells[10][1] = number(r.CIni, 1, kMmPerInch);
        cells[12][1] = number(r.Sy, 0, kCm3PerIn3PerFt);
        cells[13][1] = number(r.R0, 1, kMmPerInch);
        cells[14][1] = number(r.PairMass / r.PairWidth, 1, kKgM2PerLbFt2Properties);
    }
    // ClearReduced sets WelRed to -1 and a NoLoss record has loss 0, so for a record computed at
    // this loss only an interpolated section fills the column.
    if (r.WelRed > 0 && lossTotal > 0)
        fill(2, {r.WelRed, r.WplRed, r.IRed, r.ARed, r.TfRed, r.TwRed, r.HRed, r.AvRed, r.ClassRed});
    return grid;
}

} // namespace tarnello
