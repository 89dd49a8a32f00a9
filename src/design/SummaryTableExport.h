#pragma once
// The summary table written out for other programs: the tab-separated text of "Copy table" (the grid as
// shown, for pasting into a spreadsheet) and the CSV file of "Save as CSV…" (plain numbers with "." as
// the decimal separator, each grade's marks in a column of their own, what the table was built for in
// the first lines).

#include "base/DisplayUnits.h"
#include "design/DesignInputs.h"
#include "design/SummaryTableLightest.h"

#include <string>
#include <vector>

namespace tarnello {

// The design inputs that made a summary table, as (name with unit, value) lines: method, actions,
// parameters, corrosion (service life, source, the environment and protection of each face, the losses
// per face and in total), the divisors of the table and its limits.
using SummaryInputLines = std::vector<std::pair<std::string, std::string>>;
SummaryInputLines SummaryTableInputs(const SectionDatabase& db, const DesignInputs& inputs,
                                     const DisplayUnits& units);

// What the table was built for, in the words of the export.
struct SummaryExportHeading {
    SummaryInputLines Inputs; // written first
    std::string Family;       // the family's name, or the "all families" text
    double LossTotalMm = 0;   // total loss of the plain grades in the table (0 for the initial section)
    double SfMin = 1.0, SfMax = 1.1;
};

// Tab-separated lines: the header (first cell language text 177, then the grades as the headers read),
// one line per section with the cell texts as drawn, then an empty line, the legend and the lightest
// passing section. `columnOrder` lists the grade columns in the order shown (empty: table order).
// The design inputs come first, one "name<TAB>value" line each, then an empty line; a failing cell gives
// its ratio (safety factor) after its mark: "---- (1.47)".
std::string SummaryTableClipboardText(const DesignSummaryTable& summary, const LanguageTexts& texts,
                                      const std::vector<int>& columnOrder, const std::string& lightestNote,
                                      const SummaryInputLines& inputs = {});

// The CSV file: the design inputs of the heading, lines "family", "method", "mode", the losses (and with
// ASD the limits), the lightest passing cell, then a header "section,mass,<grade>,<grade> marks,..." and
// one line per section. A value is written where the grid shows a number and for a failing cell ("----");
// the marks column holds the cell's other texts ("----", ">>>",
// "--4--", "N/A") and its availability marks ("(°)" alone for a grade the section is not rolled in, "°°",
// "°°°").
std::string SummaryTableCsv(const SectionDatabase& db, const DesignSummaryTable& summary,
                            const SummaryExportHeading& heading, const DisplayUnits& units);

} // namespace tarnello
