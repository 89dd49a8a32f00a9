#include "frame/AppController.h"

#include "base/ProgramLayout.h"

#include "report/ReportPresenter.h"
#include "summary/SummaryPresenter.h"
#include "verification/VerificationSession.h"
#include "wall/WallPresenter.h"

#include "base/TextIds.h"
#include "charts/ChartPresenter.h"
#include "corrosion/CorrosionPresenter.h"
#include "frame/AccordionPresenter.h"
#include "frame/DesignController.h"
#include "frame/HintPresenter.h"
#include "frame/InputFieldsPresenter.h"
#include "frame/LanguagePresenter.h"
#include "frame/NumberText.h"
#include "frame/ProjectPresenter.h"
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
#include "sections/SectionDatabaseReader.h"
#include "widgets/AccessibleNames.h"
#include "widgets/Expander.h"
#include "widgets/Mnemonics.h"
#include "widgets/NumberBox.h"
#include "widgets/PopupWidth.h"
#include "widgets/RowFitter.h"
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

#include <algorithm>
#include <stdexcept>

namespace tarnello::ui {

namespace {

const char kDatabaseFile[] = "SSP Tarnello.daa";

// The user's number format, as the window's locale gives it.
DisplayFormat LocaleDisplayFormat() {
    const QLocale locale;
    DisplayFormat format;
    format.DecimalSeparator = locale.decimalPoint().toStdString();
    format.ThousandsSeparator = locale.groupSeparator().toStdString();
    return format;
}

} // namespace

AppController::AppController(const QString& programFolder, std::unique_ptr<UserDialogs> dialogs,
                             QObject* parent)
    : QObject(parent), m_dialogs(dialogs ? std::move(dialogs) : std::make_unique<UserDialogs>()),
      m_design(std::make_unique<DesignController>(m_state)), m_styles(new StyleManager(this)) {
    PopupWidth::install(); // drop-down lists as wide as their longest entry
    // The data lie beside the program, or in ../share/tarnello of an installed one.
    const ProgramLayout layout =
        ProgramLayoutFor(std::filesystem::path(QDir::fromNativeSeparators(programFolder).toStdString()));
    m_state.programFolder = QString::fromStdString(layout.dataFolder.generic_string());
    if (!m_state.programFolder.endsWith(QLatin1Char('/'))) m_state.programFolder += QLatin1Char('/');
    m_state.app.Files.ProgramFolder = std::filesystem::path(m_state.programFolder.toStdString());
    // The settings file has the program file's name with ".INI", beside it (in the user's configuration
    // folder for an installed program).
    const QString programName = QFileInfo(QCoreApplication::applicationFilePath()).fileName();
    m_settingsPaths = SettingsPathsFor(
        layout.programFolder / (programName.isEmpty() ? std::string("tarnello") : programName.toStdString()),
        layout.installed);
    m_state.app.Display.Format = LocaleDisplayFormat();
    SetDisplayFormat(m_state.app.Display.Format);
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

QString MissingTextPlaceholder(int number) {
    return QString::fromStdString(LanguageTexts::MissingPlaceholder(number));
}

QString AppController::text(int number) const {
    const LanguageTexts& texts = m_state.app.Texts;
    if (texts.Has(number)) return QString::fromStdString(texts.Text(number));
    // A blank would hide the fault: the control shows which text is missing, and the status line says
    // once per number which file lacks it.
    if (std::find(m_missingTexts.begin(), m_missingTexts.end(), number) == m_missingTexts.end()) {
        m_missingTexts.push_back(number);
        if (m_main) m_main->statusLine()->setMessage(missingTextMessage(number));
    }
    return MissingTextPlaceholder(number);
}

QString AppController::missingTextMessage(int number) const {
    QString message = QString::fromStdString(m_state.app.Texts.MissingMessage(number));
    const QString file = QString::fromStdString(m_state.app.Files.LanguageFilePath.filename().string());
    if (!file.isEmpty()) message += QStringLiteral(" (%1)").arg(file);
    return message;
}

void AppController::loadStartStyle(const QString& currentDirectory) {
    // The first look comes from "Dark.style" below the current directory. A missing or unreadable file does
    // not stop the program: the program folder's copy is tried, and otherwise the platform's style stays.
    QString path =
        FindStyleFile(QDir(currentDirectory).filePath(QStringLiteral("styles")), QStringLiteral("Dark"));
    if (path.isEmpty() || !m_styles->applyStyleFile(path)) {
        path = FindStyleFile(m_state.programFolder + QStringLiteral("styles"), QStringLiteral("Dark"));
        if (!path.isEmpty()) m_styles->applyStyleFile(path);
    }
}

DisclaimerWindow* AppController::startDisclaimer() {
    QApplication::setApplicationDisplayName(QString());
    QApplication::setApplicationName(kApplicationTitle.trimmed());
    m_disclaimer = new DisclaimerWindow(m_state);
    const DisclaimerSettings stored = ReadDisclaimerSettings(
        ProfileFile::Load(SettingsFileToRead(m_settingsPaths)), m_state.app.Display.Format);
    m_state.app.Scale.ScaleFactor = static_cast<float>(stored.ScaleFactor);
    bool ec3 = stored.DesignMethodEC3;
    if (!m_startProject.isEmpty())
        if (auto method = ProjectFileMethod(std::filesystem::path(m_startProject.toStdU16String())))
            ec3 = *method == DesignMethod::Ec3;
    m_disclaimer->create(Q(stored.LanguageCode), ec3);
    m_disclaimer->sizeAndCentre();
    connect(m_disclaimer, &DisclaimerWindow::accepted, this, [this] { acceptDisclaimer(); });
    connect(m_disclaimer, &DisclaimerWindow::declined, this, &AppController::declineDisclaimer);
    m_disclaimer->show();
    return m_disclaimer;
}

void AppController::declineDisclaimer() {
    endProgram(0);
}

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
    m_main->setWindowTitle(m_state.app.Disclaimer.DesignMethodEC3 ? kCaptionEC3 : kCaptionASD);
    const auto& languages = Languages();
    for (int i = 0; i < languages.size(); ++i)
        m_main->action(languages[i].menuName)
            ->setVisible(m_state.app.Disclaimer.LanguageFilePresent[static_cast<std::size_t>(i)]);
    const int index = LanguageIndex(m_state.languageCode());
    if (index >= 0) {
        m_main->action(languages[index].menuName)->setChecked(true);
        m_languages->load(m_state.languageCode());
    }
    if (m_ended) return false;
    m_main->show();
    if (m_disclaimer) m_disclaimer->hide();
    m_project->started(m_startProject);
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
    new VerificationSession(*this, *m_main); // owned by the main window
    new ReportPresenter(*this, *m_main);     // owned by the main window
    new CorrosionPresenter(*this, *m_main);  // owned by the main window
    new ChartPresenter(*this, *m_main);      // owned by the main window
    m_project = new ProjectPresenter(*this, *m_main);
    new SummaryPresenter(*this, *m_main); // owned by the main window
    auto textOf = [this](int number) { return text(number); };
    auto* wall = new WallPresenter(*m_design, m_state, m_main->wallPage()->controls(), textOf,
                                   m_main);                                       // owned by the main window
    connect(this, &AppController::languageLoaded, wall, &WallPresenter::rebuild); // the annex captions
    connect(m_main, &MainWindow::closing, this, &AppController::closeMainWindow);
    connect(m_main->action("MenuBarClose"), &QAction::triggered, m_main, &QWidget::close);
    connect(m_main->action("MenuBarAbout"), &QAction::triggered, this, [this] { showAbout(); });

    try {
        // 1-3: screen, sketch folders, number format.
        m_scale->updateSliderMaximum();
        m_state.app.Files.SketchFolderScreen = m_state.app.Files.ProgramFolder / "data" / "72";
        m_state.app.Files.SketchFolderPrint = m_state.app.Files.ProgramFolder / "data" / "300";
        m_state.app.Display.Format = LocaleDisplayFormat();
        SetDisplayFormat(m_state.app.Display.Format);
        // 4-5: the design-method view keeps the Class 4 choice in the box's tag text.
        auto* class4 = m_main->inputPage()->controls().reduceClass4Fy;
        class4->setProperty("tag", class4->isChecked() ? QStringLiteral("True") : QStringLiteral("False"));
        m_tabsPresenter->applyDesignMethodView();
        // 6-7: an empty service-life list and no language texts until the first load.
        m_main->inputPage()->controls().serviceLife->clear();
        m_state.app.Texts = LanguageTexts();
        // 8: the first load, before the database.
        if (!m_languages->load(m_state.languageCode())) {
            endProgram(1);
            return false;
        }
        // 9: the section database; a refusal or an unreadable file ends the program.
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
        for (int number = kTextMainWindowNotCreated; number <= kTextSupportAndUpdates; ++number)
            message += QLatin1Char('\r') + text(number);
        message += kPublisherWeb;
        m_dialogs->inform(m_main, m_main->windowTitle(), message);
        endProgram(1);
        return false;
    }
    return true;
}

bool AppController::loadDatabase() {
    const QString fileName = QLatin1String(kDatabaseFile);
    QString path = m_state.programFolder + fileName;
    // A missing file: ask where it is until the user picks a file of that name or gives up.
    if (!QFileInfo::exists(path)) {
        for (;;) {
            if (!m_dialogs->askYesNo(m_main, kApplicationTitle, text(kTextDatabaseMissingQuestion)))
                throw ProgramEnd{0};
            const QString chosen =
                m_dialogs->openFile(m_main, m_state.programFolder, fileName, text(kTextDatabaseFileFilter));
            if (chosen.isEmpty()) throw ProgramEnd{0};
            if (IsAcceptableDatabasePath(std::filesystem::path(chosen.toStdString()))) {
                path = chosen;
                break;
            }
        }
    }
    DatabaseLoadResult read =
        LoadSectionDatabase(std::filesystem::path(path.toStdString()), m_state.app.Texts);
    if (!read.ok()) {
        m_dialogs->inform(m_main, kApplicationTitle, Q(read.message));
        throw ProgramEnd{1};
    }
    m_state.app.Database = std::move(read.database);
    m_state.databaseLoaded = true;
    emit databaseLoaded();
    return true;
}

void AppController::fillMainWindow() {
    InputPage* input = m_main->inputPage();
    // 10: bounds of the summary limits.
    auto* sfMin = input->controls().sfMin;
    auto* sfMax = input->controls().sfMax;
    sfMin->setMinimum(kSfMinLowest);
    sfMin->setMaximum(kSfMinHighest);
    sfMax->setMinimum(kSfMaxLowest);
    sfMax->setMaximum(kSfMaxHighest);
    input->controls().sfMinLowest->setText(QStringLiteral(" %1 ≤ ").arg(FormatFixed(kSfMinLowest, 2)));
    input->controls().sfMinHighest->setText(QStringLiteral(" ≤ %1 ").arg(FormatFixed(kSfMinHighest, 2)));
    input->controls().sfMaxLowest->setText(QStringLiteral(" %1 ≤ ").arg(FormatFixed(kSfMaxLowest, 2)));
    input->controls().sfMaxHighest->setText(QStringLiteral(" ≤ %1 ").arg(FormatFixed(kSfMaxHighest, 2)));

    // 11: the main window's settings, then the unit system.
    MainWindowSettings current;
    current.MetricUnits = m_state.app.Units.MetricUnits;
    current.StyleName = m_state.app.Display.StyleName;
    current.SfMin = m_state.app.Design.asd.options.SfMin;
    current.SfMax = m_state.app.Design.asd.sfMax;
    const MainWindowSettings stored = ReadMainWindowSettings(
        ProfileFile::Load(SettingsFileToRead(m_settingsPaths)), m_state.app.Display.Format, current);
    m_state.app.Units.MetricUnits = stored.MetricUnits;
    m_main->action("MenuBarMetricMPa")->setChecked(stored.MetricStressMPa);
    input->controls().gammaM0->setText(FormatFixed(stored.GammaM0, 2));
    input->controls().gammaM1->setText(FormatFixed(stored.GammaM1, 2));
    m_state.app.Display.StyleName = stored.StyleName;
    m_state.app.Design.asd.options.SfMin = stored.SfMin;
    m_state.app.Design.asd.sfMax = stored.SfMax;
    m_units->applyStoredSystem();

    // 12: the summary limits as read, and both reduction factors at 1.
    // Each field's change runs its limit rule, which may move the other limit: both are shown as read.
    const double storedSfMin = m_state.app.Design.asd.options.SfMin;
    const double storedSfMax = m_state.app.Design.asd.sfMax;
    sfMin->setText(FormatShortest(storedSfMin));
    sfMax->setText(FormatShortest(storedSfMax));
    input->controls().betaB->setText(QStringLiteral("1"));
    input->controls().betaD->setText(QStringLiteral("1"));

    // 13: the stored style; no matching item keeps the look loaded at start.
    m_stylePresenter->applyStoredStyle();

    // 14-17: lists, the first verification and the grids belong to the tabs' presenters.
    emit fillLists();
    emit listsLaidOut();

    // 18: the summary and results tabs start disabled; the verification enables them.
    m_main->setTabEnabled("TabSheetSFTable", false);
    m_main->setTabEnabled("TabSheetResults", false);

    // 19: the accordion, opened at the actions of the design method.
    m_accordion->arm(true);
    if (m_state.app.Disclaimer.DesignMethodEC3) {
        input->expander("E_Actions")->setExpanded(true);
        input->controls().asdClassInfo->hide();
    } else {
        input->expander("E_Actions_ASD")->setExpanded(true);
    }

    // 20: the properties grid's rows; an empty hint, pile-length note and tag number.
    // The grid's rows are its height / 15, kept so at every scale.
    new RowFitter(input->controls().propertyGrid);
    m_main->statusLine()->setHint(QString());
    input->controls().pileLengthNote->clear();
    m_main->setTagNumber(0);

    // 22: the hover hints in the loaded language, and the "show all" state that the chart tab hands back
    // to the grade list.
    m_hints->rebuild();
    m_main->chartsPage()->controls().chartGrades->setProperty("tag", QStringLiteral("True"));

    // Names for screen readers, after every change of captions or values.
    auto* names = new AccessibleNames(m_main);
    connect(this, &AppController::languageLoaded, names, [names] { names->refresh(); });
    connect(this, &AppController::unitsApplied, names, [names] { names->refresh(); });
    connect(m_design.get(), &DesignController::evaluated, names, &AccessibleNames::refresh);
    names->refresh();

    // Keyboard mnemonics of the menus and buttons, chosen again for the texts of each language.
    auto* mnemonics = new Mnemonics(m_main);
    connect(this, &AppController::languageLoaded, mnemonics, [mnemonics] { mnemonics->refresh(); });
    mnemonics->refresh();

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
    const DisplayFormat& format = m_state.app.Display.Format;
    SettingsToWrite settings;
    settings.MetricUnits = m_state.app.Units.MetricUnits;
    settings.MetricStressMPa = m_main->action("MenuBarMetricMPa")->isChecked();
    settings.GammaM0Text =
        GammaTextToWrite(input->controls().gammaM0->text().toStdString(), kFirstStartGammaM0, format);
    settings.GammaM1Text =
        GammaTextToWrite(input->controls().gammaM1->text().toStdString(), kFirstStartGammaM1, format);
    settings.StyleName = m_state.app.Display.StyleName;
    settings.LanguageCode = m_state.app.Disclaimer.LanguageCode;
    settings.ScaleFactor = m_main->scaleSlider()->value() / 100.0;
    settings.DesignMethodEC3 = m_state.app.Disclaimer.DesignMethodEC3;
    settings.SfMin = m_state.app.Design.asd.options.SfMin;
    settings.SfMax = m_state.app.Design.asd.sfMax;
    // A settings file that could not be read is kept aside rather than replaced; the one line saying so
    // goes where the program's messages go.
    std::string notice;
    WriteSettingsFile(m_settingsPaths, settings, format, &notice);
    if (!notice.empty()) qWarning("%s", notice.c_str());
}

AboutBox* AppController::showAbout() {
    auto* about = new AboutBox(*this, m_main);
    about->setAttribute(Qt::WA_DeleteOnClose);
    about->showScaled(m_main->scaleSlider()->value() / 100.0);
    return about;
}

} // namespace tarnello::ui
