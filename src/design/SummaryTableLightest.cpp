/*
 * Fills a DesignSummaryTable from one table build, finds its lightest passing sections, and words
 * that result as text. BuildDesignSummary gives BuildDesignSummaryTable an observer that records
 * each verified cell's pass and value in Outcomes, indexed row by column like the table's Values.
 * After the build it scans the passing cells by mass per area to set the lightest row per column
 * and overall. LightestPassingNote reads that result, so it must run after BuildDesignSummary.
 * SectionMassPerArea supplies masses here and to the exports, with 0 meaning no usable mass.
 */
#include "design/SummaryTableLightest.h"

#include "base/TextIds.h"
#include "sections/Catalogue.h"
#include "sections/CatalogueText.h"

#include <algorithm>
#include <cmath>

namespace tarnello {

namespace {

int availability(const SectionDatabase& db, int s, int g) {
    if (s < 0 || s >= static_cast<int>(db.GradeAvailability.size())) return 0;
    const auto& row = db.GradeAvailability[static_cast<std::size_t>(s)];
    return g >= 0 && g < static_cast<int>(row.size()) ? row[static_cast<std::size_t>(g)] : 0;
}

// One decimal in display units with the user's format, followed by the unit label.
std::string massText(double massKgM2, const DisplayUnits& units, const DisplayFormat& format) {
    return FormatFixed(units.shown(massKgM2, Quantity::MassPerArea), 1, format) + " " +
           units.label(Quantity::MassPerArea);
}

} // namespace

double SectionMassPerArea(const SectionDatabase& db, int section) {
    // The section must lie inside both the pair mass and the pair width tables and have a positive
    // width; otherwise the result is 0.
    if (section < 0 || section >= static_cast<int>(db.PairMass.size()) ||
        section >= static_cast<int>(db.PairWidth.size()) ||
        db.PairWidth[static_cast<std::size_t>(section)] <= 0)
        return 0;
    const double mass = SectionSortKey(db, section, SortCriterion::Weight);
    // A non-finite or non-positive weight also gives 0, which callers treat as no mass.
    return std::isfinite(mass) && mass > 0 ? mass : 0;
}

void BuildDesignSummary(const DesignContext& context, const DesignInputs& inputs, int family,
                        int selectedGrade, DesignSummaryTable& out, const SummaryProgress* progress) {
    const SectionDatabase& db = context.database;
    out.Ec3 = inputs.method == DesignMethod::Ec3;
    out.Reduced = inputs.summaryTable.ReducedMode;
    out.Outcomes.clear();
    const bool ec3 = out.Ec3;
    const bool reduced = out.Reduced;
    const AsdOptions& asd = inputs.asd.options;
    // The cells arrive row by row in column order; the first cell of a build sizes the outcomes.
    const int first = std::max(FamilyRange(db, family).first, 0);
    bool sized = false;
    std::vector<int> columnOfGrade;
    SummaryTable& table = out.Table;
    auto keep = [&](const SummaryCellInput& cell, const SummaryCellResult& result) {
        // On the first cell, grades are mapped to columns from the columns the table holds at that
        // point; a grade without a column maps to -1.
        if (!sized) {
            sized = true;
            columnOfGrade.assign(db.GradeNames.size(), -1);
            for (std::size_t c = 0; c < table.Columns.size(); ++c)
                columnOfGrade[static_cast<std::size_t>(table.Columns[c].Grade)] = static_cast<int>(c);
        }
        const int row = cell.Section - first;
        const int column = columnOfGrade[static_cast<std::size_t>(cell.Grade)];
        // Cells before the family's first section, or of a grade with no column, are dropped.
        if (row < 0 || column < 0) return;
        const std::size_t index =
            static_cast<std::size_t>(row) * table.Columns.size() + static_cast<std::size_t>(column);
        // Outcomes grows to reach the cell's index; the gaps stay default-constructed until the
        // resize after the build.
        if (out.Outcomes.size() <= index) out.Outcomes.resize(index + 1);
        SummaryCellOutcome& outcome = out.Outcomes[index];
        outcome.Evaluated = true;
        const int classUsed = reduced ? result.ClassRed : result.ClassIni;
        // With ASD and class 4 excluded, a cell fails when its class in the current mode is 4; a
        // grade the section is not rolled in never passes either.
        const bool excluded = !ec3 && asd.ExcludeClass4 && classUsed == 4;
        outcome.Passes = result.Passed && !excluded && availability(db, cell.Section, cell.Grade) > 0;
        outcome.Value = ec3 ? result.UtilisationRatio : (reduced ? result.SfRed : result.SfIni);
    };
    const SummaryCellObserver observe(keep);
    BuildDesignSummaryTable(context, inputs, family, selectedGrade, table, &observe, progress);

    const std::size_t rows = table.RowSections.size();
    const std::size_t columns = table.Columns.size();
    out.Outcomes.resize(rows * columns); // rows without actions or data were never verified
    out.LightestRowOfColumn.assign(columns, -1);
    out.Lightest = SummaryLightestCell{};
    std::vector<double> lightestMass(columns, 0.0);
    for (std::size_t k = 0; k < rows; ++k) {
        const double mass = SectionMassPerArea(db, table.RowSections[k]);
        // A row without a positive mass cannot be compared, so it never becomes the lightest.
        if (mass <= 0) continue;
        for (std::size_t c = 0; c < columns; ++c) {
            const SummaryCellOutcome& cell = out.Outcomes[k * columns + c];
            if (!cell.Passes) continue;
            // Strictly lighter only: a tie keeps the earlier row (catalogue order) and the earlier grade.
            if (out.LightestRowOfColumn[c] < 0 || mass < lightestMass[c]) {
                out.LightestRowOfColumn[c] = static_cast<int>(k);
                lightestMass[c] = mass;
            }
            // Every cell of a row shares one mass, so overall the first passing column of the
            // lightest row wins. If rows of 120 and 95 pass, the 95 row's first passing column is
            // kept.
            if (out.Lightest.Row < 0 || mass < out.Lightest.MassKgM2) {
                out.Lightest.Row = static_cast<int>(k);
                out.Lightest.Column = static_cast<int>(c);
                out.Lightest.MassKgM2 = mass;
                out.Lightest.Value = cell.Value;
            }
        }
    }
}

std::string LightestPassingNote(const LanguageTexts& texts, const DesignSummaryTable& summary,
                                const DisplayUnits& units, const DisplayFormat& format) {
    std::string note = texts.Text(kTextLightestPassingSection) + ":";
    const SummaryLightestCell& best = summary.Lightest;
    // With no passing cell the note is the label followed by " ---- ".
    if (best.Row < 0) return note + " ---- ";
    const SummaryTable& table = summary.Table;
    note += " " + cattext::Trim(table.RowNames[static_cast<std::size_t>(best.Row)]);
    note += " | " + cattext::Trim(table.Columns[static_cast<std::size_t>(best.Column)].Header);
    note += " | " + massText(best.MassKgM2, units, format);
    // EN 1993-5 labels the value with the utilisation-ratio text and ASD with "Sf = "; the value
    // has two decimals in the user's format.
    note += summary.Ec3 ? " | " + texts.Text(kTextUtilisationRatioOf) + " " : std::string(" | Sf = ");
    note += FormatFixed(best.Value, 2, format);
    return note;
}

std::string LightestPassingHint(const SectionDatabase& db, const LanguageTexts& texts, int section,
                                const DisplayUnits& units, const DisplayFormat& format) {
    // Gives the mass of any section, passing or not, and shows 0.0 where the section has no usable
    // mass.
    return texts.Text(kTextLightestPassingSection) + ": " +
           massText(SectionMassPerArea(db, section), units, format);
}

} // namespace tarnello
