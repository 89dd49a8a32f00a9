/*
 * Binds the input page to the design controller: the constructor regroups some result labels,
 * wires the input handlers and listens to the controller's load, language, unit and style signals.
 * Evaluation is deferred: showCurrentSection and verifyWithDisplay only set m_pending inside a
 * Batch, and flush evaluates once and shows the results. A pending Section also refreshes the loss
 * notes, property grid, class labels and the chart's loss box. ResultsPresenter draws the results
 * and reads the current selection through selectionView.
 */
#include "verification/VerificationSession.h"
#include "base/TextIds.h"

#include "base/Rounding.h"
#include "base/Units.h"
#include "frame/AppController.h"
#include "frame/DesignController.h"
#include "frame/FrameState.h"
#include "pages/FramePages.h"
#include "pages/InputPage.h"
#include "sections/Catalogue.h"
#include "verification/ResultsLayout.h"
#include "widgets/NumberBox.h"
#include "widgets/StatusLine.h"
#include "windows/MainWindow.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QTableWidget>

namespace tarnello::ui {
namespace {

// Lays out a row of a grid as name labels followed by the value label, in the row the value label is in.
void arrangeRow(QWidget* root, std::initializer_list<const char*> names, const char* valueLabel,
                const QString& firstName) {
    // Does nothing unless the value label sits in a grid layout; named labels outside that grid
    // are left out.
    auto* value = root->findChild<QLabel*>(QLatin1String(valueLabel));
    if (!value || !value->parentWidget()) return;
    auto* grid = qobject_cast<QGridLayout*>(value->parentWidget()->layout());
    if (!grid || grid->indexOf(value) < 0) return;
    int row, column, rowSpan, columnSpan;
    grid->getItemPosition(grid->indexOf(value), &row, &column, &rowSpan, &columnSpan);
    QList<QLabel*> order;
    for (const char* name : names)
        if (auto* label = root->findChild<QLabel*>(QLatin1String(name)); label && grid->indexOf(label) >= 0)
            order.append(label);
    // An empty first name label receives firstName, so the row always starts with a symbol.
    if (!order.isEmpty() && order.first()->text().isEmpty()) order.first()->setText(firstName);
    order.append(value);
    // All chosen labels leave the grid and move into one horizontal box. With names {a, b} the
    // order is a, b, value, and the 8-pixel space goes between b and the value.
    for (QLabel* label : order)
        grid->removeWidget(label);
    auto* box = new QHBoxLayout;
    box->setSpacing(0);
    for (int i = 0; i < order.size(); ++i) {
        box->addWidget(order[i]);
        if (i == order.size() - 2) box->addSpacing(8);
    }
    box->addStretch(1);
    // The box is placed at column 0 with a column span of -1, so it covers the whole row.
    grid->addLayout(box, row, 0, 1, -1);
}

} // namespace

VerificationSession::VerificationSession(AppController& controller, MainWindow& window)
    : QObject(&window), m_controller(controller), m_design(controller.design()), m_window(window),
      m_frame(controller.state()), m_writer(&window) {
    // The presenter gets a callback instead of a copy, so it reads the selection each time it
    // draws.
    m_results = new ResultsPresenter(controller, window, [this] { return selectionView(); });
    // Name labels first, then the value: "ε = 0.814", "f" "y(Class 3)" "= 287.5 MPa".
    arrangeRow(&window, {"Lbl_Epsilon_b1"}, "Lbl_Epsilon_b", QStringLiteral("\u03b5 ="));
    arrangeRow(&window, {"Lbl_f_ymaxClass3_1", "Lbl_f_ymaxClass3_2"}, "Lbl_f_ymaxClass3",
               QStringLiteral("f"));
    arrangeRow(&window, {"Lbl_Epsilon_c_1", "Lbl_Epsilon_c_2"}, "Lbl_Epsilon_c", QStringLiteral("\u03b5"));
    // The safety-factor texts bring their own sign ("= 1.25 ≥ 1.00", ": N/A", "> 20").
    for (const char* name : {"Lbl_Result_SF_Ini_2", "Lbl_Result_SF_Red_2"})
        if (auto* sign = window.findChild<QLabel*>(QLatin1String(name))) sign->clear();
    InputPage* input = window.inputPage();
    m_family = input->controls().family;
    m_sort = input->controls().sort;
    m_sections = input->controls().sections;
    m_gradeBox = input->controls().grades;
    m_grid = input->controls().propertyGrid;

    connectCatalogue();
    connectParameters();
    connectActions();
    connectSafetyLimits();

    // The family list and annex list are filled only once a database has been loaded.
    connect(&controller, &AppController::databaseLoaded, this, [this] {
        fillFamilyList();
        fillAnnexList();
    });
    connect(&controller, &AppController::fillLists, this, [this] { refreshGradeList(false); });
    connect(&controller, &AppController::listsLaidOut, this, &VerificationSession::showPropertyGrid);
    connect(&controller, &AppController::languageLoaded, this, [this](bool withDatabase) {
        if (withDatabase) relabel();
    });
    connect(&controller, &AppController::unitsApplied, this, &VerificationSession::unitsApplied);
    connect(&controller, &AppController::styleApplied, this, [this] {
        // A selected section redraws its sketch. An empty list with a loaded database reloads the
        // family sketch in the variant for the current ground.
        if (m_current >= 0) {
            showSketch();
        } else if (m_frame.databaseLoaded && !m_list.Enabled) {
            // The family picture of an empty list, in the lines of the new ground.
            m_sketchFile = QString::fromStdString(
                FamilySketchFile(m_frame.app.Files.SketchFolderScreen, sketchOnDarkGround(), m_currentIsUType)
                    .string());
            loadSketch();
        }
        // Colours of results and of the reduced values are fitted to the ground of the style.
        m_results->refresh();
        showPropertyGrid();
    });
    connect(&controller, &AppController::recomputeRequested, this, &VerificationSession::recompute);
    connect(&controller, &AppController::steelQuantitiesRequested, this,
            &VerificationSession::updateSteelQuantities);
}

const DesignEvaluation& VerificationSession::result() const {
    return m_design.result();
}

const DesignInputs& VerificationSession::inputs() const {
    return m_design.inputs();
}

double VerificationSession::lossTotal() const {
    return m_design.result().lossTotal;
}

CandidateInputs VerificationSession::candidateInputs() {
    // The filter's losses are those of the grade selected now, which the last evaluation may not have seen.
    m_design.setMethod(m_frame.designMethodEC3() ? DesignMethod::Ec3 : DesignMethod::Asd);
    return CandidateInputsFor(m_design.context(), inputs(), SelectedGrade(m_grades));
}

void VerificationSession::recompute() {
    const Batch batch(*this);
    // Both recompute paths re-filter the family while the filter switch is on. recompute then asks
    // for results only, while recomputeLosses asks for the full section display.
    if (m_frame.databaseLoaded && m_window.inputPage()->controls().filterSwitch->isChecked()) familyChanged();
    verifyWithDisplay();
}

void VerificationSession::recomputeLosses() {
    const Batch batch(*this);
    if (m_frame.databaseLoaded && m_window.inputPage()->controls().filterSwitch->isChecked()) familyChanged();
    showCurrentSection();
}

void VerificationSession::evaluate() {
    m_design.setMethod(m_frame.designMethodEC3() ? DesignMethod::Ec3 : DesignMethod::Asd);
    // A disabled list evaluates with section -1, meaning no section.
    m_design.setSection(m_list.Enabled ? m_current : -1);
    m_design.setGrade(SelectedGrade(m_grades));
    m_design.evaluate();
}

void VerificationSession::showCurrentSection() {
    const Batch batch(*this);
    // Section overrides a pending Results, and verifyWithDisplay never lowers a pending Section.
    m_pending = Pending::Section;
}

void VerificationSession::verifyWithDisplay() {
    const Batch batch(*this);
    if (m_pending == Pending::Nothing) m_pending = Pending::Results;
}

void VerificationSession::flush() {
    // Reset before evaluating, so any request made while the results are shown starts a new
    // pending state. Without a database the pending work is dropped.
    const Pending pending = m_pending;
    m_pending = Pending::Nothing;
    if (pending == Pending::Nothing || !m_frame.databaseLoaded) return;
    evaluate();
    if (pending == Pending::Section) {
        showLossNotes();
        showPropertyGrid();
        m_results->showClassLabels();
        // The chart's loss box reaches as far as the section has data.
        if (auto* loss = m_window.chartsPage()->controls().lossBox;
            loss && m_current >= 0 && m_frame.app.Database.TabWel[0][std::size_t(m_current)] > 0)
            loss->setMaximum(result().record.LastWelStep);
    }
    showResults();
}

void VerificationSession::showLossNotes() {
    // A loss beyond the tabulated steps, or a step without data above the loss: said in Lbl_SB_0.
    const SectionDatabase& db = m_frame.app.Database;
    if (result().record.Reduced == ReducedState::BeyondSteps && !db.LossSteps.empty()) {
        const double last = db.LossSteps.back();
        // Imperial display divides the last step by kMmPerMil, rounds half to even and shows it as
        // a whole number.
        const double shown = m_frame.metricUnits() ? last : RoundHalfEven(last / kMmPerMil);
        m_window.statusLine()->setBounds(QStringLiteral(" %1 = %2 ")
                                             .arg(m_controller.text(kTextMaximumLossOfThickness),
                                                  QString::number(qint64(shown)) + QLatin1Char(' ') +
                                                      Q(m_frame.app.Units.Labels.ThicknessUnit)));
    } else if (result().record.Reduced == ReducedState::NoDataAtStep) {
        m_window.statusLine()->setBounds(m_controller.text(kTextNoSectionDataForLoss));
    }
}

void VerificationSession::showResults() {
    m_results->refresh();
    // verified is emitted after the results have been refreshed.
    emit verified();
}

SelectionView VerificationSession::selectionView() const {
    SelectionView view;
    // A section counts as selected only when the list is enabled and an index is set.
    view.sectionSelected = m_list.Enabled && m_current >= 0;
    view.listNotEmpty = m_list.SectionListNotEmpty;
    view.gradeText = m_grades.SelectedGradeText;
    return view;
}

} // namespace tarnello::ui
