/*
 * Builds the summary-table tab. The left side holds the read-only grid SFList and its legend. The
 * right side holds the family list, the Initial/Reduced choice, two divisor groups, the loss
 * group, the notes with a hidden progress bar, and the rebuild button. The constructor then fills
 * m_controls, partly from local pointers and partly by name lookup, sets the default radio choices
 * and hides the three loss groups.
 */
#include "pages/SummaryPage.h"

#include "pages/PageBuild.h"

#include <QAction>
#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QProgressBar>
#include <QTableWidget>
#include <QVBoxLayout>

namespace tarnello::ui {

using namespace build;

namespace {

// A divisor group: three choices in a row and the loss they give below.
QGroupBox* divisorGroup(const char* group, const QString& title, const char* const names[3],
                        const char* const captions[3], const char* lossLabel, QWidget* parent) {
    // The three radios are siblings under the box, so they exclude each other within it, and the
    // two divisor groups keep separate choices.
    auto* box = Group(group, title, parent);
    auto* layout = new QVBoxLayout(box);
    auto* choices = new QHBoxLayout;
    for (int i = 0; i < 3; ++i)
        choices->addWidget(Radio(names[i], QLatin1String(captions[i]), box));
    choices->addStretch(1);
    layout->addLayout(choices);
    layout->addWidget(Label(lossLabel, QString(), box));
    return box;
}

} // namespace

SummaryPage::SummaryPage(QWidget* parent) : Page(parent) {
    auto* layout = new QHBoxLayout(this);

    auto* tableColumn = new QVBoxLayout;
    auto* grid = Named<QTableWidget>("SFList", this);
    // The grid allows no editing and one selection at a time. Columns can be reordered by dragging
    // their headers, and the header does not highlight the selection.
    grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid->setSelectionMode(QAbstractItemView::SingleSelection);
    grid->verticalHeader()->hide();
    grid->horizontalHeader()->setSectionsMovable(true);
    grid->horizontalHeader()->setHighlightSections(false);
    grid->setWordWrap(false);
    tableColumn->addWidget(grid);
    auto* legend = Label("Lbl_SfTableGrades", QString(), this);
    legend->setWordWrap(true);
    tableColumn->addWidget(legend);
    tableColumn->addStretch(1);
    // Stretch 1 gives the table column all the spare width, while the side column keeps its size
    // hint.
    layout->addLayout(tableColumn, 1);

    auto* side = new QVBoxLayout;
    // The family of the table, the same input as the family list of the data-input tab.
    side->addWidget(Combo("CB_SSPType_Summary", this));
    auto* margin = Group("GB_SafetyMargin", QStringLiteral(" Utilisation "), this);
    auto* marginLayout = new QVBoxLayout(margin);
    auto* initial = Radio("RB_SafetyMargin_Ini", QStringLiteral("Initial"), margin);
    initial->setChecked(true);
    marginLayout->addWidget(initial);
    marginLayout->addWidget(Radio("RB_SafetyMargin_Red", QStringLiteral("Reduced"), margin));
    side->addWidget(margin);

    // The same name arrays serve divisorGroup and the lookup loop further down, so index i names
    // the radio with caption i. For example, RB_RedTessivar_1 is " 3 ".
    static const char* const tessivarNames[3] = {"RB_RedTessivar_0", "RB_RedTessivar_1", "RB_RedTessivar_2"};
    static const char* const tessivarCaptions[3] = {" 5 ", " 3 ", " 1 "};
    static const char* const a690Names[3] = {"RB_RedA690_0", "RB_RedA690_1", "RB_RedA690_2"};
    static const char* const a690Captions[3] = {" 3 ", " 2 ", " 1 "};
    side->addWidget(divisorGroup("GB_ListTessivar", QStringLiteral(" Front loss divisor Tessivar"),
                                 tessivarNames, tessivarCaptions, "Lbl_LossTessivar", this));
    side->addWidget(divisorGroup("GB_ListA690", QStringLiteral(" Front loss divisor A690"), a690Names,
                                 a690Captions, "Lbl_LossA690", this));
    auto* loss = Group("GB_ListLoss", QStringLiteral(" Loss of thickness used"), this);
    auto* lossLayout = new QVBoxLayout(loss);
    lossLayout->addWidget(Label("Lbl_Loss_a", QStringLiteral("Other grades"), loss));
    lossLayout->addWidget(Label("Lbl_Loss", QString(), loss));
    side->addWidget(loss);

    auto* notes = Group("GB_Notes", QStringLiteral(" Notes "), this);
    auto* notesLayout = new QVBoxLayout(notes);
    auto* progress = Named<QProgressBar>("PB_SFList", notes);
    progress->setTextVisible(false);
    progress->hide();
    notesLayout->addWidget(progress);
    notesLayout->addWidget(Label("Lbl_Notes", QString(), notes));
    auto* lightest = Label("Lbl_LightestPassing", QString(), notes);
    lightest->setWordWrap(true);
    notesLayout->addWidget(lightest);
    side->addWidget(notes);
    side->addStretch(1);
    side->addWidget(Button("B_ResetTableSf", QStringLiteral(" Rebuild table"), this));
    layout->addLayout(side);

    // The grid's context menu.
    grid->setContextMenuPolicy(Qt::ActionsContextMenu);
    for (const char* name : {"PopUpCopyTable", "PopUpSaveTableCsv"}) {
        auto* action = new QAction(grid);
        action->setObjectName(QLatin1String(name));
        grid->addAction(action);
    }

    // A reference, so the assignments below fill m_controls directly.
    SummaryControls& c = m_controls;
    c.family = control<QComboBox>("CB_SSPType_Summary");
    c.grid = grid;
    c.legend = legend;
    c.mode = margin;
    c.initial = initial;
    c.reduced = control<QRadioButton>("RB_SafetyMargin_Red");
    c.tessivarGroup = control<QGroupBox>("GB_ListTessivar");
    c.a690Group = control<QGroupBox>("GB_ListA690");
    for (int i = 0; i < 3; ++i) {
        c.tessivar[i] = control<QRadioButton>(tessivarNames[i]);
        c.a690[i] = control<QRadioButton>(a690Names[i]);
    }
    // Each divisor group starts on its first choice: 5 for Tessivar and 3 for A690.
    c.tessivar[0]->setChecked(true);
    c.a690[0]->setChecked(true);
    c.tessivarLoss = control<QLabel>("Lbl_LossTessivar");
    c.a690Loss = control<QLabel>("Lbl_LossA690");
    c.lossGroup = loss;
    c.loss = control<QLabel>("Lbl_Loss");
    c.notes = notes;
    c.progress = progress;
    c.selected = control<QLabel>("Lbl_Notes");
    c.lightest = lightest;
    c.reset = control<QPushButton>("B_ResetTableSf");
    // findChild searches recursively and reaches the actions through the grid. Unlike
    // Page::control it does not assert, so a missing action is null.
    c.copyTable = findChild<QAction*>(QStringLiteral("PopUpCopyTable"));
    c.saveCsv = findChild<QAction*>(QStringLiteral("PopUpSaveTableCsv"));
    // Shown only while the reduced table has losses of its own.
    c.tessivarGroup->hide();
    c.a690Group->hide();
    c.lossGroup->hide();
}

} // namespace tarnello::ui
