/*
 * Builds the widgets of the wall tab. The left side holds the inputs: the points bar and grid, a
 * group for the zones of each face, and a message label. The right side holds the summary: the
 * bold verdict, the governing-point label, and the read-only envelope and results grids. A
 * horizontal splitter joins the two sides. Every control is made through the build helpers with an
 * object name and is stored in `m_controls`, which a presenter receives. The page connects no
 * signals of its own. Every grid comes from `Table()`, which ties row height to the font and
 * column width to the contents.
 */
#include "wall/WallPage.h"

#include "pages/PageBuild.h"

#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLineEdit>
#include <QSplitter>
#include <QTableWidget>
#include <QVBoxLayout>

namespace tarnello::ui {

namespace {

// The rows of a grid follow its font, so that a scale change (which changes the fonts) keeps them legible.
class RowsFollowFont : public QObject {
public:
    using QObject::QObject;
    static void fit(QTableWidget* table) {
        // Row height is the font's line height plus 6 pixels; for example, a 16-pixel line gives
        // 22-pixel rows.
        table->verticalHeader()->setDefaultSectionSize(table->fontMetrics().height() + 6);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        // Only a font change on a table refits its rows. Every other event and object is ignored.
        if (event->type() == QEvent::FontChange)
            if (auto* table = qobject_cast<QTableWidget*>(watched)) fit(table);
        // Returning false passes the event on to the table, so this filter only watches and never
        // consumes.
        return false;
    }
};

QTableWidget* Table(const char* name, QWidget* parent) {
    auto* table = build::Named<QTableWidget>(name, parent);
    // The rows are fitted once here because the filter reacts only to font changes that come
    // later.
    RowsFollowFont::fit(table);
    // The filter has the table as its parent, so it is deleted together with the table.
    table->installEventFilter(new RowsFollowFont(table));
    // Columns as wide as their heading and cells at every scale; the last one takes the rest.
    table->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    table->horizontalHeader()->setStretchLastSection(true);
    return table;
}

} // namespace

WallPage::WallPage(QWidget* parent) : Page(parent) {
    using namespace build;
    WallControls& c = m_controls;
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);

    // Inputs: the points, then the zones of each face.
    auto* inputs = new QWidget(this);
    auto* inputsLayout = new QVBoxLayout(inputs);
    inputsLayout->setContentsMargins(0, 0, 0, 0);
    auto* pointsGroup = Group("GB_WallPoints", QStringLiteral("Points"), inputs);
    auto* pointsLayout = new QVBoxLayout(pointsGroup);
    auto* pointsBar = new QHBoxLayout;
    c.addPoint = Button("Btn_WallAddPoint", QStringLiteral("Add point"), pointsGroup);
    c.deletePoints = Button("Btn_WallDeletePoints", QStringLiteral("Delete points"), pointsGroup);
    c.paste = Button("Btn_WallPaste", QStringLiteral("Paste"), pointsGroup);
    c.byDepth = Check("ChB_WallByDepth", QStringLiteral("Depths below the top"), pointsGroup);
    c.topLevel = Named<QLineEdit>("E_WallTopLevel", pointsGroup);
    // The box is as wide as the text "-000.000" plus 12 pixels. That gives room for a signed level
    // with three decimals without letting the box take the whole bar.
    c.topLevel->setMaximumWidth(c.topLevel->fontMetrics().horizontalAdvance(QStringLiteral("-000.000")) + 12);
    for (QWidget* w : std::initializer_list<QWidget*>{c.addPoint, c.deletePoints, c.paste, c.byDepth})
        pointsBar->addWidget(w);
    pointsBar->addWidget(Label("Lbl_WallTopLevel", QStringLiteral("Top level"), pointsGroup));
    pointsBar->addWidget(c.topLevel);
    pointsBar->addStretch(1);
    pointsLayout->addLayout(pointsBar);
    c.points = Table("Grid_WallPoints", pointsGroup);
    c.points->setSelectionBehavior(QAbstractItemView::SelectRows);
    pointsLayout->addWidget(c.points, 1);
    // The points group gets stretch 3 and each zone group gets stretch 2, so the column's height
    // is shared 3:2:2.
    inputsLayout->addWidget(pointsGroup, 3);

    // Each row holds one face's object names in the order group, grid, add button, delete button.
    // Row 0 is the front face, matching the order of `zoneTitles` and `zoneButtons`.
    const char* zoneNames[2][4] = {
        {"GB_WallZonesFront", "Grid_WallZonesFront", "Btn_WallAddZoneFront", "Btn_WallDeleteZoneFront"},
        {"GB_WallZonesBack", "Grid_WallZonesBack", "Btn_WallAddZoneBack", "Btn_WallDeleteZoneBack"}};
    const QString zoneTitles[2] = {QStringLiteral("Zones of the front face"),
                                   QStringLiteral("Zones of the back face")};
    // Each button says what it adds or deletes, so that each gets a keyboard mnemonic of its own.
    const QString zoneButtons[2][2] = {
        {QStringLiteral("Add front zone"), QStringLiteral("Delete front zone")},
        {QStringLiteral("Add back zone"), QStringLiteral("Delete back zone")}};
    // Both faces are built the same way. Their controls go into the two-element arrays at the
    // face's index, which the presenter reads with the same index.
    for (int face = 0; face < 2; ++face) {
        auto* group = Group(zoneNames[face][0], zoneTitles[face], inputs);
        auto* groupLayout = new QVBoxLayout(group);
        auto* bar = new QHBoxLayout;
        c.addZone[std::size_t(face)] = Button(zoneNames[face][2], zoneButtons[face][0], group);
        c.deleteZone[std::size_t(face)] = Button(zoneNames[face][3], zoneButtons[face][1], group);
        bar->addWidget(c.addZone[std::size_t(face)]);
        bar->addWidget(c.deleteZone[std::size_t(face)]);
        bar->addStretch(1);
        groupLayout->addLayout(bar);
        c.zones[std::size_t(face)] = Table(zoneNames[face][1], group);
        groupLayout->addWidget(c.zones[std::size_t(face)], 1);
        inputsLayout->addWidget(group, 2);
    }
    // The label starts empty; long refusal texts wrap instead of widening the input column.
    c.message = Label("Lbl_WallMessage", QString(), inputs);
    c.message->setWordWrap(true);
    inputsLayout->addWidget(c.message);

    // Summary: verdict, governing point, envelope, the points' results.
    auto* summary = Group("GB_WallSummary", QStringLiteral("Wall"), this);
    auto* summaryLayout = new QVBoxLayout(summary);
    c.verdict = Label("Lbl_WallVerdict", QString(), summary);
    c.verdict->setWordWrap(true);
    // The verdict's bold font is a copy of the label's own font with bold added, so it follows the
    // label's size.
    QFont bold = c.verdict->font();
    bold.setBold(true);
    c.verdict->setFont(bold);
    c.governing = Label("Lbl_WallGoverning", QString(), summary);
    c.governing->setWordWrap(true);
    c.envelope = Table("Grid_WallEnvelope", summary);
    // The envelope and results grids show output only, so editing is switched off in them.
    c.envelope->setEditTriggers(QAbstractItemView::NoEditTriggers);
    c.results = Table("Grid_WallResults", summary);
    c.results->setEditTriggers(QAbstractItemView::NoEditTriggers);
    summaryLayout->addWidget(c.verdict);
    summaryLayout->addWidget(c.governing);
    summaryLayout->addWidget(c.envelope, 1);
    // The results grid gets twice the envelope's share of the summary's height.
    summaryLayout->addWidget(c.results, 2);

    auto* split = new QSplitter(Qt::Horizontal, this);
    split->setObjectName(QStringLiteral("Split_Wall"));
    split->addWidget(inputs);
    split->addWidget(summary);
    // The input side takes three fifths of the width and the summary two fifths.
    split->setStretchFactor(0, 3);
    split->setStretchFactor(1, 2);
    layout->addWidget(split);
}

} // namespace tarnello::ui
