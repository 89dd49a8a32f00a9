// batch: one verification per load case of a CSV file, for one section in one grade. The section's
// properties and classes depend only on the section, the grade and the loss, so they are computed once;
// each case reruns only the verification.
//
// The cases are read and the results written row by row, so the memory of a run does not grow with the
// file. A regular file is read twice: every case is checked first, so that a malformed row leaves nothing
// on standard output; a pipe can be read only once, so its results are written as its rows are read and a
// malformed row ends the run there (exit 2, the rows before it written).

#include "base/TextEncoding.h"
#include "cli/CasesFile.h"
#include "cli/Commands.h"
#include "cli/DataLookup.h"
#include "cli/DesignSetup.h"
#include "cli/OutputWriters.h"
#include "cli/TextFormat.h"
#include "cli/TextTable.h"
#include "design/ResultRows.h"

#include <algorithm>
#include <optional>

namespace tarnello::cli {

namespace {

struct CaseResult {
    bool passed = false;
    bool available = false;
    double utilisation = 0;
    Ec3Check governing = Ec3Check::None;
    double McRd = 0, VplRd = 0, NplRd = 0; // EN 1993-5
    double SfIni = 0, SfRed = 0;           // ASD
};

// The inputs of one case: the command's inputs with the case's actions, buckling length and water pressure.
void ApplyCase(DesignInputs& inputs, const LoadCase& c, double bucklingLength, double waterPressure) {
    inputs.ec3Actions = {c.m, c.v, c.n};
    inputs.asdActions = {c.m, c.n, c.e};
    inputs.ec3.BucklingLength = c.bucklingLength.value_or(bucklingLength);
    inputs.ec3.WaterPressure = c.waterPressure.value_or(waterPressure);
}

// The text table of the results, written a row at a time. Each column is as wide as the widest text it
// can hold: its header, the longest of the words it shows, the longest name when the names are known
// beforehand; a wider cell pushes the rest of its row.
class StreamedTable {
public:
    using Align = TextTable::Align;
    StreamedTable(std::ostream& out, std::vector<std::string> header, std::vector<Align> alignments,
                  std::vector<std::size_t> widths)
        : m_out(out), m_alignments(std::move(alignments)), m_widths(std::move(widths)) {
        for (std::size_t c = 0; c < header.size(); ++c)
            m_widths[c] = std::max(m_widths[c], TextTable::Width(header[c]));
        row(header);
    }
    void row(const std::vector<std::string>& cells) {
        m_line.clear();
        for (std::size_t c = 0; c < cells.size(); ++c) {
            const std::size_t width = TextTable::Width(cells[c]);
            const std::size_t padding = m_widths[c] > width ? m_widths[c] - width : 0;
            const bool right = m_alignments[c] == Align::Right;
            if (c > 0) m_line += "  ";
            if (right) m_line.append(padding, ' ');
            m_line += cells[c];
            if (!right && c + 1 < cells.size()) m_line.append(padding, ' ');
        }
        m_line += '\n';
        m_out << m_line;
    }

private:
    std::ostream& m_out;
    std::vector<Align> m_alignments;
    std::vector<std::size_t> m_widths;
    std::string m_line;
};

} // namespace

int RunBatch(const CliContext& context, const CommandOptions& options) {
    const SectionDatabase& db = context.database();
    const DisplayUnits units(context.global.units);
    const std::string casesPath = options.required("cases");
    DesignInputs inputs = ReadDesignInputs(context, options, false);
    inputs.choice.section = ChosenSection(context, options);
    inputs.choice.grade = ChosenGrade(context, options);
    const int section = inputs.choice.section;
    const int grade = inputs.choice.grade;
    const bool ec3 = inputs.method == DesignMethod::Ec3;
    const double bucklingLength = inputs.ec3.BucklingLength;
    const double waterPressure = inputs.ec3.WaterPressure;
    const bool text = context.global.format == OutputFormat::Text;
    const bool csv = context.global.format == OutputFormat::Csv;

    // The message names the row only when there is one to give.
    DesignInputs caseInputs = inputs;
    auto checkCase = [&](const LoadCase& c) {
        ApplyCase(caseInputs, c, bucklingLength, waterPressure);
        try {
            CheckActionsComplete(caseInputs, "");
        } catch (const UsageError& error) {
            throw UsageError(casesPath + " line " + std::to_string(c.line) + ": " + error.what());
        }
    };

    // A file that can be read again is checked whole before anything is computed or written.
    std::size_t caseCount = 0, nameWidth = 16;
    std::optional<CasesReader> reader(std::in_place, casesPath, inputs.method, db, units);
    const bool checkedBefore = reader->rereadable();
    if (checkedBefore) {
        nameWidth = 0;
        for (LoadCase c; reader->next(c);) {
            checkCase(c);
            ++caseCount;
            if (text) nameWidth = std::max(nameWidth, TextTable::Width(PrintableText(c.name)));
        }
        reader.emplace(casesPath, inputs.method, db, units);
    }

    DesignEvaluation evaluation;
    EvaluateCommand(context, options, inputs, evaluation, false);

    auto evaluate = [&](const LoadCase& c) {
        CaseResult r;
        ApplyCase(inputs, c, bucklingLength, waterPressure);
        Reverify(DesignContextOf(context), inputs, evaluation);
        if (ec3) {
            const Ec3Results& e = evaluation.ec3;
            r.passed = evaluation.passed();
            r.available = e.ResultsAvailable;
            r.utilisation = e.UtilisationRatio;
            r.governing = e.GoverningCheck;
            r.McRd = e.McRd;
            r.VplRd = e.VplRd;
            r.NplRd = e.NplRd;
        } else {
            r.passed = evaluation.passed();
            r.available = evaluation.asd.ResultsAvailable;
            r.SfIni = evaluation.asd.SfIni;
            r.SfRed = evaluation.asd.SfRed;
        }
        return r;
    };

    // Results go straight to standard output as they are computed.
    std::ostream& out = context.stream ? *context.stream : context.out;
    const std::string sectionName = DisplayName(db.SectionNames[static_cast<std::size_t>(section)]);
    const std::string gradeName = DisplayName(db.GradeNames[static_cast<std::size_t>(grade)]);
    const int decimals = units.imperial() ? 1 : 0;
    auto moment = [&](double v) { return Fixed(units.shown(v, Quantity::Moment), decimals); };
    auto force = [&](double v) { return Fixed(units.shown(v, Quantity::Shear), decimals); };
    auto cells = [&](const std::string& name, const CaseResult& r) {
        std::string passed = r.passed ? "yes" : (r.available ? "no" : "no result");
        if (csv) passed = r.passed ? "true" : "false";
        if (ec3)
            return std::vector<std::string>{name,
                                            passed,
                                            r.utilisation >= 0 ? Fixed(r.utilisation, 3) : "",
                                            Ec3CheckId(r.governing),
                                            moment(r.McRd),
                                            force(r.VplRd),
                                            force(r.NplRd)};
        return std::vector<std::string>{name, passed, Fixed(r.SfIni, 2), Fixed(r.SfRed, 2)};
    };
    // CSV and text show the resistances in the unit system of --units.
    const std::vector<std::string> header =
        ec3 ? std::vector<std::string>{"name",
                                       "passed",
                                       "utilisation",
                                       "governing",
                                       "McRd [" + units.label(Quantity::Moment) + "]",
                                       "VplRd [" + units.label(Quantity::Shear) + "]",
                                       "NplRd [" + units.label(Quantity::Axial) + "]"}
            : std::vector<std::string>{"name", "passed", "SfIni", "SfRed"};

    std::optional<JsonWriter> json;
    std::optional<CsvWriter> csvWriter;
    std::optional<StreamedTable> table;
    switch (context.global.format) {
    case OutputFormat::Json:
        json.emplace(out);
        json->beginObject()
            .member("section", sectionName)
            .member("grade", gradeName)
            .member("method", ec3 ? "ec3" : "asd")
            .member("loss_total", inputs.corrosion.state.LossTotal);
        json->key("cases").beginArray();
        break;
    case OutputFormat::Csv:
        csvWriter.emplace(out);
        csvWriter->row(header);
        break;
    case OutputFormat::Text:
        out << "Section " << sectionName << ", grade " << gradeName;
        if (checkedBefore) out << ", " << caseCount << (caseCount == 1 ? " load case" : " load cases");
        out << '\n';
        using A = TextTable::Align;
        if (ec3)
            table.emplace(out, header,
                          std::vector<A>{A::Left, A::Left, A::Right, A::Left, A::Right, A::Right, A::Right},
                          std::vector<std::size_t>{nameWidth, 9, 0,
                                                   std::string_view("bending_axial_shear").size(), 0, 0, 0});
        else
            table.emplace(out, header, std::vector<A>{A::Left, A::Left, A::Right, A::Right},
                          std::vector<std::size_t>{nameWidth, 9, 0, 0});
        break;
    }

    std::size_t count = 0, passedCount = 0;
    for (LoadCase c; reader->next(c);) {
        checkCase(c); // again: the file may have changed since the checking pass
        const CaseResult r = evaluate(c);
        ++count;
        passedCount += r.passed;
        if (json) {
            json->beginObject(true).member("name", c.name).member("passed", r.passed);
            json->member("results_available", r.available);
            if (ec3)
                json->member("utilisation", r.utilisation)
                    .member("governing_check", Ec3CheckId(r.governing))
                    .member("McRd", r.McRd)
                    .member("VplRd", r.VplRd)
                    .member("NplRd", r.NplRd);
            else
                json->member("SfIni", r.SfIni).member("SfRed", r.SfRed);
            json->endObject();
            json->flush();
        } else if (csvWriter) {
            csvWriter->row(cells(c.name, r));
        } else {
            table->row(cells(PrintableText(c.name), r));
        }
        // A reader of standard output that went away (| head) ends the run: nobody reads the rest.
        if ((count & 1023) == 0 && !out) break;
    }
    if (json) json->endArray().endObject().finish();
    if (table) out << passedCount << " of " << count << " passed\n";
    return kExitOk;
}

} // namespace tarnello::cli
