#pragma once
// The accordion of the data panel's expanders: while armed, opening one closes the others. The mouse
// wheel scrolls the panel in steps of 100 and folds the actions away once they are scrolled out of view.

#include <QObject>

namespace tarnello::ui {

class Expander;
class InputPage;

class AccordionPresenter : public QObject {
    Q_OBJECT
public:
    static constexpr int kWheelStep = 100;

    explicit AccordionPresenter(InputPage& page);

    void arm(bool armed) { m_armed = armed; }
    bool armed() const { return m_armed; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void clicked(Expander* expander);
    void expandedChanged(Expander* expander, bool expanded);

    InputPage& m_page;
    bool m_armed = false;
};

} // namespace tarnello::ui
