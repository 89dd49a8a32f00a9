// rank: the summary table of a family: every section (rows) in every grade of the family (columns), each
// cell the utilisation ratio (EN 1993-5) or the safety factor (ASD) of a silent verification, with the
// cell texts and marks of the window's summary table.

#include "base/TextIds.h"
#include "cli/Commands.h"
#include "cli/DataLookup.h"
#include "cli/Evaluation.h"
#include "cli/NumberInput.h"
#include "cli/OutputWriters.h"
#include "cli/TextTable.h"
#include "corrosion/LossModel.h"
#include "sections/SteelGrades.h"
#include "verification/SilentVerification.h"
#include "verification/asd/SummaryTable.h"

#include <optional>

namespace tarnello::cli {

namespace {

int ReadFactor(const CommandOptions& options, const std::string& name, std::initializer_list<int> choices,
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
        std::size_t end = legend.find("\r\n", start);
        if (end == std::string::npos) end = legend.size();
        std::string line = Trimmed(legend.substr(start, end - start));
        if (!line.empty()) lines.push_back(line);
        start = end + 2;
    }
    return lines;
}

} // namespace

int RunRank(const CliContext& context, const CommandOptions& options) {
    const SectionDatabase& db = context.database();
    const DisplayUnits units(context.global.units);
    const int family = FindFamily(db, options.required("family"));
    if (options.has("reduction-factor"))
        throw UsageError("rank divides the front loss with --a690-factor and --tessivar-factor, not "
                         "--reduction-factor");
    DesignInputs inputs = ReadDesignInputs(context, options, true);
    CheckActionsComplete(inputs, "");
    const bool ec3 = inputs.method == DesignMethod::Ec3;
    const bool reduced = options.flag("reduced");

    // The plain grades' losses, with a neutral divisor; the two grade families get their own below.
    ComputeCorrosion(context, inputs.corrosion, "");
    const CorrosionState& loss = inputs.corrosion.state;
    if (reduced && loss.LossTotal <= 0)
        throw UsageError("--reduced needs a loss of thickness: give the corrosion options");
    if (reduced && loss.LossTotal > db.MaxLoss)
        throw UsageError("--reduced: the loss of " + ShortNumber(loss.LossTotal) +
                         " mm lies beyond the last tabulated loss step of " + ShortNumber(db.MaxLoss) +
                         " mm");

    SummaryOptions summary;
    summary.DesignMethodEC3 = ec3;
    summary.ReducedMode = reduced;
    summary.MetricUnits = !units.imperial();
    summary.ThicknessUnit = units.label(Quantity::Thickness);
    summary.MEd = inputs.ec3Actions.MEd;
    summary.VEd = inputs.ec3Actions.VEd;
    summary.NEd = inputs.ec3Actions.NEd;
    summary.MAsd = inputs.asdActions.MAsd;
    summary.NAsd = inputs.asdActions.NAsd;
    summary.SfMin = inputs.asd.options.SfMin;
    summary.SfMax = inputs.asd.sfMax;
    summary.ExcludeClass4 = inputs.asd.options.ExcludeClass4;
    summary.A690TableFactor = ReadFactor(options, "a690-factor", {3, 2, 1}, 3);
    summary.TessivarTableFactor = ReadFactor(options, "tessivar-factor", {5, 3, 1}, 5);
    summary.LossTotal = loss.LossTotal;
    summary.LossFront = loss.LossFront;
    summary.LossBack = loss.LossBack;
    summary.LossTotalMils = TotalLossMils(loss);

    // The grades rolled in the family, as the grade list counts them.
    const auto [first, last] = FamilySectionRange(db, family);
    GradeListInputs gradeInputs;
    gradeInputs.MetricUnits = summary.MetricUnits;
    gradeInputs.ReferenceSection = first;
    gradeInputs.FamilyFirst = first;
    gradeInputs.FamilyLast = last;
    GradeListState gradeState;
    RefreshGradeList(db, context.texts(), gradeInputs, gradeState);
    std::vector<SummaryColumn> columns = BuildSummaryColumns(db, family, gradeState.GradeUsedInFamily);

    // The numbers behind the cells, by row and column, kept for the JSON output.
    const std::size_t columnCount = columns.size();
    std::vector<std::optional<double>> values(static_cast<std::size_t>(std::max(last - first + 1, 0)) *
                                              columnCount);
    std::vector<int> columnOfGrade(static_cast<std::size_t>(db.GradeCount), -1);
    for (std::size_t c = 0; c < columnCount; ++c)
        columnOfGrade[static_cast<std::size_t>(columns[c].Grade)] = static_cast<int>(c);

    VerificationState state;
    CandidateInputs candidate;
    candidate.DesignMethodEC3 = ec3;
    candidate.Ec3Params = &inputs.ec3;
    candidate.Ec3Act = &inputs.ec3Actions;
    candidate.AsdAct = &inputs.asdActions;
    candidate.AsdOpt = &inputs.asd.options;
    auto evaluate = [&](const SummaryCellInput& cell) {
        candidate.LossTotal = cell.LossMm;
        candidate.GradeFy = cell.FyMPa;
        candidate.GradeEpsilon = cell.Epsilon;
        VerifyCandidateSilently(db, cell.Section, candidate, state);
        SummaryCellResult result;
        result.Passed = ec3 ? state.Ec3.VerificationPassed : state.Asd.VerificationPassed;
        result.UtilisationRatio = state.Ec3.UtilisationRatio;
        result.SfIni = state.Asd.SfIni;
        result.SfRed = state.Asd.SfRed;
        result.ClassIni = state.Section.ClassIni;
        result.ClassRed = state.Section.ClassRed;
        const std::size_t index =
            static_cast<std::size_t>(cell.Section - first) * columnCount +
            static_cast<std::size_t>(columnOfGrade[static_cast<std::size_t>(cell.Grade)]);
        values[index] = ec3 ? result.UtilisationRatio : (reduced ? result.SfRed : result.SfIni);
        return result;
    };
    SummaryTable table;
    BuildSummaryTable(db, context.texts(), summary, first, last, std::move(columns), -1, evaluate, table);

    const std::string familyName = family == 0
                                       ? context.texts().Text(kTextAllFamilies)
                                       : DisplayName(db.FamilyNames[static_cast<std::size_t>(family - 1)]);
    const std::vector<std::string> legend = LegendLines(table.Legend);
    const std::size_t rows = table.RowSections.size();
    // The header and the cells of row k, shared by the CSV and text tables.
    auto headerRow = [&](const char* firstCell) {
        std::vector<std::string> header = {firstCell};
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
                const int g = table.Columns[c].Grade;
                json.beginObject(true)
                    .member("grade", DisplayName(db.GradeNames[static_cast<std::size_t>(g)]))
                    .member("text", table.ShownCell(static_cast<int>(k), static_cast<int>(c)));
                json.key("value");
                const auto& value = values[k * table.Columns.size() + c];
                value ? json.value(*value) : json.null();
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
        json.endArray().endObject().finish();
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
        if (!ec3)
            context.out << " | " << ShortNumber(summary.SfMin) << " <= Sf <= " << ShortNumber(summary.SfMax);
        context.out << "\n";
        if (reduced) context.out << Trimmed(table.LossLabel) << "\n";
        std::vector<TextTable::Align> alignments(table.Columns.size() + 1, TextTable::Align::Right);
        alignments[0] = TextTable::Align::Left;
        TextTable text(alignments);
        text.row(headerRow("Section"));
        for (std::size_t k = 0; k < rows; ++k)
            text.row(cellsOfRow(k));
        text.print(context.out);
        for (const std::string& line : legend)
            context.out << line << "\n";
        break;
    }
    }
    return kExitOk;
}

} // namespace tarnello::cli
