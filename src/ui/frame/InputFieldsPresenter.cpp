/*
 * Connects the number boxes of the design actions and lengths to the DesignController through one
 * FieldProtocol per table row, and keeps the comments memo within its limit. attach() turns each
 * row into a FieldRule whose hint, store, refusal and leave-text callbacks read the unit system in
 * force at call time and hand metric values to the design. showInUnits() redisplays the fields
 * after a change of units or method, restoring metric values remembered from typing.
 * writeActionsSummary() builds the expander headers from the design inputs and the boxes' shown
 * texts.
 */
#include "frame/InputFieldsPresenter.h"

#include "base/TextIds.h"
#include "base/Units.h"
#include "frame/AppController.h"
#include "frame/DesignController.h"
#include "frame/NumberText.h"
#include "frame/TextFormat.h"
#include "pages/FramePages.h"
#include "pages/InputPage.h"
#include "widgets/Expander.h"
#include "widgets/FieldProtocol.h"
#include "widgets/IntegerComboBox.h"
#include "widgets/NumberBox.h"
#include "widgets/StatusLine.h"
#include "windows/MainWindow.h"

#include <QCheckBox>
#include <QEvent>
#include <QGroupBox>
#include <QPlainTextEdit>
#include <QTextCursor>

#include <algorithm>
#include <memory>

namespace tarnello::ui {

namespace {

using G = InputFieldEntry::Group;
using F = InputField;

// The hint formats take the hint text and the maximum, and for the pile length also the length
// unit. A refusal text of -1 makes attach() build the eccentricity refusal itself.
const QList<InputFieldEntry>& fieldTable() {
    static const QList<InputFieldEntry> table = {
        {"NB_MEd", F::MEd, G::EC3, 0, 1, kTextDesignMomentMEd, " 0 < %s ≤ %s ", " 0 < %s ≤ %s",
         kTextBendingMomentAboveMaximum},
        {"NB_VEd", F::VEd, G::EC3, 0, 1, kTextDesignShearForceVEd, " 0 < %s ≤ %s", " 0 < %s ≤ %s",
         kTextShearForceAboveMaximum},
        {"NB_NEd", F::NEd, G::EC3, 0, 1, kTextDesignAxialForceNEd, " 0 < %s ≤ %s", " 0 < %s ≤ %s",
         kTextAxialForceAboveMaximum},
        {"NB_WaterPressure", F::WaterPressure, G::EC3, 2, 1, kTextWaterLevelDifferenceBounds, " 0 < %s ≤ %s",
         " 0 < %s ≤ %s", kTextWaterLevelDifferenceRefused},
        {"NB_BucklingLength", F::BucklingLength, G::EC3, 2, 1, kTextBucklingLength, " 0 < %s ≤ %s",
         " 0 < %s ≤ %s", kTextBucklingLengthRefused},
        {"NB_WallLength", F::WallLength, G::Common, 1, 1, kTextWallLengthBounds, " 0 < %s ≤ %s",
         " 0 < %s ≤ %s", kTextWallLengthAboveMaximum},
        {"NB_SSPLength", F::SSPLength, G::Common, 2, 1, kTextSheetPileLengthBounds, " 0 < %s ≤ %s %s",
         " 0 < %s ≤ %s %s", kTextMaxLengthOfSection},
        {"NB_M_asd", F::MAsd, G::ASD, 0, 1, kTextAsdBendingMoment, " 0 ≤ %s ≤ %s ", " 0 ≤ %s ≤ %s",
         kTextBendingMomentAboveMaximum},
        {"NB_N_asd", F::NAsd, G::ASD, 0, 1, kTextAsdAxialCompression, " 0 ≤ %s ≤ %s ", " 0 ≤ %s ≤ %s",
         kTextAxialForceAboveMaximum},
        {"NB_e_asd", F::EccentricityAsd, G::ASD, 0, 1, kTextAsdEccentricity, " 0 ≤ %s ≤ %s ", " 0 ≤ %s ≤ %s",
         -1},
    };
    return table;
}

} // namespace

InputFieldsPresenter::InputFieldsPresenter(AppController& controller, MainWindow& window)
    : m_controller(controller), m_window(window) {
    // Rows are attached in table order; protocol() later finds a row's protocol by its box name.
    for (const InputFieldEntry& field : fieldTable())
        attach(field);
    connectKeyFilters();

    // The memo's filter shows its entry hint while it has the focus.
    auto* memo = window.inputPage()->controls().comments;
    memo->installEventFilter(this);
    // An edit (a keystroke, a paste) that takes the notes past the limit is refused: the memo goes back to
    // what it showed. A text set as a whole (a project file's comments, which may be longer; setting a text
    // clears the undo history) is kept as it is and may only shrink, so that nothing is lost on its way
    // from the file back to the file.
    auto shown = std::make_shared<QString>();
    // shown holds the last accepted text and is shared by every call of this slot.
    connect(memo, &QPlainTextEdit::textChanged, memo, [memo, shown] {
        const QString text = memo->toPlainText();
        // An available undo step marks a user edit; a text set as a whole leaves none.
        const bool edited = memo->document()->isUndoAvailable();
        // Only an edit over the limit that also lengthens the text is undone, so a long file text
        // can still be shortened. Example: a 3-character paste ending at position 50 puts the
        // cursor back at 47.
        if (edited && text.size() > kCommentsLimit && text.size() > shown->size()) {
            const int cursor = memo->textCursor().position() - int(text.size() - shown->size());
            // The blocker keeps the restoring setPlainText from running this slot again.
            const QSignalBlocker block(memo);
            memo->setPlainText(*shown);
            QTextCursor back = memo->textCursor();
            // The clamp keeps the cursor inside the restored text.
            back.setPosition(std::clamp(cursor, 0, int(shown->size())));
            memo->setTextCursor(back);
            return;
        }
        *shown = text;
    });
    auto* verify = window.inputPage()->controls().verifyBuckling;
    // Toggling the buckling check changes whether l= appears in the actions header.
    connect(verify, &QCheckBox::toggled, this, &InputFieldsPresenter::writeActionsSummary);
}

const QList<InputFieldEntry>& InputFieldsPresenter::fields() const {
    return fieldTable();
}

FieldProtocol* InputFieldsPresenter::protocol(const char* box) const {
    // Linear search by object name; null when no attached box has that name.
    for (FieldProtocol* protocol : m_protocols)
        if (protocol->box()->objectName() == QLatin1String(box)) return protocol;
    return nullptr;
}

double InputFieldsPresenter::metricOf(InputField field, double typed) const {
    const FrameState& state = m_controller.state();
    // In metric units the typed number is already metric; otherwise it is multiplied by the
    // field's imperial factor.
    return state.app.Units.MetricUnits ? typed
                                       : typed * InputFieldFormat(field, false, state.app.Database).factor;
}

FieldFormat InputFieldsPresenter::format(const InputFieldEntry& field, bool metric) const {
    return InputFieldFormat(field.field, metric, m_controller.state().app.Database);
}

void InputFieldsPresenter::attach(const InputFieldEntry& field) {
    // The rules capture field by reference; it is a row of the static table, so it stays valid for
    // the program's run.
    auto* box = m_window.findChild<NumberBox*>(QLatin1String(field.box));
    FrameState& state = m_controller.state();
    FieldRule rule;
    rule.boundsHint = [this, &field, &state] {
        const bool metric = state.app.Units.MetricUnits;
        // The maximum in the hint has no decimals in metric units, except for the pile length, and
        // one in imperial.
        const int decimals = (metric && field.field != InputField::SSPLength) ? 0 : 1;
        return FillFormat(QString::fromUtf8(metric ? field.metricHint : field.imperialHint),
                          {m_controller.text(field.hintText),
                           FormatFixed(format(field, metric).maximum, decimals),
                           Q(state.app.Units.Labels.LengthUnit)});
    };
    rule.store = [this, &field, &state](double typed, bool) {
        const bool metric = state.app.Units.MetricUnits;
        // A value typed in metric is remembered so showInUnits can restore it exactly after a
        // switch to imperial and back; a value typed in imperial drops it.
        if (metric)
            m_typedMetric.insert(static_cast<int>(field.field), typed);
        else
            m_typedMetric.remove(static_cast<int>(field.field));
        m_controller.design().setField(field.field, metricOf(field.field, typed));
    };
    rule.refusal = [this, &field, &state](double typed) {
        const bool metric = state.app.Units.MetricUnits;
        const double metricMaximum = format(field, true).maximum;
        // In imperial units the typed number is compared with the imperial limit; the shear and axial
        // forces are also refused when their metric value exceeds the metric limit.
        const bool forces = field.field == InputField::VEd || field.field == InputField::NEd;
        const double metricValue = metricOf(field.field, typed);
        const bool over =
            metric ? metricValue > metricMaximum
                   : (typed > format(field, false).maximum || (forces && metricValue > metricMaximum));
        if (!over) return QString();
        // With no refusal text the eccentricity refusal is built from its label and "> e_max !".
        if (field.refusedText < 0)
            return FillFormat(QStringLiteral(" %s %s"),
                              {m_controller.text(kTextAsdEccentricity), QStringLiteral("> e_max !")});
        return m_controller.text(field.refusedText);
    };
    rule.leaveText = [&field, &state](const NumberBox& b) {
        const int decimals =
            state.app.Units.MetricUnits ? field.metricLeaveDecimals : field.imperialLeaveDecimals;
        // ASD fields are padded to a width of 8; the others go through LeaveFixed.
        if (field.group == InputFieldEntry::ASD) return FormatFixedWidth(b.number(), 8, decimals);
        return LeaveFixed(b, decimals);
    };
    const bool quantities = field.group == InputFieldEntry::Common;
    // Length fields request the steel quantities; action fields rewrite the header, then request a
    // recompute.
    rule.afterChange = [this, quantities] {
        if (quantities) {
            emit m_controller.steelQuantitiesRequested();
        } else {
            writeActionsSummary();
            emit m_controller.recomputeRequested();
        }
    };
    // Each protocol reports to the window's status line.
    m_protocols.append(new FieldProtocol(box, m_window.statusLine(), std::move(rule)));
}

bool InputFieldsPresenter::eventFilter(QObject* watched, QEvent* event) {
    // The comments memo shows its entry hint while it has the focus.
    StatusLine* status = m_window.statusLine();
    if (event->type() == QEvent::FocusIn) {
        status->setHint(commentsHint());
    } else if (event->type() == QEvent::FocusOut && status->hintText() == commentsHint()) {
        status->setHint(QString());
    }
    return QObject::eventFilter(watched, event);
}

QString InputFieldsPresenter::commentsHint() {
    return QStringLiteral("Personal notes: max %1 characters").arg(kCommentsLimit);
}

void InputFieldsPresenter::connectKeyFilters() {
    StatusLine* status = m_window.statusLine();
    const auto refused = [this, status](QChar character) {
        status->setMessage(m_controller.text(kTextCharacterRefused) + character);
    };
    // The same refusal text is offered to every FieldProtocol through a callback set on the class.
    FieldProtocol::refusedCharacter = [this](QChar character) {
        return m_controller.text(kTextCharacterRefused) + character;
    };
    for (NumberBox* box : m_window.findChildren<NumberBox*>())
        connect(box, &NumberBox::characterRefused, this, refused);
    for (IntegerComboBox* combo : m_window.findChildren<IntegerComboBox*>()) {
        connect(combo, &IntegerComboBox::characterRefused, this, refused);
        // A digit typed in a combo clears the refusal message only if the line still shows it.
        connect(combo, &IntegerComboBox::digitTyped, this, [this, status] {
            if (status->messageText().contains(m_controller.text(kTextCharacterRefused)))
                status->setMessage(QString());
        });
    }
}

void InputFieldsPresenter::showInUnits() {
    FrameState& state = m_controller.state();
    const bool metric = state.app.Units.MetricUnits;
    for (const InputFieldEntry& entry : fieldTable()) {
        // Fields of the other design method are skipped; common fields are always redisplayed.
        if ((entry.group == InputFieldEntry::EC3 && !state.app.Disclaimer.DesignMethodEC3) ||
            (entry.group == InputFieldEntry::ASD && state.app.Disclaimer.DesignMethodEC3))
            continue;
        const FieldFormat format = InputFieldFormat(entry.field, metric, state.app.Database);
        FieldProtocol* field = protocol(entry.box);
        NumberBox* box = field->box();
        box->setMaximum(format.maximum);
        box->setDecimals(format.decimals);
        // Back in metric units the design takes the value typed in metric again (a pile length rounded
        // to hundredths of a foot included); in imperial units it keeps its metric value and the field
        // shows it converted. Only a value lowered to the field's maximum is read back.
        const auto typed = m_typedMetric.constFind(static_cast<int>(entry.field));
        if (metric && typed != m_typedMetric.constEnd()) m_controller.design().setField(entry.field, *typed);
        // The value shown is read back from the design, so a restored metric value is the one
        // displayed.
        const double value = m_controller.design().field(entry.field);
        const QString text = FormatText(format.format, {format.Shown(value)});
        // A capped format whose converted value exceeds the maximum sets the box text directly
        // instead of going through the protocol's show.
        if (format.capped && value / format.factor > format.maximum)
            box->setText(text);
        else
            field->show(text);
    }
}

void InputFieldsPresenter::writeActionsSummary() {
    const FrameState& state = m_controller.state();
    InputPage* input = m_window.inputPage();
    const auto boxText = [input](const char* name) {
        return input->control<NumberBox>(name)->text().trimmed();
    };
    const QString header = m_controller.text(kTextDesignActions);
    const Ec3Actions& ec3 = state.app.Design.ec3Actions;
    const Ec3Parameters& parameters = state.app.Design.ec3;
    const AsdActions& asd = state.app.Design.asdActions;
    if (state.app.Disclaimer.DesignMethodEC3) {
        QString summary = header + QStringLiteral(" ...");
        // Without any EC3 action the header keeps its "..." form. Once any action is non-zero, M
        // is always listed, even when only V or N is set.
        if (ec3.MEd > 0 || ec3.VEd > 0 || ec3.NEd > 0) {
            summary = FillFormat(QStringLiteral("%s. M=%s"), {header, boxText("NB_MEd")});
            if (ec3.VEd > 0) summary += FillFormat(QStringLiteral(" | V=%s"), boxText("NB_VEd"));
            if (ec3.NEd > 0) summary += FillFormat(QStringLiteral(" | N=%s"), boxText("NB_NEd"));
            // l appears only with an axial force, a buckling length and the check box on; w needs
            // a moment.
            if (parameters.BucklingLength > 0 && ec3.NEd > 0 && input->controls().verifyBuckling->isChecked())
                summary += FillFormat(QStringLiteral(" | l=%s"), boxText("NB_BucklingLength"));
            if (parameters.WaterPressure > 0 && ec3.MEd > 0)
                summary += FillFormat(QStringLiteral(" | w=%s"), boxText("NB_WaterPressure"));
        }
        input->expander("E_Actions")->setHeaderText(summary);
    } else {
        QString summary = header + QStringLiteral(" ...");
        // M and N each appear when positive, and N starts the list when there is no moment. e
        // needs an axial force.
        if (asd.MAsd > 0) summary = FillFormat(QStringLiteral("%s. M=%s"), {header, boxText("NB_M_asd")});
        if (asd.NAsd > 0) {
            if (asd.MAsd > 0)
                summary += FillFormat(QStringLiteral(" | N=%s"), boxText("NB_N_asd"));
            else
                summary = FillFormat(QStringLiteral("%s. N=%s"), {header, boxText("NB_N_asd")});
        }
        if (asd.NAsd > 0 && asd.EAsd > 0)
            summary += FillFormat(QStringLiteral(" | e=%s"), boxText("NB_e_asd"));
        input->expander("E_Actions_ASD")->setHeaderText(summary);
    }
    // The section header: text 168 and the sketch group's caption when a section is selected.
    const QString section = m_controller.text(kTextSheetPileSection);
    const QString caption = input->controls().sketchGroup->title();
    // A section counts as selected only with a non-blank sketch caption and a database holding
    // sections.
    const bool selected = !caption.trimmed().isEmpty() && m_controller.state().app.Database.SectionCount > 0;
    input->expander("E_SSP")->setHeaderText(selected ? section + QStringLiteral(": ") + caption
                                                     : section + QStringLiteral(" ..."));
}

} // namespace tarnello::ui
