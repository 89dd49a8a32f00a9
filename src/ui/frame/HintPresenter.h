#pragma once
// Hover hints: moving the pointer onto a control of a hint group shows the group's text in Lbl_SB_Hint;
// leaving it clears the line. The texts are rebuilt at each language load; the verification may replace
// a group's text with its formula values (setHint).

#include <QHash>
#include <QObject>
#include <QString>

namespace tarnello::ui {

class AppController;
class MainWindow;

class HintPresenter : public QObject {
    Q_OBJECT
public:
    HintPresenter(AppController& controller, MainWindow& window);

    // Rebuilds the hints made from language texts.
    void rebuild();
    // Sets the hint of a control (by object name); the control gets its hover actions if it exists.
    void setHint(const QString& control, const QString& text);
    QString hint(const QString& control) const { return m_hints.value(control); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    AppController& m_controller;
    MainWindow& m_window;
    QHash<QString, QString> m_hints;
};

} // namespace tarnello::ui
