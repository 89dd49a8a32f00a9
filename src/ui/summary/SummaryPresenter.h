#pragma once
// The summary-table tab: builds the table of the chosen family from the design's inputs
// (BuildDesignSummaryTable, the build the command-line tool's rank command runs) when the tab is shown,
// when "Rebuild table" is pressed, when the Initial/Reduced choice or a family divisor changes, and when
// the language is reloaded while the tab is in view; writes it into the grid with the legend, the losses,
// the notes and the lightest passing section; copies it and saves it as CSV. It edits the design only
// through the design controller (the table's own options); the evaluation the other tabs show is never
// touched by a build.

#include "design/SummaryTableLightest.h"
#include "frame/Presenter.h"

#include <QObject>
#include <QString>

#include <optional>

class QRadioButton;

namespace tarnello::ui {

class AppController;
class DesignController;
class MainWindow;
struct FrameState;
struct SummaryControls;

class SummaryPresenter : public QObject, public Presenter {
    Q_OBJECT
public:
    SummaryPresenter(AppController& controller, MainWindow& window);

    // Rebuilds the table when the tab is in view (a language reload); otherwise the next show builds it.
    void refresh() override;
    // TabSheetSFTableShow: the offer of "Reduced", the caption of the limits, the build, the row of the
    // design's section.
    void show();
    // Builds the table with the inputs in force and writes it into the tab.
    void rebuild();

    // The last build, as the grid shows it.
    const DesignSummaryTable& summary() const { return m_summary; }
    int buildCount() const { return m_builds; }

    // The context menu's actions.
    QString tableText() const;
    // Writes the CSV file; false (after telling the user why) when it could not be written.
    bool saveCsv(const QString& path);

private:
    const SummaryControls& controls() const;
    bool active() const;
    void relabel();
    void modeChanged();
    void divisorChosen(bool a690, int choice);
    void followInputDivisor();
    void cellSelected(int row);
    // Selects the row of `section` (the design's section when the table has no such row) in the column of
    // the grade in force, and names it in the notes.
    void selectSection(int section);
    void syncFamilyList();
    void familyChosen(int index);
    void showLosses();
    void showNotes();
    void fitGroupTitles();
    void copyTable();
    void askAndSaveCsv();
    double scale() const;

    AppController& m_controller;
    DesignController& m_design;
    MainWindow& m_window;
    FrameState& m_frame;
    DesignSummaryTable m_summary;
    double m_lossTotalMm = 0; // plain grades' loss of the last build (mm)
    bool m_building = false;
    int m_builds = 0;
    std::optional<int> m_inputDivisor; // the input tab's divisor choice last seen
    QString m_csvFolder;               // where the last CSV file went
};

} // namespace tarnello::ui
