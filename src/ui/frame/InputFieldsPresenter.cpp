#include "frame/InputFieldsPresenter.h"

#include "frame/AppController.h"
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

#include <algorithm>

namespace tarnello::ui {

namespace {

constexpr double kMaxLength = 50.0;          // m, sheet pile and buckling length
constexpr double kMaxLengthFeet = 164.04253; // ft
constexpr double kMaxWater = 20.0;           // m
constexpr double kMaxWaterFeet = 65.61701;   // ft

const QList<FieldSpec>& fieldTable() {
    using G = FieldSpec::Group;
    static const QList<FieldSpec> table = {
        {"NB_MEd", G::EC3, &FrameState::mEd, 4.449741, 0, 1, false, true, 112, " 0 < %s ≤ %s ", " 0 < %s ≤ %s", 115},
        {"NB_VEd", G::EC3, &FrameState::vEd, 14.598915, 0, 1, false, true, 114, " 0 < %s ≤ %s", " 0 < %s ≤ %s", 117},
        {"NB_NEd", G::EC3, &FrameState::nEd, 14.598915, 0, 1, false, true, 113, " 0 < %s ≤ %s", " 0 < %s ≤ %s", 116},
        {"NB_WaterPressure", G::EC3, &FrameState::waterPressure, 0.304799, 2, 1, false, true, 131, " 0 < %s ≤ %s",
         " 0 < %s ≤ %s", 129},
        {"NB_BucklingLength", G::EC3, &FrameState::bucklingLength, 0.304799, 2, 1, false, true, 249,
         " 0 < %s ≤ %s", " 0 < %s ≤ %s", 172},
        {"NB_WallLength", G::Common, &FrameState::wallLength, 0.304799, 1, 1, true, true, 128, " 0 < %s ≤ %s",
         " 0 < %s ≤ %s", 127},
        {"NB_SSPLength", G::Common, &FrameState::pileLength, 0.304799, 2, 2, true, true, 136, " 0 < %s ≤ %s %s",
         " 0 < %s ≤ %s %s", 133},
        {"NB_M_asd", G::ASD, &FrameState::mAsd, 4.449741, 0, 1, true, true, 329, " 0 ≤ %s ≤ %s ", " 0 ≤ %s ≤ %s", 115},
        {"NB_N_asd", G::ASD, &FrameState::nAsd, 14.598915, 0, 2, true, true, 330, " 0 ≤ %s ≤ %s ", " 0 ≤ %s ≤ %s", 116},
        {"NB_e_asd", G::ASD, &FrameState::eAsd, 25.399956, 0, 2, true, true, 331, " 0 ≤ %s ≤ %s ", " 0 ≤ %s ≤ %s", -1},
    };
    return table;
}

bool isAsdField(const FieldSpec& field) { return field.group == FieldSpec::ASD; }

} // namespace

InputFieldsPresenter::InputFieldsPresenter(AppController& controller, MainWindow& window)
    : m_controller(controller), m_window(window) {
    for (const FieldSpec& field : fieldTable()) attach(field);
    connectKeyFilters();

    auto* memo = window.inputPage()->control<QPlainTextEdit>("Memo_Comments");
    memo->installEventFilter(this);
    connect(memo, &QPlainTextEdit::textChanged, memo, [memo] {
        const QString text = memo->toPlainText();
        if (text.size() > kCommentsLimit) {
            const QSignalBlocker block(memo);
            memo->setPlainText(text.left(kCommentsLimit));
            memo->moveCursor(QTextCursor::End);
        }
    });
    auto* verify = window.inputPage()->control<QCheckBox>("CB_VerifyEq5_13");
    connect(verify, &QCheckBox::toggled, this, &InputFieldsPresenter::writeActionsSummary);
}

const QList<FieldSpec>& InputFieldsPresenter::fields() const { return fieldTable(); }

FieldProtocol* InputFieldsPresenter::protocol(const char* box) const {
    for (FieldProtocol* protocol : m_protocols)
        if (protocol->box()->objectName() == QLatin1String(box)) return protocol;
    return nullptr;
}

double InputFieldsPresenter::metricMaximum(const FieldSpec& field) const {
    const SectionDatabase& db = m_controller.state().database;
    const QLatin1String name(field.box);
    if (name == QLatin1String("NB_MEd")) return db.MaxMEd;
    if (name == QLatin1String("NB_VEd")) return db.MaxVEd;
    if (name == QLatin1String("NB_NEd")) return db.MaxNEd;
    if (name == QLatin1String("NB_WaterPressure")) return kMaxWater;
    if (name == QLatin1String("NB_WallLength")) return db.MaxWallLength;
    if (name == QLatin1String("NB_M_asd")) return db.MaxMAsd;
    if (name == QLatin1String("NB_N_asd")) return db.MaxNAsd;
    if (name == QLatin1String("NB_e_asd")) return db.MaxEccentricityAsd;
    return kMaxLength;
}

double InputFieldsPresenter::imperialMaximum(const FieldSpec& field) const {
    const SectionDatabase& db = m_controller.state().database;
    const QLatin1String name(field.box);
    if (name == QLatin1String("NB_MEd")) return db.MaxMEdImperial;
    if (name == QLatin1String("NB_VEd")) return db.MaxVEdImperial;
    if (name == QLatin1String("NB_NEd")) return db.MaxNEdImperial;
    if (name == QLatin1String("NB_WaterPressure")) return kMaxWaterFeet;
    if (name == QLatin1String("NB_WallLength")) return db.MaxWallLengthImperial;
    if (name == QLatin1String("NB_M_asd")) return db.MaxMAsdImperial;
    if (name == QLatin1String("NB_N_asd")) return db.MaxNAsdImperial;
    if (name == QLatin1String("NB_e_asd")) return db.MaxEccentricityAsdImperial;
    return kMaxLengthFeet;
}

void InputFieldsPresenter::attach(const FieldSpec& field) {
    auto* box = m_window.findChild<NumberBox*>(QLatin1String(field.box));
    FrameState& state = m_controller.state();
    FieldRule rule;
    rule.boundsHint = [this, &field, &state] {
        const bool metric = state.metricUnits;
        const double maximum = metric ? metricMaximum(field) : imperialMaximum(field);
        int decimals = metric ? 0 : 1;
        if (QLatin1String(field.box) == QLatin1String("NB_SSPLength")) decimals = 1;
        const QString format = QString::fromUtf8(metric ? field.metricHint : field.imperialHint);
        return FillFormat(format, {m_controller.text(field.hintText), FormatFixed(maximum, decimals), state.units.length});
    };
    rule.store = [&field, &state](double typed, bool) {
        state.*field.value = state.metricUnits ? typed : typed * field.factor;
    };
    rule.refusal = [this, &field, &state](double typed) {
        const bool over = state.metricUnits ? state.*field.value > metricMaximum(field)
                                            : (typed > imperialMaximum(field) ||
                                               ((QLatin1String(field.box) == QLatin1String("NB_VEd") ||
                                                 QLatin1String(field.box) == QLatin1String("NB_NEd")) &&
                                                state.*field.value > metricMaximum(field)));
        if (!over) return QString();
        if (field.refusedText < 0)
            return FillFormat(QStringLiteral(" %s %s"), {m_controller.text(331), QStringLiteral("> e_max !")});
        return m_controller.text(field.refusedText);
    };
    rule.leaveText = [&field, &state](const NumberBox& b) {
        const int decimals = state.metricUnits ? field.metricDecimals : field.imperialDecimals;
        if (isAsdField(field)) return FormatFixedWidth(b.number(), 8, decimals);
        return LeaveFixed(b, decimals);
    };
    const bool quantities = field.group == FieldSpec::Common;
    rule.afterChange = [this, quantities] {
        if (quantities) {
            emit m_controller.steelQuantitiesRequested();
        } else {
            writeActionsSummary();
            emit m_controller.recomputeRequested();
        }
    };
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
        QString message;
        try {
            message = m_controller.text(53);
        } catch (const std::exception&) {
        }
        status->setMessage(message + character);
    };
    for (NumberBox* box : m_window.findChildren<NumberBox*>()) connect(box, &NumberBox::characterRefused, this, refused);
    for (IntegerComboBox* combo : m_window.findChildren<IntegerComboBox*>()) {
        connect(combo, &IntegerComboBox::characterRefused, this, refused);
        connect(combo, &IntegerComboBox::digitTyped, this, [this, status] {
            try {
                if (status->messageText().contains(m_controller.text(53))) status->setMessage(QString());
            } catch (const std::exception&) {
            }
        });
    }
}

void InputFieldsPresenter::showInUnits() {
    FrameState& state = m_controller.state();
    for (FieldProtocol* protocol : m_protocols) {
        const FieldSpec* spec = nullptr;
        for (const FieldSpec& field : fieldTable())
            if (protocol->box()->objectName() == QLatin1String(field.box)) spec = &field;
        if (!spec) continue;
        if ((spec->group == FieldSpec::EC3 && !state.designMethodEC3) ||
            (spec->group == FieldSpec::ASD && state.designMethodEC3))
            continue;
        NumberBox* box = protocol->box();
        const bool metric = state.metricUnits;
        const double maximum = metric ? metricMaximum(*spec) : imperialMaximum(*spec);
        const int decimals = metric ? spec->metricDecimals : spec->imperialDecimals;
        double shown = metric ? state.*spec->value : state.*spec->value / spec->factor;
        if (metric ? spec->capMetric : spec->capImperial) shown = std::min(shown, maximum);
        box->setMaximum(maximum);
        box->setDecimals(decimals);
        box->setText(FormatFixed(shown, decimals));
    }
}

void InputFieldsPresenter::writeActionsSummary() {
    const FrameState& state = m_controller.state();
    InputPage* input = m_window.inputPage();
    const auto boxText = [input](const char* name) { return input->control<NumberBox>(name)->text().trimmed(); };
    QString header;
    try {
        header = m_controller.text(167);
    } catch (const std::exception&) {
        return;
    }
    if (state.designMethodEC3) {
        QString summary = header + QStringLiteral(" ...");
        if (state.mEd > 0 || state.vEd > 0 || state.nEd > 0) {
            summary = FillFormat(QStringLiteral("%s. M=%s"), {header, boxText("NB_MEd")});
            if (state.vEd > 0) summary += FillFormat(QStringLiteral(" | V=%s"), boxText("NB_VEd"));
            if (state.nEd > 0) summary += FillFormat(QStringLiteral(" | N=%s"), boxText("NB_NEd"));
            if (state.bucklingLength > 0 && state.nEd > 0 && input->control<QCheckBox>("CB_VerifyEq5_13")->isChecked())
                summary += FillFormat(QStringLiteral(" | l=%s"), boxText("NB_BucklingLength"));
            if (state.waterPressure > 0 && state.mEd > 0)
                summary += FillFormat(QStringLiteral(" | w=%s"), boxText("NB_WaterPressure"));
        }
        input->expander("E_Actions")->setHeaderText(summary);
    } else {
        QString summary = header + QStringLiteral(" ...");
        if (state.mAsd > 0) summary = FillFormat(QStringLiteral("%s. M=%s"), {header, boxText("NB_M_asd")});
        if (state.nAsd > 0) {
            if (state.mAsd > 0)
                summary += FillFormat(QStringLiteral(" | N=%s"), boxText("NB_N_asd"));
            else
                summary = FillFormat(QStringLiteral("%s. N=%s"), {header, boxText("NB_N_asd")});
        }
        if (state.nAsd > 0 && state.eAsd > 0) summary += FillFormat(QStringLiteral(" | e=%s"), boxText("NB_e_asd"));
        input->expander("E_Actions_ASD")->setHeaderText(summary);
    }
    // The section header: text 168 and the sketch group's caption when a section is selected.
    QString section;
    try {
        section = m_controller.text(168);
    } catch (const std::exception&) {
        return;
    }
    const QString caption = input->control<QGroupBox>("GB_SketchSsp")->title();
    const bool selected = !caption.trimmed().isEmpty() && m_controller.state().database.SectionCount > 0;
    input->expander("E_SSP")->setHeaderText(selected ? section + QStringLiteral(": ") + caption
                                                     : section + QStringLiteral(" ..."));
}

} // namespace tarnello::ui
