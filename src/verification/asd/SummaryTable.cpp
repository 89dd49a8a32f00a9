/*
 * Builds the summary table: first the columns from the family's grades, then one cell per section
 * row and grade column. The loss and f_y of each cell are worked out here, and the verification
 * comes from the caller's evaluator. Cell texts follow each method's rules and then get
 * availability marks from the database codes, and the marks that occur decide the legend. The
 * Tessivar and 690 family losses are stored in the table before the row loop, because the EN
 * 1993-5 cells read them back from there. Strings and vectors are resized and overwritten in
 * place, not recreated.
 */
#include "verification/asd/SummaryTable.h"

#include "base/Rounding.h"
#include "base/TextIds.h"
#include "base/Units.h"
#include "corrosion/LossModel.h"
#include "sections/CatalogueText.h"

#include <algorithm>
#include <cmath>

namespace tarnello {

namespace {

const char* const kDegree = "\xC2\xB0"; // °

// Availability code of section s in grade g; an index outside the table gives 0, which the marks
// treat like any code of 0 or below.
int availability(const SectionDatabase& db, int s, int g) {
    if (s < 0 || s >= static_cast<int>(db.GradeAvailability.size())) return 0;
    const auto& row = db.GradeAvailability[static_cast<std::size_t>(s)];
    return g >= 0 && g < static_cast<int>(row.size()) ? row[static_cast<std::size_t>(g)] : 0;
}

// W_el of section s from the first row of TabWel; 0 when missing, which makes the whole row N/A.
double initialWel(const SectionDatabase& db, int s) {
    if (db.TabWel.empty() || s < 0 || s >= static_cast<int>(db.TabWel.front().size())) return 0;
    return db.TabWel.front()[static_cast<std::size_t>(s)];
}

double at(const std::vector<double>& values, int index) {
    return index >= 0 && index < static_cast<int>(values.size()) ? values[static_cast<std::size_t>(index)]
                                                                 : 0.0;
}

// "%6.2f" with the display separator.
std::string sixTwo(double value, const DisplayFormat& format) {
    return Format(format, "%6.2f", {value});
}

// The Tessivar family as the table recognises it: "Vela" in the name, or the family's own name as the
// grade reduction recognises it.
bool tessivarForTable(const std::string& name, bool ignoreCase) {
    const bool vela = ignoreCase ? cattext::ContainsNoCase(name, "Vela") : cattext::Contains(name, "Vela");
    return vela || IsTessivarGradeName(name);
}

// "%5.2f %s (%0.2f + %0.2f)" (metric) or "%5.0f %s (%3.0f + %3.0f)" (imperial, mils), written into
// `label` piece by piece so that a rebuild reuses its storage.
void appendPadded(std::string& label, const std::string& number, std::size_t width) {
    if (number.size() < width) label.append(width - number.size(), ' ');
    label += number;
}

// Imperial totals arrive in mils while the faces are converted from mm here. Example, metric with
// a point separator: total 1.5, front 1, back 0.5 gives " 1.50 mm (1.00 + 0.50)".
void writeLossLabel(std::string& label, bool metric, double total, double totalMils, double front,
                    double back, const std::string& unit, const DisplayFormat& format) {
    label.clear();
    const int decimals = metric ? 2 : 0;
    appendPadded(label, FormatFixed(metric ? total : totalMils, decimals, format), 5);
    label += ' ';
    label += unit;
    label += " (";
    appendPadded(label, FormatFixed(metric ? front : front / kMmPerMil, decimals, format), metric ? 0 : 3);
    label += " + ";
    appendPadded(label, FormatFixed(metric ? back : back / kMmPerMil, decimals, format), metric ? 0 : 3);
    label += ')';
}

// A divisor of the front loss; the choices are 5, 3, 2 and 1, anything else counts as 1.
double divisor(int factor) {
    return factor > 0 ? factor : 1;
}

} // namespace

std::vector<SummaryColumn> BuildSummaryColumns(const SectionDatabase& db, int familyIndex,
                                               const std::vector<bool>& gradeUsedInFamily) {
    std::vector<SummaryColumn> columns;
    BuildSummaryColumns(db, familyIndex, gradeUsedInFamily, columns);
    return columns;
}

void BuildSummaryColumns(const SectionDatabase& db, int familyIndex,
                         const std::vector<bool>& gradeUsedInFamily, std::vector<SummaryColumn>& columns) {
    std::size_t used = 0;
    // Only grades that have both a count entry and a name can become columns.
    const int count = std::min(static_cast<int>(db.GradeCount), static_cast<int>(db.GradeNames.size()));
    for (int g = 0; g < count; ++g) {
        // Family 0 takes every grade; otherwise a grade past the end of gradeUsedInFamily counts
        // as unused.
        const bool inFamily = familyIndex == 0 || (g < static_cast<int>(gradeUsedInFamily.size()) &&
                                                   gradeUsedInFamily[static_cast<std::size_t>(g)]);
        if (!inFamily) continue;
        // Reuses existing slots and appends only when they run out; the resize after the loop
        // drops any leftovers.
        if (used == columns.size()) columns.emplace_back();
        SummaryColumn& column = columns[used++];
        column.Grade = g;
        // " name " with every "Tessivar" taken out and the blanks around the rest trimmed, written in place.
        std::string_view rest = db.GradeNames[static_cast<std::size_t>(g)];
        std::string& header = column.Header;
        header.clear();
        // Each pass copies the text before the next "Tessivar" and skips its 8 letters. Example: "
        // Tessivar 270 " gives "  270 ", which trimming and padding turn into " 270 ".
        for (std::size_t at; (at = rest.find("Tessivar")) != std::string_view::npos;
             rest.remove_prefix(at + 8))
            header += rest.substr(0, at);
        header += rest;
        // The trimmed view points into header, so its offset and length are taken before any
        // erase; erasing the tail first keeps that offset valid for the front erase.
        const std::string_view trimmed = cattext::TrimView(header);
        const std::size_t offset = static_cast<std::size_t>(trimmed.data() - header.data());
        const std::size_t length = trimmed.size();
        header.erase(offset + length);
        header.erase(0, offset);
        header.insert(header.begin(), ' ');
        header += ' ';
    }
    columns.resize(used);
}

std::string SummaryCellTextEC3(const SummaryCellResult& r, const DisplayFormat& format) {
    return r.Passed ? sixTwo(r.UtilisationRatio, format) : std::string("  ---- ");
}

std::string SummaryCellTextASD(const SummaryCellResult& r, const SummaryOptions& o) {
    // The mode picks the factor and class of either the initial or the reduced section.
    const double sf = o.ReducedMode ? r.SfRed : r.SfIni;
    const int classUsed = o.ReducedMode ? r.ClassRed : r.ClassIni;
    // Order matters: the class 4 exclusion wins over ">>>", which wins over the factor. A factor
    // below SfMin, or NaN, falls through to "  ---- ".
    if (o.ExcludeClass4 && classUsed == 4) return "--4--";
    if (sf > o.SfMax) return ">>>";
    if (sf >= o.SfMin && sf <= o.SfMax) return sixTwo(sf, o.Format);
    return "  ---- ";
}

std::string SummaryShownText(const std::string& value, int code) {
    // Code 0 or below replaces the value with " (°)". Codes 2 and 3 strip any degree signs and
    // append that many; other codes keep the value. Example: "  1.23" with code 2 gives "
    // 1.23°°".
    if (code <= 0) return " (" + std::string(kDegree) + ")";
    if (code != 2 && code != 3) return value;
    std::string text = cattext::ReplaceAll(value, kDegree, "");
    for (int i = 0; i < code; ++i)
        text += kDegree;
    return text;
}

std::string SummaryEditText(const std::string& value, int code) {
    // Code 0 or below appends "  (*)", codes 2 and 3 append that many asterisks, and other codes
    // keep the value.
    if (code <= 0) return value + "  (*)";
    if (code == 2) return value + "**";
    if (code == 3) return value + "***";
    return value;
}

double SummaryCellLossEC3(const std::string& name, const SummaryOptions& o, const SummaryTable& table) {
    // The 690 test comes first, so a name containing both "690" and "Vela" takes the 690 loss. The
    // family losses come from the table, where the build sets them to 0 outside reduced mode, the
    // same as the other grades get.
    if (cattext::ContainsNoCase(name, "690")) return table.A690TableLoss;
    if (tessivarForTable(name, true)) return table.TessivarTableLoss;
    return o.ReducedMode ? o.LossTotal : 0.0;
}

double SummaryCellLossASD(const std::string& name, const SummaryOptions& o) {
    if (!o.ReducedMode) return 0.0;
    // Unlike the EN 1993-5 rule, the Tessivar test here is case-sensitive and runs before the 690
    // test. The loss is also worked out afresh in double precision. Example: front 1.5, back 0.5,
    // factor 5 gives 1.5 / 5 + 0.5 = 0.8 mm.
    if (tessivarForTable(name, false)) return o.LossFront / divisor(o.TessivarTableFactor) + o.LossBack;
    if (IsA690GradeName(name)) return o.LossFront / divisor(o.A690TableFactor) + o.LossBack;
    return o.LossFront + o.LossBack;
}

bool SummaryReducedModeOffered(double welIni, double welRed, double lossTotal, double lastLossStep) {
    // Exact comparisons: any difference in modulus counts, and a loss past the last tabulated step
    // withholds the mode.
    return welIni != welRed && lossTotal != 0 && lossTotal <= lastLossStep;
}

SummaryRowNotes SummarySelectedRowNotes(const SummaryTable& table, int row, const LanguageTexts& texts) {
    SummaryRowNotes out;
    out.NotesCaption = " " + texts.Text(kTextSelectedSection) + " ";
    // Notes stays empty for a row outside the table, while the caption is set in every case.
    if (row >= 0 && row < static_cast<int>(table.RowNames.size()))
        out.Notes = " " + cattext::Trim(table.RowNames[static_cast<std::size_t>(row)]) + " ";
    return out;
}

std::string SummarySafetyMarginCaption(double sfMin, double sfMax, const DisplayFormat& format) {
    return Format(format, " %2.2f \xE2\x89\xA4 Sf \xE2\x89\xA4 %2.2f ", {sfMin, sfMax});
}

void BuildSummaryTable(const SectionDatabase& db, const LanguageTexts& texts, const SummaryOptions& o,
                       int first, int last, const std::vector<SummaryColumn>& columns, int selectedGrade,
                       SummaryEvaluator evaluate, SummaryTable& table, const SummaryProgress* progress) {
    // Clips the range to the database; an inverted or empty range gives zero rows but still resets
    // the losses, captions and legend.
    first = std::max(first, 0);
    last = std::min(last, static_cast<int>(db.SectionNames.size()) - 1);
    const int rows = std::max(last - first + 1, 0);
    // Copies only from another vector, so callers may pass table.Columns itself.
    if (&columns != &table.Columns) table.Columns = columns;
    const std::size_t cols = table.Columns.size();

    table.BoldColumn = -1;
    // If several columns hold the selected grade, the last one is bolded; with none the value
    // stays -1.
    for (std::size_t c = 0; c < cols; ++c)
        if (table.Columns[c].Grade == selectedGrade) table.BoldColumn = static_cast<int>(c);

    // Family losses: the front loss divided by the family's own divisor, in single precision.
    const double lossTotal = o.ReducedMode ? o.LossTotal : 0.0;
    // Only a positive loss in reduced mode fills the family losses and labels; otherwise both
    // losses take lossTotal and the labels are cleared.
    if (lossTotal > 0) {
        table.LossGroupsShown = true;
        const double tessivarFront = o.LossFront / divisor(o.TessivarTableFactor);
        const double a690Front = o.LossFront / divisor(o.A690TableFactor);
        // Stored as float and read back by SummaryCellLossEC3, so EN 1993-5 cells use
        // single-precision losses. Example: front 1, back 0.5, divisor 3 gives 0.8333, rounded to
        // float.
        table.TessivarTableLoss = static_cast<float>(tessivarFront + o.LossBack);
        table.A690TableLoss = static_cast<float>(a690Front + o.LossBack);
        const auto mils = [](double mm) { return mm / kMmPerMil; };
        writeLossLabel(table.LossLabel, o.MetricUnits, o.LossTotal, o.LossTotalMils, o.LossFront, o.LossBack,
                       o.ThicknessUnit, o.Format);
        writeLossLabel(table.TessivarLossLabel, o.MetricUnits, table.TessivarTableLoss,
                       mils(table.TessivarTableLoss), tessivarFront, o.LossBack, o.ThicknessUnit, o.Format);
        writeLossLabel(table.A690LossLabel, o.MetricUnits, table.A690TableLoss, mils(table.A690TableLoss),
                       a690Front, o.LossBack, o.ThicknessUnit, o.Format);
    } else {
        table.LossGroupsShown = false;
        table.TessivarTableLoss = table.A690TableLoss = static_cast<float>(lossTotal);
        table.LossLabel.clear();
        table.TessivarLossLabel.clear();
        table.A690LossLabel.clear();
    }

    table.ProgressCaption = texts.Text(kTextBuildingTheTable);
    table.RowSections.resize(static_cast<std::size_t>(rows));
    table.RowNames.resize(static_cast<std::size_t>(rows));
    // Three parallel row-major arrays share the index k * cols + c.
    table.Values.resize(static_cast<std::size_t>(rows) * cols);
    table.Shown.resize(table.Values.size());
    table.Edited.resize(table.Values.size());

    // Per-column data that does not change from row to row.
    const bool ec3 = o.DesignMethodEC3;
    // Only positive actions count; with none, every cell reads N/A without calling the evaluator.
    const bool actionPresent = ec3 ? (o.MEd > 0 || o.NEd > 0 || o.VEd > 0) : (o.MAsd > 0 || o.NAsd > 0);
    // Indexed by the codes 0, 2 and 3; slot 1 is unused, and codes 1 or above 3 leave no legend
    // entry.
    bool codeSeen[4] = {false, false, false, false};

    for (int k = 0; k < rows; ++k) {
        const int s = first + k;
        if (progress != nullptr) {
            // Repaints when k, as a percentage of the range rounded half-even, is a multiple of
            // ten. Example: 21 rows give range 20; k = 2 gives 10 and repaints, but k = 3 gives 15
            // and does not.
            const int range = last - first;
            const bool repaint =
                range > 0 &&
                static_cast<long long>(RoundHalfEven(static_cast<double>(k) * 100.0 / range)) % 10 == 0;
            (*progress)(k, range, repaint);
        }
        table.RowSections[static_cast<std::size_t>(k)] = s;
        std::string& rowName = table.RowNames[static_cast<std::size_t>(k)];
        rowName.assign(1, ' ');
        rowName += db.SectionNames[static_cast<std::size_t>(s)];
        // The row is "N/A" by its own section's data.
        const bool rowAvailable = actionPresent && initialWel(db, s) > 0;
        for (std::size_t c = 0; c < cols; ++c) {
            const int g = table.Columns[c].Grade;
            const std::string& name = db.GradeNames[static_cast<std::size_t>(g)];
            std::string& value = table.Values[static_cast<std::size_t>(k) * cols + c];
            if (!rowAvailable) {
                value = "  N/A";
            } else {
                SummaryCellInput in;
                in.Section = s;
                in.Grade = g;
                // Imperial grades are stored in ksi and converted, so the evaluator always gets
                // MPa; epsilon is 0 when there is no f_y.
                in.FyMPa = o.MetricUnits ? at(db.GradeFyMPa, g) : at(db.GradeFyKsi, g) * kMPaPerKsi;
                in.Epsilon = in.FyMPa > 0 ? std::sqrt(235.0 / in.FyMPa) : 0.0;
                in.IsUType =
                    s < static_cast<int>(db.IsUType.size()) && db.IsUType[static_cast<std::size_t>(s)];
                in.LossMm = ec3 ? SummaryCellLossEC3(name, o, table) : SummaryCellLossASD(name, o);
                const SummaryCellResult r = evaluate(in);
                value = ec3 ? SummaryCellTextEC3(r, o.Format) : SummaryCellTextASD(r, o);
            }
            // Marks and legend flags are set for N/A cells too.
            const int code = availability(db, s, g);
            if (code <= 0)
                codeSeen[0] = true;
            else if (code == 2 || code == 3)
                codeSeen[code] = true;
            table.Shown[static_cast<std::size_t>(k) * cols + c] = SummaryShownText(value, code);
            table.Edited[static_cast<std::size_t>(k) * cols + c] = SummaryEditText(value, code);
        }
    }

    table.NotesCaption.assign(1, ' ');
    table.NotesCaption += texts.Text(kTextNotes);
    table.NotesCaption += ' ';

    // Legend of the marks that occur in the table, each entry ending with CR LF.
    std::string& legend = table.Legend;
    legend.assign(1, ' ');
    // Entries follow the code order 0, 2, 3, each with the database remark of the same index.
    const auto entry = [&legend](int degrees, const std::string& text) {
        legend += '(';
        for (int d = 0; d < degrees; ++d)
            legend += kDegree;
        legend += ") ";
        legend += text;
        legend += "\r\n";
    };
    if (codeSeen[0]) entry(1, db.GradeRemarkText[0]);
    if (codeSeen[2]) entry(2, db.GradeRemarkText[2]);
    if (codeSeen[3]) entry(3, db.GradeRemarkText[3]);
    // With ASD, the class 4 entry appears whenever exclusion is on, even if no cell shows "--4--".
    if (!ec3 && o.ExcludeClass4) {
        legend += "(--4--) ";
        legend += texts.Text(kTextClass4);
        legend += "\r\n";
    }
}

} // namespace tarnello
