#pragma once
// The about box: the publisher, three language texts, the contact line and the version, scaled like the
// main window. It closes on "OK" and as soon as it loses the focus.

#include <QDialog>

class QLabel;

namespace tarnello::ui {

class AppController;

class AboutBox : public QDialog {
    Q_OBJECT
public:
    static constexpr int kBaseWidth = 337;
    static constexpr int kBaseHeight = 254;

    AboutBox(AppController& controller, QWidget* parent);
    void showScaled(double scale);

protected:
    void changeEvent(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QLabel* m_callout;
    bool m_wasActive = false;
};

} // namespace tarnello::ui
