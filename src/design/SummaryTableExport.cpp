/*
 * Turns a built summary table and the design inputs behind it into text for other programs.
 * SummaryTableInputs lists the inputs as (name, value) pairs. These pairs open
 * SummaryTableClipboardText, which writes the grid tab-separated with LF line ends and the cell
 * texts as drawn. They also reach SummaryTableCsv through the heading; it writes comma-separated
 * CRLF lines whose values come from each cell's outcome. Numbers formatted here go through plain,
 * so they keep "." as the decimal separator whatever the user's format. The outcome lookups rely
 * on the summary's outcomes lining up with the table's Values, row by row.
 */
#include "design/SummaryTableExport.h"

#include "base/TextIds.h"
#include "base/Units.h"
#include "corrosion/CorrosionState.h"
#include "sections/CatalogueText.h"

namespace tarnello {

namespace {

// Built once, on first use: a default format with "." as the decimal separator and no thousands
// separator. Exported numbers therefore never follow the separators of the user's display format.
const DisplayFormat& pointFormat() {
    static const DisplayFormat format = [] {
        DisplayFormat f;
        f.DecimalSeparator = ".";
        f.ThousandsSeparator.clear();
        return f;
    }();
    return format;
}

// plain(x, 2) gives two decimals with "." and no grouping, a form that spreadsheets and CSV
// readers take as a number.
std::string plain(double value, int decimals) {
    return FormatFixed(value, decimals, pointFormat());
}

// A CSV field: quoted when it holds a separator, a quote or a line break.
std::string field(const std::string& text) {
    // Text with no comma, quote, CR or LF is written as it stands. Otherwise it is wrapped in
    // quotes and each quote is doubled, so a"b,c becomes "a""b,c".
    if (text.find_first_of(",\"\r\n") == std::string::npos) return text;
    std::string quoted = "\"";
    for (char c : text) {
        if (c == '"') quoted += '"';
        quoted += c;
    }
    return quoted + '"';
}

// Fields are joined by commas, each quoted as needed, and the line ends with CRLF; an empty list
// writes a bare line break.
void csvLine(std::string& out, const std::vector<std::string>& fields) {
    for (std::size_t i = 0; i < fields.size(); ++i) {
        if (i > 0) out += ',';
        out += field(fields[i]);
    }
    out += "\r\n";
}

// The legend's entries, one per line, without the blanks around them.
std::vector<std::string> legendLines(const std::string& legend) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    // Splits at each LF. A trailing LF ends the loop without an empty last piece, because start
    // then equals the size.
    while (start < legend.size()) {
        std::size_t end = legend.find('\n', start);
        if (end == std::string::npos) end = legend.size();
        std::string line = cattext::Trim(legend.substr(start, end - start));
        // Trailing CR and blanks are stripped after Trim, so a legend with CRLF line ends gives
        // the same lines; lines left empty are dropped.
        while (!line.empty() && (line.back() == '\r' || line.back() == ' '))
            line.pop_back();
        if (!line.empty()) lines.push_back(line);
        start = end + 1;
    }
    return lines;
}

const char* const kDegree = "\xC2\xB0";

// For a code of 0 or below (not rolled) the mark is in parentheses; codes 2 and 3 give it twice
// and three times; 1 or any other code gives nothing.
std::string availabilityMark(int code) {
    if (code <= 0) return std::string("(") + kDegree + ")";
    if (code == 2) return std::string(kDegree) + kDegree;
    if (code == 3) return std::string(kDegree) + kDegree + kDegree;
    return {};
}

// A section or grade outside the database's availability table reads as 0, the same as a grade
// that is not rolled.
int availability(const SectionDatabase& db, int s, int g) {
    if (s < 0 || s >= static_cast<int>(db.GradeAvailability.size())) return 0;
    const auto& row = db.GradeAvailability[static_cast<std::size_t>(s)];
    return g >= 0 && g < static_cast<int>(row.size()) ? row[static_cast<std::size_t>(g)] : 0;
}

// A cell's value text shows a number (not "N/A", "----", ">>>" or "--4--").
bool showsNumber(const std::string& value) {
    // Compares the trimmed text, so a padded placeholder such as " N/A " also counts as no number.
    const std::string text = cattext::Trim(value);
    return !text.empty() && text != "N/A" && text != "----" && text != ">>>" && text != "--4--";
}

// A failing cell ("----") that has a value to give.
bool failingWithValue(const DesignSummaryTable& summary, std::size_t row, std::size_t column) {
    const SummaryTable& table = summary.Table;
    // Values is row-major with one entry per column: cell (2, 1) of a 5-column table is index 11.
    // A "----" cell qualifies only if its outcome was evaluated and failed, so a "----" on an
    // unverified cell gives no value.
    const std::string& value = table.Values[row * table.Columns.size() + column];
    const SummaryCellOutcome& outcome = summary.outcome(static_cast<int>(row), static_cast<int>(column));
    return cattext::Trim(value) == "----" && outcome.Evaluated && !outcome.Passes;
}

// Indexed by the exposure's integer value modulo 3 when a face's environment is named.
const char* const kExposureNames[] = {"atmosphere", "soil", "water"};

} // namespace

// Lines come in a fixed order: the method, then either the EN 1993-5 actions and parameters or the
// ASD actions and limits, then corrosion. Metric stored values are converted by shown, and each
// name gets " (" + unit label + ")".
SummaryInputLines SummaryTableInputs(const SectionDatabase& db, const DesignInputs& in,
                                     const DisplayUnits& units) {
    SummaryInputLines lines;
    auto unitOf = [&](Quantity q) { return " (" + units.label(q) + ")"; };
    auto shown = [&](double metric, Quantity q, int decimals) {
        return plain(units.shown(metric, q), decimals);
    };
    const bool ec3 = in.method == DesignMethod::Ec3;
    lines.push_back({"design method", ec3 ? "EN 1993-5" : "ASD"});
    if (ec3) {
        const Ec3Actions& a = in.ec3Actions;
        const Ec3Parameters& p = in.ec3;
        lines.push_back({"M_Ed" + unitOf(Quantity::Moment), shown(a.MEd, Quantity::Moment, 1)});
        lines.push_back({"V_Ed" + unitOf(Quantity::Shear), shown(a.VEd, Quantity::Shear, 1)});
        lines.push_back({"N_Ed" + unitOf(Quantity::Axial), shown(a.NEd, Quantity::Axial, 1)});
        lines.push_back(
            {"buckling length" + unitOf(Quantity::Length), shown(p.BucklingLength, Quantity::Length, 2)});
        lines.push_back({"flexural buckling checked", p.VerifyBuckling ? "yes" : "no"});
        lines.push_back({"water level difference" + unitOf(Quantity::Length),
                         shown(p.WaterPressure, Quantity::Length, 2)});
        lines.push_back({"interlocks welded or crimped", p.InterlocksWelded ? "yes" : "no"});
        lines.push_back({"gamma_M0", plain(p.GammaM0Used, 2)});
        lines.push_back({"gamma_M1", plain(p.GammaM1Used, 2)});
        lines.push_back({"beta_B (U-type)", plain(p.BetaBInput, 2)});
        lines.push_back({"beta_D (U-type)", plain(p.BetaDInput, 2)});
        lines.push_back({"Class 4: f_y reduced to Class 3", p.ReduceClass4Fy ? "yes" : "no"});
    } else {
        const AsdActions& a = in.asdActions;
        lines.push_back({"M" + unitOf(Quantity::Moment), shown(a.MAsd, Quantity::Moment, 1)});
        lines.push_back({"N" + unitOf(Quantity::Axial), shown(a.NAsd, Quantity::Axial, 1)});
        lines.push_back({"e" + unitOf(Quantity::SmallLength), shown(a.EAsd, Quantity::SmallLength, 1)});
        lines.push_back({"Class 4 sections excluded", in.asd.options.ExcludeClass4 ? "yes" : "no"});
        lines.push_back({"SfMin", plain(in.asd.options.SfMin, 2)});
        lines.push_back({"SfMax", plain(in.asd.sfMax, 2)});
    }
    const CorrosionState& c = in.corrosion.state;
    lines.push_back({"service life (years)", std::to_string(c.ServiceLife)});
    // AnnexIndex is range-checked before any annex name or caption is read. An unknown index falls
    // back to "annex tables" and leaves the face captions empty.
    const bool annexKnown = c.AnnexIndex >= 0 && static_cast<std::size_t>(c.AnnexIndex) < db.Annexes.size();
    if (c.UseTables) {
        lines.push_back({"corrosion rates",
                         annexKnown
                             ? cattext::Trim(db.Annexes[static_cast<std::size_t>(c.AnnexIndex)].AnnexName)
                             : std::string("annex tables")});
    } else {
        lines.push_back({"corrosion rates",
                         c.ProjectKind == ProjectValueKind::Rates ? "project rates" : "project losses"});
    }
    // Each face gives its environment (or its project value and optional description) and then its
    // protection years, front face first.
    for (int face : {kFront, kBack}) {
        const std::string name = face == kFront ? "front face" : "back face";
        if (c.UseTables) {
            const Exposure exposure = face == kFront ? c.ExposureFront : c.ExposureBack;
            const int detail = face == kFront ? c.DetailFront : c.DetailBack;
            std::string caption;
            if (annexKnown) {
                const auto& captions = db.Annexes[static_cast<std::size_t>(c.AnnexIndex)]
                                           .tables[static_cast<std::size_t>(exposure)]
                                           .captions;
                if (detail >= 0 && static_cast<std::size_t>(detail) < captions.size())
                    caption = cattext::Trim(captions[static_cast<std::size_t>(detail)]);
            }
            // Reads e.g. "soil: " plus the caption; the caption is empty when the detail index
            // lies outside the annex table's captions.
            lines.push_back({name + " environment",
                             std::string(kExposureNames[static_cast<int>(exposure) % 3]) + ": " + caption});
        } else {
            const bool rates = c.ProjectKind == ProjectValueKind::Rates;
            // A project value holds both a millimetre and a mils figure per face. The one matching
            // the display units is written with three decimals, and a rate's unit label gets
            // "/year".
            const ProjectValue& v = (rates ? c.ProjectRate : c.ProjectLoss)[static_cast<std::size_t>(face)];
            lines.push_back(
                {name + (rates ? " rate" : " loss") + unitOf(Quantity::Thickness) + (rates ? "/year" : ""),
                 plain(units.imperial() ? v.mils : v.mm, 3)});
            const std::string& description = in.corrosion.descriptions[static_cast<std::size_t>(face)];
            if (!description.empty()) lines.push_back({name + " description", description});
        }
        lines.push_back({name + " protection (years)",
                         std::to_string(face == kFront ? c.ProtectionFront : c.ProtectionBack)});
    }
    // Losses are stored in millimetres and divided by kMmPerMil for imperial units, with two
    // decimals.
    const auto loss = [&](double mm) { return plain(units.imperial() ? mm / kMmPerMil : mm, 2); };
    lines.push_back({"loss front face" + unitOf(Quantity::Thickness), loss(c.LossFront)});
    lines.push_back({"loss back face" + unitOf(Quantity::Thickness), loss(c.LossBack)});
    lines.push_back({"loss total" + unitOf(Quantity::Thickness), loss(c.LossTotal)});
    lines.push_back({"divisor of the front loss, A690", std::to_string(in.summaryTable.ReductionChoiceA690)});
    lines.push_back(
        {"divisor of the front loss, Tessivar", std::to_string(in.summaryTable.ReductionChoiceTessivar)});
    return lines;
}

std::string SummaryTableClipboardText(const DesignSummaryTable& summary, const LanguageTexts& texts,
                                      const std::vector<int>& columnOrder, const std::string& lightestNote,
                                      const SummaryInputLines& inputs) {
    const SummaryTable& table = summary.Table;
    // An empty columnOrder means table order 0..n-1; otherwise each entry must be a valid column
    // index.
    std::vector<int> order = columnOrder;
    if (order.empty())
        for (std::size_t c = 0; c < table.Columns.size(); ++c)
            order.push_back(static_cast<int>(c));
    std::string out;
    for (const auto& [name, value] : inputs)
        out += name + '\t' + value + '\n';
    // The blank separator line is written only when inputs were given, so with none the grid
    // starts the text.
    if (!inputs.empty()) out += '\n';
    out += texts.Text(kTextSection);
    for (int c : order)
        out += '\t' + cattext::Trim(table.Columns[static_cast<std::size_t>(c)].Header);
    out += '\n';
    // Each row holds its trimmed name and then the cells as drawn, in the shown column order. A
    // failing "----" cell with an evaluated outcome gets its value appended, so a ratio of 1.469
    // reads "---- (1.47)".
    for (std::size_t k = 0; k < table.RowSections.size(); ++k) {
        out += cattext::Trim(table.RowNames[k]);
        for (int c : order) {
            out += '\t' + cattext::Trim(table.ShownCell(static_cast<int>(k), c));
            if (failingWithValue(summary, k, static_cast<std::size_t>(c)))
                out += " (" + plain(summary.outcome(static_cast<int>(k), c).Value, 2) + ")";
        }
        out += '\n';
    }
    // A blank line, then the legend lines and the trimmed lightest-passing note, each ending in
    // LF; an empty note writes nothing.
    out += '\n';
    for (const std::string& line : legendLines(table.Legend))
        out += line + '\n';
    if (!lightestNote.empty()) out += cattext::Trim(lightestNote) + '\n';
    return out;
}

std::string SummaryTableCsv(const SectionDatabase& db, const DesignSummaryTable& summary,
                            const SummaryExportHeading& heading, const DisplayUnits& units) {
    const SummaryTable& table = summary.Table;
    const bool imperial = units.imperial();
    const std::string thickness = units.label(Quantity::Thickness);
    const auto loss = [&](double mm) { return plain(imperial ? mm / kMmPerMil : mm, 2); };
    const auto mass = [&](double kgM2) { return plain(units.shown(kgM2, Quantity::MassPerArea), 2); };

    std::string out;
    for (const auto& [name, value] : heading.Inputs)
        csvLine(out, {name, value});
    csvLine(out, {"family", heading.Family});
    csvLine(out, {"method", summary.Ec3 ? "EN 1993-5, utilisation ratio" : "ASD, safety factor"});
    csvLine(out, {"mode", summary.Reduced ? "reduced section" : "initial section"});
    // In initial mode the loss written is 0, whatever the heading holds; in reduced mode it is the
    // heading's total loss.
    csvLine(out, {"loss of thickness (" + thickness + ")", loss(summary.Reduced ? heading.LossTotalMm : 0)});
    csvLine(out, {"loss of thickness A690 (" + thickness + ")", loss(table.A690TableLoss)});
    csvLine(out, {"loss of thickness Tessivar (" + thickness + ")", loss(table.TessivarTableLoss)});
    if (!summary.Ec3) {
        csvLine(out, {"SfMin", plain(heading.SfMin, 2)});
        csvLine(out, {"SfMax", plain(heading.SfMax, 2)});
    }
    const SummaryLightestCell& best = summary.Lightest;
    // With no passing cell (Row < 0) only the label is written. Otherwise the line holds the
    // section name, the grade header, the mass in display units and the cell's ratio or safety
    // factor.
    if (best.Row >= 0)
        csvLine(out, {"lightest passing", cattext::Trim(table.RowNames[static_cast<std::size_t>(best.Row)]),
                      cattext::Trim(table.Columns[static_cast<std::size_t>(best.Column)].Header),
                      mass(best.MassKgM2), plain(best.Value, 2)});
    else
        csvLine(out, {"lightest passing"});
    // An empty line separates the heading block from the grid.
    out += "\r\n";

    // Each grade column is paired with a marks column, in table order rather than any display
    // order given to the clipboard text.
    std::vector<std::string> header = {"section", "mass (" + units.label(Quantity::MassPerArea) + ")"};
    for (const SummaryColumn& column : table.Columns) {
        const std::string name = cattext::Trim(column.Header);
        header.push_back(name);
        header.push_back(name + " marks");
    }
    csvLine(out, header);
    std::vector<std::string> line;
    for (std::size_t k = 0; k < table.RowSections.size(); ++k) {
        const int s = table.RowSections[k];
        // The mass comes from SectionMassPerArea and is written as 0.00 where that finds no usable
        // mass.
        line.assign({cattext::Trim(table.RowNames[k]), mass(SectionMassPerArea(db, s))});
        for (std::size_t c = 0; c < table.Columns.size(); ++c) {
            const std::string& value = table.Values[k * table.Columns.size() + c];
            const int code = availability(db, s, table.Columns[c].Grade);
            // A value is written for a numeric cell, or for a failing "----" with an evaluated
            // outcome, and only where the grade is rolled (code > 0). It comes from the outcome
            // rather than the cell text, so it always has two decimals.
            const bool number = (showsNumber(value) || failingWithValue(summary, k, c)) && code > 0;
            line.push_back(number ? plain(summary.outcome(static_cast<int>(k), static_cast<int>(c)).Value, 2)
                                  : std::string());
            // A grade the section is not rolled in shows only its mark, as in the grid.
            std::string marks = showsNumber(value) || code <= 0 ? std::string() : cattext::Trim(value);
            // The availability mark follows the cell text after a space. A failing cell with code
            // 2 gives value "1.47" and marks "----" plus the double mark; an unrolled grade gives
            // an empty value and only the parenthesised mark.
            const std::string available = availabilityMark(code);
            if (!available.empty()) marks += (marks.empty() ? "" : " ") + available;
            line.push_back(marks);
        }
        csvLine(out, line);
    }
    return out;
}

} // namespace tarnello
