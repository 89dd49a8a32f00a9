#pragma once
// The engineering side of the main window: choosing a section (family, sort, filter switch, section list,
// grade list, properties grid, sketch, steel quantities), the verification parameters and actions, and the
// results of EN 1993-5 or ASD on the results tab. It holds the state of these inputs and results, runs the
// core routines in the order the window's events ask for, and writes what they return into the controls.

#include "base/DisplayUnits.h"
#include "design/Evaluation.h"
#include "sections/Catalogue.h"
#include "sections/SteelGrades.h"
#include "verification/ResultsPresenter.h"
#include "verification/SilentVerification.h"
#include "verification/WidgetWriter.h"

#include <QObject>
#include <QPixmap>
#include <QString>

#include <functional>

class QComboBox;
class QEvent;
class QListWidget;
class QTableWidget;

namespace tarnello::ui {

class AppController;
class DesignController;
class MainWindow;
class NumberBox;
struct FrameState;

class VerificationSession : public QObject {
    Q_OBJECT
public:
    VerificationSession(AppController& controller, MainWindow& window);

    // ---- Entry points -------------------------------------------------------------------------------
    // Recompute: the section list first when it is filtered by results, then the verification with display.
    void recompute();
    // After a corrosion input: the section list first when it is filtered by results, then the reduced
    // section with its properties, classes and results, evaluated once.
    void recomputeLosses();
    // Asks for the evaluation of the selected section and grade with the inputs in force, then the
    // properties grid, the classes and the results. Within an event (a batch) the request waits for the
    // event's end, so that one event evaluates the design once.
    void showCurrentSection();
    // Asks for the evaluation of the inputs in force and the results (after an action or parameter).
    void verifyWithDisplay();
    // Rebuilds the section list for the range of the selected family.
    void fillSectionList();
    void refreshGradeList(bool forceRefill);
    void updateSteelQuantities();
    // The section-type refresh of the reduction factors and the Z-interlock option.
    void refreshSectionType();

    // ---- State read by the other tabs, the report and the tests -------------------------------------
    const SectionList& sectionList() const { return m_list; }
    const GradeListState& grades() const { return m_grades; }
    // The last evaluation of the selected section and grade.
    const DesignEvaluation& result() const;
    const DesignInputs& inputs() const;
    int currentSection() const { return m_current; }
    bool currentIsUType() const { return m_currentIsUType; }
    // The total loss of thickness (mm) of the last evaluation.
    double lossTotal() const;
    int pairCount() const { return m_pairCount; }
    double coveredLength() const { return m_coveredLength; }
    double totalMass() const { return m_totalMass; }
    // The inputs of a silent run of one candidate with the inputs in force (filter, summary table, charts).
    CandidateInputs candidateInputs();

    // The picture file shown in TI_SketchSsp.
    QString sketchFile() const { return m_sketchFile; }
    // The presenter of the results tab, the summary line and the class labels.
    ResultsPresenter& results() { return *m_results; }

    // One event of the window (or one file open): requests to evaluate wait until the outermost batch ends,
    // then the design is evaluated once and every view refreshed from that evaluation.
    class Batch {
    public:
        explicit Batch(VerificationSession& session) : m_session(session) { ++m_session.m_openBatches; }
        ~Batch() {
            if (--m_session.m_openBatches == 0) m_session.flush();
        }
        Batch(const Batch&) = delete;
        Batch& operator=(const Batch&) = delete;

    private:
        VerificationSession& m_session;
    };

signals:
    // After every run with display.
    void verified();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    enum class Pending { Nothing, Results, Section };
    void flush();
    // Sets the section and grade in force on the design and evaluates it.
    void evaluate();
    void showResults();
    void showLossNotes();
    void fillAnnexList();
    void loadSketch();
    bool sketchOnDarkGround();
    // The headers of the partial and reduction factors and the annex list's free entry in the language in
    // force.
    void relabelFactorHeaders();
    void fitSketch();
    // Catalogue and grades.
    void connectCatalogue();
    void fillFamilyList();
    void familyChanged();
    void filterSwitched();
    void sectionChosen();
    void makeCurrent(int entry);
    void gradeChosen(int entry);
    void showSketch();
    void showPropertyGrid();
    void showGradeCaptions(const GradeListRefresh& refresh);
    void wallLengthChanged();
    void pileLengthChanged();
    std::pair<int, int> familyRange() const;

    // Parameters and actions.
    void connectParameters();
    void connectActions();
    void connectSafetyLimits();
    void annexChosen(int index);
    void gammaChanged(bool m1, NumberBox* box);
    void betaChanged(bool d);
    void waterPressureChanged();
    void bucklingLengthChanged();

    SelectionView selectionView() const;
    void relabel();
    void unitsApplied();

    AppController& m_controller;
    DesignController& m_design;
    MainWindow& m_window;
    FrameState& m_frame;
    WidgetWriter m_writer;

    QComboBox* m_family;
    QComboBox* m_sort;
    QListWidget* m_sections;
    QComboBox* m_gradeBox;
    QTableWidget* m_grid;

    SectionList m_list;
    GradeListState m_grades;
    VerificationState m_candidateRun; // scratch of the section-list filter's silent runs
    int m_openBatches = 0;
    Pending m_pending = Pending::Nothing;
    int m_current = -1;
    // The section the user chose last in this family: a rebuild that does not list it (the filter
    // refused it for a moment) selects another, and a later rebuild that lists it again selects it again.
    int m_chosen = -1;
    bool m_currentIsUType = false;
    int m_pairCount = 0;
    double m_coveredLength = 0;
    double m_totalMass = 0;
    int m_depth = 0; // nesting of list rebuilds inside grade refreshes
    QString m_sketchFile;
    QString m_loadedSketch;
    QPixmap m_sketch;
    ResultsPresenter* m_results = nullptr;
};

} // namespace tarnello::ui
