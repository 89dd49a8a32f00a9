#pragma once
// The common protocol of a number box: entering shows its bounds in Lbl_SB_0; every change of the text
// reads the number, stores it, refuses a value out of bounds (message in Lbl_SB_1, mark "OutOfBoundaries",
// field emptied, which is itself a change) and runs the field's action; leaving rewrites the number in the
// field's format and clears both status labels. The rules of one field are plain functions, so the
// owners of the quantities can attach their own.

#include <QObject>
#include <QString>

#include <functional>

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

private:
    void enter();
    void leave();

    NumberBox* m_box;
    StatusLine* m_status;
    FieldRule m_rule;
};

// Leave text: "0" (or "0.0" and so on) for an empty field or 0, else the number with `decimals`.
QString LeaveFixed(const NumberBox& box, int decimals);

} // namespace tarnello::ui
