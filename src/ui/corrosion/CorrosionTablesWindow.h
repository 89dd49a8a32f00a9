#pragma once
// The corrosion tables of the current annex in a window of their own (TForm2): every environment of the
// atmospheric, soil and water tables with its loss of thickness for each tabulated service life, in mm
// or in whole mils. Read-only; it closes as soon as it loses the focus. Its content is built when it is
// created and is not refreshed while it is open.

#include <QWidget>

class QTableWidget;

namespace tarnello::ui {

class AppController;

class CorrosionTablesWindow : public QWidget {
    Q_OBJECT
public:
    CorrosionTablesWindow(AppController& controller, QWidget* mainWindow);

    // Sizes the window for the scale of the main window, centres it on the screen and shows it.
    void showCentred();
    QTableWidget* grid() const { return m_grid; }

protected:
    void changeEvent(QEvent* event) override;

private:
    void build();
    void fitToContent();

    AppController& m_controller;
    QTableWidget* m_grid;
    double m_scale = 1.0;
    bool m_wasActive = false;
};

} // namespace tarnello::ui
