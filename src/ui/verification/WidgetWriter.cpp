/*
 * Finds named child widgets under a root and writes text, colour, enabled and visible states and
 * verdict pictures into them, skipping any write that would change nothing. `widget()` searches by
 * object name once and keeps a guarded pointer, and `label()` narrows that to a `QLabel`.
 * `setText` and `setVerdict` remember, per label, the colour and the picture they last set. A
 * repeated call with the same values therefore leaves the style sheet and the pixmap alone.
 */
#include "verification/WidgetWriter.h"

#include "VerdictPictures.h"
#include "widgets/Contrast.h"

#include <QLabel>
#include <QWidget>

namespace tarnello::ui {

WidgetWriter::WidgetWriter(QWidget* root) : m_root(root) {}

QWidget* WidgetWriter::widget(const QString& name) {
    auto it = m_widgets.find(name);
    // A cached entry whose widget was destroyed reads as null and falls through to a new search. A
    // name that was not found is cached as null too, so it is searched again on every call.
    if (it != m_widgets.end() && !it->isNull()) return it->data();
    QWidget* found = m_root->findChild<QWidget*>(name);
    m_widgets.insert(name, found);
    return found;
}

QLabel* WidgetWriter::label(const QString& name) {
    return qobject_cast<QLabel*>(widget(name));
}

void WidgetWriter::setText(const QString& name, const QString& text, const QColor& colour) {
    QLabel* l = label(name);
    if (!l) return;
    if (l->text() != text) l->setText(text);
    const QColor shown = LegibleOn(colour, l->palette().color(QPalette::Window));
    // In `m_colours`, 0 means "no colour set by this writer". An invalid colour clears the label's
    // style sheet, leaving the style's own text colour.
    const QRgb wanted = shown.isValid() ? shown.rgba() : 0;
    // A label never coloured reads as 0 here. So asking for no colour on a fresh label changes
    // nothing, and a colour equal to the last one is not re-polished.
    if (m_colours.value(l, 0) != wanted) {
        l->setStyleSheet(wanted ? QStringLiteral("color: %1;").arg(shown.name()) : QString());
        m_colours.insert(l, wanted);
    }
}

void WidgetWriter::setEnabled(const QString& name, bool enabled) {
    if (QWidget* w = widget(name)) w->setEnabled(enabled);
}

void WidgetWriter::setVisible(const QString& name, bool visible) {
    if (QWidget* w = widget(name)) w->setVisible(visible);
}

QPixmap WidgetWriter::verdictPixmap(bool passed) {
    // Function-local statics: each picture is loaded once, on the first call, and then shared by
    // every label.
    static const QPixmap ok = QPixmap::fromImage(pictures::loadVerdictPicture(true));
    static const QPixmap no = QPixmap::fromImage(pictures::loadVerdictPicture(false));
    return passed ? ok : no;
}

void WidgetWriter::setVerdict(const QString& name, bool passed) {
    QLabel* l = label(name);
    if (!l) return;
    // The default -1 means "no picture yet", so the first call always sets one. After that, only a
    // change of verdict replaces the pixmap.
    if (m_verdicts.value(l, -1) == int(passed)) return;
    l->setPixmap(verdictPixmap(passed));
    m_verdicts.insert(l, int(passed));
}

void WidgetWriter::setVerdictVisible(const QString& name, bool visible, bool passed) {
    setVisible(name, visible);
    if (visible) setVerdict(name, passed);
}

} // namespace tarnello::ui
