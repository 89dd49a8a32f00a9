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
    m_entered = true;
    if (m_rule.boundsHint) m_status->setBounds(m_rule.boundsHint());
}

bool FieldProtocol::refreshBounds() {
    if (!m_entered) return false;
    if (m_rule.boundsHint) m_status->setBounds(m_rule.boundsHint());
    return true;
}

void FieldProtocol::show(const QString& text) {
    m_shown = ParseNumber(text);
    m_box->setText(text); // an unchanged text is no change
}

void FieldProtocol::change() {
    QString refusedNow; // the message of a refusal made by this change
    if (m_box->text().isEmpty()) {
        m_shown.reset();
        if (m_box->tag() != NumberBox::kOutOfBounds) m_refusalShown = false; // the user emptied it
        if (m_rule.store) m_rule.store(0.0, true);
        m_box->setValue(0);
    } else {
        const QString text = m_box->text();
        const bool continued =
            m_refusalShown && text.startsWith(m_lastText) && text.size() > m_lastText.size();
        if (!continued) {
            m_refusalShown = false;
            m_status->setMessage(QString());
        }
        const double typed = m_box->number();
        // A converted display of the kept value is not read back: its rounding would drift the value.
        if (m_shown && *m_shown != typed) m_shown.reset();
        if (m_rule.store && !m_shown) m_rule.store(typed, false);
        const QString refused = m_rule.refusal ? m_rule.refusal(typed) : QString();
        if (!refused.isEmpty()) {
            m_status->setMessage(refused);
            m_refusalShown = true;
            refusedNow = refused;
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
    m_lastText = m_box->text();
    if (m_rule.afterChange) m_rule.afterChange();
    // The action may rewrite the status line (a rebuilt section list); the refusal is what the user must
    // see.
    if (!refusedNow.isEmpty()) m_status->setMessage(refusedNow);
}

void FieldProtocol::leave() {
    m_entered = false;
    // A converted display of a kept value stays as written (its format may have more decimals than the
    // leaving format, and rewriting it would change the value).
    const bool kept = m_shown && !m_box->text().isEmpty() && m_box->number() == *m_shown;
    if (m_rule.leaveText && !kept) m_box->setText(m_rule.leaveText(*m_box));
    m_refusalShown = false;
    m_status->setMessage(QString());
    m_status->setBounds(QString());
}

QString LeaveFixed(const NumberBox& box, int decimals) {
    if (box.text().trimmed().isEmpty() || box.number() == 0) return FormatFixed(0, decimals);
    return FormatFixed(box.number(), decimals);
}

} // namespace tarnello::ui
