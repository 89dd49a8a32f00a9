// The section choice of the data-input tab: family and sort lists, the filter switch, the section list with
// its explanatory lines, the grade list, the sketch, the properties grid and the steel quantities.

#include "base/TextIds.h"
#include "verification/VerificationSession.h"

#include "frame/AppController.h"
#include "frame/FrameState.h"
#include "frame/InputFieldsPresenter.h"
#include "frame/NumberText.h"
#include "pages/FramePages.h"
#include "pages/InputPage.h"
#include "sections/SectionSketchName.h"
#include "sections/SteelQuantities.h"
#include "widgets/Contrast.h"
#include "widgets/Expander.h"
#include "widgets/FieldProtocol.h"
#include "widgets/NumberBox.h"
#include "widgets/StatusLine.h"
#include "windows/MainWindow.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QTabWidget>
#include <QTableWidget>

namespace tarnello::ui {
namespace {

// Converts with QString::fromStdString, so the database and text strings are read as UTF-8.
QString qs(const std::string& text) {
    return QString::fromStdString(text);
}

// Only the decimal separator is set, taken from NumberBox, so numbers in the list, grid and
// quantity texts use the same separator as the number fields; every other field keeps its default.
DisplayFormat displayFormat() {
    DisplayFormat f;
    f.DecimalSeparator = QString(NumberBox::decimalSeparator()).toStdString();
    return f;
}

} // namespace

// Changing the sort order goes to familyChanged as well, because the section list is rebuilt in
// the chosen order. The show-all-grades switch refreshes the grade list without forcing a refill.
void VerificationSession::connectCatalogue() {
    InputPage* input = m_window.inputPage();
    connect(m_family, &QComboBox::currentIndexChanged, this, &VerificationSession::familyChanged);
    connect(m_sort, &QComboBox::currentIndexChanged, this, &VerificationSession::familyChanged);
    connect(input->controls().filterSwitch, &QAbstractButton::toggled, this,
            &VerificationSession::filterSwitched);
    connect(m_sections, &QListWidget::currentRowChanged, this, &VerificationSession::sectionChosen);
    connect(m_gradeBox, &QComboBox::currentIndexChanged, this, &VerificationSession::gradeChosen);
    connect(input->controls().showAllGrades, &QAbstractButton::toggled, this,
            [this] { refreshGradeList(false); });
    // Runs after the connection, so if the box was unchecked the toggled signal fires and
    // refreshGradeList runs; if it was already checked no signal is sent.
    input->controls().showAllGrades->setChecked(true);

    // Entering the family or grade list empties both status labels.
    m_family->installEventFilter(this);
    m_gradeBox->installEventFilter(this);
    // The sketch follows the size of its frame; the grid explains the row under the pointer.
    QWidget* sketch = m_writer.widget(QStringLiteral("TI_SketchSsp"));
    sketch->installEventFilter(this);
    // Keeps the sketch at least eight text lines high, so it cannot shrink to nothing.
    sketch->setMinimumHeight(sketch->fontMetrics().height() * 8);
    // QTableWidget::cellEntered is only emitted while mouse tracking is on, so this line is needed
    // for the explanations below.
    m_grid->setMouseTracking(true);
    m_grid->viewport()->installEventFilter(this);
    // Row 0 explains the abbreviations of the header. Rows 1 to 13 pair a symbol with language
    // text 138 + row, so row 1 gives text 139 and row 13 gives text 151. Row 14 explains the mass
    // per wall area. Any other row leaves the text empty, which clears the message.
    connect(m_grid, &QTableWidget::cellEntered, this, [this](int row, int) {
        static const char* symbols[] = {
            " W_el = ",  " W_pl = ", " I = ", " A = ",   " t_f = ", " t_w = ", " h = ",
            " alpha = ", " b = ",    " c = ", " A_v = ", " S_y = ", " r_0 = "};
        QString text;
        if (row == 0)
            text = QStringLiteral(" ini. = initial, red. = reduced  ");
        else if (row <= 13)
            text = QLatin1String(symbols[row - 1]) + m_controller.text(138 + row);
        else if (row == 14)
            text = QStringLiteral(" ") + m_controller.text(kTextMassPerSquareMetreOfWall);
        m_window.statusLine()->setMessage(text);
    });

    // Pile length: warnings against the section's maximum and the fixed limit of 50 m.
    if (FieldProtocol* pile = m_controller.inputFields()->protocol("NB_SSPLength")) {
        FieldRule rule = pile->rule();
        // The original store is kept so the wrapper below can still call it first.
        const auto store = rule.store;
        // The typed value is converted to metric before checking, so both unit systems are checked
        // in metres. Above the section's maximum the value is accepted with a warning, because an
        // empty string is returned. Above the fixed limit it is refused with the returned message.
        // With no current section the maximum passed is 0.
        rule.refusal = [this](double typed) {
            auto* note = m_window.inputPage()->controls().pileLengthNote;
            const double p = m_controller.inputFields()->metricOf(InputField::SSPLength, typed);
            const double sectionMax =
                m_current >= 0 ? m_frame.app.Database.MaxPileLength[std::size_t(m_current)] : 0;
            switch (CheckPileLength(p, sectionMax)) {
            case PileLengthCheck::AboveSectionMaximum:
                m_window.statusLine()->setMessage(m_controller.text(kTextPileLengthExceedsSectionMaximum));
                note->setText(QStringLiteral("> ") + m_controller.text(kTextMaxLengthOfSection));
                return QString();
            case PileLengthCheck::AboveLimit:
                note->setText(QStringLiteral("> ") + m_controller.text(kTextPileLengthLimit));
                return m_controller.text(kTextPileLengthRefused);
            default:
                note->setText(QString());
                return QString();
            }
        };
        // After the original store has run, an empty or zero pile length also clears the note next
        // to the field.
        rule.store = [this, store](double typed, bool empty) {
            store(typed, empty);
            if (empty || typed == 0) m_window.inputPage()->controls().pileLengthNote->clear();
        };
        const auto hint = rule.boundsHint;
        // Whenever the bounds hint is requested, the section-maximum warning is repeated from the
        // stored pile length. The original hint is returned if there is one, otherwise an empty
        // string.
        rule.boundsHint = [this, hint] {
            const double sectionMax =
                m_current >= 0 ? m_frame.app.Database.MaxPileLength[std::size_t(m_current)] : 0;
            if (CheckPileLength(m_frame.app.Design.quantities.PileLength, sectionMax) ==
                PileLengthCheck::AboveSectionMaximum)
                m_window.statusLine()->setMessage(m_controller.text(kTextPileLengthExceedsSectionMaximum));
            return hint ? hint() : QString();
        };
        pile->setRule(std::move(rule));
    }
}

// The event is always passed on to QObject::eventFilter, so none of these cases consumes it.
bool VerificationSession::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::FocusIn && (watched == m_family || watched == m_gradeBox)) {
        m_window.statusLine()->setBounds(QString());
        m_window.statusLine()->setMessage(QString());
    } else if (event->type() == QEvent::Resize &&
               watched == m_writer.widget(QStringLiteral("TI_SketchSsp"))) {
        fitSketch();
    } else if (event->type() == QEvent::Leave && watched == m_grid->viewport()) {
        m_window.statusLine()->setMessage(QString());
    }
    return QObject::eventFilter(watched, event);
}

// The family combo index is used directly as the index into FamilyRanges. An index outside the
// ranges, such as -1 when nothing is selected, gives the empty range {0, -1}, which holds no
// section.
std::pair<int, int> VerificationSession::familyRange() const {
    const auto& ranges = m_frame.app.Database.FamilyRanges;
    const int i = m_family->currentIndex();
    if (i < 0 || i >= int(ranges.size())) return {0, -1};
    return {ranges[std::size_t(i)].first, ranges[std::size_t(i)].second};
}

// Signals are blocked so that clearing and refilling does not trigger familyChanged. The previous
// index is kept but clamped: index 3 with two family names (count 3) becomes 2, and -1 becomes 0.
void VerificationSession::fillFamilyList() {
    const QSignalBlocker block(m_family);
    const int selected = std::max(0, m_family->currentIndex());
    m_family->clear();
    m_family->addItem(m_controller.text(kTextAllFamilies));
    for (const std::string& name : m_frame.app.Database.FamilyNames)
        m_family->addItem(qs(name));
    m_family->setCurrentIndex(std::min(selected, m_family->count() - 1));
}

// The U-type flag of the family's first section is kept. It chooses the family sketch shown when
// the list has no selectable section.
void VerificationSession::familyChanged() {
    const Batch batch(*this);
    if (!m_frame.databaseLoaded) return;
    const auto [first, last] = familyRange();
    if (first >= 0 && first < int(m_frame.app.Database.IsUType.size()))
        m_currentIsUType = m_frame.app.Database.IsUType[std::size_t(first)];
    fillSectionList();
    refreshGradeList(false);
}

// The label text is set first, then the lists are rebuilt with the filter state through
// familyChanged.
void VerificationSession::filterSwitched() {
    const Batch batch(*this);
    const bool on = m_window.inputPage()->controls().filterSwitch->isChecked();
    m_writer.setText(QStringLiteral("Lbl_SW_SSP"), on ? m_controller.text(kTextPassingSectionsOnly) +
                                                            QLatin1Char(' ') + m_controller.text(kTextOn)
                                                      : m_controller.text(kTextOff));
    familyChanged();
}

// The text and section of the current row are passed as the remembered entry, so the rebuilt list
// can select them again.
void VerificationSession::fillSectionList() {
    const Batch batch(*this);
    if (!m_frame.databaseLoaded) return;
    const SectionDatabase& db = m_frame.app.Database;
    SectionListInputs in;
    std::tie(in.First, in.Last) = familyRange();
    in.Grade = SelectedGrade(m_grades);
    in.Sort = static_cast<SortCriterion>(std::max(0, m_sort->currentIndex()));
    in.MetricUnits = m_frame.metricUnits();
    in.Format = displayFormat();
    if (m_list.Enabled && m_sections->currentItem()) {
        in.RememberedEntry = m_sections->currentItem()->text().toStdString();
        in.RememberedSection = m_current;
    }
    const bool chosenInFamily = m_chosen >= in.First && m_chosen <= in.Last;
    if (chosenInFamily) in.RememberedSection = m_chosen;
    in.ModulusUnit = m_frame.app.Units.Labels.ModulusUnit;

    const bool filtered = m_window.inputPage()->controls().filterSwitch->isChecked();
    // With the filter on, each candidate section is checked by a silent verification against the
    // current design inputs, and the filter passes that check to FillSectionList.
    if (filtered) {
        const CandidateInputs candidate = candidateInputs();
        auto verify = [&](int s) { return VerifyCandidateSilently(db, s, candidate, m_candidateRun); };
        const CandidateFilter filter(verify);
        m_list = FillSectionList(db, m_frame.app.Texts, in, &filter);
    } else {
        m_list = FillSectionList(db, m_frame.app.Texts, in);
    }

    {
        // Signals are blocked so that clearing, adding and selecting rows does not call
        // sectionChosen; makeCurrent is called explicitly below. If the list was not built, there
        // is no current section and the labels below stay unchanged.
        const QSignalBlocker block(m_sections);
        m_sections->clear();
        if (!m_list.Built) {
            m_current = -1;
            return;
        }
        for (const std::string& entry : m_list.Entries)
            m_sections->addItem(qs(entry));
        m_sections->setEnabled(m_list.Enabled);
        if (m_list.Enabled && m_list.SelectedEntry >= 0) m_sections->setCurrentRow(m_list.SelectedEntry);
    }

    // makeCurrent ignores a SelectedEntry of -1, so an enabled list without a selection keeps the
    // previous m_current.
    if (m_list.Enabled) {
        makeCurrent(m_list.SelectedEntry);
        if (!chosenInFamily) m_chosen = m_current;
        m_window.setTabEnabled("TabSheetChart", true);
    } else {
        m_current = -1;
        auto* sketchGroup = m_window.inputPage()->controls().sketchGroup;
        sketchGroup->setTitle(qs(m_list.EmptySketchCaption));
        m_sketchFile = QString::fromStdString(
            FamilySketchFile(m_frame.app.Files.SketchFolderScreen, sketchOnDarkGround(), m_currentIsUType)
                .string());
        loadSketch();
        m_window.statusLine()->setBounds(QString());
        m_writer.setText(QStringLiteral("Lbl_NotesSSP"), QString());
        showCurrentSection();
        m_window.setTabEnabled("TabSheetChart", false);
        m_controller.inputFields()->writeActionsSummary();
    }
    // These run in both branches: the grades label and the group caption follow the new list, and
    // the pile length field and copy action are enabled only while the list is enabled.
    m_writer.setText(QStringLiteral("Lbl_SteelGrades"), qs(m_list.SteelGradesLabel));
    updateSteelQuantities();
    m_window.inputPage()->controls().sectionGroup->setTitle(qs(m_list.GroupCaption));
    m_writer.setEnabled(QStringLiteral("NB_SSPLength"), m_list.Enabled);
    if (QAction* copy = m_window.action("MenuBarCopy")) copy->setEnabled(m_list.Enabled);
}

// The row is ignored when the list is disabled or the row is not among the listed sections.
void VerificationSession::sectionChosen() {
    const Batch batch(*this);
    const int row = m_sections->currentRow();
    if (!m_list.Enabled || row < 0 || row >= int(m_list.ListedSections.size())) return;
    // fillSectionList prefers m_chosen when it lies in the family, so setting it first lets a
    // rebuild started by the grade refresh keep this section selected.
    m_chosen = m_list.ListedSections[std::size_t(row)]; // before the grade list it refreshes rebuilds
    makeCurrent(row);
}

// entry is a row of the list; ListedSections maps the row to a database index.
void VerificationSession::makeCurrent(int entry) {
    const Batch batch(*this);
    const SectionDatabase& db = m_frame.app.Database;
    if (entry < 0 || entry >= int(m_list.ListedSections.size())) return;
    const int s = m_list.ListedSections[std::size_t(entry)];
    m_current = s;
    m_currentIsUType = db.IsUType[std::size_t(s)];

    // Maximum pile length of the section; a pile length above the fixed limit is reset.
    auto* pile = m_window.inputPage()->controls().pileLength;
    // In metric units the stored length in metres is compared with kMaxPileLengthM. In imperial
    // units the typed number is compared with kMaxLengthFtTyped. A length over the limit is reset
    // to zero.
    const bool overLimit = m_frame.metricUnits() ? m_frame.app.Design.quantities.PileLength > kMaxPileLengthM
                                                 : pile->number() > kMaxLengthFtTyped;
    if (overLimit) pile->setText(FormatFixed(0.0, 1));
    // The maximum pile length of the section is shown in the status line only while the data-input
    // tab is showing. It is given in the current length unit.
    if (m_window.tabs()->currentWidget() == m_window.inputPage()) {
        const double maximum =
            m_frame.metricUnits() ? db.MaxPileLength[std::size_t(s)] : MaxPileLengthFeet(db, s);
        m_window.statusLine()->setBounds(QStringLiteral("%1 = %2 %3")
                                             .arg(m_controller.text(kTextMaximumPileLengthOfSection),
                                                  FormatFixed(maximum, 1),
                                                  Q(m_frame.app.Units.Labels.LengthUnit)));
    }

    // The order matters: grades first, then verification, quantities and the property grid, all
    // for the new section.
    refreshGradeList(false);
    verifyWithDisplay();
    updateSteelQuantities();
    showPropertyGrid();

    // The sketch is replaced only when the section's TabWel[0] entry is positive.
    if (db.TabWel[0][std::size_t(s)] > 0) showSketch();
    refreshSectionType();
}

// Does nothing without a current section. The caption and sketch file depend on the section name,
// the unit system and the ground colour.
void VerificationSession::showSketch() {
    if (m_current < 0) return;
    const std::string& name = m_frame.app.Database.SectionNames[std::size_t(m_current)];
    m_window.inputPage()->controls().sketchGroup->setTitle(qs(SectionSketchCaption(name)));
    m_sketchFile = QString::fromStdString(
        SketchFile(m_frame.app.Files.SketchFolderScreen, sketchOnDarkGround(), name, m_frame.metricUnits())
            .string());
    loadSketch();
    m_controller.inputFields()->writeActionsSummary();
}

bool VerificationSession::sketchOnDarkGround() {
    // Light lines on a dark ground, dark lines on a light one: the ground the style gives the picture
    // decides, whatever the style is called.
    QWidget* picture = m_writer.widget(QStringLiteral("TI_SketchSsp"));
    // Without the picture widget, the DarkStyle setting decides. ensurePolished makes the style
    // apply its palette before the colour is read.
    if (!picture) return m_frame.app.Display.DarkStyle;
    picture->ensurePolished();
    return IsDarkBackground(picture->palette().color(picture->backgroundRole()));
}

// The pixmap is reloaded only when the file name has changed. A file that cannot be read gives a
// null pixmap, which fitSketch shows as an empty label.
void VerificationSession::loadSketch() {
    if (m_loadedSketch != m_sketchFile) {
        m_sketch = QPixmap(m_sketchFile);
        m_loadedSketch = m_sketchFile;
    }
    m_writer.setVisible(QStringLiteral("TI_SketchSsp"), true);
    fitSketch();
}

// The sketch is scaled in device pixels and then tagged with the ratio, so it stays sharp at
// logical size. For example, a 200 by 100 label at ratio 2 gets the sketch fitted into 400 by 200
// with its aspect ratio kept.
void VerificationSession::fitSketch() {
    QLabel* picture = m_writer.label(QStringLiteral("TI_SketchSsp"));
    if (!picture) return;
    if (m_sketch.isNull()) {
        picture->clear();
        return;
    }
    const QSize size = picture->size();
    const qreal dpr = picture->devicePixelRatioF();
    QPixmap fitted = m_sketch.scaled(size * dpr, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    fitted.setDevicePixelRatio(dpr);
    picture->setPixmap(fitted);
}

// The grid has 15 rows and 4 columns. Columns 0 to 2 come from PropertyGrid, column 3 holds the
// unit for each row, and row 0 is the header without a unit.
void VerificationSession::showPropertyGrid() {
    if (!m_frame.databaseLoaded) return;
    const double loss = lossTotal();
    const PropertyGridTexts grid =
        PropertyGrid(result().record, loss, m_frame.metricUnits(), displayFormat(), m_frame.app.Texts);
    const UnitLabels& u = m_frame.app.Units.Labels;
    // Plate thicknesses are in mm or inches like the other dimensions (the thickness unit is that of losses).
    const QString units[15] = {QString(),
                               Q(u.ModulusUnit),
                               Q(u.ModulusUnit),
                               Q(u.InertiaUnit),
                               Q(u.AreaUnit),
                               Q(u.SmallLengthUnit),
                               Q(u.SmallLengthUnit),
                               Q(u.SmallLengthUnit),
                               QStringLiteral("\u00b0"),
                               Q(u.SmallLengthUnit),
                               Q(u.SmallLengthUnit),
                               Q(u.AreaUnit),
                               Q(u.ModulusUnit),
                               Q(u.SmallLengthUnit),
                               Q(u.MassPerAreaUnit)};
    // The reduced values in red, as dark a red as the grid's ground needs to read at 4.5:1.
    const QColor red = LegibleOn(QColor::fromRgba(0xFFFF0000), m_grid->palette().color(QPalette::Base));
    // Repainting is suspended while all 60 cells are written, and resumed after the reduced
    // column's visibility is set.
    m_grid->setUpdatesEnabled(false);
    for (int row = 0; row < 15; ++row) {
        for (int column = 0; column < 4; ++column) {
            QString text = column < 3
                               ? qs(grid.cells[std::size_t(row)][std::size_t(column)])
                               : (row == 0 ? QString() : QLatin1Char(' ') + units[row] + QLatin1Char(' '));
            QTableWidgetItem* item = m_grid->item(row, column);
            // Items are created once, as enabled but neither selectable nor editable, and reused
            // afterwards; text is set only when it changes.
            if (!item) {
                item = new QTableWidgetItem;
                item->setFlags(Qt::ItemIsEnabled);
                m_grid->setItem(row, column, item);
            }
            if (item->text() != text) item->setText(text);
            // A reduced value the grid does not compute shows "..."; the tool tip says why.
            item->setToolTip(column == 2 && row > 0 && text.trimmed() == QLatin1String("...")
                                 ? QString::fromStdString(m_frame.app.Texts.Text(kTextNotComputedReduced))
                                 : QString());
            // Cells counted as numbers are column 1 of each data row, and column 2 only when there
            // is a loss. They are right-aligned and drawn in red. Every other cell has its colour
            // reset to the default.
            const bool number = row > 0 && (column == 1 || (column == 2 && loss > 0));
            item->setTextAlignment(
                number ? Qt::AlignRight | Qt::AlignVCenter
                       : (row == 0 ? Qt::Alignment(Qt::AlignCenter) : Qt::AlignLeft | Qt::AlignVCenter));
            if (number)
                item->setForeground(red);
            else
                item->setData(Qt::ForegroundRole, QVariant());
        }
    }
    m_grid->setColumnHidden(2, !grid.ReducedColumnShown);
    m_grid->setUpdatesEnabled(true);
}

// A reference section is passed only when the list is enabled and a row is selected.
void VerificationSession::refreshGradeList(bool forceRefill) {
    const Batch batch(*this);
    if (!m_frame.databaseLoaded) return;
    auto* showAll = m_window.inputPage()->controls().showAllGrades;
    GradeListInputs in;
    in.ShowAll = showAll->isChecked();
    in.ForceRefill = forceRefill;
    in.MetricUnits = m_frame.metricUnits();
    in.ReferenceSection = m_list.Enabled && m_sections->currentRow() >= 0 ? m_current : -1;
    std::tie(in.FamilyFirst, in.FamilyLast) = familyRange();
    in.StressUnit = m_frame.app.Units.Labels.StressUnit;
    in.Format = displayFormat();
    const GradeListRefresh refresh = RefreshGradeList(m_frame.app.Database, m_frame.app.Texts, in, m_grades);
    {
        const QSignalBlocker block(m_gradeBox);
        // The combo is refilled when the refresh says so or when its count differs from the
        // entries. The selection is set in every case, with signals blocked so gradeChosen is not
        // re-entered.
        if (refresh.Refilled || m_gradeBox->count() != int(m_grades.Entries.size())) {
            m_gradeBox->clear();
            for (const std::string& entry : m_grades.Entries)
                m_gradeBox->addItem(qs(entry));
        }
        m_gradeBox->setCurrentIndex(m_grades.SelectedEntry);
    }
    m_window.statusLine()->setMessage(qs(refresh.StatusText));
    auto* group = m_window.inputPage()->controls().gradeGroup;
    group->setTitle(qs(refresh.GroupCaption));
    m_window.inputPage()->expander("E_SteelGrades")->setHeaderText(qs(refresh.ExpanderCaption));
    m_writer.setText(QStringLiteral("Lbl_Epsilon_b"), qs(refresh.EpsilonText));

    // The section list follows a changed grade set in either unit system.
    if (refresh.RebuildSectionList && m_depth < 2) {
        ++m_depth;
        fillSectionList();
        --m_depth;
    }
    showCurrentSection();
}

// The chosen entry is recorded in m_grades before the refresh. The section list is then rebuilt,
// because the selected grade is one of its inputs.
void VerificationSession::gradeChosen(int entry) {
    const Batch batch(*this);
    m_window.statusLine()->setBounds(QString());
    SelectGradeEntry(m_frame.app.Database, m_frame.metricUnits(), entry, m_grades);
    refreshGradeList(false);
    fillSectionList();
}

// Without a selected section, the width and mass are 0 and the computation is told nothing is
// selected. The results are kept in members as well as written to the labels.
void VerificationSession::updateSteelQuantities() {
    if (!m_frame.databaseLoaded) return;
    const SectionDatabase& db = m_frame.app.Database;
    const bool selected = m_list.Enabled && m_sections->currentRow() >= 0 && m_current >= 0;
    const double pairWidth = selected ? db.PairWidth[std::size_t(m_current)] : 0;
    const double pairMass = selected ? db.PairMass[std::size_t(m_current)] : 0;
    const SteelQuantities q =
        ComputeSteelQuantities(selected, m_frame.app.Design.quantities.WallLength,
                               m_frame.app.Design.quantities.PileLength, pairWidth, pairMass);
    m_pairCount = q.PairCount;
    m_coveredLength = q.CoveredLength;
    m_totalMass = q.TotalMass;
    const SteelQuantityTexts texts = SteelQuantityTextsOf(
        m_frame.app.Texts, selected, q, m_frame.app.Design.quantities.PileLength, m_frame.metricUnits(),
        m_frame.app.Units.Labels.LengthUnit, m_frame.app.Units.Labels.MassUnit, displayFormat());
    m_writer.setText(QStringLiteral("Lbl_SSPResult"), qs(texts.Pairs));
    m_writer.setText(QStringLiteral("Lbl_TotalResult"), qs(texts.Total));
    m_writer.setText(QStringLiteral("Lbl_WallLengthResult"), qs(texts.WallLength));
    m_window.inputPage()->expander("E_SteelQuantity")->setHeaderText(qs(texts.ExpanderCaption));
}

// The grade list is refilled even when its set is unchanged, since its entries carry
// unit-dependent text. The section list is then rebuilt in the new units.
void VerificationSession::unitsApplied() {
    const Batch batch(*this);
    if (!m_frame.databaseLoaded) return;
    refreshGradeList(true);
    fillSectionList();
}

// The family list is rebuilt for the new "all families" text, filterSwitched relabels the switch
// and rebuilds the lists, and then the factor headers are relabelled.
void VerificationSession::relabel() {
    const Batch batch(*this);
    fillFamilyList();
    filterSwitched();
    relabelFactorHeaders();
}

} // namespace tarnello::ui
