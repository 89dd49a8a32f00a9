#pragma once
// The wall tab TabSheetWall: the points grid with its buttons, the zones of each face, the top level and
// the summary of the wall (verdict, governing point, envelope, the result of every point). The page only
// holds the controls; WallPresenter gives them their behaviour.

#include "pages/Page.h"

#include <array>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableWidget;

namespace tarnello::ui {

// Typed access to the controls of the wall tab, handed to the presenter.
struct WallControls {
    QTableWidget* points = nullptr;           // Grid_WallPoints: one row per point
    QPushButton* addPoint = nullptr;          // Btn_WallAddPoint
    QPushButton* deletePoints = nullptr;      // Btn_WallDeletePoints: the selected rows
    QPushButton* paste = nullptr;             // Btn_WallPaste: a spreadsheet block from the clipboard
    QCheckBox* byDepth = nullptr;             // ChB_WallByDepth: the first column is the depth below the top
    QLineEdit* topLevel = nullptr;            // E_WallTopLevel: the origin of depths
    std::array<QTableWidget*, 2> zones{};     // Grid_WallZonesFront, Grid_WallZonesBack
    std::array<QPushButton*, 2> addZone{};    // Btn_WallAddZoneFront, Btn_WallAddZoneBack
    std::array<QPushButton*, 2> deleteZone{}; // Btn_WallDeleteZoneFront, Btn_WallDeleteZoneBack
    QLabel* message = nullptr;        // Lbl_WallMessage: the refusal of the last edit, naming the cell
    QLabel* verdict = nullptr;        // Lbl_WallVerdict
    QLabel* governing = nullptr;      // Lbl_WallGoverning: level, stage, check, ratio
    QTableWidget* envelope = nullptr; // Grid_WallEnvelope: one row per check
    QTableWidget* results = nullptr;  // Grid_WallResults: one row per point
};

class WallPage : public Page { // TabSheetWall
    Q_OBJECT
public:
    explicit WallPage(QWidget* parent = nullptr);
    const WallControls& controls() const { return m_controls; }

private:
    WallControls m_controls;
};

} // namespace tarnello::ui
