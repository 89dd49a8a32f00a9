// catalogue: the sections of the database, or of one family, or those rolled in one grade.

#include "base/DisplayUnits.h"
#include "cli/Commands.h"
#include "cli/DataLookup.h"
#include "cli/OutputWriters.h"
#include "cli/TextFormat.h"
#include "cli/TextTable.h"
#include "sections/Catalogue.h"

namespace tarnello::cli {

// Collects the sections of the chosen family range, keeps only those with a positive availability
// code for --grade when one is given, and writes them as JSON, CSV or a text table; the result is
// kExitOk whenever no lookup throws, even with no rows.
int RunCatalogue(const CliContext& context, const CommandOptions& options) {
    const SectionDatabase& db = context.database();
    DisplayUnits units(context.global.units);

    // Without --family the range of family 0 is taken, which the usage text calls all families;
    // grade -1 switches the grade filter below off.
    int family = options.value("family") ? FindFamily(db, *options.value("family")) : 0;
    int grade = options.value("grade") ? FindGrade(db, *options.value("grade")) : -1;
    auto [first, last] = FamilyRange(db, family);

    struct Row {
        int section;
        double wel;  // cm³/m
        double mass; // kg/m²
    };
    std::vector<Row> rows;
    // The range includes last.
    for (int s = first; s <= last; ++s) {
        auto index = static_cast<std::size_t>(s);
        if (grade >= 0 && db.GradeAvailability[index][static_cast<std::size_t>(grade)] <= 0) continue;
        // Mass per area is the pair's mass over its width, e.g. 120 over 1.2 gives 100; a width of
        // zero or less gives 0 instead of a division by it.
        double mass = db.PairWidth[index] > 0 ? db.PairMass[index] / db.PairWidth[index] : 0.0;
        rows.push_back({s, db.TabWel[0][index], mass});
    }
    auto gradesOf = [&](int s, const char* separator) {
        std::string list;
        // A code of zero or less means the grade is not rolled for the section; the others are
        // shown by name with the mark of their code, joined by the separator.
        for (int g = 0; g < db.GradeCount; ++g) {
            int code = db.GradeAvailability[static_cast<std::size_t>(s)][static_cast<std::size_t>(g)];
            if (code <= 0) continue;
            if (!list.empty()) list += separator;
            list += DisplayName(db.GradeNames[static_cast<std::size_t>(g)]) + AvailabilityMark(code);
        }
        return list;
    };
    auto familyName = [&](int s) {
        int f = FamilyOfSection(db, s);
        // Family numbers start at 1 while FamilyNames starts at 0, hence f - 1; a result of 0 or
        // less gives an empty name.
        return f > 0 ? DisplayName(db.FamilyNames[static_cast<std::size_t>(f - 1)]) : std::string();
    };
    // Imperial values get one more decimal than metric ones for both modulus and mass.
    const int welDecimals = units.imperial() ? 1 : 0;
    const int massDecimals = units.imperial() ? 2 : 1;
    // The cells of a row in the CSV and text tables; they differ only in how the grades are separated.
    auto cellsOf = [&](const Row& row, const char* gradeSeparator) -> std::vector<std::string> {
        auto s = static_cast<std::size_t>(row.section);
        return {std::to_string(row.section),
                DisplayName(db.SectionNames[s]),
                familyName(row.section),
                db.IsUType[s] ? "U" : "Z",
                Fixed(units.shown(row.wel, Quantity::Modulus), welDecimals),
                Fixed(units.shown(row.mass, Quantity::MassPerArea), massDecimals),
                gradesOf(row.section, gradeSeparator)};
    };

    switch (context.global.format) {
    case OutputFormat::Json: {
        JsonWriter json(context.out);
        json.beginObject().key("sections").beginArray();
        for (const Row& row : rows) {
            auto s = static_cast<std::size_t>(row.section);
            // JSON writes the stored numbers without conversion to the display units, and each
            // grade's availability code as a number instead of its mark.
            json.beginObject()
                .member("index", row.section)
                .member("name", DisplayName(db.SectionNames[s]))
                .member("family", familyName(row.section))
                .member("type", db.IsUType[s] ? "U" : "Z")
                .member("Wel_ini", row.wel)
                .member("mass_per_area", row.mass);
            json.key("grades").beginArray();
            for (int g = 0; g < db.GradeCount; ++g) {
                int code = db.GradeAvailability[s][static_cast<std::size_t>(g)];
                if (code > 0)
                    json.beginObject()
                        .member("grade", DisplayName(db.GradeNames[static_cast<std::size_t>(g)]))
                        .member("availability", code)
                        .endObject();
            }
            json.endArray().endObject();
        }
        json.endArray().endObject().finish();
        break;
    }
    case OutputFormat::Csv: {
        CsvWriter csv(context.out);
        csv.row({"index", "section", "family", "type", "Wel_ini [" + units.label(Quantity::Modulus) + "]",
                 "mass [" + units.label(Quantity::MassPerArea) + "]", "grades"});
        for (const Row& row : rows)
            csv.row(cellsOf(row, ";"));
        break;
    }
    case OutputFormat::Text: {
        using A = TextTable::Align;
        TextTable table({A::Right, A::Left, A::Left, A::Left, A::Right, A::Right, A::Left});
        table.row({"Index", "Section", "Family", "Type", "W_el,ini (" + units.label(Quantity::Modulus) + ")",
                   "Mass (" + units.label(Quantity::MassPerArea) + ")", "Grades rolled"});
        for (const Row& row : rows)
            table.row(cellsOf(row, ", "));
        table.print(context.out);
        // A count line follows the table, singular for exactly one section.
        context.out << rows.size() << (rows.size() == 1 ? " section\n" : " sections\n");
        break;
    }
    }
    return kExitOk;
}

} // namespace tarnello::cli
