#pragma once
// The common protocol of a number box: entering shows its bounds in Lbl_SB_0; every change of the text
// reads the number, stores it, refuses a value out of bounds (message in Lbl_SB_1, mark "OutOfBoundaries",
// field emptied, which is itself a change) and runs the field's action; leaving rewrites the number in the
// field's format and clears both status labels. The rules of one field are plain functions, so the
// owners of the quantities can attach their own.

#include <QObject>
#include <QString>

#include <functional>
#include <optional>

namespace tarnello::ui {

class NumberBox;
class StatusLine;

struct FieldRule {
    std::function<QString()> boundsHint;                    // text for Lbl_SB_0 on entering
    std::function<void(double typed, bool empty)> store;    // keeps the typed value (0 when empty)
    std::function<QString(double typed)> refusal;           // message when out of bounds, else empty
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

    // Runs the change action as a change of the text does.
    void change();
    // Writes `text`, a display of the value the design keeps (a unit switch): the change that follows runs
    // the field's action but does not read the rounded number back into the design, and neither does
    // leaving the field while its number is unchanged.
    void show(const QString& text);
    // Shows the bounds again while the field is being edited (a language switch); true when it is.
    bool refreshBounds();

private:
    void enter();
    void leave();

    NumberBox* m_box;
    StatusLine* m_status;
    FieldRule m_rule;
    std::optional<double> m_shown; // the number written by show(), until the user changes it
    // A refusal's message stays while the user goes on typing after it (typing 99999 fast leaves "9"
    // behind the refused 9999); it goes when the field is left or an accepted value is made by deleting
    // or replacing text.
    bool m_entered = false;
    bool m_refusalShown = false;
    QString m_lastText;
};

// Leave text: "0" (or "0.0" and so on) for an empty field or 0, else the number with `decimals`.
QString LeaveFixed(const NumberBox& box, int decimals);

} // namespace tarnello::ui
