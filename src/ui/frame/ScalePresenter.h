#pragma once
// The scale slider TB_Scale: its range from the screen, and the window scaled on each change: client size
// round(s x 844) x round(s x 600), centred, with fonts and fixed widths grown by s.

#include <QObject>

namespace tarnello::ui {

class AppController;
class MainWindow;

class ScalePresenter : public QObject {
    Q_OBJECT
public:
    ScalePresenter(AppController& controller, MainWindow& window);

    void updateSliderMaximum();
    // Sets the slider to the scale factor (a multiple of ten) and scales the window.
    void setSliderFromScaleFactor();
    // The slider's change action.
    void applyScale();
    double scale() const;

private:
    AppController& m_controller;
    MainWindow& m_window;
};

} // namespace tarnello::ui
