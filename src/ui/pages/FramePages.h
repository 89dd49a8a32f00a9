#pragma once
// The tabs other than data input: each holds its named groups and controls; their behaviour is added by
// the presenters of the corrosion rates, results, summary table and charts.

#include "pages/Page.h"
#include "pages/SummaryPage.h"

class QAbstractButton;
class QCheckBox;
class QComboBox;
class QLabel;
class QGroupBox;
class QRadioButton;
class QSlider;
class QTabWidget;

namespace tarnello::ui {
class ChartView;
class NumberBox;
} // namespace tarnello::ui

namespace tarnello::ui {

// Typed access to the controls that the presenters use, resolved once from their object names.
struct RatesControls {
    QAbstractButton* rateSwitch = nullptr; // SW_EC3_5: annex tables or project values
    QRadioButton* projectRates = nullptr;  // RB_ProjectRates_0: project values are rates
    QRadioButton* projectLosses = nullptr; // RB_ProjectRates_1: project values are losses
    QLabel* frontUnit = nullptr;           // Lbl_Front3
    QLabel* backUnit = nullptr;            // Lbl_Back3
};

// Typed access to the controls that the presenters use, resolved once from their object names.
struct ChartsControls {
    QTabWidget* chartTabs = nullptr;     // TC_Chart
    QComboBox* chartSections = nullptr;  // CB_SSP_Graph
    QComboBox* chartGrades = nullptr;    // CB_SteelGrades_Graph
    QCheckBox* plasticModulus = nullptr; // ChB_Wpl
    NumberBox* lossBox = nullptr;        // NB_LossT: the loss of the "M V,Rd" chart
    QSlider* lossSlider = nullptr;       // TB_LossT: the same loss in hundredths of the display unit
    QCheckBox* fixedScale = nullptr;     // ChB_LossT
    QCheckBox* elasticModulus = nullptr; // ChB_Wel
    QGroupBox* lossGroup = nullptr;      // GB_LossT
    QGroupBox* modulusGroup = nullptr;   // GB_WelWpl
    QGroupBox* classGroup = nullptr;     // GB_ClassGraph
    QLabel* class2 = nullptr;            // Lbl_Class2 and its caption Lbl_Class2_1
    QLabel* class2Caption = nullptr;
    QLabel* class3 = nullptr; // Lbl_Class3 and its caption Lbl_Class3_1
    QLabel* class3Caption = nullptr;
    QLabel* readOut = nullptr;  // TC_ChartLbl: the pointer read-out
    ChartView* chart = nullptr; // TeeCh_Wx
};

class RatesPage : public Page { // TabSheetRates
    Q_OBJECT
public:
    explicit RatesPage(QWidget* parent = nullptr);
    const RatesControls& controls() const { return m_controls; }

private:
    RatesControls m_controls;
};

class ResultsPage : public Page { // TabSheetResults
    Q_OBJECT
public:
    explicit ResultsPage(QWidget* parent = nullptr);
};

class ChartsPage : public Page { // TabSheetChart
    Q_OBJECT
public:
    explicit ChartsPage(QWidget* parent = nullptr);
    const ChartsControls& controls() const { return m_controls; }

private:
    ChartsControls m_controls;
};

} // namespace tarnello::ui
