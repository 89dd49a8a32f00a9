#include "widgets/Expander.h"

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
    m_header->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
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
}

void Expander::setExpanded(bool expanded) {
    if (expanded == m_expanded) return;
    m_expanded = expanded;
    m_content->setVisible(expanded);
    m_header->setArrowType(expanded ? Qt::DownArrow : Qt::RightArrow);
    emit expandedChanged(expanded);
}

} // namespace tarnello::ui
