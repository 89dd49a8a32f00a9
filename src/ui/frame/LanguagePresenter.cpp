#include "frame/LanguagePresenter.h"

#include "base/TextIds.h"
#include "frame/AppController.h"
#include "frame/CaptionTable.h"
#include "frame/NumberText.h"
#include "frame/QtTranslations.h"
#include "frame/TextFormat.h"
#include "frame/UnitPresenter.h"
#include "frame/UserDialogs.h"
#include "pages/FramePages.h"
#include "pages/InputPage.h"
#include "sections/LanguageCheck.h"
#include "widgets/Expander.h"
#include "widgets/FieldProtocol.h"
#include "widgets/StatusLine.h"
#include "windows/DisclaimerTexts.h"
#include "windows/MainWindow.h"
#include "windows/WindowTitles.h"

#include <QAbstractButton>
#include <QAction>
#include <QActionGroup>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QRadioButton>
#include <QTabWidget>

#include <stdexcept>

namespace tarnello::ui {

LanguagePresenter::LanguagePresenter(AppController& controller, MainWindow& window)
    : m_controller(controller), m_window(window) {
    connect(window.languageGroup(), &QActionGroup::triggered, this, &LanguagePresenter::menuClicked);
}

void LanguagePresenter::menuClicked(QAction* item) {
    const QString code = item->data().toString();
    if (code == m_controller.state().languageCode()) return;
    m_controller.state().app.Disclaimer.LanguageCode = code.toStdString();
    load(code);
}

bool LanguagePresenter::load(const QString& code) {
    FrameState& state = m_controller.state();
    // 1: a code that is none of the eight keeps the previous file.
    if (LanguageIndex(code) >= 0)
        state.app.Files.LanguageFilePath =
            (state.programFolder + QStringLiteral("idioma/TarnelloLang") + code + QStringLiteral(".txt"))
                .toStdString();
    // 2: the file's texts; an unreadable file leaves the previous texts in place.
    try {
        state.app.Texts = LanguageTexts::LoadFile(state.app.Files.LanguageFilePath);
        // Every text the window or the core fetches shows a missing number as a placeholder.
        state.app.Texts.ShowMissingTexts(true);
    } catch (const std::exception& failure) {
        reportFailure(QString::fromUtf8(failure.what()));
        return false;
    }
    ++m_loadCount;
    // Qt's own texts (message-box buttons, file dialogs) follow; without its catalogue they stay English.
    InstallQtTranslation(code, state.programFolder);
    m_controller.forgetMissingTexts();
    try {
        relabel();
    } catch (const std::exception& failure) {
        // A failure while the tabs relabel stops the load here; what was relabelled keeps its new text.
        reportFailure(QString::fromUtf8(failure.what()));
        return false;
    }
    // Texts the file lacks show as placeholders where they belong; the message names the first one.
    if (!m_controller.missingTexts().empty()) {
        reportFailure(m_controller.missingTextMessage(m_controller.missingTexts().front()));
        return false;
    }
    return checkIntegrity();
}

void LanguagePresenter::reportFailure(const QString& message) {
    m_controller.dialogs().inform(&m_window, m_window.windowTitle(), message);
}

void LanguagePresenter::setCaption(const char* control, const QString& text, int kind) {
    if (static_cast<CaptionKind>(kind) == CaptionKind::TabCaption) {
        const int index = m_window.tabIndex(control);
        if (index >= 0) m_window.tabs()->setTabText(index, text);
        return;
    }
    QObject* object = m_window.findChild<QObject*>(QLatin1String(control));
    if (!object) return;
    if (static_cast<CaptionKind>(kind) == CaptionKind::Prompt) {
        if (auto* edit = qobject_cast<QLineEdit*>(object)) edit->setPlaceholderText(text);
    } else if (auto* group = qobject_cast<QGroupBox*>(object)) {
        group->setTitle(text);
    } else if (auto* button = qobject_cast<QAbstractButton*>(object)) {
        button->setText(text);
    } else if (auto* label = qobject_cast<QLabel*>(object)) {
        label->setText(text);
    } else if (auto* action = qobject_cast<QAction*>(object)) {
        action->setText(text);
    } else if (auto* menu = qobject_cast<QMenu*>(object)) {
        menu->setTitle(text);
    } else if (auto* expander = qobject_cast<Expander*>(object)) {
        expander->setHeaderText(text);
    }
}

void LanguagePresenter::relabel() {
    FrameState& state = m_controller.state();
    // 3: the hint and formula texts follow the new language.
    // 4: the fixed captions.
    relabelStateCaptions();
    for (const CaptionEntry& entry : FixedCaptions()) {
        setCaption(entry.control, FillFormat(QString::fromUtf8(entry.format), m_controller.text(entry.text)),
                   static_cast<int>(entry.kind));
        if (QLatin1String(entry.control) == QLatin1String("Lbl_WallLength"))
            setCaption("Lbl_WallLength_a",
                       m_window.findChild<QLabel*>(QStringLiteral("Lbl_WallLength"))->text(), 0);
    }
    if (state.app.Disclaimer.DesignMethodEC3) {
        setCaption("GB_SafetyMargin",
                   FillFormat(QStringLiteral(" %s "), m_controller.text(kTextUtilisationRatioOf)), 0);
        setCaption("TabSheetSFTable",
                   FillFormat(QStringLiteral(" %s "), m_controller.text(kTextUtilisationSummaryTab)),
                   static_cast<int>(CaptionKind::TabCaption));
        setCaption("GB_ClassGraph", FillFormat(QStringLiteral(" %s "), m_controller.text(kTextClassLimits)),
                   0);
    } else {
        setCaption("TabSheetSFTable", QStringLiteral(" Sf summary "),
                   static_cast<int>(CaptionKind::TabCaption));
        setCaption("GB_ClassGraph",
                   FillFormat(QStringLiteral(" %s | EC3-5"), m_controller.text(kTextClassLimits)), 0);
    }
    // 5, 6: the sort list and the environment descriptions of the corrosion annexes.
    fillSortList();
    fillExposureDescriptions();
    // 7, 8: the ASD names of the actions, the Class 4 exclusion and the minimum safety factor.
    setCaption("Lbl_M_asd_2", FillFormat(QStringLiteral("= %s"), m_controller.text(kTextAsdBendingMoment)),
               0);
    setCaption("Lbl_N_asd_2", FillFormat(QStringLiteral("= %s"), m_controller.text(kTextAsdAxialCompression)),
               0);
    setCaption("Lbl_e_asd_2", FillFormat(QStringLiteral("= %s"), m_controller.text(kTextAsdEccentricity)), 0);
    setCaption("CB_ExcludeClass4", m_controller.text(kTextExcludeClass4), 0);
    setCaption("E_SafetyFactors_Asd",
               m_controller.text(kTextMinimumSafetyFactor) + QStringLiteral(": ") +
                   FormatFixed(state.app.Design.asd.options.SfMin, 2),
               0);
    setCaption("E_ServiceLife", m_controller.text(kTextServiceLife), 0);
    // The beta note follows the language until the user writes a note of their own over it.
    QLineEdit* note = m_window.noteLine();
    if (note->text() == kNoteLineText || note->text() == m_betaNote) {
        m_betaNote = QLatin1Char(' ') + FillFormat(m_controller.text(kTextBetaNote), kVersionNumber) +
                     QLatin1Char(' ');
        note->setText(m_betaNote);
        note->setCursorPosition(0);
    }
    // A message of an earlier action was written in the previous language: it goes.
    m_window.statusLine()->setMessage(QString());
    m_window.statusLine()->setHint(QString());
    // 9: with the database present the tabs relabel their lists and recompute.
    const bool withDatabase = state.databaseLoaded && state.app.Database.SectionCount > 0;
    if (withDatabase)
        for (int c = 0; c < 4; ++c)
            state.app.Database.GradeRemarkText[static_cast<std::size_t>(c)] =
                " " + m_controller.text(kTextFirstGradeRemark + c).toStdString();
    emit m_controller.languageLoaded(withDatabase);
    // Last, once the tabs have relabelled and recomputed: the bounds of the field being edited, written
    // again in the new language.
    relabelStatusBounds();
}

void LanguagePresenter::relabelStatusBounds() {
    StatusLine* status = m_window.statusLine();
    bool editing = false;
    for (FieldProtocol* field : m_window.findChildren<FieldProtocol*>())
        editing = field->refreshBounds() || editing;
    if (!editing) status->setBounds(QString());
}

void LanguagePresenter::relabelStateCaptions() {
    // Captions that depend on the unit system and the switches of the rates tab.
    if (UnitPresenter* units = m_controller.units()) units->setProjectRateCaptions();
    auto* rateSwitch = m_window.ratesPage()->controls().rateSwitch;
    setCaption("Lbl_SW_EC3_5",
               FillFormat(QStringLiteral(" %s - %s"),
                          {m_controller.text(kTextEn1993Tables),
                           m_controller.text(rateSwitch->isChecked() ? kTextOn : kTextOff)}),
               0);
    if (m_window.ratesPage()->controls().projectRates->isChecked()) {
        const QString unit =
            m_controller.text(m_controller.state().app.Units.MetricUnits ? kTextMmPerYear : kTextMilsPerYear);
        setCaption("Lbl_Front3", unit, 0);
        setCaption("Lbl_Back3", unit, 0);
    }
}

void LanguagePresenter::fillSortList() {
    auto* sort = m_window.inputPage()->controls().sort;
    const int selected = sort->currentIndex();
    const int count = sort->count();
    QStringList items;
    for (int i = 0; i < count; ++i)
        items << m_controller.text(kTextSortCatalogue + i);
    const QSignalBlocker block(sort);
    sort->clear();
    sort->addItems(items);
    sort->setCurrentIndex(selected);
    m_afterExposure = kTextSortCatalogue + count;
}

void LanguagePresenter::fillExposureDescriptions() {
    // A short file leaves the captions past its end as they are.
    FrameState& state = m_controller.state();
    ApplyEnvironmentTexts(state.app.Database, state.app.Texts);
    const int sortItems = m_window.inputPage()->controls().sort->count();
    m_afterExposure = LanguageTextsEnd(state.app.Database, sortItems);
}

bool LanguagePresenter::checkIntegrity() {
    const FrameState& state = m_controller.state();
    // The comparison runs only once the database holds sections (not during the first load).
    if (!state.databaseHasSections()) return true;
    const int lastLine = m_afterExposure + 6;
    const LanguageCheckResult check = CheckLanguageIntegrity(state.app.Texts, lastLine);
    switch (check.status) {
    case LanguageCheckStatus::Passed:
        return true;
    case LanguageCheckStatus::NotAnInteger:
    case LanguageCheckStatus::LinesMissing:
        reportFailure(Q(check.detail));
        return false;
    case LanguageCheckStatus::Mismatch:
        break;
    }
    try {
        reportFailure(Q(LanguageCheckFailedMessage(state.app.Texts, state.app.Files.LanguageFilePath.string(),
                                                   check.checkNumber)));
    } catch (const std::exception& error) {
        reportFailure(QString::fromUtf8(error.what()));
    }
    m_window.close(); // closing writes the settings and ends the program
    return false;
}

} // namespace tarnello::ui
