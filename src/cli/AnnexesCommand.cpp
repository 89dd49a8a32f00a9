// annexes: the corrosion annexes, their service-life rows and the environments of each exposure group
// with the loss of thickness per row, as the corrosion options refer to them (GROUP:INDEX).

#include "base/DisplayUnits.h"
#include "cli/Commands.h"
#include "cli/OutputWriters.h"
#include "cli/TextFormat.h"
#include "cli/TextTable.h"

#include <array>

namespace tarnello::cli {

namespace {

// Indexed like annex.tables: position 0 is atmospheric, 1 soil and 2 water. The same names form
// the GROUP part of GROUP:INDEX in the text output.
constexpr std::array<const char*, 3> kGroupNames = {"atmospheric", "soil", "water"};

} // namespace

// Lists every annex of the database in the chosen format; the command reads no options of its own.
int RunAnnexes(const CliContext& context, const CommandOptions&) {
    const SectionDatabase& db = context.database();
    DisplayUnits units(context.global.units);
    // Imperial thicknesses are shown with one decimal and metric with two, for the CSV and text
    // losses; JSON writes the raw values under loss_mm without conversion.
    int decimals = units.imperial() ? 1 : 2;

    switch (context.global.format) {
    case OutputFormat::Json: {
        JsonWriter json(context.out);
        json.beginObject().key("annexes").beginArray();
        for (std::size_t a = 0; a < db.Annexes.size(); ++a) {
            const CorrosionAnnex& annex = db.Annexes[a];
            // The index is the annex's position in db.Annexes, the same number the text output
            // prints after "Annex".
            json.beginObject().member("index", static_cast<int>(a)).member("name", annex.AnnexName);
            json.key("years").beginArray();
            for (auto years : annex.AnnexYears)
                json.value(static_cast<int>(years));
            json.endArray();
            json.key("groups").beginObject();
            for (std::size_t t = 0; t < 3; ++t) {
                json.key(kGroupNames[t]).beginArray();
                const ExposureTable& table = annex.tables[t];
                // One object per environment caption, its losses listed one per row of
                // table.values.
                for (std::size_t c = 0; c < table.captions.size(); ++c) {
                    json.beginObject()
                        .member("index", static_cast<int>(c))
                        .member("environment", table.captions[c]);
                    json.key("loss_mm").beginArray();
                    for (const auto& row : table.values)
                        json.value(c < row.size() ? row[c] : 0.0);
                    json.endArray().endObject();
                }
                json.endArray();
            }
            json.endObject().endObject();
        }
        json.endArray().endObject().finish();
        break;
    }
    case OutputFormat::Csv: {
        CsvWriter csv(context.out);
        csv.row({"annex", "annex_name", "group", "index", "environment", "years",
                 "loss [" + units.label(Quantity::Thickness) + "]"});
        for (std::size_t a = 0; a < db.Annexes.size(); ++a) {
            const CorrosionAnnex& annex = db.Annexes[a];
            for (std::size_t t = 0; t < 3; ++t) {
                const ExposureTable& table = annex.tables[t];
                for (std::size_t c = 0; c < table.captions.size(); ++c)
                    for (std::size_t r = 0; r < table.values.size() && r < annex.AnnexYears.size(); ++r)
                        csv.row({std::to_string(a), annex.AnnexName, kGroupNames[t], std::to_string(c),
                                 table.captions[c], std::to_string(annex.AnnexYears[r]),
                                 Fixed(units.shown(c < table.values[r].size() ? table.values[r][c] : 0.0,
                                                   Quantity::Thickness),
                                       decimals)});
            }
        }
        break;
    }
    case OutputFormat::Text: {
        for (std::size_t a = 0; a < db.Annexes.size(); ++a) {
            const CorrosionAnnex& annex = db.Annexes[a];
            // A blank line separates the annexes, with none before the first.
            if (a > 0) context.out << '\n';
            context.out << "Annex " << a << ": " << annex.AnnexName << "  (loss of thickness in "
                        << units.label(Quantity::Thickness) << " after the years of service)\n";
            for (std::size_t t = 0; t < 3; ++t) {
                const ExposureTable& table = annex.tables[t];
                using A = TextTable::Align;
                // The columns are the group name, one right-aligned column per year of service,
                // and the environment caption last.
                std::vector<A> alignments = {A::Left};
                std::vector<std::string> header = {"  " + std::string(kGroupNames[t])};
                for (auto years : annex.AnnexYears) {
                    alignments.push_back(A::Right);
                    header.push_back(std::to_string(years) + " y");
                }
                alignments.push_back(A::Left);
                header.push_back("environment");
                TextTable text(alignments);
                text.row(header);
                for (std::size_t c = 0; c < table.captions.size(); ++c) {
                    // The first cell is the GROUP:INDEX form the corrosion options take, e.g.
                    // "soil:2" for the third environment of the soil group.
                    std::vector<std::string> row = {"  " + std::string(kGroupNames[t]) + ":" +
                                                    std::to_string(c)};
                    for (std::size_t r = 0; r < annex.AnnexYears.size(); ++r) {
                        // Unlike the CSV, every year gets a cell, and a missing row or column
                        // shows as zero: with three years and two value rows, the third year's
                        // column reads 0.
                        double loss =
                            r < table.values.size() && c < table.values[r].size() ? table.values[r][c] : 0;
                        row.push_back(Fixed(units.shown(loss, Quantity::Thickness), decimals));
                    }
                    row.push_back(table.captions[c]);
                    text.row(row);
                }
                text.print(context.out);
            }
        }
        // Only the text output remarks on an empty database; JSON then gives an empty annexes
        // array, and CSV gives only its header.
        if (db.Annexes.empty()) context.out << "The database holds no corrosion annex.\n";
        break;
    }
    }
    return kExitOk;
}

} // namespace tarnello::cli
