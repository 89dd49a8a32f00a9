// The texts of the losses: the loss summary beside the section, the service-life caption, the loss line
// of the status bar, the divisor group with its note and hint, and the relabelling after a language or
// unit change. All of them read the corrosion inputs of the last evaluation.

#include "base/TextIds.h"
#include "base/Units.h"
#include "corrosion/CorrosionPresenter.h"
#include "corrosion/DivisorChoiceCaptions.h"
#include "frame/AppController.h"
#include "frame/DesignController.h"
#include "frame/HintPresenter.h"
#include "frame/NumberText.h"
#include "frame/TextFormat.h"
#include "pages/FramePages.h"
#include "pages/InputPage.h"
#include "widgets/Expander.h"
#include "widgets/IntegerComboBox.h"
#include "widgets/NumberBox.h"
#include "widgets/StatusLine.h"
#include "windows/MainWindow.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTabWidget>
#include <QToolButton>

namespace tarnello::ui {

namespace {

// One divisor group per case. Entry i of texts, factors and buttons belong together, and a hidden
// button carries factor 0. A hint of -1 leaves the last hint text in place.
struct ReductionLayout {
    int caption;
    const char* texts[3];
    int factors[3];
    int hint;
};

// The divisor group of each case: caption, the three buttons (an empty text hides the button) and the
// text of its hover hint.
ReductionLayout LayoutOf(ReductionCase reductionCase) {
    switch (reductionCase) {
    case ReductionCase::A690:
        return {kTextDivisorA690, {" 3 ", " 2 ", " 1 "}, {3, 2, 1}, kTextDivisorA690Hint};
    // Here the middle button is hidden, so only " 5 " (factor 5) and " 1 " (factor 1) show.
    case ReductionCase::TessivarWater2:
        return {
            kTextDivisorTessivarLowWater, {" 5 ", "", " 1 "}, {5, 0, 1}, kTextDivisorTessivarLowWaterHint};
    case ReductionCase::TessivarWater3:
        return {kTextDivisorTessivarIntertidal,
                {"", " 3 ", " 1 "},
                {0, 3, 1},
                kTextDivisorTessivarIntertidalHint};
    // The first two buttons show the captions of the two choices instead of their numbers, yet
    // keep factors 5 and 3.
    case ReductionCase::TessivarProject:
        return {kTextDivisorTessivar,
                {kTessivarLowWaterChoiceCaption, kTessivarIntertidalChoiceCaption, " 1 "},
                {5, 3, 1},
                kTextDivisorTessivarHint};
    case ReductionCase::None:
        break;
    }
    // ReductionCase::None falls through to one " NA" button with factor 0 and no hint of its own,
    // and showReductionGroup disables the group in that case.
    return {kTextFrontLossDivisor, {" NA", "", ""}, {0, 0, 0}, -1};
}

} // namespace

// The reduction group is only rebuilt when its case changed. The loss line is written while the
// rates page is the current tab, or once after m_lossLineDue was set, since the flag is cleared on
// every call.
void CorrosionPresenter::refresh() {
    showReductionGroup(false);
    showLossSummary();
    showFaceSummaries();
    showServiceLifeCaption();
    const bool ratesShown = m_window.tabs()->currentWidget() == m_window.ratesPage();
    if (ratesShown || m_lossLineDue) showLossLine();
    m_lossLineDue = false;
}

// Metric values stay as they are with two decimals, while imperial ones are divided by kMmPerMil
// and shown whole. The total shown is front plus back, but the warning compares the stored
// LossTotal with the database's MaxLoss. For example, metric losses of 1.5 and 0.75 give 1.50,
// 0.75 and a total of 2.25.
void CorrosionPresenter::showLossLine() {
    const CorrosionState& s = state();
    const std::string unit = m_controller.state().app.Units.Labels.ThicknessUnit;
    const std::string line = text(kTextLossOfThicknessLine).toStdString();
    const std::string front = text(kTextFrontFace).toStdString();
    const std::string back = text(kTextBackFace).toStdString();
    const std::string total = text(kTextTotal).toStdString();
    const double k = metric() ? 1.0 : kMmPerMil;
    const char* format = metric() ? " %s: %s = %0.2f %s, %s = %0.2f %s. %s = %0.2f %s"
                                  : " %s: %s = %0.0f %s, %s = %0.0f %s. %s = %0.0f %s";
    QString shown = FormatText(format, {line, front, s.LossFront / k, unit, back, s.LossBack / k, unit, total,
                                        (s.LossFront + s.LossBack) / k, unit});
    if (s.LossTotal > m_controller.state().app.Database.MaxLoss) shown += QStringLiteral(" > max !!");
    m_status->setMessage(shown);
}

// The front face shows the reduced front loss while a reduction is active. In imperial units the
// total uses LossTotalMils as stored rather than dividing LossTotal.
void CorrosionPresenter::showLossSummary() {
    const CorrosionState& s = state();
    const std::string unit = m_controller.state().app.Units.Labels.ThicknessUnit;
    const bool m = metric();
    // The loss comes in mm and is padded to width 6, so 0.5 in metric becomes "  0.50".
    const auto caption = [&](int label, double mm) {
        return m ? FormatText(" %s: %6.2f %s ", {text(label).toStdString(), mm, unit})
                 : FormatText(" %s: %6.0f %s ", {text(label).toStdString(), mm / kMmPerMil, unit});
    };
    const double front = s.ReductionActive ? s.LossFrontReduced : s.LossFront;
    m_lossFace[kFront]->setTitle(caption(kTextFrontFace, front));
    m_lossFace[kBack]->setTitle(caption(kTextBackFace, s.LossBack));
    m_lossSummary->setTitle(
        m ? caption(kTextLossOfThickness, s.LossTotal)
          : FormatText(" %s: %6.0f %s ", {text(kTextLossOfThickness).toStdString(), s.LossTotalMils, unit}));
    // A project value that is not a number shows no loss for its face.
    for (int face = 0; face < 2; ++face)
        if (!s.UseTables && m_unsetValue[face])
            m_lossFace[face]->setTitle(FillFormat(
                QStringLiteral(" %s: ... %s "),
                {text(face == kFront ? kTextFrontFace : kTextBackFace), QString::fromStdString(unit)}));
}

// With tables, a face shows its full caption only once a service life above 0 exists. With project
// values, it shows the description only once the total loss is above 0. Otherwise the summary is
// emptied.
void CorrosionPresenter::showFaceSummaries() {
    const CorrosionState& s = state();
    for (int face = 0; face < 2; ++face) {
        QString shown;
        if (s.UseTables && s.ServiceLife > 0)
            shown = m_fullCaption[face];
        else if (!s.UseTables && s.LossTotal > 0)
            shown = m_description[face]->text();
        m_faceSummary[face]->setText(shown);
    }
}

// A service life below 1 counts as none chosen. Then the caption shows the loss, or "..." when
// there is none. Otherwise it shows the list's current text in years and adds the loss, with one
// decimal in imperial units here, not zero decimals.
void CorrosionPresenter::showServiceLifeCaption() {
    const CorrosionState& s = state();
    const std::string unit = m_controller.state().app.Units.Labels.ThicknessUnit;
    const bool m = metric();
    const QString life = text(kTextServiceLife);
    QString caption;
    if (s.ServiceLife < 1) {
        if (s.LossTotal <= 0)
            caption = life + QStringLiteral(" ...");
        else
            caption = FormatText(
                m ? "%s %1.2f %s" : "%s %1.0f %s",
                {(life + QStringLiteral(". ") + text(kTextLossOfThickness) + QLatin1Char(':')).toStdString(),
                 m ? s.LossTotal : s.LossTotalMils, unit});
    } else {
        caption = life + QStringLiteral(": ") + m_serviceLife->currentText();
        if (s.LossTotal <= 0)
            caption += FillFormat(QStringLiteral(" %s"), text(kTextYears));
        else
            caption += FormatText(m ? " %s | %s: %1.2f %s" : " %s | %s: %1.1f %s",
                                  {text(kTextYears).toStdString(), text(kTextLossOfThickness).toStdString(),
                                   m ? s.LossTotal : s.LossTotalMils, unit});
    }
    m_serviceLifeExpander->setHeaderText(caption);
    m_serviceLifeExpander->header()->setToolTip(caption); // the header may be too narrow for all of it
}

// The captions, factors and visibility are only rewritten when forced, on the first call, or when
// the case changed since the last build. The checks and the note are updated on every call.
// m_writing is true during each of these programmatic changes.
void CorrosionPresenter::showReductionGroup(bool force) {
    const CorrosionState& s = state();
    const ReductionLayout layout = LayoutOf(s.Case);
    if (force || !m_reductionConfigured || s.Case != m_shownCase) {
        m_writing = true;
        m_reductionGroup->setTitle(FillFormat(QStringLiteral(" %s "), text(layout.caption)));
        for (int i = 0; i < 3; ++i) {
            QRadioButton* button = m_reduction[std::size_t(i)];
            button->setText(QLatin1String(layout.texts[i]));
            // The factor is kept on the button itself and read back below to decide which button
            // is checked.
            button->setProperty("factor", layout.factors[i]);
            button->setVisible(layout.texts[i][0] != '\0');
        }
        m_reductionGroup->setEnabled(s.Case != ReductionCase::None);
        // If the case has no hint, the previous one stays. Before any case has given a hint, none
        // is set.
        if (layout.hint >= 0) m_reductionHintText = layout.hint;
        if (m_reductionHintText >= 0)
            if (HintPresenter* hints = m_controller.hints())
                hints->setHint(m_reductionGroup->objectName(), text(m_reductionHintText));
        m_shownCase = s.Case;
        m_reductionConfigured = true;
        m_writing = false;
    }
    // The button of the factor in force is checked; none without a reduction.
    m_writing = true;
    for (QRadioButton* button : m_reduction) {
        const bool checked =
            s.Case != ReductionCase::None && button->property("factor").toInt() == s.ReductionFactor;
        // Buttons already in the right state are left alone.
        if (button->isChecked() == checked) continue;
        // An auto-exclusive radio button cannot be unchecked by setChecked(false). Exclusivity is
        // lifted around the change so that all buttons can be unchecked when the case is None.
        button->setAutoExclusive(false);
        button->setChecked(checked);
        button->setAutoExclusive(true);
    }
    m_writing = false;
    // For example, case A690 with factor 2 gives the A690 divisor text followed by ": 2".
    if (s.ReductionActive)
        m_lossNote->setText(
            text(s.Case == ReductionCase::A690 ? kTextA690FrontLossDivisor : kTextTessivarFrontLossDivisor) +
            QStringLiteral(": ") + QString::number(s.ReductionFactor));
    else
        m_lossNote->clear();
}

// The group is rebuilt by force because its captions come from the language, even though the case
// has not changed. refresh() then rewrites every caption that depends on the texts.
void CorrosionPresenter::relabel() {
    const Scope scope(*this);
    m_rateSwitchLabel->setText(
        FillFormat(QStringLiteral(" %s - %s"),
                   {text(kTextEn1993Tables), text(m_rateSwitch->isChecked() ? kTextOn : kTextOff)}));
    // The environment captions come from the language file: the lists are filled again, keeping the
    // choice of each face.
    for (int face = 0; face < 2; ++face)
        refillEnvironmentList(face);
    showReductionGroup(true);
    refresh();
}

// The two steps and the maximum depend on whether the boxes hold project rates or losses, and on
// the unit system. Metric losses step by 0.1 and 1 up to MaxLoss, and imperial losses step by 1
// and 10 up to MaxLossMils.
void CorrosionPresenter::unitsApplied() {
    const SectionDatabase& db = m_controller.state().app.Database;
    const bool rates = m_projectRates->isChecked();
    const bool m = metric();
    for (NumberBox* box : m_value) {
        if (rates) {
            box->setSteps(m ? 0.005 : 0.05, m ? 0.01 : 0.5);
            box->setMaximum(m ? db.MaxProjectRate : db.MaxProjectRateImperial);
        } else {
            box->setSteps(m ? 0.1 : 1, m ? 1 : 10);
            box->setMaximum(m ? db.MaxLoss : db.MaxLossMils);
        }
    }
    refresh();
}

} // namespace tarnello::ui
