#pragma once
// The design-method view (which tabs, expanders and options exist for EN 1993-5 or ASD) and the tab
// change: the unit menu on the summary tab, the print item, the chart tab's lists and "Show all".

#include <QObject>

class QWidget;

namespace tarnello::ui {

class AppController;
class MainWindow;

class TabPresenter : public QObject {
    Q_OBJECT
public:
    TabPresenter(AppController& controller, MainWindow& window);

    void applyDesignMethodView();
    // TabControl1Change.
    void tabChanged();

signals:
    // After the frame's part of a tab change; the tab's owner shows or refreshes its content.
    void tabShown(QWidget* page);

private:
    AppController& m_controller;
    MainWindow& m_window;
};

} // namespace tarnello::ui
