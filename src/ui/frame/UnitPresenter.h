#pragma once
// The unit menu: metric with MPa, metric with N/mm², imperial. A switch sets the twelve unit labels and
// the unit captions, rounds the pile length (to imperial), shows the fields in the new system, converts
// the project corrosion rates, lets the tabs refill and recompute, and reports text 106.

#include <QObject>

class QAction;

namespace tarnello::ui {

class AppController;
class MainWindow;

class UnitPresenter : public QObject {
    Q_OBJECT
public:
    enum class System { None, Metric, Imperial };

    UnitPresenter(AppController& controller, MainWindow& window);

    // The stored system at start, as if its menu item had been chosen.
    void applyStoredSystem();
    void applyMetric();
    void applyImperial();
    void chooseMPa();
    void chooseNmm2();

    // Labels and the unit captions of the window for the system in force.
    void setLabels(bool metric);
    // RB_ProjectRates_0/1 and the rate unit caption for the system in force.
    void setProjectRateCaptions();
    System systemInForce() const { return m_inForce; }

private:
    void apply(bool metric);
    void convertRateBoxes(bool metric, bool fromImperial);

    AppController& m_controller;
    MainWindow& m_window;
    System m_inForce = System::None;
};

} // namespace tarnello::ui
