/*
 * Writes a section database to a stream as labelled plain text, block by block, with a
 * string-returning overload on top. Loops run over the vectors actually held rather than trusting
 * stored counts. An index past the end of a vector prints "(missing)" or "?" instead of failing,
 * so even an inconsistent database dumps completely. Doubles go through std::to_chars, which
 * writes the shortest text that reads back to the same double and does not depend on the stream's
 * locale.
 */
#include "sections/DatabaseDump.h"

#include <algorithm>
#include <charconv>
#include <numbers>
#include <sstream>
#include <type_traits>

namespace tarnello {

namespace {

// Sixty-four characters hold any double in its shortest to_chars form; 0.1 prints as 0.1, not as
// its longer exact binary expansion.
std::string Num(double value) {
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, result.ptr);
}

std::string Quoted(const std::string& text) {
    return "\"" + text + "\"";
}

// Doubles use Num and integer columns use std::to_string, so no value falls back to stream
// formatting.
template <typename T> std::string At(const std::vector<T>& values, std::size_t i) {
    if (i >= values.size()) return "(missing)";
    if constexpr (std::is_same_v<T, double>)
        return Num(values[i]);
    else
        return std::to_string(values[i]);
}

// Captions printed for the exposure tables of an annex, indexed by table position.
const char* const kTableNames[3] = {"atmospheric", "soil", "water"};

// Writes one line per environment (a column of the table), with one loss per service-life year (a
// row). A missing row or cell prints (missing), so every line has exactly as many values as there
// are years.
void DumpTable(const ExposureTable& table, const std::vector<std::int16_t>& years, std::ostream& out) {
    for (std::size_t c = 0; c < table.captions.size(); ++c) {
        out << "    environment " << c << " " << Quoted(table.captions[c]) << ":";
        for (std::size_t r = 0; r < years.size(); ++r) {
            out << " "
                << (r < table.values.size() && c < table.values[r].size() ? Num(table.values[r][c])
                                                                          : "(missing)");
        }
        out << "\n";
    }
}

} // namespace

void DumpSectionDatabase(const SectionDatabase& db, std::ostream& out) {
    out << "Families: " << db.FamilyCount << "\n";
    for (std::size_t f = 0; f < db.FamilyRanges.size(); ++f) {
        const auto& [first, last] = db.FamilyRanges[f];
        // Range 0 stands for all families and has no name; range f takes FamilyNames[f - 1], so
        // names are offset by one from ranges.
        out << "  range " << f << " "
            << (f == 0 ? std::string("(all families)")
                       : Quoted(f - 1 < db.FamilyNames.size() ? db.FamilyNames[f - 1] : "?"))
            << ": sections " << first << " to " << last << "\n";
    }

    out << "Loss steps (mm):";
    for (const std::int16_t step : db.LossSteps)
        out << " " << step;
    out << "\n";

    out << "Sections: " << db.SectionCount << "\n";
    const auto steps = db.LossSteps.size();
    // The section loop follows SectionCount, clamped at 0, rather than any vector's size; columns
    // shorter than the count then show their gaps.
    for (std::size_t s = 0; s < static_cast<std::size_t>(std::max<int>(db.SectionCount, 0)); ++s) {
        const bool isU = s < db.IsUType.size() && db.IsUType[s];
        out << "  section " << s << " " << Quoted(s < db.SectionNames.size() ? db.SectionNames[s] : "?")
            << (isU ? " U-type" : " Z-type") << "\n";
        out << "    h " << At(db.SectionHeight, s) << " mm, b " << At(db.FlangeWidth, s) << " mm, t_f "
            << At(db.FlangeThickness, s) << " mm, t_w " << At(db.WebThickness, s) << " mm, alpha "
            << (s < db.WebAngle.size() ? Num(db.WebAngle[s] * 180.0 / std::numbers::pi) : "(missing)")
            << " deg\n";
        out << "    pair width " << At(db.PairWidth, s) << " m, pair mass " << At(db.PairMass, s)
            << " kg/m, r_0 " << At(db.SectionR0, s) << " mm, S_y " << At(db.SectionSy, s)
            << " cm3/m, max pile length " << At(db.MaxPileLength, s) << " m\n";
        out << "    loss mm | A cm2/m | I cm4/m | W_el cm3/m | W_pl cm3/m\n";
        // Writes one row per loss step; the tables are indexed by loss step first and section
        // second, and a missing cell prints (missing).
        for (std::size_t k = 0; k < steps; ++k) {
            const auto cell = [&](const std::vector<std::vector<double>>& table) {
                return k < table.size() && s < table[k].size() ? Num(table[k][s]) : std::string("(missing)");
            };
            out << "    " << db.LossSteps[k] << " | " << cell(db.TabA) << " | " << cell(db.TabI) << " | "
                << cell(db.TabWel) << " | " << cell(db.TabWpl) << "\n";
        }
    }

    out << "Grades: " << static_cast<int>(db.GradeCount) << "\n";
    for (std::size_t g = 0; g < db.GradeNames.size(); ++g)
        out << "  grade " << g << " " << Quoted(db.GradeNames[g]) << ": f_y " << At(db.GradeFyMPa, g)
            << " MPa, " << At(db.GradeFyKsi, g) << " ksi\n";

    out << "Availability (one code per grade, in grade order):\n";
    for (std::size_t s = 0; s < db.GradeAvailability.size(); ++s) {
        out << "  " << (s < db.SectionNames.size() ? db.SectionNames[s] : "?") << ":";
        for (const std::int8_t code : db.GradeAvailability[s])
            out << " " << static_cast<int>(code);
        out << "\n";
    }

    out << "Corrosion annexes: " << db.AnnexCount << "\n";
    for (const CorrosionAnnex& annex : db.Annexes) {
        out << "  annex " << Quoted(annex.AnnexName) << ", service-life rows (years):";
        for (const std::int16_t y : annex.AnnexYears)
            out << " " << y;
        out << "\n";
        for (std::size_t t = 0; t < annex.tables.size(); ++t) {
            // Tables are numbered from 1 in the text, while kTableNames is indexed from 0.
            out << "   table " << t + 1 << " (" << kTableNames[t] << "): " << annex.tables[t].captions.size()
                << " environments, losses in mm\n";
            DumpTable(annex.tables[t], annex.AnnexYears, out);
        }
    }

    out << "Service lives (years):";
    for (const std::int16_t y : db.ServiceLifeYears)
        out << " " << y;
    out << "\nProtection durations (years):";
    for (const std::int16_t y : db.ProtectionYears)
        out << " " << y;
    out << "\n";

    // The rho_p table is printed raw, its grid row and grid column included, one line per row.
    out << "rho_p table (row 0: grid of (b / t_min) * eps; column 0: grid of w in m):\n";
    for (const auto& row : db.Ec3Table) {
        out << " ";
        for (const double v : row)
            out << " " << Num(v);
        out << "\n";
    }

    out << "Limits: MaxMEd " << Num(db.MaxMEd) << " kNm/m, MaxVEd " << Num(db.MaxVEd) << " kN/m, MaxNEd "
        << Num(db.MaxNEd) << " kN/m, MaxWallLength " << Num(db.MaxWallLength) << " m, MaxProjectRate "
        << Num(db.MaxProjectRate) << " mm/year\n";
    out << "ASD limits: MaxMAsd " << Num(db.MaxMAsd) << " kNm/m, MaxNAsd " << Num(db.MaxNAsd)
        << " kN/m, MaxEccentricityAsd " << Num(db.MaxEccentricityAsd) << " mm\n";

    out << "Partial-factor sets: " << db.GammaAnnexCount << "\n";
    for (std::size_t q = 0; q < db.GammaAnnexNames.size(); ++q)
        out << "  " << Quoted(db.GammaAnnexNames[q]) << ": gamma_M0 " << At(db.GammaM0, q) << ", gamma_M1 "
            << At(db.GammaM1, q) << "\n";

    // The imperial limits print without labels, in the same order as the metric limits above.
    out << "Derived: MaxLoss " << Num(db.MaxLoss) << " mm (" << Num(db.MaxLossMils)
        << " mils); imperial limits " << Num(db.MaxMEdImperial) << ", " << Num(db.MaxVEdImperial) << ", "
        << Num(db.MaxNEdImperial) << ", " << Num(db.MaxWallLengthImperial) << ", "
        << Num(db.MaxProjectRateImperial) << ", " << Num(db.MaxMAsdImperial) << ", "
        << Num(db.MaxNAsdImperial) << ", " << Num(db.MaxEccentricityAsdImperial) << "\n";
}

std::string DumpSectionDatabase(const SectionDatabase& database) {
    // Collects the stream version's output in a string.
    std::ostringstream out;
    DumpSectionDatabase(database, out);
    return out.str();
}

} // namespace tarnello
