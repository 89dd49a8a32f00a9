#include "widgets/FieldProtocol.h"

#include "frame/NumberText.h"
#include "widgets/NumberBox.h"
#include "widgets/StatusLine.h"

namespace tarnello::ui {

FieldProtocol::FieldProtocol(NumberBox* box, StatusLine* status, FieldRule rule)
    : QObject(box), m_box(box), m_status(status), m_rule(std::move(rule)) {
    connect(box, &NumberBox::textChanged, this, &FieldProtocol::change);
    connect(box, &NumberBox::entered, this, &FieldProtocol::enter);
    connect(box, &NumberBox::left, this, &FieldProtocol::leave);
}

void FieldProtocol::enter() {
    if (m_rule.boundsHint) m_status->setBounds(m_rule.boundsHint());
}

void FieldProtocol::change() {
    if (m_box->text().isEmpty()) {
        if (m_rule.store) m_rule.store(0.0, true);
        m_box->setValue(0);
    } else {
        m_status->setMessage(QString());
        const double typed = m_box->number();
        if (m_rule.store) m_rule.store(typed, false);
        const QString refused = m_rule.refusal ? m_rule.refusal(typed) : QString();
        if (!refused.isEmpty()) {
            m_status->setMessage(refused);
            m_box->setTag(NumberBox::kOutOfBounds);
            m_box->setText(QString()); // runs this change again with the empty text
        } else {
            m_box->setValue(typed);
        }
    }
    if (m_box->tag() == NumberBox::kOutOfBounds) {
        m_box->setText(QString());
        m_box->setTag(QString());
    }
    if (m_rule.afterChange) m_rule.afterChange();
}

void FieldProtocol::leave() {
    if (m_rule.leaveText) m_box->setText(m_rule.leaveText(*m_box));
    m_status->setMessage(QString());
    m_status->setBounds(QString());
}

QString LeaveFixed(const NumberBox& box, int decimals) {
    if (box.text().trimmed().isEmpty() || box.number() == 0) return FormatFixed(0, decimals);
    return FormatFixed(box.number(), decimals);
}

} // namespace tarnello::ui
