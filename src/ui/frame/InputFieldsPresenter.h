#pragma once
// The number boxes of the actions and lengths with their bounds, messages, formats in both unit systems
// and the values they keep; the key-filter messages of every number box and integer combo box; the
// actions summary in the expander headers; the comments memo's entry hint.

#include "base/Units.h"
#include "design/InputBounds.h"
#include "frame/FrameState.h"

#include <QHash>
#include <QList>
#include <QObject>
#include <QString>

namespace tarnello::ui {

class AppController;
class FieldProtocol;
class MainWindow;
class NumberBox;

// One action or length field: where its value lives, how it is left, its hint and refusal texts. Its
// format, maximum and factor in each unit system come from the core (InputFieldFormat).
struct InputFieldEntry {
    const char* box;
    InputField field;
    enum Group { Common, EC3, ASD } group;
    int metricLeaveDecimals, imperialLeaveDecimals;
    int hintText;
    const char* metricHint;
    const char* imperialHint;
    int refusedText; // language text of the refusal message, -1 for a message made by the field
};

class InputFieldsPresenter : public QObject {
    Q_OBJECT
public:
    static constexpr int kCommentsLimit = 200;

    InputFieldsPresenter(AppController& controller, MainWindow& window);

    const QList<InputFieldEntry>& fields() const;
    FieldProtocol* protocol(const char* box) const;
    FieldFormat format(const InputFieldEntry& field, bool metric) const;
    // The metric value of a number typed into `field` in the unit system in force.
    double metricOf(InputField field, double typed) const;

    // Shows every field of the design method in force in the unit system in force: value, maximum,
    // decimals (a unit switch).
    void showInUnits();
    // Rewrites the headers of the actions expander (EN 1993-5 or ASD) and of the section expander.
    void writeActionsSummary();
    static QString commentsHint();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void attach(const InputFieldEntry& field);
    void connectKeyFilters();

    AppController& m_controller;
    MainWindow& m_window;
    QList<FieldProtocol*> m_protocols;
    // The value last typed in metric units, per field, while no edit in imperial units replaced it: a
    // switch back to metric restores it, so a round trip through imperial never moves a value.
    QHash<int, double> m_typedMetric;
};

} // namespace tarnello::ui
