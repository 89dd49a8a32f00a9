/*
 * A collapsible panel: a tool-button header above a content widget that starts hidden with a right
 * arrow. Clicking the header goes to headerClicked, and setExpanded shows or hides the content,
 * flips the arrow and emits expandedChanged. The full header text is kept in m_headerText. The
 * text shown is refitted to the button's width by showHeaderText whenever the text is set or the
 * header is resized or changes font or style.
 */
#include "widgets/Expander.h"

#include <QEvent>
#include <QFontMetrics>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

namespace tarnello::ui {

// Drops trailing " | " parts from the right one at a time, adding " …", and keeps the longest
// prefix that fits. For "A | B | C" it tries "A | B …" and then "A …". With no separator, or when
// nothing fits, Qt's right elision cuts the text.
QString ElideAtSeparators(const QString& text, const QFontMetrics& metrics, int width) {
    if (metrics.horizontalAdvance(text) <= width) return text;
    static const QString separator = QStringLiteral(" | ");
    static const QString ellipsis = QStringLiteral(" \u2026");
    int cut = text.lastIndexOf(separator);
    while (cut > 0) {
        const QString shown = text.left(cut) + ellipsis;
        if (metrics.horizontalAdvance(shown) <= width) return shown;
        cut = text.lastIndexOf(separator, cut - 1);
    }
    return metrics.elidedText(text, Qt::ElideRight, width);
}

Expander::Expander(const QString& objectName, QWidget* parent) : QFrame(parent) {
    setObjectName(objectName);
    setFrameShape(QFrame::StyledPanel);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(2, 2, 2, 2);
    layout->setSpacing(2);
    m_header = new QToolButton(this);
    m_header->setObjectName(objectName + QStringLiteral("_Header"));
    m_header->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    m_header->setArrowType(Qt::DownArrow);
    m_header->setAutoRaise(true);
    // A long header (an actions summary) is cut at the panel's edge rather than widening the panel.
    // The full text is then the header's hover hint.
    m_header->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    // The filter refits the header text on resize, font and style changes.
    m_header->installEventFilter(this);
    layout->addWidget(m_header);
    m_content = new QWidget(this);
    m_contentLayout = new QVBoxLayout(m_content);
    m_contentLayout->setContentsMargins(6, 2, 6, 4);
    layout->addWidget(m_content);
    m_content->setVisible(false);
    m_header->setArrowType(Qt::RightArrow);
    connect(m_header, &QToolButton::clicked, this, &Expander::headerClicked);
}

QString Expander::headerText() const {
    return m_headerText;
}
void Expander::setHeaderText(const QString& text) {
    m_headerText = text;
    // The accessible name is always the full text, even when the shown text is cut.
    m_header->setAccessibleName(text);
    showHeaderText();
}

void Expander::showHeaderText() {
    // Room for the text: the button less its arrow, the gap beside it and the frame.
    const QFontMetrics metrics(m_header->font());
    const int frame = m_header->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, m_header);
    // Before layout the button can be narrower than its arrow and frame; a negative room is
    // clamped to zero below.
    const int room =
        m_header->width() - m_header->iconSize().width() - 2 * metrics.averageCharWidth() - 4 * frame;
    const QString shown = ElideAtSeparators(m_headerText, metrics, std::max(room, 0));
    m_header->setText(shown);
    // A hover hint is set only when the text is cut; otherwise it is cleared.
    m_header->setToolTip(shown == m_headerText ? QString() : m_headerText);
}

bool Expander::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_header && (event->type() == QEvent::Resize || event->type() == QEvent::FontChange ||
                                event->type() == QEvent::StyleChange))
        showHeaderText();
    return QFrame::eventFilter(watched, event);
}

void Expander::setExpanded(bool expanded) {
    // Setting the current state again emits nothing.
    if (expanded == m_expanded) return;
    m_expanded = expanded;
    m_content->setVisible(expanded);
    m_header->setArrowType(expanded ? Qt::DownArrow : Qt::RightArrow);
    emit expandedChanged(expanded);
}

} // namespace tarnello::ui
