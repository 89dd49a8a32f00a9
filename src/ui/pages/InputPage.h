#pragma once
// The data-input tab (TabSheetInput): the scrolling panel FVSB_Data with the expanders of the inputs, and
// beside it the groups that show the section, its losses, reduced properties, steel quantities, classes,
// the summary line and the comments memo.

#include "pages/Page.h"

#include <QList>

class QAbstractButton;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QListWidget;
class QPlainTextEdit;
class QScrollArea;
class QTableWidget;

namespace tarnello::ui {

class Expander;
class NumberBox;

// Typed access to the controls that the presenters use, resolved once from their object names.
struct InputControls {
    QComboBox* family = nullptr;           // CB_SSPType: family list, entry 0 all families
    QComboBox* sort = nullptr;             // CB_SSPSort: sort order of the section list
    QCheckBox* filterSwitch = nullptr;     // SW_SSP: list only the sections that pass
    QListWidget* sections = nullptr;       // LB_SSP: section list
    QGroupBox* sectionGroup = nullptr;     // GB_SSP
    QGroupBox* sketchGroup = nullptr;      // GB_SketchSsp
    QComboBox* grades = nullptr;           // CB_SteelGrades: grade list
    QGroupBox* gradeGroup = nullptr;       // GB_SteelGrades
    QCheckBox* showAllGrades = nullptr;    // ChB_SteelGradesAll
    QCheckBox* reduceClass4Fy = nullptr;   // ChB_Class4_Red_fy: reduce f_y to obtain Class 3
    QTableWidget* propertyGrid = nullptr;  // StGr_RedProp: initial and reduced properties
    QCheckBox* verifyBuckling = nullptr;   // CB_VerifyEq5_13
    QCheckBox* interlocksWelded = nullptr; // CB_ZInterlocks
    QCheckBox* excludeClass4 = nullptr;    // CB_ExcludeClass4: ASD
    QComboBox* gammaAnnex = nullptr;       // CB_gamma_NAD: partial-factor sets
    NumberBox* gammaM0 = nullptr;          // NB_gamma_M0
    NumberBox* gammaM1 = nullptr;          // NB_gamma_M1
    NumberBox* betaB = nullptr;            // NB_betaB
    NumberBox* betaD = nullptr;            // NB_betaD
    NumberBox* sfMin = nullptr;            // NB_SFMin
    NumberBox* sfMax = nullptr;            // NB_SFMax
    QLabel* sfMinLowest = nullptr;         // Lbl_SFMin_3
    QLabel* sfMinHighest = nullptr;        // Lbl_SFMin_4
    QLabel* sfMaxLowest = nullptr;         // Lbl_SFMax_3
    QLabel* sfMaxHighest = nullptr;        // Lbl_SFMax_4
    NumberBox* pileLength = nullptr;       // NB_SSPLength
    QLabel* pileLengthNote = nullptr;      // Lbl_SSPLengthNote
    QComboBox* serviceLife = nullptr;      // CE_ServiceLife
    QPlainTextEdit* comments = nullptr;    // Memo_Comments
    QLabel* asdClassInfo = nullptr;        // Lbl_ASD_Info_Class
};

class InputPage : public Page {
    Q_OBJECT
public:
    explicit InputPage(QWidget* parent = nullptr);

    QScrollArea* dataPanel() const { return m_dataPanel; }
    // The nine expanders of the data panel, in panel order.
    const QList<Expander*>& expanders() const { return m_expanders; }
    Expander* expander(const char* name) const;
    const InputControls& controls() const { return m_controls; }

private:
    Expander* addExpander(const char* name, const QString& header);
    void buildActions();
    void buildSections();
    void buildGrades();
    void buildReductionFactors();
    void buildPartialFactors();
    void buildServiceLife();
    void buildSteelQuantity();
    void buildActionsAsd();
    void buildSafetyFactorsAsd();
    QWidget* buildSideColumn();

    QScrollArea* m_dataPanel = nullptr;
    QWidget* m_panelContent = nullptr;
    QList<Expander*> m_expanders;
    InputControls m_controls;
};

} // namespace tarnello::ui
