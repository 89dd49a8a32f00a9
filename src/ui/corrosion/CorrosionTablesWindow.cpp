/*
 * Builds a read-only window of corrosion tables for the annex that the design's corrosion state
 * selects. The constructor sets up a fixed, non-editable grid, takes its scale from the main
 * window's slider and calls build. build fills the headers and rows from the annex, then calls
 * fitToContent, which sizes the columns, the rows, the grid and the window. showCentred shows the
 * window. changeEvent closes it once it has been active and then loses activation, and since it
 * deletes itself on close, a pointer to it is stale after that.
 */
#include "corrosion/CorrosionTablesWindow.h"

#include "base/TextIds.h"
#include "base/Units.h"
#include "frame/AppController.h"
#include "frame/NumberText.h"
#include "frame/TextFormat.h"
#include "frame/WindowScale.h"
#include "windows/MainWindow.h"

#include <QEvent>
#include <QFontMetricsF>
#include <QHeaderView>
#include <QScreen>
#include <QSlider>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace tarnello::ui {

namespace {

// The caption column is never narrower than this, at scale 1 (pixels).
constexpr double kCaptionColumnMinimum = 400;
// The margins a cell keeps around its text, at scale 1 (pixels).
constexpr double kCellPadding = 10;

// Upper-cases the group name and frames it in asterisks, e.g. "soil" gives "  ****  SOIL  **** ".
QString GroupHeading(const QString& group) {
    return QStringLiteral("  ****  %1  **** ").arg(group.toUpper());
}

} // namespace

CorrosionTablesWindow::CorrosionTablesWindow(AppController& controller, QWidget* mainWindow)
    : QWidget(mainWindow, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                              Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint),
      m_controller(controller) {
    setObjectName(QStringLiteral("TForm2"));
    // A close from changeEvent destroys the window, so callers must not use the returned pointer
    // once it has closed.
    setAttribute(Qt::WA_DeleteOnClose);
    auto* layout = new QVBoxLayout(this);
    layout->setObjectName(QStringLiteral("Layout3"));
    layout->setContentsMargins(2, 2, 2, 2);
    m_grid = new QTableWidget(this);
    m_grid->setObjectName(QStringLiteral("SG_EC3Table"));
    m_grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_grid->setSelectionMode(QAbstractItemView::NoSelection);
    m_grid->setFocusPolicy(Qt::NoFocus);
    m_grid->setAlternatingRowColors(true);
    m_grid->setShowGrid(true);
    // Scroll bars stay off because fitToContent makes the grid large enough to show every cell.
    m_grid->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_grid->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_grid->verticalHeader()->hide();
    m_grid->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    m_grid->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    m_grid->horizontalHeader()->setHighlightSections(false);
    layout->addWidget(m_grid);
    // The slider holds a percentage, so 150 gives a scale of 1.5. Without a MainWindow parent, or
    // with a value of zero or less, the scale is 1.0.
    if (auto* main = qobject_cast<MainWindow*>(mainWindow)) m_scale = main->scaleSlider()->value() / 100.0;
    if (m_scale <= 0) m_scale = 1.0;
    ApplyScaledFont(this, m_scale);
    build();
}

void CorrosionTablesWindow::build() {
    const FrameState& state = m_controller.state();
    const SectionDatabase& db = state.app.Database;
    const int index = state.app.Design.corrosion.state.AnnexIndex;
    const QString unit = QString::fromStdString(state.app.Units.Labels.ThicknessUnit);
    // An index outside the annex list, such as -1, gives a title without an annex name and an
    // empty one-column grid, and fitToContent is skipped.
    if (index < 0 || index >= int(db.Annexes.size())) {
        setWindowTitle(
            FillFormat(QStringLiteral(" %s [%s]"), {m_controller.text(kTextLossOfThicknessTitle), unit}));
        m_grid->setColumnCount(1);
        m_grid->setRowCount(0);
        return;
    }
    const CorrosionAnnex& annex = db.Annexes[std::size_t(index)];
    setWindowTitle(
        FillFormat(QStringLiteral(" %s. %s [%s]"), {QString::fromStdString(annex.AnnexName),
                                                    m_controller.text(kTextLossOfThicknessTitle), unit}));
    const int years = int(annex.AnnexYears.size());
    // The count starts at 3 to leave room for a group heading row per table, and adds one row per
    // environment caption.
    int rows = 3;
    for (const ExposureTable& table : annex.tables)
        rows += int(table.captions.size());
    m_grid->clear();
    m_grid->setColumnCount(years + 1);
    m_grid->setRowCount(rows);

    auto header = [this](int column, const QString& text) {
        auto* item = new QTableWidgetItem(text);
        item->setTextAlignment(column == 0 ? Qt::AlignLeft | Qt::AlignVCenter
                                           : Qt::AlignRight | Qt::AlignVCenter);
        m_grid->setHorizontalHeaderItem(column, item);
    };
    // The caption column header is the upper-cased years text, right-justified to 50 characters
    // and padded with a space on each side.
    header(0, QLatin1Char(' ') +
                  m_controller.text(kTextYears).toUpper().rightJustified(50, QLatin1Char(' ')) +
                  QLatin1Char(' '));
    // Column k shows the k-th tabulated service life, so column 0 stays free for the captions.
    for (int k = 1; k <= years; ++k)
        header(k, QStringLiteral("  ") +
                      QString::number(annex.AnnexYears[std::size_t(k - 1)]).rightJustified(3));

    const bool metric = state.app.Units.MetricUnits;
    const int headings[3] = {kTextAtmosphere, kTextSoil, kTextWater};
    int row = 0;
    for (std::size_t t = 0; t < annex.tables.size(); ++t) {
        m_grid->setItem(row++, 0, new QTableWidgetItem(GroupHeading(m_controller.text(headings[t]))));
        const ExposureTable& table = annex.tables[t];
        for (std::size_t c = 0; c < table.captions.size(); ++c, ++row) {
            auto* caption =
                new QTableWidgetItem(QLatin1Char(' ') + QString::fromStdString(table.captions[c]));
            caption->setToolTip(
                QString::fromStdString(table.captions[c])); // whole, when the column is narrow
            m_grid->setItem(row, 0, caption);
            for (int k = 1; k <= years; ++k) {
                const auto r = std::size_t(k - 1);
                // Values are indexed by service-life row r, then caption c. A missing value leaves
                // the cell empty.
                if (r >= table.values.size() || c >= table.values[r].size()) continue;
                const double mm = table.values[r][c];
                // Metric units show millimetres with two decimals, e.g. 1.5 gives "  1.50".
                // Otherwise the value is converted to mils and shown with no decimals.
                auto* item = new QTableWidgetItem(metric ? FormatText("  %1.2f", {mm})
                                                         : FormatText("  %1.0f", {mm / kMmPerMil}));
                item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
                m_grid->setItem(row, k, item);
            }
        }
    }
    fitToContent();
}

void CorrosionTablesWindow::fitToContent() {
    const QFontMetricsF metrics(m_grid->font());
    const int padding = int(std::lround(kCellPadding * m_scale));
    // Every service-life column has the same width: six 'X' characters, 2 pixels and the scaled
    // padding.
    const int columnWidth =
        int(std::lround(metrics.horizontalAdvance(QStringLiteral("XXXXXX")))) + 2 + padding;
    double widest = 0;
    for (int row = 2; row < m_grid->rowCount(); ++row)
        if (const QTableWidgetItem* item = m_grid->item(row, 0))
            widest = std::max(widest, metrics.horizontalAdvance(item->text()));
    widest = std::max(widest, metrics.horizontalAdvance(m_grid->horizontalHeaderItem(0)
                                                            ? m_grid->horizontalHeaderItem(0)->text()
                                                            : QString()));
    // The caption width is the larger of the scaled minimum and the widest text plus padding, plus
    // 5. At scale 1 with a widest text of 300, this is max(400, 310) + 5 = 405.
    const int captionWidth =
        int(std::lround(std::max(kCaptionColumnMinimum * m_scale, widest + padding))) + 5;
    // Never wider than the screen: the caption column gives way (its texts are elided, their tooltips
    // hold them whole).
    int captionShown = captionWidth;
    if (const QScreen* shown = screen()) {
        // If the whole width exceeds the screen width less 24, the caption column shrinks by the
        // excess, but never below 200 at scale 1. With room 1000 and total 1200, a 600-pixel
        // caption becomes 400, while a 300-pixel caption stops at 200.
        const int room = shown->availableGeometry().width() - 24;
        const int total = captionWidth + (m_grid->columnCount() - 1) * columnWidth + 5 + 4;
        if (total > room)
            captionShown = std::max(int(std::lround(200 * m_scale)), captionWidth - (total - room));
    }
    int width = 0;
    for (int column = 0; column < m_grid->columnCount(); ++column) {
        const int w = column == 0 ? captionShown : columnWidth;
        m_grid->setColumnWidth(column, w);
        width += w;
    }
    // Every row, and the header, is 1.25 times the font height, so the fixed heights below add up
    // exactly.
    const int rowHeight = int(std::lround(1.25 * metrics.height()));
    m_grid->verticalHeader()->setMinimumSectionSize(1);
    m_grid->verticalHeader()->setDefaultSectionSize(rowHeight);
    for (int row = 0; row < m_grid->rowCount(); ++row)
        m_grid->setRowHeight(row, rowHeight);
    m_grid->horizontalHeader()->setFixedHeight(rowHeight);
    const int frame = 2 * m_grid->frameWidth();
    // The height counts rowCount + 1 rows to include the header. The window then adds 4 pixels for
    // the layout's 2-pixel margins on each side.
    m_grid->setFixedSize(width + 5 + frame, (m_grid->rowCount() + 1) * rowHeight + 5 + frame);
    setFixedSize(m_grid->width() + 4, m_grid->height() + 4);
}

void CorrosionTablesWindow::showCentred() {
    CentreOnScreen(this);
    show();
    raise();
    activateWindow();
}

void CorrosionTablesWindow::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if (event->type() == QEvent::ActivationChange) {
        // Closing waits until the window has been active once, so activation changes before it
        // first gains focus do not close it.
        if (isActiveWindow())
            m_wasActive = true;
        else if (m_wasActive)
            close(); // loses the focus: closes
    }
}

} // namespace tarnello::ui
