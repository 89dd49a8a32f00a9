/*
 * Fills and sizes the QTableWidget of the design summary: grid column 0 holds the row names, and
 * each table column c is shown in grid column c + 1. FillSummaryGrid reuses existing items and
 * rewrites their text, font, colours and tooltip. FitSummaryGrid then sizes the columns and the
 * grid's fixed height from font metrics at a given scale. ShownGradeColumns reports the table
 * columns in the order the user has dragged them into. SummaryColumnGuard undoes any move to or
 * from visual position 0, so the names column stays first.
 */
#include "summary/SummaryGrid.h"

#include "frame/FrameState.h"

#include <QFontMetrics>
#include <QHeaderView>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QTableWidget>

#include <algorithm>
#include <cmath>

namespace tarnello::ui {

namespace {

// Example: 4 units at scale 1.5 give 6 pixels; 23 units at 1.25 give 28.75, rounded to 29.
int scaled(double units, double scale) {
    return static_cast<int>(std::lround(units * scale));
}

// Missing items are created selectable and enabled but not editable; existing items keep their
// flags.
QTableWidgetItem* itemAt(QTableWidget* grid, int row, int column) {
    QTableWidgetItem* item = grid->item(row, column);
    if (!item) {
        item = new QTableWidgetItem;
        item->setFlags(Qt::ItemIsSelectable | Qt::ItemIsEnabled);
        grid->setItem(row, column, item);
    }
    return item;
}

// Only the weight is set, so the cells keep the grid's font (and with it the window's scale).
QFont boldOnly(bool bold) {
    QFont font;
    font.setBold(bold);
    return font;
}

// Indices outside the table give code 0.
int availability(const SectionDatabase& db, int s, int g) {
    if (s < 0 || s >= static_cast<int>(db.GradeAvailability.size())) return 0;
    const auto& row = db.GradeAvailability[static_cast<std::size_t>(s)];
    return g >= 0 && g < static_cast<int>(row.size()) ? row[static_cast<std::size_t>(g)] : 0;
}

} // namespace

QColor LightestPassingTint() {
    return QColor(0xB9, 0xE4, 0xC0); // pale green
}

QColor LightestPassingText() {
    return QColor(0x10, 0x2A, 0x14);
}

void FillSummaryGrid(QTableWidget* grid, const SectionDatabase& db, const LanguageTexts& texts,
                     const DesignSummaryTable& summary, const DisplayUnits& units,
                     const DisplayFormat& format) {
    const SummaryTable& table = summary.Table;
    const int rows = static_cast<int>(table.RowSections.size());
    const int columns = static_cast<int>(table.Columns.size());
    const bool sorting = grid->isSortingEnabled();
    // With sorting on, setting item texts could reorder rows in the middle of the fill, and row k
    // would stop matching table row k. It is restored at the end.
    grid->setSortingEnabled(false);
    grid->setUpdatesEnabled(false);
    // One extra column for the row names; table column c lands in grid column c + 1.
    grid->setColumnCount(columns + 1);
    grid->setRowCount(rows);

    auto header = [grid](int column) {
        QTableWidgetItem* item = grid->horizontalHeaderItem(column);
        if (!item) {
            item = new QTableWidgetItem;
            grid->setHorizontalHeaderItem(column, item);
        }
        return item;
    };
    header(0)->setText(QString());
    header(0)->setTextAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    for (int c = 0; c < columns; ++c) {
        QTableWidgetItem* item = header(c + 1);
        item->setText(Q(table.Columns[static_cast<std::size_t>(c)].Header));
        // Only BoldColumn's header is bold; FitSummaryGrid reads this font to choose which metrics
        // to measure with.
        item->setFont(boldOnly(c == table.BoldColumn));
        item->setTextAlignment(Qt::AlignCenter);
    }

    const QFont regular = boldOnly(false);
    const QFont bold = boldOnly(true);
    // An invalid QVariant clears a role, which returns a reused cell to the default colours after
    // an earlier fill tinted it.
    const QVariant noColour;
    for (int k = 0; k < rows; ++k) {
        const int s = table.RowSections[static_cast<std::size_t>(k)];
        QTableWidgetItem* name = itemAt(grid, k, 0);
        name->setText(Q(table.RowNames[static_cast<std::size_t>(k)]));
        name->setTextAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        for (int c = 0; c < columns; ++c) {
            QTableWidgetItem* cell = itemAt(grid, k, c + 1);
            cell->setText(Q(table.ShownCell(k, c)));
            cell->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            cell->setFont(c == table.BoldColumn ? bold : regular);
            QString hint;
            const int code = availability(db, s, table.Columns[static_cast<std::size_t>(c)].Grade);
            // Code 1 adds no remark; any other code is clamped into 0..3 to pick a GradeRemarkText
            // entry.
            if (code != 1)
                hint = Q(db.GradeRemarkText[static_cast<std::size_t>(std::clamp(code, 0, 3))]).trimmed();
            if (summary.isLightest(k, c)) {
                const QString lightest = Q(LightestPassingHint(db, texts, s, units, format));
                // The lightest-section hint comes first, and a grade remark follows on its own
                // line.
                hint = hint.isEmpty() ? lightest : lightest + QLatin1Char('\n') + hint;
                cell->setBackground(LightestPassingTint());
                cell->setForeground(LightestPassingText());
            } else {
                cell->setData(Qt::BackgroundRole, noColour);
                cell->setData(Qt::ForegroundRole, noColour);
            }
            // An empty hint clears any tooltip left from an earlier fill.
            cell->setToolTip(hint);
        }
    }
    grid->setUpdatesEnabled(true);
    grid->setSortingEnabled(sorting);
}

void FitSummaryGrid(QTableWidget* grid, double scale) {
    // A little room between the numbers and the cell borders, at every scale.
    const QString padding =
        QStringLiteral("QTableView::item { padding-left: %1px; padding-right: %1px; }").arg(scaled(4, scale));
    // The style sheet is set only when it changes, since each set restyles the grid.
    if (grid->styleSheet() != padding) grid->setStyleSheet(padding);
    const QFontMetrics metrics(grid->font());
    QFont boldFont = grid->font();
    boldFont.setBold(true);
    const QFontMetrics boldMetrics(boldFont);
    // Measuring every text would dominate a rebuild: only the longest texts of a column (by characters)
    // are measured, which finds the widest one in any font whose digits share one width.
    const auto widestOf = [grid](int column, const QFontMetrics& m) {
        qsizetype longest = 0;
        for (int k = 0; k < grid->rowCount(); ++k)
            if (const QTableWidgetItem* item = grid->item(k, column))
                longest = std::max(longest, item->text().size());
        int widest = 0;
        for (int k = 0; k < grid->rowCount(); ++k)
            if (const QTableWidgetItem* item = grid->item(k, column);
                item && item->text().size() + 1 >= longest)
                widest = std::max(widest, m.horizontalAdvance(item->text()));
        return widest;
    };
    const int widest = widestOf(0, metrics);
    QHeaderView* header = grid->horizontalHeader();
    int total = 0;
    if (grid->columnCount() > 0) {
        // The names column gets at least 50 scaled units, or its widest name plus 23 scaled units.
        header->resizeSection(0, std::max(scaled(50, scale), widest + scaled(23, scale)));
        total += header->sectionSize(0);
    }
    for (int c = 1; c < grid->columnCount(); ++c) {
        const QTableWidgetItem* item = grid->horizontalHeaderItem(c);
        const bool isBold = item && item->font().bold();
        const int text = item ? (isBold ? boldMetrics : metrics).horizontalAdvance(item->text()) : 0;
        // The cells' own texts ("0.87°°°", " (°)") must fit as well.
        const int cells = widestOf(c, isBold ? boldMetrics : metrics);
        // Example at scale 1: a 40 px header and 60 px cells give max(50, 50, 76) = 76 px.
        header->resizeSection(c, std::max({scaled(50, scale), static_cast<int>(std::lround(1.25 * text)),
                                           cells + scaled(16, scale)}));
        total += header->sectionSize(c);
    }
    // Also set as the minimum, so rows cannot be shrunk below the font height plus 6 scaled units.
    const int rowHeight = metrics.height() + scaled(6, scale);
    grid->verticalHeader()->setDefaultSectionSize(rowHeight);
    grid->verticalHeader()->setMinimumSectionSize(rowHeight);
    const int frame = 2 * grid->frameWidth();
    // `total` is the sum of all column widths.
    int height = header->sizeHint().height() + grid->rowCount() * rowHeight + frame;
    // A horizontal scroll bar takes room of its own when the columns are wider than the grid.
    if (total + frame > grid->width()) height += grid->horizontalScrollBar()->sizeHint().height();
    // Capped at 310 scaled units; beyond that height the grid scrolls vertically.
    grid->setFixedHeight(std::min(height, scaled(310, scale)));
}

// Example: with grid columns 1 and 2 dragged into the order 2, 1, the result is {1, 0}; logical
// column 0 (the names) is skipped.
std::vector<int> ShownGradeColumns(const QTableWidget* grid) {
    std::vector<int> order;
    const QHeaderView* header = grid->horizontalHeader();
    for (int visual = 0; visual < grid->columnCount(); ++visual) {
        const int logical = header->logicalIndex(visual);
        if (logical > 0) order.push_back(logical - 1);
    }
    return order;
}

SummaryColumnGuard::SummaryColumnGuard(QTableWidget* grid) : QObject(grid), m_grid(grid) {
    connect(grid->horizontalHeader(), &QHeaderView::sectionMoved, this, &SummaryColumnGuard::moved);
}

void SummaryColumnGuard::moved(int logical, int oldVisual, int newVisual) {
    // Moves that neither start nor end at visual position 0 are left as the user made them.
    if (oldVisual != 0 && newVisual != 0) return;
    QHeaderView* header = m_grid->horizontalHeader();
    {
        // Blocking the header's signals keeps the move back from calling moved() again.
        const QSignalBlocker block(header);
        header->moveSection(newVisual, oldVisual);
    }
    m_grid->selectColumn(logical);
}

} // namespace tarnello::ui
