#include "sections/DatabaseValues.h"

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

std::string Refused(const std::string& field, const std::string& owner, double value, const char* rule) {
    return field + " of " + owner + " is " + Shown(value) + ": it must be " + rule;
}

} // namespace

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
    } dimensions[] = {{&db.SectionHeight, "the height"},
                      {&db.PairWidth, "the pair width"},
                      {&db.PairMass, "the pair mass"},
                      {&db.FlangeThickness, "the flange thickness"},
                      {&db.WebThickness, "the web thickness"},
                      {&db.FlangeWidth, "the flange width"},
                      {&db.SectionR0, "the radius of gyration"},
                      {&db.SectionSy, "the first moment S_y"},
                      {&db.MaxPileLength, "the maximum pile length"}};
    for (std::size_t s = 0; s < sections; ++s) {
        const std::string owner = Named(db.SectionNames, s, "section");
        for (const auto& d : dimensions)
            if (s < d.values->size() && !Positive((*d.values)[s]))
                return Refused(d.field, owner, (*d.values)[s], "a finite number above 0");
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
                if (k == 0 && value <= 0)
                    return Refused(where, owner, value, "above 0 for the rolled section");
                if (value <= 0) {
                    noData = true; // no data from this step on
                    continue;
                }
                if (noData) return Refused(where, owner, value, "without data like the step before it");
                if (value > previous * (1 + 1e-9) && k > 0)
                    return Refused(where, owner, value, "no more than at the smaller loss");
                previous = value;
            }
        }
    }

    // Grades.
    for (std::size_t g = 0; g < db.GradeNames.size(); ++g) {
        const std::string owner = Named(db.GradeNames, g, "grade");
        if (g < db.GradeFyMPa.size() && !Positive(db.GradeFyMPa[g]))
            return Refused("f_y (MPa)", owner, db.GradeFyMPa[g], "a finite number above 0");
        if (g < db.GradeFyKsi.size() && !Positive(db.GradeFyKsi[g]))
            return Refused("f_y (ksi)", owner, db.GradeFyKsi[g], "a finite number above 0");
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

    // The rho_p table: grids finite, the factors in [0, 1].
    for (std::size_t i = 0; i < db.Ec3Table.size(); ++i)
        for (std::size_t j = 0; j < db.Ec3Table[i].size(); ++j) {
            if (i == 0 && j == 0) continue;
            const double value = db.Ec3Table[i][j];
            const bool factor = i > 0 && j > 0;
            if (!std::isfinite(value) || (factor && (value < 0 || value > 1)))
                return Refused("rho_p table entry [" + std::to_string(i) + "][" + std::to_string(j) + "]",
                               "the database", value, factor ? "between 0 and 1" : "a finite number");
        }

    // Partial factors: at least 1, as the window's fields accept them.
    for (std::size_t a = 0; a < db.GammaM0.size() || a < db.GammaM1.size(); ++a) {
        const std::string owner = Named(db.GammaAnnexNames, a, "partial-factor set");
        for (const auto& [values, field] :
             {std::pair{&db.GammaM0, "gamma_M0"}, std::pair{&db.GammaM1, "gamma_M1"}})
            if (a < values->size() && !(std::isfinite((*values)[a]) && (*values)[a] >= 1))
                return Refused(field, owner, (*values)[a], "a finite number of at least 1");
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
        if (!Positive(m.value)) return Refused(m.field, "the database", m.value, "a finite number above 0");
    return std::nullopt;
}

} // namespace tarnello
