#pragma once
// The content of the printed report as plain data: the page frame's texts, the head (title, section box,
// sketch, actions, service life, losses), the properties grid and the blocks of printed lines in order,
// each block with the reserve it needs on its page. Built once from a ReportSource through the same
// presentation of the results as the results tab (design/ResultRows and the results tab's display), so
// the printout matches the screen; the painter (report/ReportPainter.h) only lays it out.

#include "report/ReportSource.h"

#include <QColor>
#include <QString>
#include <QStringList>

#include <vector>

namespace tarnello::ui {

enum class ReportMark { None, Passed, Failed };

// One printed line: a label (a symbol with its subscript, or a text), a value right-aligned at the value
// column, a unit and a comparison with its subscript, a check mark and an optional formula.
struct ReportLine {
    // Formula: `formula` alone on its line, printed only while formulas are printed.
    enum class Kind { Line, Heading, Fraction, Formula };
    Kind kind = Kind::Line;
    int indent = 0;        // 0 labels, 1 sub-items, 2 environment texts
    QString symbol;        // in the body font
    QString subscript;     // 9 points italic, lowered
    QString label;         // a text label (also after the symbol and subscript)
    QString value;         // right-aligned at the value column; empty: none
    QString unit;          // from the unit column
    QString comparison;    // " ≥ M" after the unit
    QString comparisonSub; // " Ed "
    QString trailing;      // more text after the comparison
    ReportMark mark = ReportMark::None;
    QString formula; // printed in brackets while formulas are printed; empty: none
    bool bold = false, italic = false;
    QColor colour = Qt::black;
    double gapBefore = 0; // pitches left empty before the line
    double reserve = 0;   // a page break before the line when k pitches do not fit (0: none)
    // Kind::Fraction: the interaction N_Ed / (chi N_pl,Rd) + 1.15 M_Ed / M_c,Rd, then `trailing`.
};

struct ReportBlock {
    double reserve = 0; // pitches (k) that must fit below the cursor, else the block starts a new page
    std::vector<ReportLine> lines;
};

struct ReportModel {
    bool empty = false;                                      // nothing but an empty page (no section listed)
    QString jobTitle;                                        // " Tarnello EC3-5 "
    QString title;                                           // "TARNELLO EC3-5" or "TARNELLO"
    QString headerLeft, headerRight, footerLeft;
    QString footerPage; // "Page - %1 / %2 - ": the page number and the number of pages
    QString comments;

    QString sectionName, gradeName;
    QString sketchPath; // the print sketch; must exist

    std::vector<ReportLine> head; // actions, service life and losses, left of the sketch

    // The properties grid turned by a quarter: printedRows[i][j] is the cell of printed row i, column j.
    bool gridPrinted = false;
    double gridReserve = 4.2;
    int gridRowCount = 15; // of the grid on screen: the printed cell width is (R - L) / this
    std::vector<QStringList> gridRows;

    std::vector<ReportBlock> blocks; // inputs, classification, factors, checks, quantities, verdict
    bool printFormulas = true;
};

// Builds the report of `source`. Throws std::runtime_error for a source without database or texts.
ReportModel BuildReportModel(const ReportSource& source);

// The base name of a section's sketch as the report prints and the sketch folders name it.
QString ReportSectionName(const std::string& sectionName);

} // namespace tarnello::ui
