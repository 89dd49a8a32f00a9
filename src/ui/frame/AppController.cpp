#include "frame/AppController.h"

#include "frame/AccordionPresenter.h"
#include "frame/CoreBridge.h"
#include "frame/HintPresenter.h"
#include "frame/InputFieldsPresenter.h"
#include "frame/LanguagePresenter.h"
#include "frame/NumberText.h"
#include "frame/ScalePresenter.h"
#include "frame/StyleManager.h"
#include "frame/StylePresenter.h"
#include "frame/StyleSheetFile.h"
#include "frame/TabPresenter.h"
#include "frame/UnitPresenter.h"
#include "frame/UserDialogs.h"
#include "frame/WindowScale.h"
#include "pages/FramePages.h"
#include "pages/InputPage.h"
#include "widgets/Expander.h"
#include "widgets/NumberBox.h"
#include "widgets/StatusLine.h"
#include "windows/AboutBox.h"
#include "windows/DisclaimerTexts.h"
#include "windows/DisclaimerWindow.h"
#include "windows/MainWindow.h"
#include "windows/WindowTitles.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QHeaderView>
#include <QLabel>
#include <QLocale>
#include <QSlider>
#include <QTableWidget>

#include <stdexcept>

namespace tarnello::ui {

namespace {

QString settingsPathFor(const QString& programFolder) {
    const QString program = QCoreApplication::applicationFilePath();
    const QFileInfo info(program);
    const QString base = info.completeBaseName().isEmpty() ? QStringLiteral("tarnello") : info.completeBaseName();
    return QDir(programFolder).filePath(base + QStringLiteral(".INI"));
}

} // namespace

AppController::AppController(const QString& programFolder, std::unique_ptr<UserDialogs> dialogs, QObject* parent)
    : QObject(parent), m_settings(settingsPathFor(programFolder)),
      m_dialogs(dialogs ? std::move(dialogs) : std::make_unique<UserDialogs>()),
      m_styles(new StyleManager(this)) {
    m_state.programFolder = QDir::fromNativeSeparators(programFolder);
    if (!m_state.programFolder.endsWith(QLatin1Char('/'))) m_state.programFolder += QLatin1Char('/');
    NumberBox::setDecimalSeparator(QLocale().decimalPoint().at(0));
}

AppController::~AppController() {
    m_inputFields.reset();
    m_hints.reset();
    m_accordion.reset();
    m_tabsPresenter.reset();
    m_scale.reset();
    m_stylePresenter.reset();
    m_units.reset();
    m_languages.reset();
    delete m_main;
    delete m_disclaimer;
}

QString AppController::text(int number) const { return QString::fromStdString(m_state.texts.Text(number)); }

void AppController::loadStartStyle(const QString& currentDirectory) {
    // The first look comes from "Dark.style" below the current directory. A missing or unreadable file does
    // not stop the program: the program folder's copy is tried, and otherwise the platform's style stays.
    QString path = FindStyleFile(QDir(currentDirectory).filePath(QStringLiteral("styles")), QStringLiteral("Dark"));
    if (path.isEmpty() || !m_styles->applyStyleFile(path)) {
        path = FindStyleFile(m_state.programFolder + QStringLiteral("styles"), QStringLiteral("Dark"));
        if (!path.isEmpty()) m_styles->applyStyleFile(path);
    }
}

DisclaimerWindow* AppController::startDisclaimer() {
    QApplication::setApplicationDisplayName(QString());
    QApplication::setApplicationName(kApplicationTitle.trimmed());
    m_disclaimer = new DisclaimerWindow(m_state);
    const DisclaimerSettings stored = m_settings.readDisclaimer();
    m_state.scaleFactor = stored.scaleFactor;
    m_disclaimer->create(stored.languageCode, stored.designMethodEC3);
    m_disclaimer->sizeAndCentre();
    connect(m_disclaimer, &DisclaimerWindow::accepted, this, [this] { acceptDisclaimer(); });
    connect(m_disclaimer, &DisclaimerWindow::declined, this, &AppController::declineDisclaimer);
    m_disclaimer->show();
    return m_disclaimer;
}

void AppController::declineDisclaimer() { endProgram(0); }

void AppController::endProgram(int code) {
    if (m_ended) return;
    m_ended = true;
    m_exitCode = code;
    if (m_disclaimer) m_disclaimer->hide();
    if (m_main) m_main->hide();
    emit programEnded(code);
    QCoreApplication::exit(code);
}

bool AppController::acceptDisclaimer() {
    if (m_main || m_ended) return false;
    if (!createMainWindow()) return false;
    m_main->setWindowTitle(m_state.designMethodEC3 ? kCaptionEC3 : kCaptionASD);
    const auto& languages = Languages();
    for (int i = 0; i < languages.size(); ++i)
        m_main->action(languages[i].menuName)->setVisible(m_state.languagePresent[static_cast<std::size_t>(i)]);
    const int index = LanguageIndex(m_state.languageCode);
    if (index >= 0) {
        m_main->action(languages[index].menuName)->setChecked(true);
        m_languages->load(m_state.languageCode);
    }
    if (m_ended) return false;
    m_main->show();
    if (m_disclaimer) m_disclaimer->hide();
    return true;
}

bool AppController::createMainWindow() {
    m_main = new MainWindow();
    m_languages = std::make_unique<LanguagePresenter>(*this, *m_main);
    m_units = std::make_unique<UnitPresenter>(*this, *m_main);
    m_stylePresenter = std::make_unique<StylePresenter>(*this, *m_main);
    m_scale = std::make_unique<ScalePresenter>(*this, *m_main);
    m_accordion = std::make_unique<AccordionPresenter>(*m_main->inputPage());
    m_hints = std::make_unique<HintPresenter>(*this, *m_main);
    m_inputFields = std::make_unique<InputFieldsPresenter>(*this, *m_main);
    m_tabsPresenter = std::make_unique<TabPresenter>(*this, *m_main);
    connect(m_main, &MainWindow::closing, this, &AppController::closeMainWindow);
    connect(m_main->action("MenuBarClose"), &QAction::triggered, m_main, &QWidget::close);
    connect(m_main->action("MenuBarAbout"), &QAction::triggered, this, [this] { showAbout(); });

    try {
        // 1-3: screen, sketch folders, number format.
        m_scale->updateSliderMaximum();
        m_state.sketchFolderScreen = m_state.programFolder + QStringLiteral("data/72/");
        m_state.sketchFolderPrint = m_state.programFolder + QStringLiteral("data/300/");
        NumberBox::setDecimalSeparator(QLocale().decimalPoint().at(0));
        // 4-5: the design-method view keeps the Class 4 choice in the box's tag text.
        auto* class4 = m_main->inputPage()->control<QCheckBox>("ChB_Class4_Red_fy");
        class4->setProperty("tag", class4->isChecked() ? QStringLiteral("True") : QStringLiteral("False"));
        m_tabsPresenter->applyDesignMethodView();
        // 6-7
        m_main->inputPage()->control<QComboBox>("CE_ServiceLife")->clear();
        m_state.gammaM0 = m_state.gammaM1 = 1.0;
        m_state.texts = LanguageTexts();
        // 8: the first load, before the database.
        if (!m_languages->load(m_state.languageCode)) {
            endProgram(1);
            return false;
        }
        // 9
        if (!loadDatabase()) return false;
        QCoreApplication::processEvents();
    } catch (const ProgramEnd& end) {
        endProgram(end.code);
        return false;
    }

    try {
        fillMainWindow();
    } catch (const std::exception& failure) {
        QString message = QString::fromUtf8(failure.what());
        for (int number = 107; number <= 111; ++number) {
            message += QLatin1Char('\r');
            try {
                message += text(number);
            } catch (const std::exception&) {
            }
        }
        message += kPublisherWeb;
        m_dialogs->inform(m_main, m_main->windowTitle(), message);
        endProgram(1);
        return false;
    }
    return true;
}

bool AppController::loadDatabase() {
    QString path = m_state.programFolder + kDatabaseFileName;
    // A missing file: ask where it is until the user picks a file of that name or gives up.
    if (!QFileInfo::exists(path)) {
        for (;;) {
            if (!m_dialogs->askYesNo(m_main, kApplicationTitle, text(0))) throw ProgramEnd{0};
            const QString chosen = m_dialogs->openFile(m_main, m_state.programFolder, kDatabaseFileName, text(1));
            if (chosen.isEmpty()) throw ProgramEnd{0};
            if (IsAcceptableDatabaseChoice(chosen)) {
                path = chosen;
                break;
            }
        }
    }
    DatabaseRead read = ReadDatabaseFile(path, m_state.texts);
    if (read.status != DatabaseStatus::Ok) {
        QString message = read.message;
        if (message.isEmpty()) {
            try {
                message = text(8);
            } catch (const std::exception&) {
                message = path;
            }
        }
        m_dialogs->inform(m_main, kApplicationTitle, message);
        throw ProgramEnd{1};
    }
    m_state.database = std::move(read.database);
    m_state.databaseLoaded = true;
    emit databaseLoaded();
    return true;
}

void AppController::fillMainWindow() {
    InputPage* input = m_main->inputPage();
    // 10: bounds of the summary limits.
    auto* sfMin = input->control<NumberBox>("NB_SFMin");
    auto* sfMax = input->control<NumberBox>("NB_SFMax");
    sfMin->setMinimum(FrameState::kSfMinLowest);
    sfMin->setMaximum(FrameState::kSfMinHighest);
    sfMax->setMinimum(FrameState::kSfMaxLowest);
    sfMax->setMaximum(FrameState::kSfMaxHighest);
    input->control<QLabel>("Lbl_SFMin_3")->setText(QStringLiteral(" %1 ≤ ").arg(FormatFixed(FrameState::kSfMinLowest, 2)));
    input->control<QLabel>("Lbl_SFMin_4")->setText(QStringLiteral(" ≤ %1 ").arg(FormatFixed(FrameState::kSfMinHighest, 2)));
    input->control<QLabel>("Lbl_SFMax_3")->setText(QStringLiteral(" %1 ≤ ").arg(FormatFixed(FrameState::kSfMaxLowest, 2)));
    input->control<QLabel>("Lbl_SFMax_4")->setText(QStringLiteral(" ≤ %1 ").arg(FormatFixed(FrameState::kSfMaxHighest, 2)));

    // 11: the main window's settings, then the unit system.
    const MainWindowSettings stored =
        m_settings.readMainWindow(m_state.metricUnits, m_state.styleName, m_state.sfMin, m_state.sfMax);
    m_state.metricUnits = stored.metricUnits;
    m_main->action("MenuBarMetricMPa")->setChecked(stored.metricMPa);
    m_state.gammaM0 = stored.gammaM0;
    m_state.gammaM1 = stored.gammaM1;
    input->control<NumberBox>("NB_gamma_M0")->setText(FormatFixed(stored.gammaM0, 2));
    input->control<NumberBox>("NB_gamma_M1")->setText(FormatFixed(stored.gammaM1, 2));
    m_state.styleName = stored.styleName;
    m_state.sfMin = stored.sfMin;
    m_state.sfMax = stored.sfMax;
    m_units->applyStoredSystem();

    // 12
    sfMin->setText(FormatShortest(m_state.sfMin));
    sfMax->setText(FormatShortest(m_state.sfMax));
    input->control<NumberBox>("NB_betaB")->setText(QStringLiteral("1"));
    input->control<NumberBox>("NB_betaD")->setText(QStringLiteral("1"));

    // 13: the stored style; no matching item keeps the look loaded at start.
    m_stylePresenter->applyStoredStyle();

    // 14-17: lists, the first verification and the grids belong to the tabs' presenters.
    emit fillLists();
    emit listsLaidOut();

    // 18
    m_main->setTabEnabled("TabSheetSFTable", false);
    m_main->setTabEnabled("TabSheetResults", false);

    // 19
    m_accordion->arm(true);
    if (m_state.designMethodEC3) {
        input->expander("E_Actions")->setExpanded(true);
        input->control<QLabel>("Lbl_ASD_Info_Class")->hide();
    } else {
        input->expander("E_Actions_ASD")->setExpanded(true);
    }

    // 20
    auto* grid = input->control<QTableWidget>("StGr_RedProp");
    const int rowHeight = RoundHalfEvenInt(grid->height() / 15.0);
    if (rowHeight > 0) grid->verticalHeader()->setDefaultSectionSize(rowHeight);
    m_main->statusLine()->setHint(QString());
    input->control<QLabel>("Lbl_SSPLengthNote")->clear();
    m_main->setTagNumber(0);

    // 22
    m_hints->rebuild();
    m_main->chartsPage()->control<QComboBox>("CB_SteelGrades_Graph")->setProperty("tag", QStringLiteral("True"));

    // 23: the slider's change scales the window.
    m_scale->setSliderFromScaleFactor();
}

void AppController::closeMainWindow() {
    writeSettings();
    m_ended = true;
    m_exitCode = 0;
    emit programEnded(0);
    QCoreApplication::exit(0);
}

void AppController::writeSettings() {
    InputPage* input = m_main->inputPage();
    const auto gammaText = [input](const char* name, const QString& fallback) {
        const auto* box = input->control<NumberBox>(name);
        const auto number = ParseNumber(box->text());
        if (box->text().trimmed().isEmpty() || !number || *number < 1) return fallback;
        return FormatFixed(*number, 2);
    };
    SettingsToWrite settings;
    settings.metricUnits = m_state.metricUnits;
    settings.metricMPa = m_main->action("MenuBarMetricMPa")->isChecked();
    settings.gammaM0Text = gammaText("NB_gamma_M0", FormatFixed(1.0, 2));
    settings.gammaM1Text = gammaText("NB_gamma_M1", FormatFixed(1.15, 2));
    settings.styleName = m_state.styleName;
    settings.languageCode = m_state.languageCode;
    settings.scaleFactor = m_main->scaleSlider()->value() / 100.0;
    settings.designMethodEC3 = m_state.designMethodEC3;
    settings.sfMin = m_state.sfMin;
    settings.sfMax = m_state.sfMax;
    m_settings.write(settings);
}

AboutBox* AppController::showAbout() {
    auto* about = new AboutBox(*this, m_main);
    about->setAttribute(Qt::WA_DeleteOnClose);
    about->showScaled(m_main->scaleSlider()->value() / 100.0);
    return about;
}

} // namespace tarnello::ui
