#pragma once
// The summary-table tab TabSheetSFTable: the family list, the grid SFList with its legend, the
// Initial/Reduced choice, the front-loss divisors of the two corrosion-resistant grade families with their
// losses, the notes with the build's progress and the rebuild button. The presenter in summary/ gives them
// their behaviour.

#include "pages/Page.h"

class QAction;
class QComboBox;
class QGroupBox;
class QLabel;
class QProgressBar;
class QPushButton;
class QRadioButton;
class QTableWidget;

namespace tarnello::ui {

// Typed access to the controls that the presenter uses, resolved once from their object names.
struct SummaryControls {
    QComboBox* family = nullptr;        // CB_SSPType_Summary: the family list of the data-input tab
    QTableWidget* grid = nullptr;       // SFList
    QLabel* legend = nullptr;           // Lbl_SfTableGrades
    QGroupBox* mode = nullptr;          // GB_SafetyMargin
    QRadioButton* initial = nullptr;    // RB_SafetyMargin_Ini
    QRadioButton* reduced = nullptr;    // RB_SafetyMargin_Red
    QGroupBox* tessivarGroup = nullptr; // GB_ListTessivar
    QRadioButton* tessivar[3] = {};     // RB_RedTessivar_0 .. _2: " 5 ", " 3 ", " 1 "
    QLabel* tessivarLoss = nullptr;     // Lbl_LossTessivar
    QGroupBox* a690Group = nullptr;     // GB_ListA690
    QRadioButton* a690[3] = {};         // RB_RedA690_0 .. _2: " 3 ", " 2 ", " 1 "
    QLabel* a690Loss = nullptr;         // Lbl_LossA690
    QGroupBox* lossGroup = nullptr;     // GB_ListLoss
    QLabel* loss = nullptr;             // Lbl_Loss: the plain grades' loss
    QGroupBox* notes = nullptr;         // GB_Notes
    QProgressBar* progress = nullptr;   // PB_SFList
    QLabel* selected = nullptr;         // Lbl_Notes: the section of the selected row
    QLabel* lightest = nullptr;         // Lbl_LightestPassing: the lightest passing section of the table
    QPushButton* reset = nullptr;       // B_ResetTableSf
    QAction* copyTable = nullptr;       // PopUpCopyTable (context menu of the grid)
    QAction* saveCsv = nullptr;         // PopUpSaveTableCsv
};

class SummaryPage : public Page { // TabSheetSFTable
    Q_OBJECT
public:
    explicit SummaryPage(QWidget* parent = nullptr);
    const SummaryControls& controls() const { return m_controls; }

private:
    SummaryControls m_controls;
};

} // namespace tarnello::ui
