// grades: the steel grades with their yield strengths; with --section, whether each is rolled for it.

#include "base/DisplayUnits.h"
#include "cli/Commands.h"
#include "cli/DataLookup.h"
#include "cli/OutputWriters.h"
#include "cli/TextFormat.h"
#include "cli/TextTable.h"

namespace tarnello::cli {

// Prints each database grade with its yield strength in the chosen output format. The option value
// is parsed once into `section`. Every section-dependent field, column and line is gated on
// `section >= 0`, and the function returns kExitOk once output is written.
int RunGrades(const CliContext& context, const CommandOptions& options) {
    const SectionDatabase& db = context.database();
    DisplayUnits units(context.global.units);
    // -1 marks that no --section was given. code() and remark() index GradeAvailability with it,
    // so every call to them is guarded by `section >= 0`.
    int section = options.value("section") ? FindSection(db, *options.value("section")) : -1;

    // The availability code of grade g for the chosen section, read from the table row of that
    // section and widened to int.
    auto code = [&](int g) {
        return static_cast<int>(
            db.GradeAvailability[static_cast<std::size_t>(section)][static_cast<std::size_t>(g)]);
    };
    // Only codes 0 to 3 have a remark text. Any other code gives an empty string, so a code of 5
    // prints with no remark.
    auto remark = [&](int c) {
        return c >= 0 && c <= 3 ? DisplayName(db.GradeRemarkText[static_cast<std::size_t>(c)])
                                : std::string();
    };
    // The yield strength as the grade list shows it: MPa as stored, or the stored ksi value.
    auto fyShown = [&](int g) {
        // Both values are read from the database as stored, not converted. Imperial shows ksi with
        // 1 decimal and metric shows MPa with 0 decimals, so 355 MPa prints as "355".
        auto index = static_cast<std::size_t>(g);
        return units.imperial() ? Fixed(db.GradeFyKsi[index], 1) : Fixed(db.GradeFyMPa[index], 0);
    };
    // Only the text table uses this header. The CSV header builds its own label with square
    // brackets.
    std::string fyHeader = "f_y (" + units.label(Quantity::Stress) + ")";

    switch (context.global.format) {
    case OutputFormat::Json: {
        JsonWriter json(context.out);
        json.beginObject();
        if (section >= 0)
            json.member("section", DisplayName(db.SectionNames[static_cast<std::size_t>(section)]));
        json.key("grades").beginArray();
        // The JSON gives both stored strengths whatever the unit system, so it does not depend on
        // --units.
        for (int g = 0; g < db.GradeCount; ++g) {
            auto index = static_cast<std::size_t>(g);
            json.beginObject()
                .member("index", g)
                .member("name", DisplayName(db.GradeNames[index]))
                .member("fy_MPa", db.GradeFyMPa[index])
                .member("fy_ksi", db.GradeFyKsi[index]);
            // A code above 0 counts as rolled. The raw code and its remark are written as well, so
            // a reader can still tell the codes apart.
            if (section >= 0)
                json.member("availability", code(g))
                    .member("rolled", code(g) > 0)
                    .member("remark", remark(code(g)));
            json.endObject();
        }
        json.endArray().endObject().finish();
        break;
    }
    case OutputFormat::Csv: {
        CsvWriter csv(context.out);
        std::vector<std::string> header = {"index", "grade", "fy [" + units.label(Quantity::Stress) + "]"};
        // Two header columns are added to match the two cells added to each row below, so the CSV
        // stays rectangular.
        if (section >= 0) header.insert(header.end(), {"availability", "remark"});
        csv.row(header);
        for (int g = 0; g < db.GradeCount; ++g) {
            std::vector<std::string> row = {
                std::to_string(g), DisplayName(db.GradeNames[static_cast<std::size_t>(g)]), fyShown(g)};
            if (section >= 0) row.insert(row.end(), {std::to_string(code(g)), remark(code(g))});
            csv.row(row);
        }
        break;
    }
    case OutputFormat::Text: {
        using A = TextTable::Align;
        // Four alignments are declared for the widest case. Without a section, every row, header
        // included, has only the first three cells.
        TextTable table({A::Right, A::Left, A::Right, A::Left});
        if (section >= 0) {
            context.out << "Section " << DisplayName(db.SectionNames[static_cast<std::size_t>(section)])
                        << "\n";
            table.row({"Index", "Grade", fyHeader, "Availability"});
        } else {
            table.row({"Index", "Grade", fyHeader});
        }
        for (int g = 0; g < db.GradeCount; ++g) {
            std::vector<std::string> row = {
                std::to_string(g), DisplayName(db.GradeNames[static_cast<std::size_t>(g)]), fyShown(g)};
            // The code and its remark go into one cell, such as "2" followed by a space and the
            // remark text. When the remark is empty, the cell holds the bare code.
            if (section >= 0)
                row.push_back(std::to_string(code(g)) +
                              (remark(code(g)).empty() ? "" : " " + remark(code(g))));
            table.row(row);
        }
        table.print(context.out);
        break;
    }
    }
    return kExitOk;
}

} // namespace tarnello::cli
