#pragma once
// The results of the design on screen: the EN 1993-5 results tab, the ASD safety factors, the summary line
// and verdict picture of the data-input tab, the class labels and the memos that restate inputs and units.
// Everything shown comes from the design controller's last evaluation and its presentation
// (design/ResultRows), the same the command-line tool prints.

#include "base/DisplayUnits.h"
#include "design/Evaluation.h"
#include "frame/Presenter.h"
#include "verification/WidgetWriter.h"

#include <QObject>
#include <QString>

#include <functional>
#include <string>

namespace tarnello::ui {

class AppController;
class DesignController;
class MainWindow;
struct FrameState;

// What the results need of the section choice.
struct SelectionView {
    bool sectionSelected = false; // an entry of the section list is selected
    bool listNotEmpty = false;    // the section list lists sections
    std::string gradeText;        // the grade list's entry of the selected grade
};

class ResultsPresenter : public QObject, public Presenter {
    Q_OBJECT
public:
    ResultsPresenter(AppController& controller, MainWindow& window, std::function<SelectionView()> selection);

    void refresh() override;
    // The class labels of the data-input tab (after a change of section, grade or loss).
    void showClassLabels();

    // The hint of Lbl_betaB_a: language text 43 while the water-pressure group is shown.
    QString betaBHint() const { return m_betaBHint; }

private:
    const DesignEvaluation& result() const;
    const DesignInputs& inputs() const;
    DisplayUnits displayUnits() const;
    void showEc3Results();
    void showFormulaHints();
    void showAsdResults();
    void showInputSummary();

    AppController& m_controller;
    DesignController& m_design;
    MainWindow& m_window;
    FrameState& m_frame;
    WidgetWriter m_writer;
    std::function<SelectionView()> m_selection;
    QString m_betaBHint;
};

} // namespace tarnello::ui
