#pragma once
// The summary grid SFList as a widget: the section names in column 0, one column per grade, the cell
// texts with their marks, the bold column of the grade in force, the tint of the lightest passing section
// of each grade, the widths and height that follow the window's scale, and the guard that keeps the
// section names in column 0 when the user drags a column.

#include "base/DisplayUnits.h"
#include "design/SummaryTableLightest.h"

#include <QColor>
#include <QObject>

#include <vector>

class QTableWidget;

namespace tarnello::ui {

// The background of the lightest passing cell of each grade, with its text colour: the same in every
// style, readable on light and dark looks alike.
QColor LightestPassingTint();
QColor LightestPassingText();

// Writes the table into the grid, reusing its items when the shape stays. The hints of the cells name
// their availability remark and, for a marked cell, the mass of the lightest passing section.
void FillSummaryGrid(QTableWidget* grid, const SectionDatabase& db, const LanguageTexts& texts,
                     const DesignSummaryTable& summary, const DisplayUnits& units,
                     const DisplayFormat& format);

// Column widths from the grid's font (so from the window's scale): column 0 the larger of 50 and the
// widest name + 15, a grade column the larger of 50 and 1.25 times its header; the height is the rows and
// the header, at most 310 (window units at scale 1, times `scale`).
void FitSummaryGrid(QTableWidget* grid, double scale);

// The grade columns in the order shown (table column indices, without column 0).
std::vector<int> ShownGradeColumns(const QTableWidget* grid);

// Keeps the section names in column 0: a column moved onto or away from the first place goes back, and
// the moved column is selected.
class SummaryColumnGuard : public QObject {
    Q_OBJECT
public:
    explicit SummaryColumnGuard(QTableWidget* grid);

private:
    void moved(int logical, int oldVisual, int newVisual);
    QTableWidget* m_grid;
};

} // namespace tarnello::ui
