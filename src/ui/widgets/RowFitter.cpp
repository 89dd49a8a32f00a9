/*
 * Sizes every row of a table to an equal share of its viewport height, never below one font line,
 * and keeps the table tall enough to show all rows without scrolling. Resize and font events on
 * the table or on its viewport rerun fit(), which the constructor also runs once.
 */
#include "widgets/RowFitter.h"

#include <QEvent>
#include <QHeaderView>
#include <QTableWidget>

#include <algorithm>

namespace tarnello::ui {

RowFitter::RowFitter(QTableWidget* grid) : QObject(grid), m_grid(grid) {
    grid->installEventFilter(this);
    grid->viewport()->installEventFilter(this);
    fit();
}

void RowFitter::fit() {
    // At least 1, so an empty table divides by one rather than zero.
    const int rows = std::max(1, m_grid->rowCount());
    const int line = m_grid->fontMetrics().height() + 1;
    // Every row stays visible: the grid is never lower than its rows at one line each, and never scrolls.
    m_grid->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_grid->setMinimumHeight(rows * line + 2 * m_grid->frameWidth());
    // Example: a 200-pixel viewport with 7 rows gives 28 pixels each, unless one font line is
    // taller.
    const int height = std::max(line, m_grid->viewport()->height() / rows);
    // A minimum of 1 keeps the header's own minimum section size from raising the computed height.
    m_grid->verticalHeader()->setMinimumSectionSize(1);
    m_grid->verticalHeader()->setDefaultSectionSize(height);
    for (int row = 0; row < m_grid->rowCount(); ++row)
        m_grid->setRowHeight(row, height);
}

bool RowFitter::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::Resize || event->type() == QEvent::FontChange) fit();
    return QObject::eventFilter(watched, event);
}

} // namespace tarnello::ui
