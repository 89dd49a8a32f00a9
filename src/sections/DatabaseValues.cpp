#include "sections/DatabaseValues.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <sstream>

namespace tarnello {

namespace {

std::string Shown(double value) {
    std::ostringstream out;
    out.precision(10);
    out << value;
    return out.str();
}

std::string Named(const std::vector<String18>& names, std::size_t i, const char* what) {
    return i < names.size() ? std::string(what) + " '" + names[i] + "'"
                            : std::string(what) + " " + std::to_string(i);
}

// A finite value above 0 (or, with `zeroAllowed`, at least 0).
bool Positive(double value, bool zeroAllowed = false) {
    return std::isfinite(value) && (zeroAllowed ? value >= 0 : value > 0);
}

std::string Refused(const std::string& field, const std::string& owner, double value,
                    const std::string& rule) {
    return field + " of " + owner + " is " + Shown(value) + ": it must be " + rule;
}

// The range a value of a sheet pile database can have. The bounds are wide (no rolled section comes near
// them) and keep every quotient of the engine finite: a positive value too small to divide by is as
// absurd as zero.
struct Range {
    double low, high;
    bool holds(double value) const { return std::isfinite(value) && value >= low && value <= high; }
    std::string rule() const { return "between " + Shown(low) + " and " + Shown(high); }
};

} // namespace

// A, I, W_el and W_pl per metre of wall (cm2/m, cm4/m, cm3/m).
constexpr Range kProperty{10, 1e9}; // I is kept in tens of cm4/m: below 10 it would read as 0

std::optional<std::string> FindUnsoundValue(const SectionDatabase& db) {
    // Loss steps: ascending whole millimetres from 0, and not more than a catalogue needs.
    if (db.LossSteps.size() > static_cast<std::size_t>(kMaxLossSteps))
        return "the database has " + std::to_string(db.LossSteps.size()) + " loss steps: at most " +
               std::to_string(kMaxLossSteps) + " are accepted";
    for (std::size_t k = 0; k < db.LossSteps.size(); ++k) {
        if (k == 0 && db.LossSteps[0] != 0)
            return "the first loss step is " + std::to_string(db.LossSteps[0]) + " mm: it must be 0";
        if (k > 0 && db.LossSteps[k] <= db.LossSteps[k - 1])
            return "loss step " + std::to_string(k) + " is " + std::to_string(db.LossSteps[k]) +
                   " mm: the steps must ascend";
    }

    // Sections: dimensions and properties as rolled.
    const std::size_t sections = db.SectionNames.size();
    const struct {
        const std::vector<double>* values;
        const char* field;
        Range range;
    } dimensions[] = {{&db.SectionHeight, "the height", {10, 5000}},                // mm
                      {&db.PairWidth, "the pair width", {0.05, 10}},                // m
                      {&db.PairMass, "the pair mass", {1, 1e5}},                    // kg/m
                      {&db.FlangeThickness, "the flange thickness", {0.5, 500}},    // mm
                      {&db.WebThickness, "the web thickness", {0.5, 500}},          // mm
                      {&db.FlangeWidth, "the flange width", {1, 5000}},             // mm
                      {&db.SectionR0, "the radius of gyration", {1, 5000}},         // mm
                      {&db.SectionSy, "the first moment S_y", {0.1, 1e7}},          // cm3/m
                      {&db.MaxPileLength, "the maximum pile length", {0.1, 1000}}}; // m
    for (std::size_t s = 0; s < sections; ++s) {
        const std::string owner = Named(db.SectionNames, s, "section");
        for (const auto& d : dimensions)
            if (s < d.values->size() && !d.range.holds((*d.values)[s]))
                return Refused(d.field, owner, (*d.values)[s], d.range.rule());
        if (s < db.WebAngle.size()) {
            const double angle = db.WebAngle[s];
            if (!std::isfinite(angle) || angle <= 0 || angle > std::numbers::pi / 2 + 1e-12)
                return Refused("the web angle", owner, angle * 180 / std::numbers::pi,
                               "above 0 and at most 90 degrees");
        }
        const struct {
            const std::vector<std::vector<double>>* table;
            const char* field;
        } tables[] = {{&db.TabA, "the area A"},
                      {&db.TabI, "the moment of inertia I"},
                      {&db.TabWel, "the elastic modulus W_el"},
                      {&db.TabWpl, "the plastic modulus W_pl"}};
        for (const auto& t : tables) {
            double previous = 0;
            bool noData = false;
            for (std::size_t k = 0; k < t.table->size(); ++k) {
                const auto& row = (*t.table)[k];
                if (s >= row.size()) continue;
                const double value = row[s];
                const std::string where = t.field + std::string(" at loss step ") + std::to_string(k);
                if (!std::isfinite(value)) return Refused(where, owner, value, "a finite number");
                if (k == 0 && !kProperty.holds(value))
                    return Refused(where, owner, value, kProperty.rule() + " for the rolled section");
                // Only the moduli mark a step without data; where they have data, every property is needed
                // and large enough to survive the rounding of the reduced properties.
                const auto modulusAt = [&](const std::vector<std::vector<double>>& table) {
                    return k < table.size() && s < table[k].size() ? table[k][s] : 0.0;
                };
                const bool stepHasData = modulusAt(db.TabWel) > 0 || modulusAt(db.TabWpl) > 0;
                if (stepHasData && value < kProperty.low)
                    return Refused(where, owner, value,
                                   "at least " + Shown(kProperty.low) + " where the moduli have data");
                if (value <= 0) {
                    noData = true; // no data from this step on
                    continue;
                }
                if (noData) return Refused(where, owner, value, "without data like the step before it");
                // A loss as thick as the thinnest plate leaves no section to verify: the moduli, which mark
                // the steps with data, must say so.
                const double thinnest = std::min(s < db.FlangeThickness.size() ? db.FlangeThickness[s] : 0.0,
                                                 s < db.WebThickness.size() ? db.WebThickness[s] : 0.0);
                const bool modulus = t.table == &db.TabWel || t.table == &db.TabWpl; // the data markers
                if (modulus && k < db.LossSteps.size() && db.LossSteps[k] >= thinnest)
                    return Refused(where, owner, value,
                                   "0 (no data): the loss of " + std::to_string(db.LossSteps[k]) +
                                       " mm wears through the " + Shown(thinnest) + " mm plate");
                if (value > previous * (1 + 1e-9) && k > 0)
                    return Refused(where, owner, value, "no more than at the smaller loss");
                previous = value;
            }
        }
    }

    // Grades.
    for (std::size_t g = 0; g < db.GradeNames.size(); ++g) {
        const std::string owner = Named(db.GradeNames, g, "grade");
        constexpr Range mpa{100, 2000}, ksi{14.5, 290};
        if (g < db.GradeFyMPa.size() && !mpa.holds(db.GradeFyMPa[g]))
            return Refused("f_y (MPa)", owner, db.GradeFyMPa[g], mpa.rule());
        if (g < db.GradeFyKsi.size() && !ksi.holds(db.GradeFyKsi[g]))
            return Refused("f_y (ksi)", owner, db.GradeFyKsi[g], ksi.rule());
    }

    // Corrosion annexes: ascending years and finite losses of at least 0.
    for (const CorrosionAnnex& annex : db.Annexes) {
        const std::string owner = "annex '" + annex.AnnexName + "'";
        for (std::size_t y = 1; y < annex.AnnexYears.size(); ++y)
            if (annex.AnnexYears[y] <= annex.AnnexYears[y - 1])
                return Refused("year " + std::to_string(y), owner, annex.AnnexYears[y],
                               "above the year before it");
        for (const ExposureTable& table : annex.tables)
            for (const auto& row : table.values)
                for (const double loss : row)
                    if (!Positive(loss, true))
                        return Refused("a loss of thickness", owner, loss, "finite and at least 0");
    }

    // The rho_p table: both grids ascending (w from 0, x above 0), the factors between 0.1 and 1.
    const auto& t = db.Ec3Table;
    for (std::size_t i = 1; i < t.size(); ++i) {
        const std::string column = "rho_p table grid value [0][" + std::to_string(i) + "]";
        const std::string row = "rho_p table grid value [" + std::to_string(i) + "][0]";
        if (!(std::isfinite(t[0][i]) && t[0][i] > 0 && (i == 1 || t[0][i] > t[0][i - 1])))
            return Refused(column, "the database", t[0][i], "finite, above 0 and above the value before it");
        if (!(std::isfinite(t[i][0]) && t[i][0] >= 0 && (i == 1 || t[i][0] > t[i - 1][0])))
            return Refused(row, "the database", t[i][0], "finite, at least 0 and above the value before it");
        for (std::size_t j = 1; j < t[i].size(); ++j)
            if (!Range{0.1, 1}.holds(t[i][j]))
                return Refused("rho_p table entry [" + std::to_string(i) + "][" + std::to_string(j) + "]",
                               "the database", t[i][j], Range{0.1, 1}.rule());
    }

    // Partial factors: at least 1, as the window's fields accept them.
    for (std::size_t a = 0; a < db.GammaM0.size() || a < db.GammaM1.size(); ++a) {
        const std::string owner = Named(db.GammaAnnexNames, a, "partial-factor set");
        for (const auto& [values, field] :
             {std::pair{&db.GammaM0, "gamma_M0"}, std::pair{&db.GammaM1, "gamma_M1"}})
            if (a < values->size() && !Range{1, 10}.holds((*values)[a]))
                return Refused(field, owner, (*values)[a], Range{1, 10}.rule());
    }

    // Input maxima.
    const struct {
        double value;
        const char* field;
    } maxima[] = {{db.MaxMEd, "the maximum of M_Ed"},
                  {db.MaxVEd, "the maximum of V_Ed"},
                  {db.MaxNEd, "the maximum of N_Ed"},
                  {db.MaxWallLength, "the maximum wall length"},
                  {db.MaxProjectRate, "the maximum project rate"},
                  {db.MaxMAsd, "the maximum of M (ASD)"},
                  {db.MaxNAsd, "the maximum of N (ASD)"},
                  {db.MaxEccentricityAsd, "the maximum eccentricity (ASD)"}};
    for (const auto& m : maxima)
        if (!Range{1e-3, 1e7}.holds(m.value))
            return Refused(m.field, "the database", m.value, Range{1e-3, 1e7}.rule());
    return std::nullopt;
}

} // namespace tarnello
