/*
 * Builds a status bar of three plain-text labels: a hint across the top row and, below it, the
 * bounds label beside the message label. setBounds and setMessage rebalance the two lower columns
 * after each change.
 */
#include "widgets/StatusLine.h"

#include <QGridLayout>
#include <QLabel>

namespace tarnello::ui {

StatusLine::StatusLine(QWidget* parent) : QFrame(parent) {
    setObjectName(QStringLiteral("SB1"));
    setFrameShape(QFrame::StyledPanel);
    auto* layout = new QGridLayout(this);
    layout->setContentsMargins(4, 1, 4, 1);
    layout->setVerticalSpacing(0);
    m_hint = new QLabel(this);
    m_hint->setObjectName(QStringLiteral("Lbl_SB_Hint"));
    m_bounds = new QLabel(this);
    m_bounds->setObjectName(QStringLiteral("Lbl_SB_0"));
    m_message = new QLabel(this);
    m_message->setObjectName(QStringLiteral("Lbl_SB_1"));
    m_message->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // An ignored width keeps long texts from widening the bar, so the labels cut them instead;
    // setMessage and setHint also put the full text in the tooltip.
    for (QLabel* label : {m_hint, m_bounds, m_message}) {
        label->setTextFormat(Qt::PlainText);
        label->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    }
    layout->addWidget(m_hint, 0, 0, 1, 2);
    layout->addWidget(m_bounds, 1, 0);
    layout->addWidget(m_message, 1, 1);
    layout->setColumnStretch(0, 1);
    layout->setColumnStretch(1, 1);
}

void StatusLine::setBounds(const QString& text) {
    m_bounds->setText(text);
    balance();
}
void StatusLine::setMessage(const QString& text) {
    m_message->setText(text);
    m_message->setToolTip(text);
    balance();
}
void StatusLine::balance() {
    // A long message (the loss line) takes the whole line while there is no bound to show beside it.
    auto* grid = static_cast<QGridLayout*>(layout());
    // Whitespace-only text counts as empty. An empty side gets stretch 0, so the other column
    // takes the whole width; with both filled both get 1, and with both empty both get 0.
    grid->setColumnStretch(0, m_bounds->text().trimmed().isEmpty() ? 0 : 1);
    grid->setColumnStretch(1, m_message->text().trimmed().isEmpty() ? 0 : 1);
}
void StatusLine::setHint(const QString& text) {
    m_hint->setText(text);
    m_hint->setToolTip(text);
}
QString StatusLine::messageText() const {
    return m_message->text();
}
QString StatusLine::hintText() const {
    return m_hint->text();
}

} // namespace tarnello::ui
