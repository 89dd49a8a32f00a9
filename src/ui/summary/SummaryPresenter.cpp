/*
 * Drives the summary-table tab. The constructor wires the tab's controls, the window's tab switch,
 * language reloads, the design controller's evaluations and the scale slider to handlers. These
 * change the table's options through the design controller, then call rebuild when the tab is in
 * view. show decides whether "Reduced" is offered, stores the mode and rebuilds; rebuild runs
 * BuildDesignSummary into m_summary, fills and fits the grid, and reselects the row whose section
 * was selected before. The grid, the notes, the clipboard text and the CSV export all read
 * m_summary, so they reflect the last build.
 */
#include "summary/SummaryPresenter.h"

#include "base/TextIds.h"
#include "corrosion/LossModel.h"
#include "design/SummaryTableExport.h"
#include "frame/AppController.h"
#include "frame/DesignController.h"
#include "frame/FrameState.h"
#include "frame/SafeSave.h"
#include "frame/UserDialogs.h"
#include "pages/InputPage.h"
#include "pages/SummaryPage.h"
#include "sections/CatalogueText.h"
#include "summary/SummaryGrid.h"
#include "widgets/StatusLine.h"
#include "windows/MainWindow.h"

#include <QAction>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QFontMetrics>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHeaderView>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QTabWidget>
#include <QTableWidget>

#include <algorithm>
#include <exception>

namespace tarnello::ui {

namespace {

// A build that takes longer than this shows its progress by repainting the window every ten per cent;
// a quick one is painted once, at its end.
constexpr qint64 kVisibleProgressMs = 100;

// The divisor is read from the button's caption, surrounding spaces ignored; a caption that is not
// an integer gives 0, as QString::toInt does on failure.
int choiceValue(const QRadioButton* button) {
    return button->text().trimmed().toInt();
}

// Called by hand after each change of the Initial/Reduced pair, since checking a button does not
// restyle its caption; an unchecked button gets an empty sheet back.
void markChecked(QRadioButton* button) {
    // A style rule rather than a font, so that the caption keeps following the window's scale.
    button->setStyleSheet(button->isChecked() ? QStringLiteral("QRadioButton { font-weight: bold; }")
                                              : QString());
}

} // namespace

// Parented to the window, so Qt deletes the presenter with it.
SummaryPresenter::SummaryPresenter(AppController& controller, MainWindow& window)
    : QObject(&window), m_controller(controller), m_design(controller.design()), m_window(window),
      m_frame(controller.state()) {
    const SummaryControls& c = controls();
    // Only a switch that leaves the summary tab current triggers a build; switching away from it
    // does nothing.
    connect(window.tabs(), &QTabWidget::currentChanged, this, [this] {
        if (active()) show();
    });
    // After the rebuild the selection goes to the design's section, not to the cell that was
    // current before.
    connect(c.reset, &QPushButton::clicked, this, [this] {
        rebuild();
        selectSection(m_design.result().section);
        controls().grid->setFocus();
    });
    // activated fires only on a choice by the user, so the index that syncFamilyList copies in
    // does not come back here.
    connect(c.family, &QComboBox::activated, this, &SummaryPresenter::familyChosen);
    connect(window.inputPage()->controls().family, &QComboBox::currentIndexChanged, this,
            [this] { syncFamilyList(); });
    // Each switch checks one button and unchecks the other: the table is rebuilt once, on the change of
    // "Reduced".
    connect(c.reduced, &QRadioButton::toggled, this, [this] { modeChanged(); });
    // Three buttons per family; only the button being switched on is handled, so one switch stores
    // one divisor and rebuilds once although two toggled signals fire.
    for (int i = 0; i < 3; ++i) {
        connect(c.a690[i], &QRadioButton::toggled, this, [this, i](bool on) {
            if (on) divisorChosen(true, i);
        });
        connect(c.tessivar[i], &QRadioButton::toggled, this, [this, i](bool on) {
            if (on) divisorChosen(false, i);
        });
    }
    // Only the new row is used: the notes describe a whole row, so moving along a row shows the
    // same notes.
    connect(c.grid, &QTableWidget::currentCellChanged, this, [this](int row) { cellSelected(row); });
    // Keeps the section names in column 0 when the user drags a header.
    new SummaryColumnGuard(c.grid);
    connect(c.copyTable, &QAction::triggered, this, &SummaryPresenter::copyTable);
    connect(c.saveCsv, &QAction::triggered, this, &SummaryPresenter::askAndSaveCsv);
    // Captions follow every reload at once; the table is rebuilt only when the database was
    // reloaded too, and refresh rebuilds only while the tab is in view.
    connect(&controller, &AppController::languageLoaded, this, [this](bool withDatabase) {
        relabel();
        if (withDatabase) refresh();
    });
    // Every evaluation of the design lets followInputDivisor copy a new divisor from the
    // data-input tab.
    connect(&m_design, &DesignController::evaluated, this, &SummaryPresenter::followInputDivisor);
    // The scale changes the grid's font: the widths and the height follow.
    connect(window.scaleSlider(), &QSlider::valueChanged, this, [this] {
        FitSummaryGrid(controls().grid, scale());
        fitGroupTitles();
    });
    // The styling before any toggle has fired.
    markChecked(c.initial);
    markChecked(c.reduced);
}

const SummaryControls& SummaryPresenter::controls() const {
    return m_window.summaryPage()->controls();
}

bool SummaryPresenter::active() const {
    return m_window.tabs()->currentWidget() == m_window.summaryPage();
}

// The slider holds per cent: a value of 125 gives a scale of 1.25.
double SummaryPresenter::scale() const {
    return m_window.scaleSlider()->value() / 100.0;
}

void SummaryPresenter::refresh() {
    if (active()) rebuild();
}

void SummaryPresenter::relabel() {
    controls().copyTable->setText(m_controller.text(kTextCopyTable));
    controls().saveCsv->setText(m_controller.text(kTextSaveTableAsCsv));
    // Only under ASD does the mode group's title carry the safety-margin caption from SfMin and
    // sfMax; under EC3 the title is left as it is.
    if (!m_frame.designMethodEC3()) {
        const DesignInputs& in = m_design.inputs();
        controls().mode->setTitle(
            Q(SummarySafetyMarginCaption(in.asd.options.SfMin, in.asd.sfMax, m_design.context().format)));
    }
}

void SummaryPresenter::show() {
    // Before a database is loaded there is nothing to build or show.
    if (!m_frame.databaseLoaded) return;
    const SummaryControls& c = controls();
    // The method is set before the result is read for the offer and before the build.
    m_design.setMethod(m_frame.designMethodEC3() ? DesignMethod::Ec3 : DesignMethod::Asd);
    // "Reduced" only for a reduced section of the section in force that differs from the initial one
    // within the tabulated losses; decided before the build, so that the tab is built once.
    const DesignEvaluation& r = m_design.result();
    const bool offered = SummaryReducedModeOffered(r.record.WelIni, r.record.WelRed, r.lossTotal,
                                                   m_frame.app.Database.MaxLoss);
    {
        // The blockers keep setChecked and setEnabled from emitting toggled, which would reach
        // modeChanged and rebuild before the options are stored; markChecked then runs by hand
        // because the blocked signal skipped it.
        const QSignalBlocker blockInitial(c.initial);
        const QSignalBlocker blockReduced(c.reduced);
        // When "Reduced" is not offered, "Initial" is forced; when it is offered, the user's last
        // choice stays.
        if (!offered) c.initial->setChecked(true);
        c.reduced->setEnabled(offered);
    }
    markChecked(c.initial);
    markChecked(c.reduced);
    // The mode is stored in the table options before the build, as modeChanged does.
    SummaryTableOptions options = m_design.inputs().summaryTable;
    options.ReducedMode = c.reduced->isChecked();
    m_design.setSummaryTable(options);
    relabel();
    syncFamilyList();
    rebuild();
    selectSection(m_design.result().section);
    c.grid->setFocus();
    m_window.statusLine()->setMessage(QString());
}

void SummaryPresenter::syncFamilyList() {
    // The same entries and choice as the data-input tab's list, whose texts follow the language.
    const QComboBox* input = m_window.inputPage()->controls().family;
    QComboBox* own = controls().family;
    // The own list's signals stay quiet while it is cleared, refilled and pointed at the input
    // tab's index.
    const QSignalBlocker block(own);
    // The lists are compared entry by entry, so a language change that renames entries refills the
    // list; otherwise only the current index is copied.
    bool same = own->count() == input->count();
    for (int i = 0; same && i < input->count(); ++i)
        same = own->itemText(i) == input->itemText(i);
    if (!same) {
        own->clear();
        for (int i = 0; i < input->count(); ++i)
            own->addItem(input->itemText(i));
    }
    own->setCurrentIndex(input->currentIndex());
}

void SummaryPresenter::familyChosen(int index) {
    // Through the data-input tab's own list, so that the section list and the design follow as there.
    QComboBox* input = m_window.inputPage()->controls().family;
    // An index out of range, or the family already in force, changes nothing. Setting the input
    // list's index runs syncFamilyList back through its currentIndexChanged connection.
    if (index < 0 || index >= input->count() || index == input->currentIndex()) return;
    input->setCurrentIndex(index);
    if (!active()) return;
    rebuild();
    selectSection(m_design.result().section);
}

void SummaryPresenter::selectSection(int section) {
    const SummaryControls& c = controls();
    const std::vector<int>& rows = m_summary.Table.RowSections;
    if (c.grid->rowCount() <= 0) {
        c.selected->clear();
        return;
    }
    // std::find gives the end when the section has no row, so row equals the row count and falls
    // to row 0: with 12 rows and no match, the first row is selected.
    auto row = static_cast<int>(std::find(rows.begin(), rows.end(), section) - rows.begin());
    if (row >= c.grid->rowCount()) row = 0;
    const int bold = m_summary.Table.BoldColumn;
    // BoldColumn counts grades, and the grid shifts them by one for the name column: grade 2 is
    // grid column 3. A negative grade, or one past the grid, selects column 0.
    const int column = bold >= 0 && bold + 1 < c.grid->columnCount() ? bold + 1 : 0;
    c.grid->setCurrentCell(row, column);
    cellSelected(row); // also when the cell was current already: the table under it may be another
}

void SummaryPresenter::rebuild() {
    // A call that arrives while a build runs returns at once, so builds are never nested; the flag
    // is cleared only at the end of this method.
    if (!m_frame.databaseLoaded || m_building) return;
    m_building = true;
    const SummaryControls& c = controls();
    // The current cell and its row's section are taken before m_summary is replaced, because only
    // the old RowSections maps the old row to a section.
    const int row = c.grid->currentRow();
    const int column = c.grid->currentColumn();
    const std::vector<int>& rowSections = m_summary.Table.RowSections;
    const int rowSection = row >= 0 && row < static_cast<int>(rowSections.size())
                               ? rowSections[static_cast<std::size_t>(row)]
                               : -1;
    m_design.setMethod(m_frame.designMethodEC3() ? DesignMethod::Ec3 : DesignMethod::Asd);
    const DesignContext context = m_design.context();
    const DesignInputs& inputs = m_design.inputs();
    // With no current family (index -1), index 0 is passed.
    const int family = std::max(m_window.inputPage()->controls().family->currentIndex(), 0);

    c.notes->setTitle(m_controller.text(kTextBuildingTheTable));
    c.progress->show();
    QElapsedTimer timer;
    timer.start();
    // A range of 0 to 0 shows Qt's busy indicator until a slow build first sets a real range.
    c.progress->setRange(0, 0);
    // The bar paints itself at every new value: it is moved only once a build is slow enough to be seen.
    auto step = [&](int value, int maximum, bool repaintWindow) {
        if (timer.elapsed() <= kVisibleProgressMs) return;
        c.progress->setRange(0, maximum);
        c.progress->setValue(value);
        if (repaintWindow) m_window.repaint();
    };
    // step captures locals by reference, so progress is used only inside this call.
    const SummaryProgress progress(step);
    try {
        // The build fills m_summary in place.
        BuildDesignSummary(context, inputs, family, inputs.choice.grade, m_summary, &progress);
        m_lossTotalMm = SummaryTableLosses(context, inputs).LossTotal;
    } catch (const std::exception& failure) {
        // Inputs the losses cannot take: said in the status line, the grid left empty.
        m_summary = DesignSummaryTable{};
        m_lossTotalMm = 0;
        m_window.statusLine()->setMessage(QString::fromUtf8(failure.what()));
    }
    const DisplayUnits units(m_frame.metricUnits() ? UnitChoice::Metric : UnitChoice::Imperial);
    // Fitting follows filling, because the widths are measured from the texts just written.
    FillSummaryGrid(c.grid, m_frame.app.Database, m_frame.app.Texts, m_summary, units, context.format);
    FitSummaryGrid(c.grid, scale());
    c.progress->hide();
    c.notes->setTitle(QStringLiteral(" %1 ").arg(m_controller.text(kTextNotes)));
    // Windows line ends in the legend become plain line feeds before trimming.
    c.legend->setText(
        Q(m_summary.Table.Legend).replace(QStringLiteral("\r\n"), QStringLiteral("\n")).trimmed());
    showLosses();
    showNotes();
    fitGroupTitles();
    // The section that was selected stays selected (another family: the design's section).
    if (row >= 0 && column >= 0 && column < c.grid->columnCount()) {
        const std::vector<int>& sections = m_summary.Table.RowSections;
        const auto found = std::find(sections.begin(), sections.end(), rowSection);
        if (found != sections.end()) {
            const auto at = static_cast<int>(found - sections.begin());
            c.grid->setCurrentCell(at, column);
            cellSelected(at);
        } else {
            selectSection(m_design.result().section);
        }
    }
    m_window.statusLine()->setBounds(QString());
    // buildCount reports this number of completed builds.
    ++m_builds;
    m_building = false;
}

void SummaryPresenter::showLosses() {
    const SummaryControls& c = controls();
    const SummaryTable& table = m_summary.Table;
    c.tessivarGroup->setVisible(table.LossGroupsShown);
    c.a690Group->setVisible(table.LossGroupsShown);
    c.lossGroup->setVisible(table.LossGroupsShown);
    c.loss->setText(Q(table.LossLabel));
    c.tessivarLoss->setText(Q(table.TessivarLossLabel));
    c.a690Loss->setText(Q(table.A690LossLabel));
}

void SummaryPresenter::fitGroupTitles() {
    // A group box's title is not part of its size hint: the side column is kept wide enough for the
    // longest one in the language and scale in force.
    const SummaryControls& c = controls();
    for (QGroupBox* box : {c.mode, c.tessivarGroup, c.a690Group, c.lossGroup}) {
        const int title = QFontMetrics(box->font()).horizontalAdvance(box->title());
        // A margin of 30 at scale 1 grows with the scale: a 180-pixel title at scale 1.5 gives a
        // minimum width of 225.
        box->setMinimumWidth(title + static_cast<int>(30 * scale()));
    }
}

void SummaryPresenter::showNotes() {
    const DisplayUnits units(m_frame.metricUnits() ? UnitChoice::Metric : UnitChoice::Imperial);
    // On three lines in the narrow notes group: the text, section and grade, mass and value.
    QString note = Q(LightestPassingNote(m_frame.app.Texts, m_summary, units, m_design.context().format));
    // The ": " searched is the last one before the first " | ", so a colon inside the text itself
    // does not split it. "Text: A | B | C | D" becomes "Text:", then "A | B", then "C | D". Any
    // other shape is shown unchanged.
    const qsizetype colon = note.lastIndexOf(QStringLiteral(": "), note.indexOf(QStringLiteral(" | ")));
    QStringList parts = note.mid(colon + 2).split(QStringLiteral(" | "));
    if (colon > 0 && parts.size() == 4)
        note = note.left(colon + 1) + QLatin1Char('\n') + parts[0] + QStringLiteral(" | ") + parts[1] +
               QLatin1Char('\n') + parts[2] + QStringLiteral(" | ") + parts[3];
    controls().lightest->setText(note);
}

void SummaryPresenter::cellSelected(int row) {
    // A negative row means no current cell; the notes keep their text.
    if (row < 0) return;
    const SummaryRowNotes notes = SummarySelectedRowNotes(m_summary.Table, row, m_frame.app.Texts);
    controls().notes->setTitle(Q(notes.NotesCaption));
    controls().selected->setText(Q(notes.Notes));
}

// Runs on both toggles of "Reduced", switching on and off. The option is stored even while the tab
// is hidden, and the next show builds from it.
void SummaryPresenter::modeChanged() {
    const SummaryControls& c = controls();
    markChecked(c.initial);
    markChecked(c.reduced);
    SummaryTableOptions options = m_design.inputs().summaryTable;
    options.ReducedMode = c.reduced->isChecked();
    m_design.setSummaryTable(options);
    if (!active()) return;
    rebuild();
    c.grid->setFocus();
}

// `choice` picks one of the family's three buttons, whose caption value becomes that family's
// divisor.
void SummaryPresenter::divisorChosen(bool a690, int choice) {
    const SummaryControls& c = controls();
    SummaryTableOptions options = m_design.inputs().summaryTable;
    (a690 ? options.ReductionChoiceA690 : options.ReductionChoiceTessivar) =
        choiceValue(a690 ? c.a690[choice] : c.tessivar[choice]);
    m_design.setSummaryTable(options);
    if (active()) rebuild();
}

void SummaryPresenter::followInputDivisor() {
    // The divisor picked on the data-input tab becomes the table's choice for that grade's family.
    const std::optional<int> chosen = m_design.inputs().corrosion.reductionFactor;
    // Only a change since the last evaluation acts. The new value is recorded before the tab is
    // tested, so a change made while another tab is current is not copied later.
    if (chosen == m_inputDivisor) return;
    m_inputDivisor = chosen;
    if (!chosen || m_window.tabs()->currentWidget() != m_window.inputPage()) return;
    const int grade = m_design.inputs().choice.grade;
    const SectionDatabase& db = m_frame.app.Database;
    // A grade outside the database's grade names has no family to follow.
    if (grade < 0 || grade >= static_cast<int>(db.GradeNames.size())) return;
    const std::string& name = db.GradeNames[static_cast<std::size_t>(grade)];
    const SummaryControls& c = controls();
    // The grade's name decides the family; a grade of neither family leaves both button sets
    // alone.
    QRadioButton* const* buttons = IsA690GradeName(name)       ? c.a690
                                   : IsTessivarGradeName(name) ? c.tessivar
                                                               : nullptr;
    if (!buttons) return;
    // The button whose caption equals the divisor is checked. Its toggled signal runs
    // divisorChosen, which stores the option; the data-input tab is current here, so no build
    // follows. No matching caption changes nothing.
    for (int i = 0; i < 3; ++i)
        if (choiceValue(buttons[i]) == *chosen) buttons[i]->setChecked(true);
}

QString SummaryPresenter::tableText() const {
    const DisplayUnits units(m_frame.metricUnits() ? UnitChoice::Metric : UnitChoice::Imperial);
    const std::string note =
        LightestPassingNote(m_frame.app.Texts, m_summary, units, m_design.context().format);
    // The shown column order is passed, so a table copied after a column was dragged keeps the
    // order the user sees.
    return Q(SummaryTableClipboardText(m_summary, m_frame.app.Texts, ShownGradeColumns(controls().grid), note,
                                       SummaryTableInputs(m_frame.app.Database, m_design.inputs(), units)));
}

void SummaryPresenter::copyTable() {
    // QGuiApplication::clipboard can return null; then nothing is copied.
    if (QClipboard* clipboard = QGuiApplication::clipboard()) clipboard->setText(tableText());
}

bool SummaryPresenter::saveCsv(const QString& path) {
    const SectionDatabase& db = m_frame.app.Database;
    const int family = std::max(m_window.inputPage()->controls().family->currentIndex(), 0);
    SummaryExportHeading heading;
    // Index 0 means all families; index k names FamilyNames[k - 1], so index 2 gives
    // FamilyNames[1]. An index past the names also gives "all families".
    heading.Family = family == 0 || family > static_cast<int>(db.FamilyNames.size())
                         ? m_frame.app.Texts.Text(kTextAllFamilies)
                         : cattext::Trim(db.FamilyNames[static_cast<std::size_t>(family - 1)]);
    heading.LossTotalMm = m_lossTotalMm;
    heading.SfMin = m_design.inputs().asd.options.SfMin;
    heading.SfMax = m_design.inputs().asd.sfMax;
    const DisplayUnits units(m_frame.metricUnits() ? UnitChoice::Metric : UnitChoice::Imperial);
    heading.Inputs = SummaryTableInputs(db, m_design.inputs(), units);
    const std::string csv = SummaryTableCsv(db, m_summary, heading, units);
    QString error;
    // On success, no message is shown.
    if (SaveBytes(path, QByteArray::fromStdString(csv), &error)) return true;
    m_controller.dialogs().inform(&m_window, m_window.windowTitle(),
                                  m_controller.text(kTextFileNotWritten) + QLatin1Char('\n') +
                                      QDir::toNativeSeparators(path) + QLatin1Char('\n') + error);
    return false;
}

void SummaryPresenter::askAndSaveCsv() {
    // The first save offers the home folder; later saves offer the folder of the last save.
    if (m_csvFolder.isEmpty()) m_csvFolder = QDir::homePath();
    const QString proposed =
        QStringLiteral("summary-%1.csv").arg(QLatin1String(m_summary.Reduced ? "reduced" : "initial"));
    QString path =
        m_controller.dialogs().saveFile(&m_window, m_csvFolder, proposed, QStringLiteral("CSV|*.csv"));
    if (path.isEmpty()) return;
    // A name without a suffix gets ".csv": "data" becomes "data.csv", while "data.txt" is kept as
    // it is.
    if (QFileInfo(path).suffix().isEmpty()) path += QStringLiteral(".csv");
    m_csvFolder = QFileInfo(path).absolutePath();
    // The result is not needed here: saveCsv has already told the user about a failure.
    saveCsv(path);
}

} // namespace tarnello::ui
