#pragma once
// The style menu: "Default" (the platform's look) or one of our style files; the text colour of the style
// in force is applied to the grids and divider lines.

#include <QColor>
#include <QObject>

class QAction;

namespace tarnello::ui {

class AppController;
class MainWindow;

class StylePresenter : public QObject {
    Q_OBJECT
public:
    StylePresenter(AppController& controller, MainWindow& window);

    // Runs the click action of the style item whose text equals the stored style name, if any.
    void applyStoredStyle();
    // The click action of a style item ("Default", "Blend", "Transparent", "Dark").
    void applyStyle(const QString& name);
    QColor textColour() const { return m_textColour; }

private:
    void applyTextColour(const QColor& colour);

    AppController& m_controller;
    MainWindow& m_window;
    QColor m_textColour;
};

} // namespace tarnello::ui
