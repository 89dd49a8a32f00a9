#include "widgets/FieldProtocol.h"

#include "frame/NumberText.h"
#include "widgets/NumberBox.h"
#include "widgets/StatusLine.h"

#include <QToolTip>

#include <algorithm>

namespace tarnello::ui {

FieldProtocol::FieldProtocol(NumberBox* box, StatusLine* status, FieldRule rule)
    : QObject(box), m_box(box), m_status(status), m_rule(std::move(rule)), m_lastText(box->text()),
      m_ownToolTip(box->toolTip()) {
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
    const QString text = m_box->text();
    // The separator alone starts a number (".5"): no value yet, as an empty field.
    const bool empty = text.trimmed().isEmpty() || text.trimmed() == NumberBox::decimalSeparator();
    const std::optional<double> number = ParseNumber(text);
    if (!empty && !number) {
        // Text that is no number (a pasted or dictated "-50", a stray letter): the first character that
        // no number box takes is named.
        const QString trimmed = text.trimmed();
        QChar bad = trimmed.back();
        for (const QChar c : trimmed)
            if (!(c >= QLatin1Char('0') && c <= QLatin1Char('9')) && c != NumberBox::decimalSeparator()) {
                bad = c;
                break;
            }
        refuse(refusedCharacter(bad));
        return;
    }
    // The earlier refusal goes before the rule speaks: a rule may leave a warning on the status line.
    clearRefusal();
    const QString refused = number && m_rule.refusal ? m_rule.refusal(*number) : QString();
    if (!refused.isEmpty()) {
        refuse(refused);
        return;
    }
    if (empty) {
        m_shown.reset();
        if (m_rule.store) m_rule.store(0.0, true);
        m_box->setValue(0);
    } else {
        // A converted display of the kept value is not read back: its rounding would drift the value.
        if (m_shown && *m_shown != *number) m_shown.reset();
        if (m_rule.store && !m_shown) m_rule.store(*number, false);
        m_box->setValue(*number);
    }
    m_lastText = text;
    if (m_rule.afterChange) m_rule.afterChange();
}

void FieldProtocol::refuse(const QString& message) {
    // Back to the text the field showed, the cursor where the refused edit began.
    const QString refusedText = m_box->text();
    const int grown = int(refusedText.size() - m_lastText.size());
    const int cursor = std::clamp(m_box->cursorPosition() - std::max(0, grown), 0, int(m_lastText.size()));
    {
        const QSignalBlocker block(m_box);
        m_box->setText(m_lastText);
        m_box->setCursorPosition(cursor);
    }
    m_refusal = message.trimmed();
    m_box->setProperty("refused", true);
    m_box->setToolTip(m_refusal);
    m_status->setMessage(message);
    if (m_box->isVisible())
        QToolTip::showText(m_box->mapToGlobal(QPoint(0, m_box->height())), m_refusal, m_box);
}

void FieldProtocol::clearRefusal() {
    if (m_refusal.isEmpty()) return;
    m_refusal.clear();
    m_box->setProperty("refused", false);
    m_box->setToolTip(m_ownToolTip);
    m_status->setMessage(QString());
    QToolTip::hideText();
}

void FieldProtocol::leave() {
    m_entered = false;
    // A converted display of a kept value stays as written (its format may have more decimals than the
    // leaving format, and rewriting it would change the value).
    const bool kept = m_shown && !m_box->text().isEmpty() && m_box->number() == *m_shown;
    if (m_rule.leaveText && !kept) m_box->setText(m_rule.leaveText(*m_box));
    clearRefusal();
    m_status->setMessage(QString());
    m_status->setBounds(QString());
}

QString LeaveFixed(const NumberBox& box, int decimals) {
    if (box.text().trimmed().isEmpty() || box.number() == 0) return FormatFixed(0, decimals);
    return FormatFixed(box.number(), decimals);
}

} // namespace tarnello::ui
