#pragma once
// A drop-down list whose text can be typed as a whole number (service life, protection years). Keys
// other than digits and backspace are dropped and reported; an empty text becomes " 0" on leaving.

#include <QComboBox>

namespace tarnello::ui {

class IntegerComboBox : public QComboBox {
    Q_OBJECT
public:
    explicit IntegerComboBox(const QString& objectName, QWidget* parent = nullptr);

signals:
    void characterRefused(QChar character);
    void digitTyped();
    void left();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};

} // namespace tarnello::ui
