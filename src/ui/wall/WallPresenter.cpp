/*
 * Connects the wall tab's controls to the wall inputs held by `DesignController` and shows the
 * wall's evaluation. An edit, a button or a paste leads to `readTables`, which parses the top
 * level, the points grid and the zone grids into `WallInputs`. If a cell is refused, it marks that
 * cell and stops. Otherwise the result goes to `setWall`, and `wallChanged` then rebuilds the
 * grids and evaluates. The `m_writing` flag, together with signal blockers, keeps the presenter's
 * own writes into the grids from being read back as edits. `rebuild` records the method, the
 * units, the rate kind and the annex, and `designEvaluated` rebuilds first whenever any of these
 * has changed.
 */
#include "wall/WallPresenter.h"

#include "base/TextIds.h"
#include "design/ResultRows.h"
#include "frame/DesignController.h"
#include "frame/FrameState.h"
#include "frame/NumberText.h"
#include "widgets/NumberBox.h"

#include <QApplication>
#include <QBrush>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTableWidget>

#include <charconv>
#include <cmath>

namespace tarnello::ui {

namespace {

// The zone grids' columns are the top, the exposure (an environment list or a number) and the
// protection in years. `kZoneColumns` is their count, 3.
enum ZoneColumn { kZoneTop, kZoneExposure, kZoneProtection, kZoneColumns };

// The same tint marks refused input cells and the rows of failing points.
const QColor kRefused(255, 200, 200);

QString Text(const std::string& text) {
    return QString::fromStdString(text);
}

int RateKind(const CorrosionState& state) {
    // Returns 0 when tables give the environment, 1 when the project values are rates, and 2
    // otherwise. `fillHeaders` captions kind 1 as a rate, and `readTables` bounds kind 2 by
    // `MaxLoss`.
    return state.UseTables ? 0 : state.ProjectKind == ProjectValueKind::Rates ? 1 : 2;
}

QTableWidgetItem* ItemAt(QTableWidget* table, int row, int column) {
    // A cell never written has no item. One is created so that callers can always set its text,
    // colour or tool tip.
    QTableWidgetItem* item = table->item(row, column);
    if (!item) {
        item = new QTableWidgetItem;
        table->setItem(row, column, item);
    }
    return item;
}

// A refused cell: a light tint with dark text (legible in every style) and the reason as its tool tip.
void Mark(QTableWidgetItem* item, const QString& why) {
    item->setBackground(kRefused);
    item->setForeground(QColor(Qt::black));
    item->setToolTip(why);
}

} // namespace

WallPresenter::WallPresenter(DesignController& design, const FrameState& frame, const WallControls& controls,
                             std::function<QString(int)> text, QObject* parent)
    : QObject(parent), m_design(design), m_frame(frame), m_c(controls), m_text(std::move(text)) {
    connect(m_c.points, &QTableWidget::itemChanged, this, [this] {
        if (!m_writing) pointsEdited();
    });
    for (int face : {kFront, kBack}) {
        QTableWidget* zones = m_c.zones[std::size_t(face)];
        zones->setColumnCount(kZoneColumns);
        // In the zone grids, the exposure column stretches instead of the last column, so the
        // environment names get the spare width.
        zones->horizontalHeader()->setStretchLastSection(false);
        zones->horizontalHeader()->setSectionResizeMode(kZoneExposure, QHeaderView::Stretch);
        connect(zones, &QTableWidget::itemChanged, this, [this] {
            if (!m_writing) zonesEdited();
        });
        connect(m_c.addZone[std::size_t(face)], &QPushButton::clicked, this, [this, face] { addZone(face); });
        connect(m_c.deleteZone[std::size_t(face)], &QPushButton::clicked, this,
                [this, face] { deleteZone(face); });
    }
    connect(m_c.addPoint, &QPushButton::clicked, this, &WallPresenter::addPoint);
    connect(m_c.deletePoints, &QPushButton::clicked, this, &WallPresenter::deletePoints);
    connect(m_c.paste, &QPushButton::clicked, this, [this] { paste(QGuiApplication::clipboard()->text()); });
    connect(m_c.byDepth, &QCheckBox::toggled, this, [this](bool byDepth) {
        if (m_writing) return;
        // The same points shown the other way: read in the grid's present columns, rewritten in the new.
        std::optional<WallInputs> wall = readTables();
        if (!wall) {
            m_writing = true;
            // The tick is put back under `m_writing` so that the revert does not run this handler
            // again. The message from `readTables` still names the refused cell.
            m_c.byDepth->setChecked(!byDepth);
            m_writing = false;
            return;
        }
        wall->byDepth = byDepth;
        // This is not done under `m_writing`, so a following `wallChanged` rebuilds the grid in
        // the columns for the new choice.
        m_design.setWall(std::move(wall));
    });
    connect(m_c.topLevel, &QLineEdit::editingFinished, this, [this] {
        if (!m_writing) pointsEdited();
    });
    connect(&m_design, &DesignController::wallChanged, this, [this] {
        // `commit` holds `m_writing` around `setWall`. A change that came from the user's own edit
        // therefore skips the rebuild, leaving the grids as typed, but is still evaluated.
        if (!m_writing) rebuild();
        evaluate();
    });
    connect(&m_design, &DesignController::evaluated, this, &WallPresenter::designEvaluated);
    m_c.envelope->setColumnCount(4);
    m_c.envelope->setHorizontalHeaderLabels(
        {QStringLiteral("Check"), QStringLiteral("Value"), QStringLiteral("Level"), QStringLiteral("Stage")});
    m_c.results->setColumnCount(6);
    // The first fill, from whatever wall the design holds at construction.
    rebuild();
}

char WallPresenter::decimal() const {
    // A comma only when `NumberBox` uses one; any other separator becomes a point.
    return NumberBox::decimalSeparator() == QLatin1Char(',') ? ',' : '.';
}

WallTableUnits WallPresenter::tableUnits() const {
    WallTableUnits read{m_frame.app.Database,
                        DisplayUnits(m_frame.metricUnits() ? UnitChoice::Metric : UnitChoice::Imperial)};
    read.decimal = decimal();
    // When the box is empty or unparsable, the top level defaults to 0. A parsed value is
    // converted from display units to metric.
    read.topLevel = 0;
    if (auto top = ParseWallNumber(m_c.topLevel->text().toStdString(), read.decimal))
        read.topLevel = read.units.metric(*top, Quantity::Length);
    return read;
}

QString WallPresenter::number(double shown) const {
    // The shortest text that reads back as the same number, with the window's separator.
    char buffer[64];
    // Without a precision, `to_chars` writes the shortest text that reads back exactly; for
    // example, 0.1 becomes "0.1", not "0.100000". It fails only if the buffer is too small, which
    // gives an empty text.
    auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, shown);
    QString text = error == std::errc() ? QString::fromLatin1(buffer, int(end - buffer)) : QString();
    if (decimal() == ',') text.replace(QLatin1Char('.'), QLatin1Char(','));
    return text;
}

void WallPresenter::fillHeaders() {
    const DisplayUnits units(m_frame.metricUnits() ? UnitChoice::Metric : UnitChoice::Imperial);
    // The grid's columns depend on the design method and on the depth tick, and `writePoints` and
    // `readPoints` both follow `m_columns`.
    m_columns = WallGridColumns(m_design.inputs().method, m_c.byDepth->isChecked());
    QStringList captions;
    for (WallColumn column : m_columns) {
        // Moments, shears and axial forces take their own units. Every other column, including the
        // level, the depth and W, is captioned as a length.
        const Quantity quantity = column == WallColumn::MEd || column == WallColumn::M   ? Quantity::Moment
                                  : column == WallColumn::VEd                            ? Quantity::Shear
                                  : column == WallColumn::NEd || column == WallColumn::N ? Quantity::Axial
                                                                                         : Quantity::Length;
        captions << (column == WallColumn::Stage
                         ? QStringLiteral("stage")
                         : QStringLiteral("%1 (%2)").arg(QLatin1String(WallColumnName(column)),
                                                         Text(units.label(quantity))));
    }
    // The blocker stops the header change from firing `itemChanged` into `pointsEdited`.
    const QSignalBlocker block(m_c.points);
    m_c.points->setColumnCount(int(m_columns.size()));
    m_c.points->setHorizontalHeaderLabels(captions);
    const bool tables = m_design.inputs().corrosion.state.UseTables;
    // This caption is used for the exposure column only when no tables are in use.
    const QString value = RateKind(m_design.inputs().corrosion.state) == 1
                              ? QStringLiteral("rate (%1)").arg(Text(units.label(Quantity::ThicknessRate)))
                              : QStringLiteral("loss (%1)").arg(Text(units.label(Quantity::Thickness)));
    for (QTableWidget* zones : m_c.zones)
        zones->setHorizontalHeaderLabels({QStringLiteral("top (%1)").arg(Text(units.label(Quantity::Length))),
                                          tables ? QStringLiteral("environment") : value,
                                          QStringLiteral("protection (years)")});
}

QString WallPresenter::zoneCaption(Exposure group, int index) const {
    // The text id is the atmospheric-environment id offset by the exposure group.
    const QString groupName = m_text(kTextAtmosphericEnvironment + int(group)).trimmed();
    const auto& annexes = m_frame.app.Database.Annexes;
    // A negative annex index is read as 0. An index past the end, or an entry index out of range,
    // leaves the caption empty, so the result reads "group: ".
    const auto annex = std::size_t(std::max<int>(0, m_design.inputs().corrosion.state.AnnexIndex));
    QString caption;
    if (annex < annexes.size()) {
        const auto& captions = annexes[annex].tables[std::size_t(group)].captions;
        if (index >= 0 && index < int(captions.size())) caption = Text(captions[std::size_t(index)]);
    }
    return QStringLiteral("%1: %2").arg(groupName, caption);
}

void WallPresenter::rebuild() {
    const DesignInputs& in = m_design.inputs();
    m_method = in.method;
    m_metric = m_frame.metricUnits();
    m_rateKind = RateKind(in.corrosion.state);
    m_annex = in.corrosion.state.AnnexIndex;
    const std::optional<WallInputs>& wall = m_design.wall();
    // `m_writing` stays set through every write below. This keeps the depth toggle, `itemChanged`
    // and the combos' handlers from treating them as edits.
    m_writing = true;
    m_c.byDepth->setChecked(wall && wall->byDepth);
    const DisplayUnits units(m_metric ? UnitChoice::Metric : UnitChoice::Imperial);
    // With no wall, the top level shows "0".
    m_c.topLevel->setText(number(wall ? units.shown(wall->topLevel, Quantity::Length) : 0));
    fillHeaders();
    writePoints(wall ? wall->points : std::vector<WallPoint>{});
    for (int face : {kFront, kBack})
        writeZones(face);
    m_writing = false;
    // Marks and the message are cleared after the rewrite, since the grids now show the stored
    // wall.
    clearMarks();
    setMessage(QString());
}

void WallPresenter::writePoints(const std::vector<WallPoint>& points) {
    // The caller's flag is saved and restored, so a call from `rebuild`, which already holds
    // `m_writing`, does not clear it too early.
    const bool wasWriting = m_writing;
    m_writing = true;
    const QSignalBlocker block(m_c.points);
    const DisplayUnits units(m_metric ? UnitChoice::Metric : UnitChoice::Imperial);
    const std::optional<WallInputs>& wall = m_design.wall();
    const double top = wall ? wall->topLevel : 0;
    m_c.points->setRowCount(int(points.size()));
    for (int r = 0; r < int(points.size()); ++r) {
        const WallPoint& p = points[std::size_t(r)];
        for (int col = 0; col < int(m_columns.size()); ++col) {
            QString cell;
            switch (m_columns[std::size_t(col)]) {
            case WallColumn::Level:
                cell = number(units.shown(p.level, Quantity::Length));
                break;
            case WallColumn::Depth:
                // The depth is the top level minus the point's level, converted after the
                // subtraction. For example, a top at 2.0 and a level at -3.5 give a depth of 5.5.
                cell = number(units.shown(top - p.level, Quantity::Length));
                break;
            case WallColumn::Stage:
                cell = Text(p.stage);
                break;
            case WallColumn::MEd:
            case WallColumn::M:
                cell = number(units.shown(p.m, Quantity::Moment));
                break;
            case WallColumn::VEd:
                cell = number(units.shown(p.v, Quantity::Shear));
                break;
            case WallColumn::NEd:
            case WallColumn::N:
                cell = number(units.shown(p.n, Quantity::Axial));
                break;
            case WallColumn::W:
                // W is optional, and an empty cell means no water pressure at that point.
                cell = p.waterPressure ? number(units.shown(*p.waterPressure, Quantity::Length)) : QString();
                break;
            }
            ItemAt(m_c.points, r, col)->setText(cell);
        }
    }
    m_writing = wasWriting;
}

void WallPresenter::writeZones(int face) {
    const bool wasWriting = m_writing;
    m_writing = true;
    QTableWidget* table = m_c.zones[std::size_t(face)];
    const QSignalBlocker block(table);
    const std::optional<WallInputs>& wall = m_design.wall();
    const std::vector<WallZone> none;
    const std::vector<WallZone>& zones = wall ? wall->zones[std::size_t(face)] : none;
    const DisplayUnits units(m_metric ? UnitChoice::Metric : UnitChoice::Imperial);
    const bool tables = m_rateKind == 0;
    // The lists written before are replaced; the view deletes them later, so they are hidden now.
    for (QComboBox* old : table->viewport()->findChildren<QComboBox*>(Qt::FindDirectChildrenOnly))
        old->hide();
    table->setRowCount(int(zones.size()));
    for (int r = 0; r < int(zones.size()); ++r) {
        const WallZone& z = zones[std::size_t(r)];
        ItemAt(table, r, kZoneTop)->setText(number(units.shown(z.top, Quantity::Length)));
        ItemAt(table, r, kZoneProtection)->setText(z.protection ? QString::number(*z.protection) : QString());
        if (tables) {
            auto* combo = new QComboBox; // the table takes it into its viewport
            combo->setObjectName(QStringLiteral("CB_WallZoneEnvironment"));
            const auto& annexes = m_frame.app.Database.Annexes;
            const auto annex = std::size_t(std::max(0, m_annex));
            for (int group = 0; group < 3 && annex < annexes.size(); ++group)
                for (int index = 0; index < int(annexes[annex].tables[std::size_t(group)].captions.size());
                     ++index)
                    combo->addItem(zoneCaption(Exposure(group), index), group * 1000 + index);
            // If the zone's environment is not in the list, `findData` returns -1 and nothing is
            // selected. `readTables` then refuses the row with "no environment chosen".
            combo->setCurrentIndex(combo->findData(int(z.exposure) * 1000 + z.environment));
            connect(combo, &QComboBox::currentIndexChanged, this, [this] {
                if (!m_writing) zonesEdited();
            });
            table->setCellWidget(r, kZoneExposure, combo);
        } else {
            // When the exposure is a number, a combo left from tables mode is removed and the cell
            // shows the value in thickness units.
            table->removeCellWidget(r, kZoneExposure);
            ItemAt(table, r, kZoneExposure)->setText(number(units.shown(z.value, Quantity::Thickness)));
        }
    }
    m_writing = wasWriting;
}

std::vector<std::vector<std::string>> WallPresenter::gridCells() const {
    std::vector<std::vector<std::string>> rows;
    // Takes the raw texts row by row, with an empty string for a cell that has no item.
    for (int r = 0; r < m_c.points->rowCount(); ++r) {
        std::vector<std::string> cells;
        for (int col = 0; col < m_c.points->columnCount(); ++col) {
            const QTableWidgetItem* item = m_c.points->item(r, col);
            cells.push_back(item ? item->text().toStdString() : std::string());
        }
        rows.push_back(std::move(cells));
    }
    return rows;
}

std::optional<std::vector<WallPoint>>
WallPresenter::readPoints(const std::vector<std::vector<std::string>>& rows) {
    const WallTableUnits read = tableUnits();
    std::vector<WallPoint> points;
    for (int r = 0; r < int(rows.size()); ++r) {
        const auto& cells = rows[std::size_t(r)];
        // A row left empty (just added) is no point yet.
        if (std::all_of(cells.begin(), cells.end(),
                        [](const std::string& c) { return c.find_first_not_of(" \t") == std::string::npos; }))
            continue;
        try {
            // The grid row, counted from 1, is passed so that an error can name it.
            points.push_back(WallPointFromCells(m_columns, cells, r + 1, m_design.inputs().method, read));
        } catch (const WallTableError& error) {
            // The error's column counts from 1. It becomes an index for marking, and a column
            // outside the grid is named by its number instead.
            const int column = error.column() - 1;
            const QString name = column >= 0 && column < int(m_columns.size())
                                     ? QLatin1String(WallColumnName(m_columns[std::size_t(column)]))
                                     : QString::number(error.column());
            const QString why = QStringLiteral("Points, row %1, column %2: %3")
                                    .arg(error.row())
                                    .arg(name, Text(error.detail()));
            // The first refused cell stops the reading. Later rows are not checked, so only one
            // cell is marked at a time.
            markCell(r, column, why);
            return std::nullopt;
        }
    }
    return points;
}

std::optional<WallInputs> WallPresenter::readTables() {
    // The marks of the previous reading are cleared, so only the cell refused now stays tinted.
    clearMarks();
    WallInputs wall;
    const WallTableUnits read = tableUnits();
    wall.byDepth = m_c.byDepth->isChecked();
    const auto top = ParseWallNumber(m_c.topLevel->text().toStdString(), read.decimal);
    // An empty top level is accepted as 0 through `tableUnits`; only non-empty text that does not
    // parse is refused.
    if (!top && !m_c.topLevel->text().trimmed().isEmpty()) {
        setMessage(QStringLiteral("Top level: '%1' is not a number").arg(m_c.topLevel->text()));
        return std::nullopt;
    }
    // The metric value parsed in `tableUnits` is used, not the raw number shown in the box.
    wall.topLevel = read.topLevel;
    auto points = readPoints(gridCells());
    if (!points) return std::nullopt;
    wall.points = std::move(*points);
    const SectionDatabase& db = m_frame.app.Database;
    for (int face : {kFront, kBack}) {
        QTableWidget* table = m_c.zones[std::size_t(face)];
        const QString faceName =
            face == kFront ? QStringLiteral("Front zones") : QStringLiteral("Back zones");
        for (int r = 0; r < table->rowCount(); ++r) {
            auto cell = [&](int column) {
                const QTableWidgetItem* item = table->item(r, column);
                return item ? item->text().trimmed() : QString();
            };
            // Marks the cell, names it in the message by face, row and header, and returns an
            // empty result that `readTables` passes straight on.
            auto refuse = [&](int column, const QString& why) {
                Mark(ItemAt(table, r, column), why);
                setMessage(QStringLiteral("%1, row %2, column %3: %4")
                               .arg(faceName)
                               .arg(r + 1)
                               .arg(table->horizontalHeaderItem(column)
                                        ? table->horizontalHeaderItem(column)->text()
                                        : QString::number(column + 1),
                                    why));
                return std::nullopt;
            };
            WallZone zone;
            const auto zoneTop = ParseWallNumber(cell(kZoneTop).toStdString(), read.decimal);
            if (!zoneTop) return refuse(kZoneTop, QStringLiteral("'%1' is not a level").arg(cell(kZoneTop)));
            zone.top = read.units.metric(*zoneTop, Quantity::Length);
            // Protection is optional, but when it is given it must be a whole number of at least
            // 0. For example, "12" is taken, while "1.5" and "-2" are refused.
            if (!cell(kZoneProtection).isEmpty()) {
                bool whole = false;
                const int years = cell(kZoneProtection).toInt(&whole);
                if (!whole || years < 0)
                    return refuse(
                        kZoneProtection,
                        QStringLiteral("'%1' is not a whole number of years").arg(cell(kZoneProtection)));
                zone.protection = years;
            }
            if (m_rateKind == 0) {
                auto* combo = qobject_cast<QComboBox*>(table->cellWidget(r, kZoneExposure));
                // The value is -1 when the row has no combo or nothing is selected.
                const int data = combo && combo->currentIndex() >= 0 ? combo->currentData().toInt() : -1;
                if (data < 0) return refuse(kZoneExposure, QStringLiteral("no environment chosen"));
                zone.exposure = Exposure(data / 1000);
                zone.environment = data % 1000;
            } else {
                const auto value = ParseWallNumber(cell(kZoneExposure).toStdString(), read.decimal);
                if (!value || *value < 0)
                    return refuse(kZoneExposure,
                                  QStringLiteral("'%1' is not a rate or loss").arg(cell(kZoneExposure)));
                const double mm = read.units.metric(*value, Quantity::Thickness);
                // Kind 2 (losses) is bounded by `MaxLoss`, and any other kind by `MaxProjectRate`.
                // The comparison uses the value after conversion to metric.
                const double bound = m_rateKind == 2 ? db.MaxLoss : db.MaxProjectRate;
                if (mm > bound)
                    return refuse(kZoneExposure,
                                  QStringLiteral("%1 is above its bound").arg(cell(kZoneExposure)));
                zone.value = mm;
            }
            // Zones are kept in the grid's row order.
            wall.zones[std::size_t(face)].push_back(zone);
        }
    }
    return wall;
}

void WallPresenter::commit() {
    std::optional<WallInputs> wall = readTables();
    if (!wall) return; // the message names the refused cell; the wall keeps its last value
    setMessage(QString());
    // `m_writing` keeps the `wallChanged` that may follow from rebuilding the grids under the cell
    // being edited.
    m_writing = true;
    // A wall with no points and no zones on either face is stored as no wall at all, so
    // `showResult` asks for points.
    m_design.setWall(wall->points.empty() && wall->zones[0].empty() && wall->zones[1].empty()
                         ? std::nullopt
                         : std::optional<WallInputs>(std::move(*wall)));
    m_writing = false;
}

void WallPresenter::pointsEdited() {
    commit();
}

void WallPresenter::zonesEdited() {
    commit();
}

void WallPresenter::addPoint() {
    const QSignalBlocker block(m_c.points);
    // The new row is added with signals blocked and starts empty, so it is not committed.
    // `readPoints` skips such rows in any case.
    m_c.points->insertRow(m_c.points->rowCount());
    m_c.points->setCurrentCell(m_c.points->rowCount() - 1, 0);
}

void WallPresenter::deletePoints() {
    QList<int> rows;
    for (const QModelIndex& index : m_c.points->selectionModel()->selectedRows())
        rows << index.row();
    // With no rows selected, the current row is deleted.
    if (rows.isEmpty() && m_c.points->currentRow() >= 0) rows << m_c.points->currentRow();
    // Rows are removed from the bottom up so that each removal leaves the indices still to remove
    // valid. For example, with 2 and 5 selected, row 5 goes first.
    std::sort(rows.begin(), rows.end(), std::greater<>());
    {
        const QSignalBlocker block(m_c.points);
        for (int row : rows)
            m_c.points->removeRow(row);
    }
    commit();
}

void WallPresenter::addZone(int face) {
    // The tables as they stand (a refused cell is named and nothing is added), with a new zone at the
    // end: a copy of the last one a metre lower, or at the top level. The user then types its top and
    // picks its exposure.
    std::optional<WallInputs> wall = readTables();
    if (!wall) return;
    auto& zones = wall->zones[std::size_t(face)];
    WallZone zone;
    if (!zones.empty()) {
        zone = zones.back();
        // The copy's top is one metre lower in metric; for example, a last top of -4.0 gives -5.0.
        zone.top -= 1;
    } else {
        zone.top = wall->topLevel;
    }
    zones.push_back(zone);
    m_design.setWall(std::move(wall)); // not an edit of the tables: they are rewritten from the wall
}

void WallPresenter::deleteZone(int face) {
    QTableWidget* table = m_c.zones[std::size_t(face)];
    // The current row is deleted, or the last row when there is none. An empty grid does nothing.
    const int row = table->currentRow() >= 0 ? table->currentRow() : table->rowCount() - 1;
    if (row < 0) return;
    {
        const QSignalBlocker block(table);
        table->removeRow(row);
    }
    commit();
}

bool WallPresenter::paste(const QString& block) {
    auto rows = SplitTabRows(block.toStdString());
    if (rows.empty()) return false;
    const DesignMethod method = m_design.inputs().method;
    std::optional<std::vector<WallColumn>> header;
    try {
        // An empty header means the first row is data and stays in the block. A header that cannot
        // be read is refused with its column.
        header = WallTableHeader(rows.front(), method);
    } catch (const WallTableError& error) {
        setMessage((error.column() > 0
                        ? QStringLiteral("Pasted block, header, column %1: ").arg(error.column())
                        : QStringLiteral("Pasted block, header: ")) +
                   Text(error.detail()));
        return false;
    }
    if (header) rows.erase(rows.begin());
    const bool byDepth = m_c.byDepth->isChecked();
    // A header that names the other vertical coordinate (levels against depths) is refused, and
    // the grid is left unchanged.
    if (header && std::find(header->begin(), header->end(),
                            byDepth ? WallColumn::Level : WallColumn::Depth) != header->end()) {
        setMessage(byDepth
                       ? QStringLiteral("The pasted block gives levels; the grid holds depths")
                       : QStringLiteral("The pasted block gives depths; the grid holds levels (tick \"Depths "
                                        "below the top\" first)"));
        return false;
    }
    // The grid as it would be after the paste: from the current row, by the header's names or from the
    // current column.
    std::vector<std::vector<std::string>> cells = gridCells();
    // The paste starts at the current row, or at row 0 when there is none.
    const int firstRow = std::max(0, m_c.points->currentRow());
    // With a header, cells are placed by column name, so the current column does not matter.
    const int firstColumn = header ? 0 : std::max(0, m_c.points->currentColumn());
    const int width = int(m_columns.size());
    for (int r = 0; r < int(rows.size()); ++r) {
        const std::size_t target = std::size_t(firstRow + r);
        // The grid grows with empty rows of full width as needed. For example, pasting 3 rows at
        // row 3 of a 4-row grid grows it to 6 rows.
        if (target >= cells.size()) cells.resize(target + 1, std::vector<std::string>(std::size_t(width)));
        auto& row = cells[target];
        const auto& given = rows[std::size_t(r)];
        // A row with more cells than the header has names is refused; a shorter row fills only its
        // first columns.
        if (header && given.size() > header->size()) {
            setMessage(QStringLiteral("Pasted block, row %1: %2 cells where the header has %3")
                           .arg(r + 1)
                           .arg(given.size())
                           .arg(header->size()));
            return false;
        }
        for (int c = 0; c < int(given.size()); ++c) {
            int column = firstColumn + c;
            if (header) {
                column = int(std::find(m_columns.begin(), m_columns.end(), (*header)[std::size_t(c)]) -
                             m_columns.begin());
            } else if (column >= width) {
                setMessage(QStringLiteral("Pasted block, row %1, column %2: the grid has %3 columns")
                               .arg(r + 1)
                               .arg(c + 1)
                               .arg(width));
                return false;
            }
            row[std::size_t(column)] = given[std::size_t(c)];
        }
    }
    // Checked before anything changes: a bad cell names its row and column of the block.
    const WallTableUnits read = tableUnits();
    // Only the pasted rows are checked here. The grid is written only after every pasted row has
    // passed, so a refusal leaves it as it was.
    for (int r = 0; r < int(rows.size()); ++r) {
        try {
            WallPointFromCells(m_columns, cells[std::size_t(firstRow + r)], r + 1, method, read);
        } catch (const WallTableError& error) {
            const int column = error.column() - 1;
            // The block's own column: its header's position, or the offset from the current column.
            int blockColumn = column - firstColumn + 1;
            if (header) {
                const WallColumn named = m_columns[std::size_t(column)];
                blockColumn = int(std::find(header->begin(), header->end(), named) - header->begin()) + 1;
            }
            setMessage(QStringLiteral("Pasted block, row %1, column %2 (%3): %4; nothing was pasted")
                           .arg(r + 1)
                           .arg(blockColumn)
                           .arg(QLatin1String(WallColumnName(m_columns[std::size_t(column)])),
                                Text(error.detail())));
            return false;
        }
    }
    {
        // All cells are written under one blocker, and then `commit` reads and stores the whole
        // grid once.
        const QSignalBlocker blockSignals(m_c.points);
        m_c.points->setRowCount(int(cells.size()));
        for (int r = 0; r < int(cells.size()); ++r)
            for (int c = 0; c < width; ++c)
                ItemAt(m_c.points, r, c)->setText(Text(cells[std::size_t(r)][std::size_t(c)]));
    }
    commit();
    return true;
}

void WallPresenter::designEvaluated() {
    const DesignInputs& in = m_design.inputs();
    // The grids are rebuilt only when something has changed that alters their columns, units,
    // exposure form or environment names. Otherwise the cells stay as typed.
    if (in.method != m_method || m_frame.metricUnits() != m_metric ||
        RateKind(in.corrosion.state) != m_rateKind || in.corrosion.state.AnnexIndex != m_annex)
        rebuild();
    evaluate();
}

void WallPresenter::evaluate() {
    const std::optional<WallInputs>& wall = m_design.wall();
    m_result.reset();
    const DesignInputs& in = m_design.inputs();
    // An evaluation needs a wall with at least one point and a section and grade that are both
    // chosen. Otherwise the result stays empty.
    if (wall && !wall->points.empty() && in.choice.section >= 0 && in.choice.grade >= 0) {
        try {
            const DesignContext context = m_design.context();
            // `CheckWall` or `EvaluateWall` may throw `DesignInputError`. Its text becomes the
            // message and the result stays empty.
            CheckWall(context, in, *wall);
            m_result = EvaluateWall(context, in, *wall, in.choice.section, in.choice.grade);
            ++m_evaluations;
        } catch (const DesignInputError& error) {
            setMessage(Text(error.what()));
        }
    }
    showResult();
}

void WallPresenter::showResult() {
    const std::optional<WallInputs>& wall = m_design.wall();
    const bool ec3 = m_design.inputs().method == DesignMethod::Ec3;
    const DisplayUnits units(m_frame.metricUnits() ? UnitChoice::Metric : UnitChoice::Imperial);
    auto level = [&](double m) {
        const double v = units.shown(m, Quantity::Length);
        // Positive levels get a plus sign and three decimals; for example, 1.5 shows as "+1.500".
        // Zero and negative levels get no plus sign.
        return (v > 0 ? QStringLiteral("+") : QString()) + FormatFixed(v, 3);
    };
    // Both result grids are emptied first, so no rows from an earlier result remain.
    m_c.envelope->setRowCount(0);
    m_c.results->setRowCount(0);
    if (!m_result || !wall) {
        // With a result missing, this tells apart a wall that has points but no result from a wall
        // with no points.
        m_c.verdict->setText(wall && !wall->points.empty()
                                 ? QStringLiteral("The wall is not evaluated.")
                                 : QStringLiteral("No wall: type or paste its points."));
        m_c.governing->clear();
        return;
    }
    const WallResult& r = *m_result;
    m_c.verdict->setText(Text(WallVerdict(r)));
    // `governing` is -1 when no point governs; otherwise it indexes both the wall's points and the
    // result's points.
    if (r.governing >= 0) {
        const WallPoint& p = wall->points[std::size_t(r.governing)];
        const WallPointResult& g = r.points[std::size_t(r.governing)];
        const QString check =
            ec3 && g.governing != Ec3Check::None ? Text(Ec3CheckId(g.governing)) : QString();
        m_c.governing->setText(
            QStringLiteral("Governing point: row %1, level %2 %3%4%5, %6 %7")
                .arg(p.row)
                .arg(level(p.level), Text(units.label(Quantity::Length)),
                     p.stage.empty() ? QString() : QStringLiteral(", stage ") + Text(p.stage),
                     check.isEmpty() ? QString() : QStringLiteral(", check ") + check,
                     ec3 ? QStringLiteral("utilisation") : QStringLiteral("safety factor"),
                     FormatFixed(g.value, 3)));
    } else {
        m_c.governing->setText(QStringLiteral("No point governs."));
    }
    m_c.envelope->setRowCount(int(r.envelope.size()));
    for (int i = 0; i < int(r.envelope.size()); ++i) {
        const WallEnvelopeLine& line = r.envelope[std::size_t(i)];
        // Each envelope line refers to a point by its index, and the level and stage are taken
        // from that point.
        const WallPoint& p = wall->points[std::size_t(line.point)];
        const QString texts[] = {Text(line.check), FormatFixed(line.value, 3), level(p.level), Text(p.stage)};
        for (int c = 0; c < 4; ++c)
            m_c.envelope->setItem(i, c, new QTableWidgetItem(texts[c]));
    }
    m_c.results->setHorizontalHeaderLabels(
        {QStringLiteral("row"), QStringLiteral("level"), QStringLiteral("stage"),
         QStringLiteral("loss (%1)").arg(Text(units.label(Quantity::Thickness))),
         ec3 ? QStringLiteral("Uf") : QStringLiteral("Sf"), QStringLiteral("verdict")});
    m_c.results->setRowCount(int(r.points.size()));
    for (int i = 0; i < int(r.points.size()); ++i) {
        const WallPoint& p = wall->points[std::size_t(i)];
        const WallPointResult& res = r.points[std::size_t(i)];
        // For ASD, a point without actions shows "-" instead of a safety factor.
        const QString value = !ec3 && res.noActions ? QStringLiteral("-") : FormatFixed(res.value, 3);
        const QString texts[] = {QString::number(p.row),
                                 level(p.level),
                                 Text(p.stage),
                                 FormatFixed(units.shown(res.loss.LossTotal, Quantity::Thickness), 2),
                                 value,
                                 res.passed ? QStringLiteral("passes") : QStringLiteral("FAILS")};
        for (int c = 0; c < 6; ++c) {
            auto* item = new QTableWidgetItem(texts[c]);
            // Every cell of a failing point is tinted, so the whole row stands out.
            if (!res.passed) { // a light tint with dark text, legible in every style
                item->setBackground(kRefused);
                item->setForeground(QColor(Qt::black));
            }
            // The governing point's row is bold.
            if (i == r.governing) {
                QFont bold = item->font();
                bold.setBold(true);
                item->setFont(bold);
            }
            m_c.results->setItem(i, c, item);
        }
    }
}

void WallPresenter::markCell(int row, int column, const QString& why) {
    // A cell is marked only when its column is inside the grid, but the message is set either way.
    // For example, an error with no column still names the row in the message.
    if (row >= 0 && column >= 0 && column < m_c.points->columnCount()) {
        const QSignalBlocker block(m_c.points);
        Mark(ItemAt(m_c.points, row, column), why);
    }
    setMessage(why);
}

void WallPresenter::clearMarks() {
    for (QTableWidget* table : {m_c.points, m_c.zones[0], m_c.zones[1]}) {
        const QSignalBlocker block(table);
        for (int r = 0; r < table->rowCount(); ++r)
            for (int c = 0; c < table->columnCount(); ++c)
                if (QTableWidgetItem* item = table->item(r, c); item && item->background() != QBrush()) {
                    item->setBackground(QBrush());
                    item->setForeground(QBrush());
                    item->setToolTip(QString());
                }
    }
}

void WallPresenter::setMessage(const QString& text) {
    // The text is kept in `m_message` as well as shown in the label.
    m_message = text;
    m_c.message->setText(text);
}

} // namespace tarnello::ui
