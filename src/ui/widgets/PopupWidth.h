#pragma once
// Drop-down lists as wide as their longest entry: when the pop-up of any combo box of the program opens, it
// is widened (never narrowed) to its widest entry, tabs expanded, with room for the scroll bar, and kept on
// the screen.

#include <QObject>

class QComboBox;
class QWidget;

namespace tarnello::ui {

class PopupWidth : public QObject {
    Q_OBJECT
public:
    // Watches every combo box of the application; calling it again does nothing.
    static void install();
    // The width the pop-up of `combo` needs for its widest entry.
    static int neededWidth(const QComboBox& combo);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    using QObject::QObject;
    static void fit(QComboBox& combo, QWidget& popup);
};

} // namespace tarnello::ui
