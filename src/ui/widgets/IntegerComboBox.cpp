/*
 * Makes an editable combo box accept only whole numbers typed over its list. The constructor sets
 * up editing and a validator for pasted text and hooks the line edit, and the event filter sorts
 * each key press before the line edit sees it. Digits and backspace pass and raise digitTyped,
 * other printable characters are swallowed and reported through characterRefused, and leaving with
 * an empty text writes " 0" before left is emitted.
 */
#include "widgets/IntegerComboBox.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QRegularExpressionValidator>

namespace tarnello::ui {

IntegerComboBox::IntegerComboBox(const QString& objectName, QWidget* parent) : QComboBox(parent) {
    setObjectName(objectName);
    setEditable(true);
    // Typed values are never added to the list as new items.
    setInsertPolicy(QComboBox::NoInsert);
    // No inline completion: an emptied text would be completed to the first item at once.
    setCompleter(nullptr);
    // Pasted text obeys the same rule as typed keys (blanks allowed for the list's own " 0" items).
    lineEdit()->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral(" ?[0-9]*")), this));
    lineEdit()->installEventFilter(this);
}

bool IntegerComboBox::eventFilter(QObject* watched, QEvent* event) {
    if (watched == lineEdit()) {
        if (event->type() == QEvent::KeyPress) {
            auto* key = static_cast<QKeyEvent*>(event);
            const QString typed = key->text();
            if (key->key() == Qt::Key_Backspace || typed == QString(QChar(0))) {
                emit digitTyped();
                return false;
            }
            // Keys without a printable character (control codes, DEL) and Ctrl or Alt combinations
            // pass on without either signal, so shortcuts and navigation keep working.
            if (typed.isEmpty() || typed.at(0).unicode() < 0x20 || typed.at(0) == QChar(0x7f) ||
                (key->modifiers() & (Qt::ControlModifier | Qt::AltModifier)))
                return false;
            const QChar character = typed.at(0);
            if (character >= QLatin1Char('0') && character <= QLatin1Char('9')) {
                emit digitTyped();
                return false;
            }
            emit characterRefused(character);
            return true;
        }
        if (event->type() == QEvent::FocusOut) {
            if (currentText().isEmpty()) setEditText(QStringLiteral(" 0"));
            emit left();
        }
    }
    return QComboBox::eventFilter(watched, event);
}

} // namespace tarnello::ui
