#pragma once
// The summary table of a design with the numbers behind its cells, and the lightest section that passes:
// in each grade column, and in the whole table. Engineers pick a section from the table, so the lightest
// passing choice is worked out here, beside the build, from the same cells the grid shows.

#include "base/DisplayUnits.h"
#include "design/SummaryTableRun.h"

#include <string>
#include <vector>

namespace tarnello {

struct SummaryCellOutcome {
    bool Evaluated = false; // verified (a row without actions or data is not)
    // The section passes in this grade and is rolled in it: the cell shows its number (or ">>>" above
    // SfMax); never a failed, excluded, unavailable or "N/A" cell.
    bool Passes = false;
    double Value = 0; // utilisation ratio (EN 1993-5) or safety factor of the mode (ASD)
};

struct SummaryLightestCell {
    int Row = -1; // -1: no cell of the table passes
    int Column = -1;
    double MassKgM2 = 0; // mass per square metre of wall, from the catalogue
    double Value = 0;
};

struct DesignSummaryTable {
    SummaryTable Table;
    bool Ec3 = true;
    bool Reduced = false;
    std::vector<SummaryCellOutcome> Outcomes; // rows x columns, row-major like Table.Shown
    std::vector<int> LightestRowOfColumn;     // per column; -1 when no section passes in that grade
    SummaryLightestCell Lightest;             // of the whole table

    const SummaryCellOutcome& outcome(int row, int column) const {
        return Outcomes[static_cast<std::size_t>(row) * Table.Columns.size() +
                        static_cast<std::size_t>(column)];
    }
    bool isLightest(int row, int column) const {
        return column >= 0 && column < static_cast<int>(LightestRowOfColumn.size()) &&
               LightestRowOfColumn[static_cast<std::size_t>(column)] == row && row >= 0;
    }
};

// Mass per square metre of wall of section `section` (kg/m², the catalogue's pair mass over pair width,
// to 0.01); 0 when the catalogue gives none.
double SectionMassPerArea(const SectionDatabase& db, int section);

// Builds the table as BuildDesignSummaryTable does (the same cells, marks and legend) and marks the
// lightest passing section of each grade and of the table. Ties keep catalogue order (the first row),
// then the grades' database order.
void BuildDesignSummary(const DesignContext& context, const DesignInputs& inputs, int family,
                        int selectedGrade, DesignSummaryTable& out,
                        const SummaryProgress* progress = nullptr);

// The notes line of the lightest passing section of the whole table (language text 118):
// "<text 118>: <section> | <grade> | <mass> <unit> | <ratio or factor>", or the text with " ---- " when
// no cell passes.
std::string LightestPassingNote(const LanguageTexts& texts, const DesignSummaryTable& summary,
                                const DisplayUnits& units, const DisplayFormat& format);

// The hover hint of a marked cell: "<text 118>: <mass> <unit>".
std::string LightestPassingHint(const SectionDatabase& db, const LanguageTexts& texts, int section,
                                const DisplayUnits& units, const DisplayFormat& format);

} // namespace tarnello
