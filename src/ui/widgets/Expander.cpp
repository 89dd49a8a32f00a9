#include "widgets/Expander.h"

#include <QEvent>
#include <QToolButton>
#include <QVBoxLayout>

namespace tarnello::ui {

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
    return m_header->text();
}
void Expander::setHeaderText(const QString& text) {
    m_header->setText(text);
    updateHeaderHint();
}

bool Expander::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_header && (event->type() == QEvent::Resize || event->type() == QEvent::FontChange))
        updateHeaderHint();
    return QFrame::eventFilter(watched, event);
}

void Expander::updateHeaderHint() {
    // Room beside the arrow, with the button's own padding.
    const int room = m_header->width() - m_header->iconSize().width() - 12;
    const bool cut = m_header->fontMetrics().horizontalAdvance(m_header->text()) > room;
    m_header->setToolTip(cut ? m_header->text() : QString());
}

void Expander::setExpanded(bool expanded) {
    if (expanded == m_expanded) return;
    m_expanded = expanded;
    m_content->setVisible(expanded);
    m_header->setArrowType(expanded ? Qt::DownArrow : Qt::RightArrow);
    emit expandedChanged(expanded);
}

} // namespace tarnello::ui
