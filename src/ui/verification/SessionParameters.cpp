// The verification parameters of the data-input tab (partial factors, reduction factors, water pressure,
// buckling length, the three check boxes) and what the action fields add to the common field protocol.

#include "verification/VerificationSession.h"

#include "frame/AppController.h"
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
#include <QComboBox>
#include <QLabel>

namespace tarnello::ui {
namespace {

constexpr double kGammaMaximum = 2.0;
constexpr double kBetaMinimum = 0.1;
constexpr double kBetaMaximum = 1.0;
constexpr double kBetaRefused = 0.01;
const QColor kRefusedFontColour = QColor::fromRgba(0xFFFF4500);

// A text that stands for no number: empty, or the decimal separator alone.
bool noNumber(const QString& text) {
    const QString t = text.trimmed();
    return t.isEmpty() || t == QString(NumberBox::decimalSeparator());
}

void setFontColour(NumberBox* box, const QColor& colour) {
    // Back to the style's own colour rather than black, which would vanish on the dark styles.
    box->setStyleSheet(colour.isValid() ? QStringLiteral("color: %1;").arg(colour.name()) : QString());
}

} // namespace

void VerificationSession::syncInputs() {
    m_actions = {m_frame.mEd, m_frame.vEd, m_frame.nEd};
    m_asdActions = {m_frame.mAsd, m_frame.nAsd, m_frame.eAsd};
    m_params.WaterPressure = m_frame.waterPressure;
    m_params.BucklingLength = m_frame.bucklingLength;
    m_asdOptions.SfMin = m_frame.app.Design.asd.options.SfMin;
}

void VerificationSession::connectParameters() {
    InputPage* input = m_window.inputPage();
    StatusLine* status = m_window.statusLine();

    connect(input->control<QComboBox>("CB_gamma_NAD"), &QComboBox::currentIndexChanged, this,
            &VerificationSession::annexChosen);

    // Partial factors: 1.0 to 2.0; an empty field or a refused value stands for 2.0.
    for (const bool m1 : {false, true}) {
        auto* box = input->control<NumberBox>(m1 ? "NB_gamma_M1" : "NB_gamma_M0");
        const QString symbol = m1 ? QStringLiteral("gamma_M1") : QStringLiteral("gamma_M0");
        FieldRule rule;
        rule.boundsHint = [this, symbol] {
            return QStringLiteral(" 1.0 \u2264 %1 \u2264 %2 (%3)")
                .arg(symbol, FormatFixed(kGammaMaximum, 1), m_controller.text(175));
        };
        rule.store = [this, m1, box](double typed, bool empty) {
            double& used = m1 ? m_params.GammaM1Used : m_params.GammaM0Used;
            used = empty || noNumber(box->text()) ? kGammaMaximum : typed;
        };
        rule.refusal = [this, m1, symbol, box](double typed) {
            if (noNumber(box->text()) || (typed >= 1.0 && typed <= kGammaMaximum)) return QString();
            (m1 ? m_params.GammaM1Used : m_params.GammaM0Used) = kGammaMaximum;
            return QStringLiteral(" %1: 1.0 \u2264 %2 \u2264 %3. %4")
                .arg(m_controller.text(169), symbol, FormatFixed(kGammaMaximum, 1), m_controller.text(174));
        };
        rule.leaveText = [m1](const NumberBox& b) {
            if (b.text().trimmed().isEmpty())
                return m1 ? QStringLiteral("1") + NumberBox::decimalSeparator() + QStringLiteral("00")
                          : FormatFixedWidth(kGammaMaximum, 5, 2);
            return FormatFixed(b.number(), 2);
        };
        rule.afterChange = [this, m1, box] { gammaChanged(m1, box); };
        new FieldProtocol(box, status, std::move(rule));
        connect(box, &NumberBox::left, this, [this, box] {
            if (box->text().trimmed().isEmpty())
                m_window.statusLine()->setMessage(QStringLiteral(" ") + m_controller.text(176));
        });
    }

    // Reduction factors of U-type sections: 0.1 to 1.0; an empty field or a refused value stands for 0.01.
    for (const bool d : {false, true}) {
        auto* box = input->control<NumberBox>(d ? "NB_betaD" : "NB_betaB");
        const QString symbol = d ? QStringLiteral("beta_D") : QStringLiteral("beta_B");
        FieldRule rule;
        rule.boundsHint = [d] {
            return d ? QStringLiteral(" 0 < beta_D \u2264 1 ") : QStringLiteral(" 0.1 < beta_B \u2264 1.0 ");
        };
        rule.store = [this, d, box](double typed, bool empty) {
            double& input = d ? m_params.BetaDInput : m_params.BetaBInput;
            input = empty || noNumber(box->text()) || typed == 0 ? kBetaRefused : typed;
        };
        rule.refusal = [this, d, symbol, box](double typed) {
            if (noNumber(box->text()) || typed == 0) return QString();
            if (typed >= kBetaMinimum && typed <= kBetaMaximum) {
                setFontColour(box, QColor());
                return QString();
            }
            setFontColour(box, kRefusedFontColour);
            (d ? m_params.BetaDInput : m_params.BetaBInput) = kBetaRefused;
            return QStringLiteral(" %1: 0.1 \u2264 %2 \u2264 1.0 . %3%4")
                .arg(m_controller.text(169), symbol, m_controller.text(170),
                     d ? QStringLiteral(" ") : QString());
        };
        rule.leaveText = [this, d, box](const NumberBox& b) {
            const double input = d ? m_params.BetaDInput : m_params.BetaBInput;
            const bool outside = input < kBetaMinimum || input > kBetaMaximum;
            box->setProperty("betaRefused", outside);
            return FormatFixed(outside ? kBetaMinimum : b.number(), 2);
        };
        rule.afterChange = [this, d] { betaChanged(d); };
        new FieldProtocol(box, status, std::move(rule));
        // After the protocol's own leaving (connected first): a factor that was empty or refused now reads
        // 0.10, which is also the value in force; it stays marked in orange-red.
        connect(box, &NumberBox::left, this, [this, box] {
            if (!box->property("betaRefused").toBool()) return;
            setFontColour(box, kRefusedFontColour);
            m_window.inputPage()
                ->expander("E_RedBeta")
                ->setHeaderText(m_controller.text(171) + QStringLiteral(". ") + m_controller.text(13));
        });
    }

    // Water pressure and buckling length: the frame's field rules plus the notes and the section-type
    // refresh.
    InputFieldsPresenter* fields = m_controller.inputFields();
    if (FieldProtocol* water = fields->protocol("NB_WaterPressure")) {
        FieldRule rule = water->rule();
        const auto store = rule.store;
        const auto refusal = rule.refusal;
        const auto after = rule.afterChange;
        rule.store = [this, store](double typed, bool empty) {
            if (!empty) m_writer.setText(QStringLiteral("Lbl_WaterComments"), QString());
            store(typed, empty);
        };
        rule.refusal = [this, refusal](double typed) {
            const QString refused = refusal(typed);
            if (!refused.isEmpty())
                m_writer.setText(QStringLiteral("Lbl_WaterComments"),
                                 m_controller.text(130) + (m_frame.metricUnits()
                                                               ? QStringLiteral("> 20 m.")
                                                               : QStringLiteral("> 65.6 ft.")));
            return refused;
        };
        rule.afterChange = [this, after] {
            refreshSectionType();
            if (after) after();
        };
        water->setRule(std::move(rule));
        connect(water->box(), &NumberBox::left, this,
                [this] { m_writer.setText(QStringLiteral("Lbl_WaterComments"), QString()); });
    }
    if (FieldProtocol* length = fields->protocol("NB_BucklingLength")) {
        FieldRule rule = length->rule();
        const auto after = rule.afterChange;
        const auto refusal = rule.refusal;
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

    auto* verify = input->control<QAbstractButton>("CB_VerifyEq5_13");
    verify->setChecked(m_params.VerifyBuckling);
    connect(verify, &QAbstractButton::toggled, this, [this](bool checked) {
        m_params.VerifyBuckling = checked;
        m_writer.setEnabled(QStringLiteral("NB_BucklingLength"), checked);
        m_writer.setEnabled(QStringLiteral("Lbl_BucklingLength"), checked);
        if (m_frame.designMethodEC3()) verifyWithDisplay();
    });
    auto* interlocks = input->control<QAbstractButton>("CB_ZInterlocks");
    interlocks->setEnabled(false);
    connect(interlocks, &QAbstractButton::toggled, this, [this](bool checked) {
        m_params.InterlocksWelded = checked;
        if (m_frame.designMethodEC3()) verifyWithDisplay();
    });
    auto* class4 = input->control<QAbstractButton>("ChB_Class4_Red_fy");
    class4->setChecked(true);
    connect(class4, &QAbstractButton::toggled, this, [this](bool checked) {
        m_params.ReduceClass4Fy = checked;
        refreshGradeList(false);
    });
    auto* exclude = input->control<QAbstractButton>("CB_ExcludeClass4");
    connect(exclude, &QAbstractButton::toggled, this, [this](bool checked) {
        m_asdOptions.ExcludeClass4 = checked;
        verifyWithDisplay();
        if (m_window.inputPage()->control<QAbstractButton>("SW_SSP")->isChecked()) {
            fillSectionList();
            refreshGradeList(false);
        }
    });
}

void VerificationSession::connectActions() {
    // N_Ed: the buckling inputs exist only while the field holds a text.
    if (FieldProtocol* normal = m_controller.inputFields()->protocol("NB_NEd")) {
        FieldRule rule = normal->rule();
        const auto store = rule.store;
        rule.store = [this, store](double typed, bool empty) {
            store(typed, empty);
            const bool enabled = !empty;
            m_writer.setEnabled(QStringLiteral("CB_VerifyEq5_13"), enabled);
            m_writer.setEnabled(QStringLiteral("NB_BucklingLength"), enabled && m_params.VerifyBuckling);
            m_writer.setEnabled(QStringLiteral("Lbl_BucklingLength"), enabled && m_params.VerifyBuckling);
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

void VerificationSession::fillAnnexList() {
    auto* annex = m_window.inputPage()->control<QComboBox>("CB_gamma_NAD");
    {
        const QSignalBlocker block(annex);
        annex->clear();
        for (const std::string& name : m_frame.app.Database.GammaAnnexNames)
            annex->addItem(QString::fromStdString(name));
        annex->addItem(m_controller.text(7));
        annex->setCurrentIndex(annex->count() - 1);
    }
    // Every start begins with the free entry: the factor fields are unlocked and take the stored factors.
    m_writer.setEnabled(QStringLiteral("NB_gamma_M0"), true);
    m_writer.setEnabled(QStringLiteral("NB_gamma_M1"), true);
}

void VerificationSession::annexChosen(int index) {
    auto* annex = m_window.inputPage()->control<QComboBox>("CB_gamma_NAD");
    auto* m0 = m_window.inputPage()->control<NumberBox>("NB_gamma_M0");
    auto* m1 = m_window.inputPage()->control<NumberBox>("NB_gamma_M1");
    const int n = annex->count();
    const auto& db = m_frame.app.Database;
    if (index >= 0 && index < n - 1 && index < int(db.GammaM0.size())) {
        m0->setEnabled(false);
        m1->setEnabled(false);
        m0->setText(FormatFixed(db.GammaM0[std::size_t(index)], 2));
        m1->setText(FormatFixed(db.GammaM1[std::size_t(index)], 2));
    } else if (index == n - 1 && !m0->isEnabled()) {
        m0->setEnabled(true);
        m1->setEnabled(true);
        const double typedM0 = m_params.GammaM0Typed;
        const double typedM1 = m_params.GammaM1Typed;
        m0->setText(FormatShortest(typedM0));
        m1->setText(FormatShortest(typedM1));
    }
    recompute();
}

void VerificationSession::gammaChanged(bool m1, NumberBox* box) {
    if (box->isEnabled())
        (m1 ? m_params.GammaM1Typed : m_params.GammaM0Typed) =
            m1 ? m_params.GammaM1Used : m_params.GammaM0Used;
    m_frame.gammaM0 = m_params.GammaM0Used;
    m_frame.gammaM1 = m_params.GammaM1Used;
    m_window.inputPage()
        ->expander("E_SafetyFactors")
        ->setHeaderText(m_controller.text(173) +
                        QStringLiteral(": %1 | %2")
                            .arg(FormatFixed(m_params.GammaM0Used, 2), FormatFixed(m_params.GammaM1Used, 2)));
    recompute();
}

void VerificationSession::betaChanged(bool) {
    m_window.inputPage()
        ->expander("E_RedBeta")
        ->setHeaderText(m_controller.text(171) +
                        QStringLiteral(": %1 | %2")
                            .arg(FormatFixed(m_params.BetaBInput, 2), FormatFixed(m_params.BetaDInput, 2)));
    recompute();
}

void VerificationSession::refreshSectionType() {
    if (m_currentIsUType) {
        for (const bool d : {false, true}) {
            auto* box = m_window.inputPage()->control<NumberBox>(d ? "NB_betaD" : "NB_betaB");
            double value = kBetaRefused;
            if (!noNumber(box->text())) value = box->number();
            (d ? m_params.BetaDInput : m_params.BetaBInput) = value > 0 ? value : kBetaRefused;
        }
    } else {
        m_writer.setEnabled(QStringLiteral("CB_ZInterlocks"), m_frame.waterPressure > 5);
    }
}

} // namespace tarnello::ui
