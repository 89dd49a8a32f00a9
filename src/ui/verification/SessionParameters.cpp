// The verification parameters of the data-input tab (partial factors, reduction factors, water pressure,
// buckling length, the three check boxes) and what the action fields add to the common field protocol.

#include "base/TextIds.h"
#include "verification/VerificationSession.h"

#include "design/ParameterRules.h"
#include "design/SummaryTableLimits.h"
#include "frame/AppController.h"
#include "frame/DesignController.h"
#include "frame/FrameState.h"
#include "frame/InputFieldsPresenter.h"
#include "frame/NumberText.h"
#include "pages/InputPage.h"
#include "widgets/Expander.h"
#include "widgets/FieldProtocol.h"
#include "widgets/NumberBox.h"
#include "widgets/StatusLine.h"
#include "windows/MainWindow.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>

namespace tarnello::ui {
namespace {

// Font colour that marks a beta field whose factor was empty or refused; the left handler sets it
// and the beta refusal rule resets it on the next check.
const QColor kRefusedFontColour = QColor::fromRgba(0xFFFF4500);

// A text that stands for no number: empty, or the decimal separator alone.
bool noNumber(const QString& text) {
    // A lone separator counts as no number, so refreshSectionType uses kBetaFallback instead of
    // reading the box's number for a text such as "." or ",".
    const QString t = text.trimmed();
    return t.isEmpty() || t == QString(NumberBox::decimalSeparator());
}

// An invalid QColor clears the style sheet altogether; a valid one sets only the text colour.
void setFontColour(NumberBox* box, const QColor& colour) {
    // Back to the style's own colour rather than black, which would vanish on the dark styles.
    box->setStyleSheet(colour.isValid() ? QStringLiteral("color: %1;").arg(colour.name()) : QString());
}

} // namespace

namespace {

// Only the decimal separator is taken from the boxes, so the design-layer parsers and formatters
// read and write numbers the way the boxes show them; every other field keeps its default.
DisplayFormat boxFormat() {
    DisplayFormat f;
    f.DecimalSeparator = QString(NumberBox::decimalSeparator()).toStdString();
    return f;
}

} // namespace

// Called once from the constructor. It builds a FieldProtocol for each of the two partial-factor
// boxes and each of the two reduction-factor boxes. It wraps the frame's existing rules for water
// pressure and buckling length, and connects the four check boxes.
void VerificationSession::connectParameters() {
    InputPage* input = m_window.inputPage();
    StatusLine* status = m_window.statusLine();

    // Picking an annex goes to annexChosen, which locks the factor boxes to the annex values or
    // unlocks them for free entry.
    connect(input->controls().gammaAnnex, &QComboBox::currentIndexChanged, this,
            &VerificationSession::annexChosen);

    // Partial factors: 1.0 to 2.0; an empty field stands for 2.0 (the shared rule), a refused value is not
    // taken.
    for (const bool m1 : {false, true}) {
        // First pass is gamma_M0, second gamma_M1; symbol is used only in the bounds hint.
        auto* box = m1 ? input->controls().gammaM1 : input->controls().gammaM0;
        const QString symbol = m1 ? QStringLiteral("gamma_M1") : QStringLiteral("gamma_M0");
        // Each call re-parses the box's current text, so store and refusal judge the same text
        // through GammaEntry, which yields Value, Refused and Message.
        auto entry = [this, m1, box] {
            return GammaEntry(box->text().trimmed().toStdString(), m1, boxFormat(), m_frame.app.Texts);
        };
        FieldRule rule;
        // The permitted-range wording is fetched when the hint is shown, so it follows the
        // language loaded at that moment.
        rule.boundsHint = [this, symbol] {
            return QStringLiteral(" %1 \u2264 %2 \u2264 %3 (%4)")
                .arg(FormatFixed(kGammaMin, 1), symbol, FormatFixed(kGammaMax, 1),
                     m_controller.text(kTextPermittedRange));
        };
        // The number passed in by the protocol is ignored. The stored factor is GammaEntry's
        // Value, so an empty field stores the value the shared rule assigns to it rather than a
        // parsed number.
        rule.store = [this, m1, entry](double, bool) {
            const double used = entry().Value;
            m1 ? m_design.setGammaM1(used) : m_design.setGammaM0(used);
        };
        // An empty string tells the protocol the value is accepted; only a refused entry returns
        // its message.
        rule.refusal = [entry](double) {
            const ParameterEntry e = entry();
            return e.Refused ? Q(e.Message) : QString();
        };
        // Text left in the box after editing. An empty M1 field is rebuilt by hand with the box's
        // separator. An empty M0 field shows kGammaMax in width 5 with 2 decimals. Otherwise the
        // number is shown with two decimals, so typed "1.1" reads "1.10".
        rule.leaveText = [m1](const NumberBox& b) {
            if (b.text().trimmed().isEmpty())
                return m1 ? QStringLiteral("1") + NumberBox::decimalSeparator() + QStringLiteral("00")
                          : FormatFixedWidth(kGammaMax, 5, 2);
            return FormatFixed(b.number(), 2);
        };
        // gammaChanged rewrites the partial-factor caption and recomputes.
        rule.afterChange = [this, m1, box] { gammaChanged(m1, box); };
        new FieldProtocol(box, status, std::move(rule));
        // Separate from the protocol: leaving an empty factor field puts the default-value note on
        // the status line.
        connect(box, &NumberBox::left, this, [this, box] {
            if (box->text().trimmed().isEmpty())
                m_window.statusLine()->setMessage(QStringLiteral(" ") +
                                                  m_controller.text(kTextEmptyFieldDefaultValue));
        });
    }

    // Reduction factors of U-type sections: 0.1 to 1.0; an empty field or 0 stands for 0.01, a refused value
    // is not taken.
    for (const bool d : {false, true}) {
        // First pass is beta_B, second beta_D.
        auto* box = d ? input->controls().betaD : input->controls().betaB;
        const QString symbol = d ? QStringLiteral("beta_D") : QStringLiteral("beta_B");
        FieldRule rule;
        auto entry = [this, d, box] {
            return BetaEntry(box->text().trimmed().toStdString(), d, boxFormat(), m_frame.app.Texts);
        };
        // The hint is fixed text, not a language text, and the two bounds differ: beta_D has only
        // a lower bound of 0, beta_B one of 0.1.
        rule.boundsHint = [d] {
            return d ? QStringLiteral(" 0 < beta_D \u2264 1 ") : QStringLiteral(" 0.1 < beta_B \u2264 1.0 ");
        };
        // As with the partial factors, BetaEntry's Value is stored, so an empty or zero field
        // stores kBetaFallback.
        rule.store = [this, d, entry](double, bool) {
            const double input = entry().Value;
            d ? m_design.setBetaD(input) : m_design.setBetaB(input);
        };
        rule.refusal = [box, entry](double) {
            const ParameterEntry e = entry();
            if (e.Value == kBetaFallback && !e.Refused) return QString(); // empty or zero: no message
            // A refused factor is not taken: the field keeps the factor it showed, in its own colour.
            setFontColour(box, QColor());
            // The colour reset runs for every value that gets past the fallback check, accepted or
            // refused, so a field that was marked loses its mark as soon as a real factor is
            // judged.
            return e.Refused ? Q(e.Message) : QString();
        };
        // Reads the factor stored in the design inputs, not the box. A stored factor outside
        // kBetaMin..kBetaMax sets the betaRefused property, which the next left handler and
        // relabelFactorHeaders read, and the box shows kBetaMin instead.
        rule.leaveText = [this, d, box](const NumberBox& b) {
            const double input = d ? inputs().ec3.BetaDInput : inputs().ec3.BetaBInput;
            const bool outside = input < kBetaMin || input > kBetaMax;
            box->setProperty("betaRefused", outside);
            return FormatFixed(outside ? kBetaMin : b.number(), 2);
        };
        // The flag is ignored; betaChanged rewrites the caption from both stored factors.
        rule.afterChange = [this, d] { betaChanged(d); };
        new FieldProtocol(box, status, std::move(rule));
        // After the protocol's own leaving (connected first): a factor that was empty or refused now reads
        // 0.10, which is also the value in force; it stays marked in orange-red.
        connect(box, &NumberBox::left, this, [this, box] {
            // Unmarked fields keep the caption that betaChanged wrote.
            if (!box->property("betaRefused").toBool()) return;
            setFontColour(box, kRefusedFontColour);
            // Instead of the factor values, the reduction-factor header says the input is not
            // valid; relabelFactorHeaders repeats this after a language change.
            m_window.inputPage()
                ->expander("E_RedBeta")
                ->setHeaderText(m_controller.text(kTextReductionFactors) + QStringLiteral(". ") +
                                m_controller.text(kTextInputNotValid));
        });
    }

    // Water pressure and buckling length: the frame's field rules plus the notes and the section-type
    // refresh.
    InputFieldsPresenter* fields = m_controller.inputFields();
    // Only fields the frame presenter knows are extended. The rule is copied, its callbacks are
    // kept, wrapped, and the whole rule is put back with setRule.
    if (FieldProtocol* water = fields->protocol("NB_WaterPressure")) {
        FieldRule rule = water->rule();
        // The original callbacks are captured by value, so each wrapper calls the frame's own
        // function and not itself once setRule has replaced the rule.
        const auto store = rule.store;
        const auto refusal = rule.refusal;
        const auto after = rule.afterChange;
        rule.store = [this, store](double typed, bool empty) {
            // A typed value clears the earlier water note before the frame stores it; an empty
            // field leaves the note as it is.
            if (!empty) m_writer.setText(QStringLiteral("Lbl_WaterComments"), QString());
            store(typed, empty);
        };
        rule.refusal = [this, refusal](double typed) {
            const QString refused = refusal(typed);
            // Only a refused value writes the note, with the limit given in the unit system
            // currently in force.
            if (!refused.isEmpty())
                m_writer.setText(
                    QStringLiteral("Lbl_WaterComments"),
                    m_controller.text(kTextWaterLevelDifferenceNote) +
                        (m_frame.metricUnits() ? QStringLiteral("> 20 m.") : QStringLiteral("> 65.6 ft.")));
            return refused;
        };
        // The section-type refresh runs before the frame's afterChange, which may be unset, hence
        // the check.
        rule.afterChange = [this, after] {
            refreshSectionType();
            if (after) after();
        };
        water->setRule(std::move(rule));
        // Leaving the field clears the note, so it is shown only while the field is being edited.
        connect(water->box(), &NumberBox::left, this,
                [this] { m_writer.setText(QStringLiteral("Lbl_WaterComments"), QString()); });
    }
    if (FieldProtocol* length = fields->protocol("NB_BucklingLength")) {
        FieldRule rule = length->rule();
        const auto after = rule.afterChange;
        const auto refusal = rule.refusal;
        // A refusal message gets a leading space; an empty result stays empty, so acceptance is
        // unchanged.
        rule.refusal = [refusal](double typed) {
            const QString refused = refusal(typed);
            return refused.isEmpty() ? refused : QStringLiteral(" ") + refused;
        };
        rule.afterChange = [this, after] {
            refreshSectionType();
            if (after) after();
        };
        length->setRule(std::move(rule));
    }

    // Set from the stored flag before toggled is connected, so this does not call the handler.
    auto* verify = input->controls().verifyBuckling;
    verify->setChecked(inputs().ec3.VerifyBuckling);
    connect(verify, &QAbstractButton::toggled, this, [this](bool checked) {
        m_design.setVerifyBuckling(checked);
        // The buckling length field and its label follow the box. Re-verification happens only
        // under EC3, though the flag is stored for either method.
        m_writer.setEnabled(QStringLiteral("NB_BucklingLength"), checked);
        m_writer.setEnabled(QStringLiteral("Lbl_BucklingLength"), checked);
        if (m_frame.designMethodEC3()) verifyWithDisplay();
    });
    auto* interlocks = input->controls().interlocksWelded;
    // Starts disabled here; it is not checked or stored at setup.
    interlocks->setEnabled(false);
    connect(interlocks, &QAbstractButton::toggled, this, [this](bool checked) {
        m_design.setInterlocksWelded(checked);
        if (m_frame.designMethodEC3()) verifyWithDisplay();
    });
    auto* class4 = input->controls().reduceClass4Fy;
    // Checked before its handler is connected, so setReduceClass4Fy is not called at startup.
    class4->setChecked(true);
    connect(class4, &QAbstractButton::toggled, this, [this](bool checked) {
        // The Batch is held for the whole handler, so the updates requested inside are collected
        // under one Batch.
        const Batch batch(*this);
        m_design.setReduceClass4Fy(checked);
        refreshGradeList(false);
    });
    auto* exclude = input->controls().excludeClass4;
    connect(exclude, &QAbstractButton::toggled, this, [this](bool checked) {
        const Batch batch(*this);
        m_design.setExcludeClass4(checked);
        verifyWithDisplay();
        // The section list and grade list are rebuilt only while the filter switch is on, since
        // only then does excluding class 4 change them.
        if (m_window.inputPage()->controls().filterSwitch->isChecked()) {
            fillSectionList();
            refreshGradeList(false);
        }
    });
}

// Wires the SfMin and SfMax boxes. A text change computes the new limits through ChangeSfMin or
// ChangeSfMax against the other limit. Entering shows a hint, and leaving normalises the text.
void VerificationSession::connectSafetyLimits() {
    InputPage* input = m_window.inputPage();
    auto* sfMin = input->controls().sfMin;
    auto* sfMax = input->controls().sfMax;
    // A limit in force: the caption of the ASD group, the lower bound of SfMax that follows SfMin, and the
    // verification of the section against the new minimum.
    auto apply = [this, input, sfMax](const SfLimitChange& change, NumberBox* changed) {
        // A refused text is replaced by the text the change gives and tagged out of bounds. The
        // blocker keeps that replacement from running textChanged again.
        if (change.Refused) {
            const QSignalBlocker block(changed);
            changed->setText(Q(change.FieldText));
            changed->setTag(NumberBox::kOutOfBounds);
            m_window.statusLine()->setMessage(Q(change.StatusText));
        } else {
            changed->setTag(QString());
        }
        // Both limits are stored whether or not the typed value was refused, taking the values the
        // change computed.
        m_design.setSfMin(change.SfMin);
        m_design.setSfMax(change.SfMax);
        if (change.SfMaxReset) {
            // Blocked so that rewriting SfMax does not run its own textChanged handler and
            // ChangeSfMax.
            const QSignalBlocker block(sfMax);
            sfMax->setText(Q(change.SfMaxFieldText));
        }
        sfMax->setMinimum(change.SfMaxLowerBound);
        input->controls().sfMaxLowest->setText(Q(change.SfMaxLowerBoundLabel));
        input->expander("E_SafetyFactors_Asd")->setHeaderText(Q(change.ExpanderCaption));
        recompute();
    };
    connect(sfMin, &NumberBox::textChanged, this, [this, apply, sfMin](const QString& text) {
        // Cleared first, so the only message left is the one a refusal writes in apply.
        m_window.statusLine()->setMessage(QString());
        apply(ChangeSfMin(text.toStdString(), inputs().asd.sfMax, m_frame.app.Texts, boxFormat()), sfMin);
    });
    connect(sfMax, &NumberBox::textChanged, this, [this, apply, sfMax](const QString& text) {
        m_window.statusLine()->setMessage(QString());
        apply(ChangeSfMax(text.toStdString(), inputs().asd.options.SfMin, m_frame.app.Texts, boxFormat()),
              sfMax);
    });
    // The SfMax hint depends on the current SfMin; the SfMin hint depends on nothing stored.
    connect(sfMin, &NumberBox::entered, this,
            [this] { m_window.statusLine()->setMessage(Q(SfMinEnterText(m_frame.app.Texts, boxFormat()))); });
    connect(sfMax, &NumberBox::entered, this, [this] {
        m_window.statusLine()->setMessage(
            Q(SfMaxEnterText(inputs().asd.options.SfMin, m_frame.app.Texts, boxFormat())));
    });
    for (const bool minimum : {true, false}) {
        NumberBox* box = minimum ? sfMin : sfMax;
        connect(box, &NumberBox::left, this, [this, box, minimum] {
            const std::string typed = box->text().toStdString();
            const SfLimitLeave left =
                minimum ? LeaveSfMin(typed, boxFormat()) : LeaveSfMax(typed, boxFormat());
            {
                const QSignalBlocker block(box);
                box->setText(Q(left.FieldText));
            }
            // An empty status text leaves whatever message is already shown.
            if (!left.StatusText.empty()) m_window.statusLine()->setMessage(Q(left.StatusText));
        });
    }
}

// Extends the frame's rules for the action fields. N_Ed also controls the buckling inputs, and
// each field refreshes the section type after a change.
void VerificationSession::connectActions() {
    // N_Ed: the buckling inputs exist only while the field holds a text.
    if (FieldProtocol* normal = m_controller.inputFields()->protocol("NB_NEd")) {
        FieldRule rule = normal->rule();
        const auto store = rule.store;
        // The frame stores first. The Eq. 5.13 box follows the field alone, but the buckling
        // length and its label also need VerifyBuckling, matching the check box handler.
        rule.store = [this, store](double typed, bool empty) {
            store(typed, empty);
            const bool enabled = !empty;
            m_writer.setEnabled(QStringLiteral("CB_VerifyEq5_13"), enabled);
            m_writer.setEnabled(QStringLiteral("NB_BucklingLength"), enabled && inputs().ec3.VerifyBuckling);
            m_writer.setEnabled(QStringLiteral("Lbl_BucklingLength"), enabled && inputs().ec3.VerifyBuckling);
            // An emptied N_Ed also clears the notes and the water comments.
            if (empty) {
                m_writer.setText(QStringLiteral("Lbl_Notes"), QString());
                m_writer.setText(QStringLiteral("Lbl_WaterComments"), QString());
            }
        };
        const auto after = rule.afterChange;
        rule.afterChange = [this, after] {
            refreshSectionType();
            if (after) after();
        };
        normal->setRule(std::move(rule));
        // Empty at start: the buckling inputs start disabled.
        if (normal->box()->text().isEmpty()) {
            m_writer.setEnabled(QStringLiteral("CB_VerifyEq5_13"), false);
            m_writer.setEnabled(QStringLiteral("NB_BucklingLength"), false);
            m_writer.setEnabled(QStringLiteral("Lbl_BucklingLength"), false);
        }
    }
    // These fields get only the section-type refresh; a name the presenter does not know is
    // skipped.
    for (const char* name : {"NB_MEd", "NB_VEd", "NB_M_asd", "NB_N_asd", "NB_e_asd"}) {
        if (FieldProtocol* field = m_controller.inputFields()->protocol(name)) {
            FieldRule rule = field->rule();
            const auto after = rule.afterChange;
            rule.afterChange = [this, after] {
                refreshSectionType();
                if (after) after();
            };
            field->setRule(std::move(rule));
        }
    }
}

// The list is rebuilt under a signal blocker, so annexChosen does not run during clear and refill.
// That is why the factor boxes are enabled directly below. The last item is always the
// user-defined entry.
void VerificationSession::fillAnnexList() {
    auto* annex = m_window.inputPage()->controls().gammaAnnex;
    {
        const QSignalBlocker block(annex);
        annex->clear();
        for (const std::string& name : m_frame.app.Database.GammaAnnexNames)
            annex->addItem(QString::fromStdString(name));
        annex->addItem(m_controller.text(kTextUserDefined));
        annex->setCurrentIndex(annex->count() - 1);
    }
    // Every start begins with the free entry: the factor fields are unlocked and take the stored factors.
    m_writer.setEnabled(QStringLiteral("NB_gamma_M0"), true);
    m_writer.setEnabled(QStringLiteral("NB_gamma_M1"), true);
}

// With k annex names the combo has n = k + 1 items. Indices 0..k-1 lock both boxes and show that
// annex's factors, for example n = 4 gives annexes 0..2 and free entry 3. Index n - 1 unlocks the
// boxes only if they were locked. Index -1 changes nothing but still recomputes.
void VerificationSession::annexChosen(int index) {
    const Batch batch(*this);
    auto* annex = m_window.inputPage()->controls().gammaAnnex;
    auto* m0 = m_window.inputPage()->controls().gammaM0;
    auto* m1 = m_window.inputPage()->controls().gammaM1;
    const int n = annex->count();
    const auto& db = m_frame.app.Database;
    if (index >= 0 && index < n - 1 && index < int(db.GammaM0.size())) {
        // Disabled before the texts are set, so gammaChanged sees a disabled box and does not
        // record the annex factors as typed ones.
        m0->setEnabled(false);
        m1->setEnabled(false);
        m0->setText(FormatFixed(db.GammaM0[std::size_t(index)], 2));
        m1->setText(FormatFixed(db.GammaM1[std::size_t(index)], 2));
    } else if (index == n - 1 && !m0->isEnabled()) {
        m0->setEnabled(true);
        m1->setEnabled(true);
        const double typedM0 = inputs().ec3.GammaM0Typed;
        const double typedM1 = inputs().ec3.GammaM1Typed;
        // Restores the factors last typed by hand, which rememberTypedGamma kept while the boxes
        // were enabled.
        m0->setText(FormatShortest(typedM0));
        m1->setText(FormatShortest(typedM1));
    }
    recompute();
}

void VerificationSession::gammaChanged(bool m1, NumberBox* box) {
    const Batch batch(*this);
    // Only hand-typed factors are remembered; annex factors written into a disabled box are not.
    if (box->isEnabled()) m_design.rememberTypedGamma(m1);
    const Ec3Parameters& p = inputs().ec3;
    m_window.inputPage()
        ->expander("E_SafetyFactors")
        ->setHeaderText(
            Q(PartialFactorsCaption(p.GammaM0Used, p.GammaM1Used, boxFormat(), m_frame.app.Texts)));
    recompute();
}

// Which factor changed does not matter; the caption shows both stored inputs.
void VerificationSession::betaChanged(bool) {
    const Batch batch(*this);
    const Ec3Parameters& p = inputs().ec3;
    m_window.inputPage()
        ->expander("E_RedBeta")
        ->setHeaderText(
            Q(ReductionFactorsCaption(p.BetaBInput, p.BetaDInput, boxFormat(), m_frame.app.Texts)));
    recompute();
}

// The database annex names stay as loaded; only the free-entry item is a language text and is
// renamed. The factor headers are rewritten only under EC3.
void VerificationSession::relabelFactorHeaders() {
    // The free entry of the annex list is a language text.
    auto* annex = m_window.inputPage()->controls().gammaAnnex;
    if (annex->count() > 0) annex->setItemText(annex->count() - 1, m_controller.text(kTextUserDefined));
    if (!m_frame.designMethodEC3()) return;
    const Ec3Parameters& p = inputs().ec3;
    InputPage* input = m_window.inputPage();
    input->expander("E_SafetyFactors")
        ->setHeaderText(
            Q(PartialFactorsCaption(p.GammaM0Used, p.GammaM1Used, boxFormat(), m_frame.app.Texts)));
    // Either beta field still marked turns the whole header into the not-valid text, the same as
    // the left handler writes.
    const bool betaRefused = input->controls().betaB->property("betaRefused").toBool() ||
                             input->controls().betaD->property("betaRefused").toBool();
    input->expander("E_RedBeta")
        ->setHeaderText(betaRefused ? m_controller.text(kTextReductionFactors) + QStringLiteral(". ") +
                                          m_controller.text(kTextInputNotValid)
                                    : Q(ReductionFactorsCaption(p.BetaBInput, p.BetaDInput, boxFormat(),
                                                                m_frame.app.Texts)));
}

// For a U-type section both beta factors are re-read from the boxes, with no number or a value of
// 0 or below giving kBetaFallback; "0" or "," both store kBetaFallback. Any other section type
// only updates whether CB_ZInterlocks is enabled from the water pressure.
void VerificationSession::refreshSectionType() {
    if (m_currentIsUType) {
        for (const bool d : {false, true}) {
            auto* box = d ? m_window.inputPage()->controls().betaD : m_window.inputPage()->controls().betaB;
            double value = kBetaFallback;
            if (!noNumber(box->text())) value = box->number();
            value = value > 0 ? value : kBetaFallback;
            d ? m_design.setBetaD(value) : m_design.setBetaB(value);
        }
    } else {
        m_writer.setEnabled(QStringLiteral("CB_ZInterlocks"),
                            ZInterlocksOptionEnabled(inputs().ec3.WaterPressure));
    }
}

} // namespace tarnello::ui
