/*
 * Turns the section database and the run's inputs into the numbers behind the chart tabs: the
 * class-change losses, the bounds of the loss controls and one series per tab. The property series
 * read the step tables directly, one value per loss step. "M c,Rd" moves the section forward
 * through losses in 1/50 mm steps with AscendingLossWalk. "M V,Rd" makes one silent verification
 * run at the chart loss. Both resistance series work in the caller's scratch state and convert to
 * imperial units only at the end, after the metric values are rounded.
 */
#include "verification/ChartSeries.h"

#include "base/Rounding.h"
#include "base/Units.h"
#include "sections/CatalogueText.h"
#include "verification/ec3/VerifyEC3.h"

#include <algorithm>
#include <cmath>

namespace tarnello {

namespace {

constexpr int kPointsPerMm = 50; // "M c,Rd": one point per 1/50 mm of loss
// The twelve points are index 0, index 1 at 0.5 V_pl,Rd, and ten more from 0.55 to 1.0 V_pl,Rd in
// steps of 0.05.
constexpr int kMVRdPoints = 12;

// A step or section outside the table gives 0, which the charts do not plot, so a short table
// never leads to an out-of-range read.
double tableValue(const std::vector<std::vector<double>>& table, int step, int s) {
    if (step < 0 || step >= static_cast<int>(table.size())) return 0;
    const auto& row = table[static_cast<std::size_t>(step)];
    return s >= 0 && s < static_cast<int>(row.size()) ? row[static_cast<std::size_t>(s)] : 0;
}

// Takes the smaller of the declared step count and the rows of TabWel, so the series loops never
// read past the modulus table.
int stepCount(const SectionDatabase& db) {
    return std::min<int>(db.LossStepCount, static_cast<int>(db.TabWel.size()));
}

ClassificationInputs classificationOf(const SectionDatabase& db, const ChartInputs& in) {
    ClassificationInputs c;
    c.IsUType = in.Section >= 0 && in.Section < static_cast<int>(db.IsUType.size()) &&
                db.IsUType[static_cast<std::size_t>(in.Section)];
    c.GradeFy = in.GradeFy;
    c.GradeEpsilon = in.GradeEpsilon;
    // Without parameters, the class 4 yield-strength reduction counts as on.
    c.ReduceClass4Fy = in.Params == nullptr || in.Params->ReduceClass4Fy;
    return c;
}

double gammaM0(const ChartInputs& in) {
    const double g = in.Params != nullptr ? in.Params->GammaM0Used : 1.0;
    // Falls back to 1 without parameters or with a non-positive factor, so the divisions by gamma
    // never divide by zero.
    return g > 0 ? g : 1.0;
}

double toImperialMoment(double kNm) {
    return RoundToStep(kNm / kKNmPerKipFtPerFt, 0.1);
}

} // namespace

int ChartPointCount(ChartTab tab, int lossStepCount) {
    switch (tab) {
    case ChartTab::McRd:
        // Example: 11 loss steps (0 to 10 mm) give 10 * 50 + 1 = 501 points, one per 0.02 mm with
        // both ends included.
        return lossStepCount > 0 ? (lossStepCount - 1) * kPointsPerMm + 1 : 0;
    case ChartTab::MVRd:
        return kMVRdPoints;
    default:
        return std::max(lossStepCount, 0);
    }
}

ClassChangeLosses ComputeClassChangeLosses(double tfIni, double b, double epsilon, bool uType) {
    ClassChangeLosses out;
    // The negated test also catches NaN, since every comparison with NaN is false.
    if (!(epsilon > 0)) return out;
    // Example: for a Z-type section with t_f = 10, b = 400 and eps = 1, class 2 gives 10 - 400 /
    // 45.5 = 1.209, so 1.21 mm, and class 3 gives 10 - 400 / 66.5 = 3.985, so 3.98 mm.
    out.LossClass2Limit = RoundToStep(tfIni - b / (epsilon * (uType ? 37.5 : 45.5)), 0.01);
    out.LossClass3Limit = RoundToStep(tfIni - b / (epsilon * (uType ? 49.5 : 66.5)), 0.01);
    return out;
}

std::string ClassLossText(double lossMm, bool metricUnits, const std::string& thicknessUnit,
                          const DisplayFormat& format) {
    if (metricUnits) return Format(format, "%1.2f ", {std::max(0.0, lossMm)}) + thicknessUnit;
    return Format(format, "%1.0f ", {std::max(0.0, lossMm / kMmPerMil)}) + thicknessUnit;
}

ChartLossBounds ComputeChartLossBounds(const ClassChangeLosses& limits, int lastWelStep, bool reduceClass4Fy,
                                       double chartLoss, bool metricUnits) {
    ChartLossBounds out;
    double m = lastWelStep;
    // With the class 4 option off, the controls stop at the class 3 limit, matching McRdSeries,
    // which leaves zeros beyond it. A negative limit clamps the range to 0.
    if (!reduceClass4Fy) m = std::max(0.0, std::min<double>(lastWelStep, limits.LossClass3Limit));
    // Example: m = 6 mm in metric units gives a slider maximum of 600 hundredths and a loss box
    // maximum of 6.
    out.SliderMax = metricUnits ? std::trunc(m * 100) : std::trunc(m * 100 / kMmPerMil);
    out.LossBoxMax = out.SliderMax / 100;
    if (chartLoss > lastWelStep) {
        out.ChartLoss = lastWelStep;
        out.SliderAtMax = true;
    } else {
        out.ChartLoss = chartLoss;
    }
    return out;
}

void PropertySeries(const SectionDatabase& db, int s, ChartTab tab, double gradeFy, bool metricUnits,
                    std::vector<double>& value1, std::vector<double>& value2) {
    const int n = stepCount(db);
    value1.assign(static_cast<std::size_t>(n), 0.0);
    value2.assign(static_cast<std::size_t>(n), 0.0);
    // Each j is one loss row of the tables; value2 stays 0, which is not plotted, except on "Wx"
    // where W_pl is positive.
    for (int j = 0; j < n; ++j) {
        double v1 = 0;
        switch (tab) {
        case ChartTab::Wx: {
            v1 = tableValue(db.TabWel, j, s);
            const double wpl = tableValue(db.TabWpl, j, s);
            if (wpl > 0) value2[static_cast<std::size_t>(j)] = metricUnits ? wpl : wpl / kCm3PerIn3PerFt;
            if (!metricUnits) v1 /= kCm3PerIn3PerFt;
            break;
        }
        case ChartTab::Iy:
            v1 = tableValue(db.TabI, j, s);
            if (!metricUnits) v1 /= kCm4PerIn4PerFt;
            break;
        case ChartTab::A:
            v1 = tableValue(db.TabA, j, s);
            if (!metricUnits) v1 /= kCm2PerIn2PerFt;
            break;
        case ChartTab::Bmc: {
            const double wel = tableValue(db.TabWel, j, s);
            // The metric BMC is W_el * f_y / 1000, e.g. 1000 * 355 / 1000 = 355. The imperial
            // branch converts the modulus and the yield strength separately and then divides by
            // 12.
            v1 = metricUnits ? wel * gradeFy / 1000 : wel / kCm3PerIn3PerFt * gradeFy / kMPaPerKsi / 12;
            break;
        }
        default:
            break;
        }
        value1[static_cast<std::size_t>(j)] = v1;
    }
}

void McRdSeries(const SectionDatabase& db, const ChartInputs& in, const ClassChangeLosses& limits,
                VerificationState& scratch, std::vector<double>& values) {
    const int n = ChartPointCount(ChartTab::McRd, db.LossStepCount);
    values.assign(static_cast<std::size_t>(std::max(n, 0)), 0.0);
    if (n <= 0) return;
    const ClassificationInputs classes = classificationOf(db, in);
    const double gamma = gammaM0(in);
    // The points ascend in loss: one walk over the step table serves them all.
    AscendingLossWalk walk(db, in.Section);
    // Both loops below call this with rising j, each range starting at j0 where the last one
    // stopped, as the ascending walk needs.
    const auto computeAt = [&](int j) -> const CurrentSectionRecord& {
        walk.computeAt(static_cast<double>(j) / kPointsPerMm, classes, scratch.Section, scratch.Strength);
        return scratch.Section;
    };
    // The resistance in force: with the water-pressure reduction of a Z-type section, as the verification
    // applies it at that loss (rho_p = 0 leaves no resistance).
    const auto inForce = [&](const CurrentSectionRecord& r, double moment) {
        if (in.Params == nullptr) return moment;
        const WaterPressureReduction water = WaterPressureReductionOf(
            r, classes.IsUType, *in.Params, scratch.Strength.EpsInForce, db.Ec3Table);
        // rho_p applies only when the reduction is in force and the interlocks are not welded.
        return water.Applies && !water.Welded ? moment * water.RhoP : moment;
    };

    int j0 = 0;
    // Plastic, then elastic range: each up to its class limit.
    for (const int range : {2, 3}) {
        const double limit = range == 2 ? limits.LossClass2Limit : limits.LossClass3Limit;
        // A limit at or below 0 means the rolled section is not of that class. The range is then
        // skipped and the next range starts from j0 unchanged.
        if (!(limit > 0)) continue;
        // Clamped in floating point first: a limit far beyond the chart cannot overflow the conversion.
        const int end =
            static_cast<int>(std::min(RoundHalfEven(kPointsPerMm * limit), static_cast<double>(n - 1)));
        for (int j = j0; j <= end; ++j) {
            const CurrentSectionRecord& r = computeAt(j);
            const double w = range == 2 ? r.WplRed : r.WelRed;
            values[static_cast<std::size_t>(j)] =
                RoundHalfEven(inForce(r, in.BetaB * w * in.GradeFy / gamma / 1000));
        }
        // When a range ends before j0, nothing was written and j0 stays put, so no point is
        // written twice.
        if (end >= j0) j0 = end + 1;
    }
    // Class 4: the yield strength at which the reduced flange is just class 3.
    if (classes.ReduceClass4Fy) {
        const double limit = classes.IsUType ? 49.5 : 66.5;
        for (int j = j0; j < n; ++j) {
            const CurrentSectionRecord& r = computeAt(j);
            // A flange worn through has no strength left, whatever the square below would say.
            const double tf = r.TfIni - static_cast<double>(j) / kPointsPerMm;
            const double ratio = r.B > 0 && tf > 0 ? tf * limit / r.B : 0.0;
            // Solving b / (eps * t_f) = limit with eps = sqrt(235 / f_y) gives f_y = 235 (t_f *
            // limit / b)^2. Example for a Z-type section with t_f = 8 and b = 400: 8 * 66.5 / 400
            // = 1.33, so f_y = 235 * 1.7689 ≈ 415.7 MPa.
            const double fy = 235 * ratio * ratio;
            double v = inForce(r, in.BetaB * r.WelRed * fy / gamma / 1000);
            // Negative and NaN results become 0. With the option off, the points past the class 3
            // limit keep the zeros from assign.
            if (!(v > 0)) v = 0;
            values[static_cast<std::size_t>(j)] = RoundHalfEven(v);
        }
    }
    if (!in.MetricUnits)
        for (double& v : values)
            v = toImperialMoment(v);
}

MVRdResult MVRdSeries(const SectionDatabase& db, const ChartInputs& in, double chartLossMm,
                      VerificationState& scratch, std::vector<double>& values) {
    values.assign(kMVRdPoints, 0.0);
    // M_Ed = V_Ed = 1 so that the resistances are computed.
    Ec3Actions actions = in.Actions != nullptr ? *in.Actions : Ec3Actions{};
    actions.MEd = 1.0;
    actions.VEd = 1.0;
    CandidateInputs run;
    run.DesignMethodEC3 = true;
    run.LossTotal = chartLossMm;
    run.GradeFy = in.GradeFy;
    run.GradeEpsilon = in.GradeEpsilon;
    run.Ec3Params = in.Params;
    run.Ec3Act = &actions;
    // The run writes the section, strength and EC3 results at the chart loss into scratch, and the
    // loop below reads them from there.
    VerifyCandidateSilently(db, in.Section, run, scratch);

    MVRdResult out{scratch.Ec3.McRd, scratch.Ec3.VplRd};
    // Points 0 and 1 both carry M_c,Rd: at V = 0 and at V = 0.5 V_pl,Rd, rho is 0 and there is no
    // shear reduction.
    values[0] = values[1] = out.McRd;
    const CurrentSectionRecord& r = scratch.Section;
    const double w = r.WplRed > r.WelRed ? r.WplRed : r.WelRed;
    const double p = r.PairWidth * 0.5;
    const double gamma = gammaM0(in);
    const double fy = scratch.Strength.FyInForce;
    for (int i = 2; i < kMVRdPoints; ++i) {
        double m = 0;
        if (out.VplRd > 0 && p > 0) {
            // Example: i = 2 gives V = 0.55 V_pl,Rd and rho = (1.1 - 1)^2 = 0.01. i = 11 gives V =
            // V_pl,Rd and rho = 1, the largest reduction.
            const double v = ((i - 1) / 20.0 + 0.5) * out.VplRd;
            const double rho = (2 * v / out.VplRd - 1) * (2 * v / out.VplRd - 1);
            // Takes the web term A_v^2 rho / (4 t_w sin alpha) off the larger modulus, over the
            // half pair width p. A zero t_w or alpha makes the value non-finite, so it becomes 0,
            // and the result is capped at M_c,Rd.
            m = (w * 1000 * p * in.BetaB - r.AvRed * r.AvRed * rho / (std::sin(r.Alpha) * 4 * r.TwRed)) * fy /
                gamma / 1e6 / p;
            if (!std::isfinite(m)) m = 0;
            m = std::min(m, out.McRd);
        }
        values[static_cast<std::size_t>(i)] = m;
    }
    if (!in.MetricUnits)
        for (double& v : values)
            v = toImperialMoment(v);
    // The returned pair stays in metric units even when the series has been converted.
    return out;
}

void MVRdAxisLabels(double vplRdAtChartLoss, bool metricUnits, const DisplayFormat& format,
                    std::vector<double>& values, std::vector<std::string>& texts) {
    values.assign(kMVRdPoints, 0.0);
    texts.assign(kMVRdPoints, std::string());
    for (int i = 1; i < kMVRdPoints; ++i) {
        // Index 0 stays 0, index 1 sits at 0.5 V_pl,Rd, and from index 2 the factor runs 0.55,
        // 0.60 … 1.0.
        const double factor = i == 1 ? 0.5 : (i - 1) / 20.0 + 0.5;
        double v = RoundToStep(factor * vplRdAtChartLoss, 0.1);
        if (!metricUnits) v = RoundToStep(v / kKNPerKipPerFt, 0.01);
        values[static_cast<std::size_t>(i)] = v;
        // Only odd indices get a text, which labels 0.5, 0.6 … 1.0 V_pl,Rd, one every 0.1.
        if (i % 2 == 1) texts[static_cast<std::size_t>(i)] = Format(format, "%1.0f", {v});
    }
}

} // namespace tarnello
