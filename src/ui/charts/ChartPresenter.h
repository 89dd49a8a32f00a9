#pragma once
// The chart tab: prepares the chart for the selected section and grade (class-change losses, bounds of the
// loss controls, the zero-loss reference of the fixed scale), draws the active chart tab from the core's
// chart series (design/DesignChart.h) with its axes, marks and titles, and runs the controls around it:
// the loss box and slider of the "M V,Rd" chart, the fixed-scale and modulus check boxes, the chart's own
// section and grade lists, the pointer read-out, the tab hints and the pop-up menu (print, export,
// clipboard, data table). The series come from the same design inputs and evaluation as every other view,
// in the chart's own scratch, so drawing never changes the selected section's results.

#include "charts/ChartView.h"
#include "design/DesignChart.h"
#include "frame/Presenter.h"

#include <QObject>
#include <QString>

#include <optional>
#include <vector>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QMenu;
class QPrinter;
class QSlider;
class QTabWidget;

namespace tarnello::ui {

class AppController;
class ChartsPage;
class DesignController;
class MainWindow;
class NumberBox;
class VerificationSession;

class ChartPresenter : public QObject, public Presenter {
    Q_OBJECT
public:
    ChartPresenter(AppController& controller, MainWindow& window);

    // Draws the active chart tab (TC_ChartChange) when the chart tab is shown.
    void refresh() override;
    // Prepares the chart for the current section and grade and draws it (TabSheetChartShow).
    void showChartTab();

    const DesignChart& chart() const { return m_chart; }
    ChartView* view() const { return m_view; }
    QMenu* menu() const { return m_menu; }
    // The plotted rows of the active chart: x and the two series' values (display units), missing values
    // empty.
    struct Row {
        double x = 0;
        std::optional<double> value1, value2;
    };
    const std::vector<Row>& rows() const { return m_rows; }

    // ---- The pop-up menu's commands, without their dialogs --------------------------------------------
    // Writes the chart as a picture; the format follows the file's suffix (png, svg, pdf, bmp). False with
    // a message in the status line when the file cannot be written.
    bool exportChart(const QString& path);
    // Writes the plotted points as comma-separated values: a line naming section, grade and quantity, a
    // line of column titles, one line per point.
    bool exportData(const QString& path);
    // Draws the chart on the printer's page: portrait, the chart across the page width within margins of
    // a twelfth of it.
    void printChart(QPrinter& printer);
    void copyToClipboard();

private:
    ChartTab activeTab() const;
    bool chartTabShown() const;
    void draw(bool compute);
    void buildPicture(ChartTab tab);
    void showClassRows(ChartTab tab);
    void relabel();
    void placeView();
    // Loss controls.
    void lossTracking();
    void lossEntered();
    void lossLeft();
    void sliderMoved(int position);
    void applyLossBounds(const ChartLossBounds& bounds);
    void setChartLoss(double mm);
    double displayLoss(double mm) const;
    QString lossText(double display) const;
    // Modulus boxes and lists.
    void modulusChanged(bool elastic);
    void sectionPicked(int index);
    void gradePicked(int index);
    void refillSections(bool always = false);
    void refillGrades();
    // Pointer read-out and hints.
    void pointerMoved(QPoint position);
    void pointerLeft();
    void tabHint(int index);
    void showMenu(QPoint globalPosition);
    void exportWithDialog();
    void exportDataWithDialog();
    void printWithDialog();
    void fail(const QString& path);
    // The ASD moment-capacity note Lbl_M_asdComments: W_el,ini * f_y of the selected section and grade.
    void showBmcNote();
    bool eventFilter(QObject* watched, QEvent* event) override;

    AppController& m_controller;
    DesignController& m_design;
    MainWindow& m_window;
    ChartsPage& m_page;
    VerificationSession* m_session = nullptr;
    ChartView* m_view;
    QTabWidget* m_tabs;
    QComboBox* m_sections;
    QComboBox* m_grades;
    NumberBox* m_lossBox;
    QSlider* m_slider;
    QCheckBox* m_fixedScale;
    QCheckBox* m_elastic;
    QCheckBox* m_plastic;
    QGroupBox* m_lossGroup;
    QGroupBox* m_modulusGroup;
    QGroupBox* m_classGroup;
    QLabel* m_readOut;
    QMenu* m_menu;
    QLabel* m_bmcNote = nullptr;

    DesignChart m_chart;
    ChartPicture m_picture;
    std::vector<Row> m_rows;
    int m_lastX = -1000;
    bool m_readOutCleared = false;
    int m_busy = 0; // inside a handler that draws at its end
};

} // namespace tarnello::ui
