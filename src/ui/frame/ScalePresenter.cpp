#include "frame/ScalePresenter.h"

#include "frame/AppController.h"
#include "frame/WindowScale.h"
#include "windows/MainWindow.h"

#include <QGuiApplication>
#include <QLineEdit>
#include <QScreen>
#include <QSlider>

#include <algorithm>

namespace tarnello::ui {

ScalePresenter::ScalePresenter(AppController& controller, MainWindow& window)
    : m_controller(controller), m_window(window) {
    connect(window.scaleSlider(), &QSlider::valueChanged, this, &ScalePresenter::applyScale);
}

double ScalePresenter::scale() const {
    return m_window.scaleSlider()->value() / 100.0;
}

void ScalePresenter::updateSliderMaximum() {
    FrameState& state = m_controller.state();
    if (QScreen* screen = QGuiApplication::primaryScreen()) {
        state.app.Scale.ScreenWidth = static_cast<float>(screen->size().width());
        state.app.Scale.ScreenHeight = static_cast<float>(screen->size().height());
    }
    // The screen's maximum, capped where the window with its frame would not fit the available area (the
    // screen's rounding alone gives 1080 pixels of client on a 1080-pixel screen).
    const int fitting = ScaleFittingArea(AvailableArea(&m_window).size(), WindowFrameMargins(&m_window),
                                         MainWindow::kBaseWidth, MainWindow::kBaseHeight);
    const int maximum = std::max(100, std::min(fitting, ScaleSliderMaximum(state.app.Scale.ScreenWidth,
                                                                           state.app.Scale.ScreenHeight)));
    QSlider* slider = m_window.scaleSlider();
    const int before = slider->value();
    {
        const QSignalBlocker block(slider);
        slider->setRange(100, maximum);
    }
    if (slider->value() != before) applyScale(); // the scale in force no longer fits: the largest that does
}

void ScalePresenter::setSliderFromScaleFactor() {
    const int value = RoundHalfEvenInt(m_controller.state().app.Scale.ScaleFactor * 100.0 / 10.0) * 10;
    QSlider* slider = m_window.scaleSlider();
    const int before = slider->value();
    slider->setValue(value);
    if (slider->value() == before) applyScale();
}

void ScalePresenter::applyScale() {
    const bool visible = m_window.isVisible();
    if (visible) m_window.hide();
    const double s = scale();
    ApplyScaledFont(&m_window, s);
    m_window.noteLine()->setFixedWidth(RoundHalfEvenInt(300 * s));
    m_window.scaleSlider()->setFixedWidth(RoundHalfEvenInt(110 * s));
    // Never larger than the available area less the frame (a screen smaller than the window at scale 1).
    const QRect area = AvailableArea(&m_window);
    const QSize client = ScaledClientSize(s, MainWindow::kBaseWidth, MainWindow::kBaseHeight)
                             .boundedTo(area.size().shrunkBy(WindowFrameMargins(&m_window)));
    // The client size follows the scale alone; the content fits itself into it.
    m_window.setMinimumSize(client.width() / 2, client.height() / 2);
    m_window.resize(client);
    CentreOnScreen(&m_window);
    if (visible) m_window.show();
    updateSliderMaximum();
}

} // namespace tarnello::ui
