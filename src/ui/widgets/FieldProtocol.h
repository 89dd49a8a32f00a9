#pragma once
// The common protocol of a number box: entering shows its bounds in Lbl_SB_0; every change of the text,
// whatever made it (keys, paste, undo, the context menu, assistive technology writing the field), is read
// as a value: an accepted one is stored and runs the field's action (which evaluates the design), a text
// that is no number or a value past the field's bound is refused. A refused change is undone: the field
// keeps the text it showed, so the design keeps the value the field shows, and says why in its tool tip
// (shown beside the field) and in Lbl_SB_1; nothing is stored and nothing is evaluated. Leaving rewrites
// the number in the field's format and clears both status labels. The rules of one field are plain
// functions, so the owners of the quantities can attach their own.

#include <QObject>
#include <QString>

#include <functional>
#include <optional>

namespace tarnello::ui {

class NumberBox;
class StatusLine;

struct FieldRule {
    std::function<QString()> boundsHint;                    // text for Lbl_SB_0 on entering
    std::function<void(double typed, bool empty)> store;    // keeps an accepted value (0 when empty)
    std::function<QString(double typed)> refusal;           // message when out of bounds, else empty;
                                                            // asked before anything is stored
    std::function<QString(const NumberBox& box)> leaveText; // text written on leaving
    std::function<void()> afterChange;                      // actions summary, recompute, ...
};

class FieldProtocol : public QObject {
    Q_OBJECT
public:
    FieldProtocol(NumberBox* box, StatusLine* status, FieldRule rule);

    NumberBox* box() const { return m_box; }
    const FieldRule& rule() const { return m_rule; }
    void setRule(FieldRule rule) { m_rule = std::move(rule); }

    // The message of a text that is no number, naming its first character that no number box takes (set
    // by the owner of the language texts).
    static inline std::function<QString(QChar)> refusedCharacter = [](QChar c) {
        return QStringLiteral("Character refused: ") + c;
    };

    // Reads the text as a change of the text does.
    void change();
    // The message of the last refused change while the field shows it (empty once a change is accepted).
    QString refusalShown() const { return m_refusal; }
    // Writes `text`, a display of the value the design keeps (a unit switch): the change that follows runs
    // the field's action but does not read the rounded number back into the design, and neither does
    // leaving the field while its number is unchanged.
    void show(const QString& text);
    // Shows the bounds again while the field is being edited (a language switch); true when it is.
    bool refreshBounds();

private:
    void enter();
    void leave();
    void refuse(const QString& message);
    void clearRefusal();

    NumberBox* m_box;
    StatusLine* m_status;
    FieldRule m_rule;
    std::optional<double> m_shown; // the number written by show(), until the user changes it
    bool m_entered = false;
    QString m_lastText;   // the text last accepted: what a refused change goes back to
    QString m_refusal;    // the message of the refusal the field shows
    QString m_ownToolTip; // the field's tool tip while no refusal is shown
};

// Leave text: "0" (or "0.0" and so on) for an empty field or 0, else the number with `decimals`.
QString LeaveFixed(const NumberBox& box, int decimals);

} // namespace tarnello::ui
