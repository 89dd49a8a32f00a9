#pragma once
// A text box holding one decimal number, the input field of every NB_ control. It filters keys (digits,
// backspace and the locale's decimal separator only; one separator), carries the out-of-bounds mark in its
// tag text, steps its value with the arrow keys and reports entering and leaving. What a value means and
// which bounds apply is set by a FieldProtocol (FieldProtocol.h) attached to the box.

#include <QLineEdit>

namespace tarnello::ui {

class NumberBox : public QLineEdit {
    Q_OBJECT
public:
    static inline const QString kOutOfBounds = QStringLiteral("OutOfBoundaries");

    explicit NumberBox(const QString& objectName, QWidget* parent = nullptr);

    // The decimal separator of the window's number format.
    static QChar decimalSeparator();

    // The number in the text; 0 for an empty text or one that is no number (a lone separator).
    double number() const;
    bool hasNumber() const;

    // The box's value: follows accepted edits; set to 0 when the text is emptied.
    double value() const { return m_value; }
    void setValue(double value) { m_value = value; }

    // Tag text: holds "OutOfBoundaries" while the last edit is being refused.
    QString tag() const { return m_tag; }
    void setTag(const QString& tag) { m_tag = tag; }

    double minimum() const { return m_minimum; }
    double maximum() const { return m_maximum; }
    void setMinimum(double minimum) { m_minimum = minimum; }
    void setMaximum(double maximum) { m_maximum = maximum; }
    int decimals() const { return m_decimals; }
    void setDecimals(int decimals) { m_decimals = decimals; }
    // Arrow-key steps: Up/Down by the vertical step, Page Up/Page Down by the horizontal one.
    void setSteps(double horizontal, double vertical);

    // Writes `number` with the box's decimals and the locale's separator (a change like any other).
    void setNumber(double number);

signals:
    void characterRefused(QChar character);
    void entered();
    void left();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    // Pastes the clipboard's text when the field's text stays a number; otherwise refuses it as a typed
    // character is refused, naming its first character that no number box accepts.
    void pasteChecked();
    void step(double delta);

    double m_value = 0;
    double m_minimum = 0;
    double m_maximum = 1e12;
    int m_decimals = 2;
    double m_horizontalStep = 1;
    double m_verticalStep = 1;
    QString m_tag;
};

} // namespace tarnello::ui
