/*
 * Widens combo box pop-ups through one application-wide event filter. Every Show event of a
 * top-level widget whose parent is a combo box goes to fit. fit compares the pop-up's width with
 * neededWidth and, when the pop-up is too narrow, widens it and shifts it back onto the screen's
 * available area.
 */
#include "widgets/PopupWidth.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QEvent>
#include <QFontMetrics>
#include <QScreen>
#include <QScrollBar>
#include <QStyle>

#include <algorithm>

namespace tarnello::ui {

void PopupWidth::install() {
    // The filter is created once, owned by the application, and the static pointer makes later
    // calls return at once.
    static PopupWidth* filter = nullptr;
    if (filter) return;
    filter = new PopupWidth(qApp);
    qApp->installEventFilter(filter);
}

int PopupWidth::neededWidth(const QComboBox& combo) {
    const QAbstractItemView* view = combo.view();
    const QFontMetrics metrics(view->font());
    // For a widest entry of 200 px, no scroll bar, an average character of 7 px and a frame of 1
    // px, the result is 200 + 21 + 4 = 225.
    int widest = 0;
    for (int i = 0; i < combo.count(); ++i) {
        int width = metrics.size(Qt::TextExpandTabs, combo.itemText(i)).width();
        if (!combo.itemIcon(i).isNull()) width += combo.iconSize().width() + 4;
        widest = std::max(widest, width);
    }
    // Room for a vertical scroll bar is added only when the list has more entries than it shows at
    // once.
    const int scrollBar = combo.count() > combo.maxVisibleItems()
                              ? view->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, view)
                              : 0;
    // Item padding and the frames of the list and its container.
    return widest + scrollBar + 3 * metrics.averageCharWidth() +
           4 * view->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, view);
}

void PopupWidth::fit(QComboBox& combo, QWidget& popup) {
    const int needed = neededWidth(combo);
    if (popup.width() >= needed) return;
    QRect geometry = popup.geometry();
    geometry.setWidth(needed);
    if (QScreen* screen = combo.screen()) {
        const QRect area = screen->availableGeometry();
        // The right edge is pulled in first and the left edge last, so a pop-up wider than the
        // screen starts at the screen's left edge.
        if (geometry.right() > area.right()) geometry.moveRight(area.right());
        if (geometry.left() < area.left()) geometry.moveLeft(area.left());
    }
    popup.setGeometry(geometry);
}

bool PopupWidth::eventFilter(QObject* watched, QEvent* event) {
    // The pop-up is a window of its own whose parent is the combo box.
    if (event->type() == QEvent::Show && watched->isWidgetType()) {
        auto* popup = static_cast<QWidget*>(watched);
        if (popup->isWindow())
            if (auto* combo = qobject_cast<QComboBox*>(popup->parentWidget())) fit(*combo, *popup);
    }
    return QObject::eventFilter(watched, event);
}

} // namespace tarnello::ui
