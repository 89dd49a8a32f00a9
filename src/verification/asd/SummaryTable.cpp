#include "verification/asd/SummaryTable.h"

#include "app/Rounding.h"
#include "app/Units.h"
#include "corrosion/LossModel.h"
#include "sections/CatalogueText.h"

#include <algorithm>
#include <cmath>

namespace tarnello {

namespace {

const char* const kDegree = "\xC2\xB0"; // °

int availability(const SectionDatabase& db, int s, int g) {
    if (s < 0 || s >= static_cast<int>(db.GradeAvailability.size())) return 0;
    const auto& row = db.GradeAvailability[static_cast<std::size_t>(s)];
    return g >= 0 && g < static_cast<int>(row.size()) ? row[static_cast<std::size_t>(g)] : 0;
}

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

std::string lossLabel(bool metric, double total, double totalMils, double front, double back,
                      const std::string& unit, const DisplayFormat& format) {
    if (metric) return Format(format, "%5.2f %s (%0.2f + %0.2f)", {total, unit, front, back});
    return Format(format, "%5.0f %s (%3.0f + %3.0f)", {totalMils, unit, front / kMmPerMil, back / kMmPerMil});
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
    const int count = std::min(static_cast<int>(db.GradeCount), static_cast<int>(db.GradeNames.size()));
    for (int g = 0; g < count; ++g) {
        const bool inFamily = familyIndex == 0 || (g < static_cast<int>(gradeUsedInFamily.size()) &&
                                                   gradeUsedInFamily[static_cast<std::size_t>(g)]);
        if (!inFamily) continue;
        if (used == columns.size()) columns.emplace_back();
        SummaryColumn& column = columns[used++];
        column.Grade = g;
        column.Header.assign(1, ' ');
        column.Header +=
            cattext::Trim(cattext::ReplaceAll(db.GradeNames[static_cast<std::size_t>(g)], "Tessivar", ""));
        column.Header += ' ';
    }
    columns.resize(used);
}

std::string SummaryCellTextEC3(const SummaryCellResult& r, const DisplayFormat& format) {
    return r.Passed ? sixTwo(r.UtilisationRatio, format) : std::string("  ---- ");
}

std::string SummaryCellTextASD(const SummaryCellResult& r, const SummaryOptions& o) {
    const double sf = o.ReducedMode ? r.SfRed : r.SfIni;
    const int classUsed = o.ReducedMode ? r.ClassRed : r.ClassIni;
    if (o.ExcludeClass4 && classUsed == 4) return "--4--";
    if (sf > o.SfMax) return ">>>";
    if (sf >= o.SfMin && sf <= o.SfMax) return sixTwo(sf, o.Format);
    return "  ---- ";
}

std::string SummaryShownText(const std::string& value, int code) {
    if (code <= 0) return " (" + std::string(kDegree) + ")";
    if (code != 2 && code != 3) return value;
    std::string text = cattext::ReplaceAll(value, kDegree, "");
    for (int i = 0; i < code; ++i)
        text += kDegree;
    return text;
}

std::string SummaryEditText(const std::string& value, int code) {
    if (code <= 0) return value + "  (*)";
    if (code == 2) return value + "**";
    if (code == 3) return value + "***";
    return value;
}

double SummaryCellLossEC3(const std::string& name, const SummaryOptions& o, const SummaryTable& table) {
    if (cattext::ContainsNoCase(name, "690")) return table.A690TableLoss;
    if (tessivarForTable(name, true)) return table.TessivarTableLoss;
    return o.ReducedMode ? o.LossTotal : 0.0;
}

double SummaryCellLossASD(const std::string& name, const SummaryOptions& o) {
    if (!o.ReducedMode) return 0.0;
    if (tessivarForTable(name, false)) return o.LossFront / divisor(o.TessivarTableFactor) + o.LossBack;
    if (IsA690GradeName(name)) return o.LossFront / divisor(o.A690TableFactor) + o.LossBack;
    return o.LossFront + o.LossBack;
}

bool SummaryReducedModeOffered(double welIni, double welRed, double lossTotal, double lastLossStep) {
    return welIni != welRed && lossTotal != 0 && lossTotal <= lastLossStep;
}

std::string SummarySafetyMarginCaption(double sfMin, double sfMax, const DisplayFormat& format) {
    return Format(format, " %2.2f \xE2\x89\xA4 Sf \xE2\x89\xA4 %2.2f ", {sfMin, sfMax});
}

void BuildSummaryTable(const SectionDatabase& db, const LanguageTexts& texts, const SummaryOptions& o,
                       int first, int last, const std::vector<SummaryColumn>& columns, int selectedGrade,
                       SummaryEvaluator evaluate, SummaryTable& table, const SummaryProgress* progress) {
    first = std::max(first, 0);
    last = std::min(last, static_cast<int>(db.SectionNames.size()) - 1);
    const int rows = std::max(last - first + 1, 0);
    if (&columns != &table.Columns) table.Columns = columns;
    const std::size_t cols = table.Columns.size();

    table.BoldColumn = -1;
    for (std::size_t c = 0; c < cols; ++c)
        if (table.Columns[c].Grade == selectedGrade) table.BoldColumn = static_cast<int>(c);

    // Family losses: the front loss divided by the family's own divisor, in single precision.
    const double lossTotal = o.ReducedMode ? o.LossTotal : 0.0;
    if (lossTotal > 0) {
        table.LossGroupsShown = true;
        const double tessivarFront = o.LossFront / divisor(o.TessivarTableFactor);
        const double a690Front = o.LossFront / divisor(o.A690TableFactor);
        table.TessivarTableLoss = static_cast<float>(tessivarFront + o.LossBack);
        table.A690TableLoss = static_cast<float>(a690Front + o.LossBack);
        const auto mils = [](double mm) { return mm / kMmPerMil; };
        table.LossLabel = lossLabel(o.MetricUnits, o.LossTotal, o.LossTotalMils, o.LossFront, o.LossBack,
                                    o.ThicknessUnit, o.Format);
        table.TessivarLossLabel =
            lossLabel(o.MetricUnits, table.TessivarTableLoss, mils(table.TessivarTableLoss), tessivarFront,
                      o.LossBack, o.ThicknessUnit, o.Format);
        table.A690LossLabel = lossLabel(o.MetricUnits, table.A690TableLoss, mils(table.A690TableLoss),
                                        a690Front, o.LossBack, o.ThicknessUnit, o.Format);
    } else {
        table.LossGroupsShown = false;
        table.TessivarTableLoss = table.A690TableLoss = static_cast<float>(lossTotal);
        table.LossLabel.clear();
        table.TessivarLossLabel.clear();
        table.A690LossLabel.clear();
    }

    table.ProgressCaption = texts.Text(54);
    table.RowSections.resize(static_cast<std::size_t>(rows));
    table.RowNames.resize(static_cast<std::size_t>(rows));
    table.Values.resize(static_cast<std::size_t>(rows) * cols);
    table.Shown.resize(table.Values.size());
    table.Edited.resize(table.Values.size());

    // Per-column data that does not change from row to row.
    const bool ec3 = o.DesignMethodEC3;
    const bool actionPresent = ec3 ? (o.MEd > 0 || o.NEd > 0 || o.VEd > 0) : (o.MAsd > 0 || o.NAsd > 0);
    bool codeSeen[4] = {false, false, false, false};

    for (int k = 0; k < rows; ++k) {
        const int s = first + k;
        if (progress != nullptr) {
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
                in.FyMPa = o.MetricUnits ? at(db.GradeFyMPa, g) : at(db.GradeFyKsi, g) * kMPaPerKsi;
                in.Epsilon = in.FyMPa > 0 ? std::sqrt(235.0 / in.FyMPa) : 0.0;
                in.IsUType =
                    s < static_cast<int>(db.IsUType.size()) && db.IsUType[static_cast<std::size_t>(s)];
                in.LossMm = ec3 ? SummaryCellLossEC3(name, o, table) : SummaryCellLossASD(name, o);
                const SummaryCellResult r = evaluate(in);
                value = ec3 ? SummaryCellTextEC3(r, o.Format) : SummaryCellTextASD(r, o);
            }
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
    table.NotesCaption += texts.Text(55);
    table.NotesCaption += ' ';

    // Legend of the marks that occur in the table.
    table.Legend = " ";
    if (codeSeen[0]) table.Legend += "(" + std::string(kDegree) + ") " + db.GradeRemarkText[0] + "\r\n";
    if (codeSeen[2])
        table.Legend += "(" + std::string(kDegree) + kDegree + ") " + db.GradeRemarkText[2] + "\r\n";
    if (codeSeen[3])
        table.Legend +=
            "(" + std::string(kDegree) + kDegree + kDegree + ") " + db.GradeRemarkText[3] + "\r\n";
    if (!ec3 && o.ExcludeClass4) table.Legend += "(--4--) " + texts.Text(17) + "\r\n";
}

} // namespace tarnello
