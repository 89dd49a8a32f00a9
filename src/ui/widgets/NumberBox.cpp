/*
 * Implements the number box's input filtering. A validator built from the current decimal
 * separator guards text insertion, keyPressEvent refuses typed characters that are neither a digit
 * nor a first separator, and pasteChecked does the same for Ctrl+V and the context menu's paste.
 * Refusals are only reported through characterRefused; the text is left as it was. Arrow and page
 * keys step the number within the box's bounds, and focus changes are forwarded as entered and
 * left.
 */
#include "widgets/NumberBox.h"

#include "frame/NumberText.h"

#include <QClipboard>
#include <QContextMenuEvent>
#include <QFocusEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QRegularExpressionValidator>

#include <algorithm>

namespace tarnello::ui {

namespace {
QRegularExpression acceptedText(QChar separator) {
    // The separator is escaped because '.' would otherwise match any character; the validator
    // matches the whole text, so with ',' it allows digits, at most one comma and more digits, and
    // also the empty text.
    return QRegularExpression(QStringLiteral("[0-9]*(%1[0-9]*)?").arg(QRegularExpression::escape(separator)));
}
} // namespace

NumberBox::NumberBox(const QString& objectName, QWidget* parent) : QLineEdit(parent) {
    setObjectName(objectName);
    // Pasted text obeys the same rule as typed keys.
    setValidator(new QRegularExpressionValidator(acceptedText(decimalSeparator()), this));
    setAlignment(Qt::AlignRight | Qt::AlignVCenter);
}

QChar NumberBox::decimalSeparator() {
    const std::string& separator = CurrentDisplayFormat().DecimalSeparator;
    // An empty separator falls back to '.', and only the first character of a longer one is used.
    return separator.empty() ? QLatin1Char('.') : QString::fromStdString(separator).at(0);
}

double NumberBox::number() const {
    return ParseNumber(text()).value_or(0.0);
}
bool NumberBox::hasNumber() const {
    return ParseNumber(text()).has_value();
}

void NumberBox::setSteps(double horizontal, double vertical) {
    m_horizontalStep = horizontal;
    m_verticalStep = vertical;
}

void NumberBox::setNumber(double number) {
    setText(FormatFixed(number, m_decimals));
}

void NumberBox::step(double delta) {
    // An empty or non-numeric text counts as 0; with 4.5, a step of 1 and a maximum of 5, the box
    // shows 5 with its decimals.
    const double next = std::clamp(number() + delta, m_minimum, m_maximum);
    setNumber(next);
}

void NumberBox::pasteChecked() {
    const QString pasted = QGuiApplication::clipboard()->text().trimmed();
    QString result = text();
    int cursor = cursorPosition();
    if (hasSelectedText()) {
        result.remove(selectionStart(), selectedText().size());
        cursor = selectionStart();
    }
    result.insert(cursor, pasted);
    int position = 0;
    // Acceptable and intermediate texts both pass; insert replaces any selection, just as the
    // trial text did.
    if (validator()->validate(result, position) != QValidator::Invalid) {
        insert(pasted);
        return;
    }
    const QChar separator = decimalSeparator();
    // A separator already in the text counts as seen unless the selection being replaced holds it.
    bool separatorSeen = text().contains(separator) && !selectedText().contains(separator);
    for (const QChar character : pasted) {
        if (character >= QLatin1Char('0') && character <= QLatin1Char('9')) continue;
        if (character == separator && !separatorSeen) {
            separatorSeen = true;
            continue;
        }
        emit characterRefused(character);
        return;
    }
}

void NumberBox::contextMenuEvent(QContextMenuEvent* event) {
    QMenu* menu = createStandardContextMenu();
    // The menu's paste goes through the same check as Ctrl+V.
    if (auto* paste = menu->findChild<QAction*>(QStringLiteral("edit-paste"))) {
        // Dropping the standard action's connections keeps the unchecked paste from running as
        // well.
        paste->disconnect();
        connect(paste, &QAction::triggered, this, &NumberBox::pasteChecked);
    }
    // The menu pops up without blocking and deletes itself once closed.
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->popup(event->globalPos());
}

void NumberBox::keyPressEvent(QKeyEvent* event) {
    if (event->matches(QKeySequence::Paste)) {
        event->accept();
        if (!isReadOnly()) pasteChecked();
        return;
    }
    switch (event->key()) {
    case Qt::Key_Up:
        step(m_verticalStep);
        return;
    case Qt::Key_Down:
        step(-m_verticalStep);
        return;
    case Qt::Key_PageUp:
        step(m_horizontalStep);
        return;
    case Qt::Key_PageDown:
        step(-m_horizontalStep);
        return;
    case Qt::Key_Backspace:
    case Qt::Key_Delete:
        QLineEdit::keyPressEvent(event);
        return;
    default:
        break;
    }
    const QString typed = event->text();
    // Navigation, shortcuts and other keys without a character pass through.
    if (typed.isEmpty() || (event->modifiers() & (Qt::ControlModifier | Qt::AltModifier)) ||
        typed.at(0).unicode() < 0x20 || typed.at(0) == QChar(0x7f)) {
        QLineEdit::keyPressEvent(event);
        return;
    }
    const QChar character = typed.at(0);
    const bool digit = character >= QLatin1Char('0') && character <= QLatin1Char('9');
    const bool separator = character == decimalSeparator() && !text().contains(decimalSeparator());
    if (!digit && !separator) {
        event->accept();
        emit characterRefused(character);
        return;
    }
    QLineEdit::keyPressEvent(event);
}

void NumberBox::focusInEvent(QFocusEvent* event) {
    QLineEdit::focusInEvent(event);
    emit entered();
}

void NumberBox::focusOutEvent(QFocusEvent* event) {
    QLineEdit::focusOutEvent(event);
    emit left();
}

} // namespace tarnello::ui
