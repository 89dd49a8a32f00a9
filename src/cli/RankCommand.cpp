// rank: the summary table of a family: every section (rows) in every grade of the family (columns), each
// cell the utilisation ratio (EN 1993-5) or the safety factor (ASD) of a silent verification, with the
// cell texts and marks of the window's summary table.

#include "base/TextIds.h"
#include "cli/Commands.h"
#include "cli/DataLookup.h"
#include "cli/DesignSetup.h"
#include "cli/NumberInput.h"
#include "cli/OutputWriters.h"
#include "cli/TextTable.h"
#include "corrosion/LossModel.h"
#include "design/SummaryTableLightest.h"
#include "design/SummaryTableRun.h"
#include "sections/Catalogue.h"
#include "sections/SteelGrades.h"
#include "verification/asd/SummaryTable.h"

#include <optional>

namespace tarnello::cli {

namespace {

// Returns the fallback when the option is absent; otherwise the value must be a whole number in
// choices. For example, "--a690-factor 3" against choices 1 and 2 fails with "--a690-factor 3 is
// not one of 1, 2".
int ReadFactor(const CommandOptions& options, const std::string& name, const std::vector<int>& choices,
               int fallback) {
    auto text = options.value(name);
    if (!text) return fallback;
    int factor = ParseWholeNumber(*text, "--" + name);
    std::string list;
    for (int choice : choices) {
        if (choice == factor) return factor;
        list += (list.empty() ? "" : ", ") + std::to_string(choice);
    }
    throw UsageError("--" + name + " " + *text + " is not one of " + list);
}

// Strips only spaces, not tabs or line breaks, and turns an all-space text into an empty string.
std::string Trimmed(const std::string& text) {
    std::size_t begin = text.find_first_not_of(' ');
    std::size_t end = text.find_last_not_of(' ');
    return begin == std::string::npos ? std::string() : text.substr(begin, end - begin + 1);
}

// The legend without its line breaks: one entry per line.
std::vector<std::string> LegendLines(const std::string& legend) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (start < legend.size()) {
        // Legend entries are separated by CRLF pairs, so a lone LF stays inside an entry.
        std::size_t end = legend.find("\r\n", start);
        if (end == std::string::npos) end = legend.size();
        std::string line = Trimmed(legend.substr(start, end - start));
        if (!line.empty()) lines.push_back(line);
        // Skips the two separator bytes; after the last entry, start passes the end and the loop
        // stops.
        start = end + 2;
    }
    return lines;
}

} // namespace

int RunRank(const CliContext& context, const CommandOptions& options) {
    const SectionDatabase& db = context.database();
    const DisplayUnits units(context.global.units);
    // With a project and no --family, the project's family is used; otherwise --family is
    // required.
    const int family = context.project && !options.has("family") ? context.project->inputs.choice.family
                                                                 : FindFamily(db, options.required("family"));
    // The front loss of this table is divided per case through the two factor options below, so
    // --reduction-factor is refused here.
    if (options.has("reduction-factor"))
        throw UsageError("rank divides the front loss with --a690-factor and --tessivar-factor, not "
                         "--reduction-factor");
    DesignInputs inputs = ReadDesignInputs(context, options, true);
    CheckActionsComplete(inputs, "");
    const bool ec3 = inputs.method == DesignMethod::Ec3;
    // Reduced mode comes from --reduced or from the inputs. It is written back into the inputs so
    // that both the loss computation and the table build see it.
    const bool reduced = options.flag("reduced") || inputs.summaryTable.ReducedMode;

    inputs.summaryTable.ReducedMode = reduced;
    // Each factor keeps its value from the inputs unless its option is given, and a given value
    // must be one of the listed cases.
    inputs.summaryTable.ReductionChoiceA690 = ReadFactor(options, "a690-factor", ChoiceList(kSummaryA690Case),
                                                         inputs.summaryTable.ReductionChoiceA690);
    inputs.summaryTable.ReductionChoiceTessivar =
        ReadFactor(options, "tessivar-factor", ChoiceList(kSummaryTessivarCase),
                   inputs.summaryTable.ReductionChoiceTessivar);
    const DesignContext design = DesignContextOf(context);
    CorrosionState loss;
    // Errors in the design inputs are rethrown as usage errors, so they are reported like bad
    // options.
    try {
        loss = SummaryTableLosses(design, inputs);
    } catch (const DesignInputError& error) {
        throw UsageError(error.what());
    }
    // A reduced table needs a positive total loss that does not exceed the database's last
    // tabulated step. Both checks run before the table is built.
    if (reduced && loss.LossTotal <= 0)
        throw UsageError("--reduced needs a loss of thickness: give the corrosion options");
    if (reduced && loss.LossTotal > db.MaxLoss)
        throw UsageError("--reduced: the loss of " + ShortNumber(loss.LossTotal) +
                         " mm lies beyond the last tabulated loss step of " + ShortNumber(db.MaxLoss) +
                         " mm");

    // The table with the numbers behind its cells and the lightest passing section, as the window builds it.
    DesignSummaryTable summary;
    BuildDesignSummary(design, inputs, family, -1, summary);
    const SummaryTable& table = summary.Table;
    // The note on the lightest passing section is written by the JSON and text outputs.
    const std::string lightestNote = LightestPassingNote(context.texts(), summary, units, design.format);

    // Family 0 stands for all families; any other value indexes FamilyNames one lower, so family 3
    // names FamilyNames[2].
    const std::string familyName = family == 0
                                       ? context.texts().Text(kTextAllFamilies)
                                       : DisplayName(db.FamilyNames[static_cast<std::size_t>(family - 1)]);
    const std::vector<std::string> legend = LegendLines(table.Legend);
    const std::size_t rows = table.RowSections.size();
    // The header and the cells of row k, shared by the CSV and text tables.
    auto headerRow = [&](const char* firstCell) {
        std::vector<std::string> header = {firstCell};
        // Column headers are trimmed of spaces, and the first cell heads the section column.
        for (const SummaryColumn& column : table.Columns)
            header.push_back(Trimmed(column.Header));
        return header;
    };
    auto cellsOfRow = [&](std::size_t k) {
        std::vector<std::string> row = {
            DisplayName(db.SectionNames[static_cast<std::size_t>(table.RowSections[k])])};
        for (std::size_t c = 0; c < table.Columns.size(); ++c)
            row.push_back(table.ShownCell(static_cast<int>(k), static_cast<int>(c)));
        return row;
    };

    switch (context.global.format) {
    case OutputFormat::Json: {
        JsonWriter json(context.out);
        json.beginObject()
            .member("family", familyName)
            .member("method", ec3 ? "ec3" : "asd")
            .member("mode", reduced ? "reduced" : "initial");
        // The loss totals appear only for a reduced table, together with the table loss of each
        // reduction case.
        if (reduced)
            json.key("loss")
                .beginObject()
                .member("total", loss.LossTotal)
                .member("a690", static_cast<double>(table.A690TableLoss))
                .member("tessivar", static_cast<double>(table.TessivarTableLoss))
                .endObject();
        json.key("grades").beginArray();
        for (const SummaryColumn& column : table.Columns)
            json.value(Trimmed(column.Header));
        json.endArray();
        json.key("rows").beginArray();
        for (std::size_t k = 0; k < rows; ++k) {
            const int s = table.RowSections[k];
            json.beginObject().member("section", DisplayName(db.SectionNames[static_cast<std::size_t>(s)]));
            json.key("cells").beginArray();
            for (std::size_t c = 0; c < table.Columns.size(); ++c) {
                // Each cell names the grade of its column, and that grade index also selects the
                // section's entry in GradeAvailability.
                const int g = table.Columns[c].Grade;
                json.beginObject(true)
                    .member("grade", DisplayName(db.GradeNames[static_cast<std::size_t>(g)]))
                    .member("text", table.ShownCell(static_cast<int>(k), static_cast<int>(c)));
                json.key("value");
                const SummaryCellOutcome& outcome = summary.outcome(static_cast<int>(k), static_cast<int>(c));
                // A cell that was never evaluated gets null instead of a number, so a reader can
                // tell it apart from a zero.
                outcome.Evaluated ? json.value(outcome.Value) : json.null();
                json.member(
                    "availability",
                    static_cast<int>(
                        db.GradeAvailability[static_cast<std::size_t>(s)][static_cast<std::size_t>(g)]));
                json.endObject();
            }
            json.endArray().endObject();
        }
        json.endArray();
        json.key("legend").beginArray();
        for (const std::string& line : legend)
            json.value(line);
        json.endArray();
        json.key("lightest");
        // A negative row means no section passed, and lightest is written as null.
        if (summary.Lightest.Row >= 0) {
            const SummaryLightestCell& best = summary.Lightest;
            json.beginObject()
                .member("section", Trimmed(table.RowNames[static_cast<std::size_t>(best.Row)]))
                .member("grade", Trimmed(table.Columns[static_cast<std::size_t>(best.Column)].Header))
                .member("mass_kg_m2", best.MassKgM2)
                .member("value", best.Value)
                .endObject();
        } else {
            json.null();
        }
        json.member("note", lightestNote).endObject().finish();
        break;
    }
    case OutputFormat::Csv: {
        CsvWriter csv(context.out);
        csv.row(headerRow("section"));
        for (std::size_t k = 0; k < rows; ++k)
            csv.row(cellsOfRow(k));
        break;
    }
    case OutputFormat::Text: {
        context.out << familyName << " | " << (ec3 ? "EN 1993-5, utilisation ratio" : "ASD, safety factor")
                    << " | " << (reduced ? "reduced section" : "initial section");
        // ASD tables also state the allowed range of the safety factor in the heading.
        if (!ec3)
            context.out << " | " << ShortNumber(inputs.asd.options.SfMin)
                        << " <= Sf <= " << ShortNumber(inputs.asd.sfMax);
        context.out << "\n";
        if (reduced) context.out << Trimmed(table.LossLabel) << "\n";
        // Every column is right-aligned except the first, which holds the section names.
        std::vector<TextTable::Align> alignments(table.Columns.size() + 1, TextTable::Align::Right);
        alignments[0] = TextTable::Align::Left;
        TextTable text(alignments);
        text.row(headerRow("Section"));
        for (std::size_t k = 0; k < rows; ++k)
            text.row(cellsOfRow(k));
        text.print(context.out);
        for (const std::string& line : legend)
            context.out << line << "\n";
        // In text output the legend and the lightest note follow the table, while CSV output holds
        // only the table rows.
        context.out << lightestNote << "\n";
        break;
    }
    }
    return kExitOk;
}

} // namespace tarnello::cli
