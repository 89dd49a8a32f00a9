/*
 * Wires every expander of the input page into one accordion and filters the mouse wheel on the
 * data panel. While armed, a header click or any expansion closes the other expanders. While
 * unarmed, a header click just toggles its own expander.
 */
#include "frame/AccordionPresenter.h"

#include "pages/InputPage.h"
#include "widgets/Expander.h"

#include <QScrollArea>
#include <QScrollBar>
#include <QWheelEvent>

namespace tarnello::ui {

AccordionPresenter::AccordionPresenter(InputPage& page) : m_page(page) {
    for (Expander* expander : page.expanders()) {
        connect(expander, &Expander::headerClicked, this, [this, expander] { clicked(expander); });
        connect(expander, &Expander::expandedChanged, this,
                [this, expander](bool expanded) { expandedChanged(expander, expanded); });
    }
    page.dataPanel()->viewport()->installEventFilter(this);
}

void AccordionPresenter::clicked(Expander* expander) {
    // When armed, clicking an open header keeps it open.
    if (!m_armed) {
        expander->setExpanded(!expander->isExpanded());
        return;
    }
    for (Expander* other : m_page.expanders())
        if (other != expander) other->setExpanded(false);
    expander->setExpanded(true);
}

void AccordionPresenter::expandedChanged(Expander* expander, bool expanded) {
    // A collapse never touches the other expanders.
    if (!m_armed || !expanded) return;
    for (Expander* other : m_page.expanders())
        if (other != expander) other->setExpanded(false);
}

bool AccordionPresenter::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::Wheel || watched != m_page.dataPanel()->viewport()) return false;
    auto* wheel = static_cast<QWheelEvent*>(event);
    QScrollBar* bar = m_page.dataPanel()->verticalScrollBar();
    // Integer division means a delta under 120 scrolls nothing, while 240 gives 2 notches and
    // moves the bar by 200.
    const int notches = wheel->angleDelta().y() / 120;
    bar->setValue(bar->value() - notches * kWheelStep);
    Expander* actions = m_page.expander("E_Actions");
    if (m_armed && actions->isVisible() && actions->isExpanded()) {
        const int bottom = actions->geometry().bottom() - bar->value();
        // Once the bottom of the actions is within one step of the viewport's top, they fold and
        // the view jumps to the top of E_SSP.
        if (bottom < kWheelStep) {
            actions->setExpanded(false);
            bar->setValue(m_page.expander("E_SSP")->geometry().top());
        }
    }
    // Every wheel event on the viewport is consumed, so the scroll area's own wheel scrolling
    // never applies.
    return true;
}

} // namespace tarnello::ui
