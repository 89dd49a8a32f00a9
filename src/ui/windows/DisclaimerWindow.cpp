/*
 * Builds the first window: a read-only disclaimer body with a Yes/No question box, a language
 * combo, a design method combo and a logo group, all captioned through DisclaimerTextsFor.
 * create() lists the languages whose files exist in the program folder, records the stored choices
 * and the fitted scale in the shared FrameState, and fills the texts. sizeAndCentre() then sizes
 * the window from that scale. A change of language rewrites every caption, a change of method
 * updates FrameState, and the two buttons only emit accepted or declined.
 */
#include "windows/DisclaimerWindow.h"

#include "frame/FrameState.h"
#include "frame/WindowScale.h"
#include "widgets/BandsGroupBox.h"
#include "widgets/Logo.h"
#include "widgets/Mnemonics.h"
#include "windows/DisclaimerTexts.h"
#include "windows/WindowTitles.h"

#include <QComboBox>
#include <QFileInfo>
#include <QGridLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPropertyAnimation>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

namespace tarnello::ui {

// The customise hint with only the title hint leaves the title bar without close, minimise or
// maximise buttons; the fixed-size hint also stops resizing on Windows.
DisclaimerWindow::DisclaimerWindow(FrameState& state, QWidget* parent)
    : QWidget(parent,
              Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::MSWindowsFixedSizeDialogHint),
      m_state(state) {
    setObjectName(QStringLiteral("TTarnelloSplashScreenBox"));
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    m_layout = new QWidget(this);
    m_layout->setObjectName(QStringLiteral("LayoutSplash"));
    outer->addWidget(m_layout);
    auto* grid = new QGridLayout(m_layout);
    grid->setContentsMargins(10, 10, 10, 10);
    grid->setSpacing(8);

    m_textGroup = new QGroupBox(m_layout);
    m_textGroup->setObjectName(QStringLiteral("GB_DisclaimerText"));
    auto* textLayout = new QVBoxLayout(m_textGroup);
    m_text = new QPlainTextEdit(m_textGroup);
    m_text->setObjectName(QStringLiteral("M_Disclaimer"));
    m_text->setReadOnly(true);
    textLayout->addWidget(m_text, 1);

    m_question = new BandsGroupBox(QStringLiteral("GB_Disclaimer"), m_textGroup);
    auto* questionLayout = new QHBoxLayout(m_question);
    m_yes = new QPushButton(m_question);
    m_yes->setObjectName(QStringLiteral("B_Yes"));
    m_no = new QPushButton(m_question);
    m_no->setObjectName(QStringLiteral("B_No"));
    m_busy = new QProgressBar(m_question);
    m_busy->setObjectName(QStringLiteral("AniInd"));
    // A range of 0 to 0 turns the bar into an indeterminate busy indicator; it stays hidden until
    // Yes is pressed.
    m_busy->setRange(0, 0);
    m_busy->setTextVisible(false);
    m_busy->setMaximumWidth(80);
    m_busy->hide();
    questionLayout->addStretch(1);
    questionLayout->addWidget(m_busy);
    questionLayout->addWidget(m_yes);
    questionLayout->addWidget(m_no);
    textLayout->addWidget(m_question);
    grid->addWidget(m_textGroup, 0, 0, 3, 1);

    m_languageGroup = new QGroupBox(m_layout);
    m_languageGroup->setObjectName(QStringLiteral("GB_Language"));
    auto* languageLayout = new QVBoxLayout(m_languageGroup);
    m_language = new QComboBox(m_languageGroup);
    m_language->setObjectName(QStringLiteral("CB_Language"));
    // A hidden second combo mirrors the visible one's items and index.
    m_languagePopup = new QComboBox(m_languageGroup);
    m_languagePopup->setObjectName(QStringLiteral("PB_Language"));
    m_languagePopup->hide();
    languageLayout->addWidget(m_language);
    grid->addWidget(m_languageGroup, 0, 1);

    m_methodGroup = new QGroupBox(m_layout);
    m_methodGroup->setObjectName(QStringLiteral("GB_DesignMethod"));
    m_methodGroup->setTitle(QStringLiteral(" EN 1993-5 / ASD "));
    auto* methodLayout = new QVBoxLayout(m_methodGroup);
    m_method = new QComboBox(m_methodGroup);
    m_method->setObjectName(QStringLiteral("CB_DesignMethod"));
    // Two empty items reserve index 0 for the first method and 1 for ASD; languageChanged fills in
    // their texts.
    m_method->addItems({QString(), QString()});
    // The column grows to the longer method name, so that neither is shown cut.
    m_method->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    methodLayout->addWidget(m_method);
    grid->addWidget(m_methodGroup, 1, 1);

    m_imageGroup = new QGroupBox(m_layout);
    m_imageGroup->setObjectName(QStringLiteral("GB_Image"));
    auto* imageLayout = new QVBoxLayout(m_imageGroup);
    auto* logo = new QLabel(m_imageGroup);
    logo->setObjectName(QStringLiteral("TI_Logo"));
    logo->setAlignment(Qt::AlignCenter);
    logo->setMinimumSize(40, 40);
    logo->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
    imageLayout->addWidget(logo, 1);
    m_version = new QLabel(m_imageGroup);
    m_version->setObjectName(QStringLiteral("Lbl_Version"));
    m_version->hide();
    grid->addWidget(m_imageGroup, 2, 1);
    grid->setColumnStretch(0, 3);
    grid->setColumnStretch(1, 1);
    grid->setRowStretch(2, 1);

    m_animation = new QPropertyAnimation(m_question, "bandDensity", this);
    m_animation->setObjectName(QStringLiteral("FloatAnimation1"));
    // Each finished run lowers the peak by 10 and the band intensity by 0.02, then restarts while
    // the peak is still above 0. From the initial 40, the runs peak at 40, 30, 20 and 10, for four
    // intensity steps and about 80 seconds in all.
    connect(m_animation, &QPropertyAnimation::finished, this, [this] {
        m_animationEnd -= 10;
        m_question->setBandIntensity(m_question->bandIntensity() - 0.02);
        if (m_animationEnd > 0) startAnimation(m_animationEnd);
    });

    // The popup follows the visible combo before languageChanged reads both indexes.
    connect(m_language, &QComboBox::currentIndexChanged, this, [this] {
        if (m_languagePopup->currentIndex() != m_language->currentIndex())
            m_languagePopup->setCurrentIndex(m_language->currentIndex());
        languageChanged();
    });
    connect(m_method, &QComboBox::currentIndexChanged, this, &DisclaimerWindow::designMethodChanged);
    // pressed fires before clicked, so the busy indicator appears as soon as Yes goes down, ahead
    // of the accepted signal.
    connect(m_yes, &QPushButton::pressed, m_busy, &QWidget::show);
    connect(m_yes, &QPushButton::clicked, this, &DisclaimerWindow::accepted);
    connect(m_no, &QPushButton::clicked, this, &DisclaimerWindow::declined);
}

void DisclaimerWindow::create(const QString& languageCode, bool designMethodEC3) {
    setWindowTitle(kApplicationTitle + QStringLiteral(" | Disclaimer "));
    // Blocks index signals while the combo is cleared and refilled; languageChanged then runs
    // once, explicitly, at the end.
    const QSignalBlocker blockLanguage(m_language);
    m_language->clear();
    m_languagePopup->clear();
    m_state.app.Disclaimer.AvailableLanguages.clear();
    const auto& languages = Languages();
    for (int i = 0; i < languages.size(); ++i) {
        // A language is offered only if its file exists in the idioma subfolder of the program
        // folder, named by its code with a .txt suffix.
        const bool present = QFileInfo::exists(m_state.programFolder + QStringLiteral("idioma/TarnelloLang") +
                                               QLatin1String(languages[i].code) + QStringLiteral(".txt"));
        // Indexed by position in Languages(), so the flag array needs one slot per language,
        // written whether or not the file is present.
        m_state.app.Disclaimer.LanguageFilePresent[static_cast<std::size_t>(i)] = present;
        if (!present) continue;
        // Present codes keep the Languages() order, and so do the combo items, so a combo index
        // and a position in this list refer to the same language.
        m_state.app.Disclaimer.AvailableLanguages.push_back(languages[i].code);
        m_language->addItem(languages[i].displayName);
        m_languagePopup->addItem(languages[i].displayName);
    }
    m_state.app.Disclaimer.LanguageCode = languageCode.toStdString();
    m_state.app.Disclaimer.DesignMethodEC3 = designMethodEC3;
    {
        const QSignalBlocker blockMethod(m_method);
        // The blocker keeps designMethodChanged from firing for this stored value.
        m_method->setCurrentIndex(designMethodEC3 ? 0 : 1);
    }
    // Without a primary screen, the previously stored screen size is used for the fit.
    if (QScreen* screen = QGuiApplication::primaryScreen()) {
        m_state.app.Scale.ScreenWidth = static_cast<float>(screen->size().width());
        m_state.app.Scale.ScreenHeight = static_cast<float>(screen->size().height());
    }
    m_state.app.Scale.ScaleFactor = static_cast<float>(FitScaleToScreen(
        m_state.app.Scale.ScaleFactor, m_state.app.Scale.ScreenWidth, m_state.app.Scale.ScreenHeight));
    ApplyScaledFont(this, m_state.app.Scale.ScaleFactor);
    // indexOf gives -1 for a code that is not available, and the clamp turns that into the first
    // available language.
    const int position = std::max<qsizetype>(0, m_state.availableCodes().indexOf(languageCode));
    // With no language file present, the combos stay empty at index -1.
    if (!m_state.app.Disclaimer.AvailableLanguages.empty()) {
        m_language->setCurrentIndex(static_cast<int>(position));
        m_languagePopup->setCurrentIndex(static_cast<int>(position));
    }
    // Called directly because the blocker on the language combo is still active at this point.
    languageChanged();
    startAnimation(m_animationEnd);
}

void DisclaimerWindow::sizeAndCentre() {
    const QSize client = ScaledClientSize(m_state.app.Scale.ScaleFactor, kBaseWidth, kBaseHeight);
    setFixedSize(client);
    if (auto* logo = findChild<QLabel*>(QStringLiteral("TI_Logo"))) {
        // The logo side scales from 90 pixels, rounded half to even: a scale of 1.25 gives 112.5
        // and so 112.
        const int side = RoundHalfEvenInt(90 * m_state.app.Scale.ScaleFactor);
        logo->setPixmap(MakeLogo(side, palette().color(QPalette::WindowText)));
    }
    CentreOnScreen(this);
}

void DisclaimerWindow::languageChanged() {
    // The popup's index is applied first and is then overwritten by the visible combo's whenever
    // that one has a selection; value() yields an empty string for an out-of-range index.
    if (m_languagePopup->currentIndex() >= 0)
        m_state.app.Disclaimer.LanguageCode =
            m_state.availableCodes().value(m_languagePopup->currentIndex()).toStdString();
    if (m_language->currentIndex() >= 0)
        m_state.app.Disclaimer.LanguageCode =
            m_state.availableCodes().value(m_language->currentIndex()).toStdString();
    const DisclaimerTexts texts = DisclaimerTextsFor(m_state.languageCode());
    m_languageGroup->setTitle(texts.language);
    m_question->setTitle(texts.question);
    m_textGroup->setTitle(texts.textGroup);
    QString letters;
    const QStringList buttons = WithMnemonics({texts.yes, texts.no}, letters);
    m_yes->setText(buttons[0]);
    m_no->setText(buttons[1]);
    const QSignalBlocker blockMethod(m_method);
    m_method->setItemText(0, texts.designMethods.value(0));
    m_method->setItemText(1, texts.designMethods.value(1));
    m_text->setPlainText(texts.disclaimer);
    const int index = LanguageIndex(m_state.languageCode());
    // An unknown code falls back to the first entry's version label.
    const QString version = index >= 0 ? Languages()[index].versionLabel : Languages()[0].versionLabel;
    m_version->setText(version);
    m_imageGroup->setTitle(QStringLiteral(" %1 ").arg(version));
    m_method->update();
}

void DisclaimerWindow::designMethodChanged() {
    // Index 0 is the first method, so any other index, including -1, stores false.
    m_state.app.Disclaimer.DesignMethodEC3 = m_method->currentIndex() == 0;
}

void DisclaimerWindow::startAnimation(double endValue) {
    // Stopping first lets a restart from the finished handler or from create() begin cleanly. Each
    // run lasts 20 seconds, rising from 0 to endValue at the midpoint and falling back to 0.
    m_animation->stop();
    m_animation->setDuration(20000);
    m_animation->setStartValue(0.0);
    m_animation->setKeyValueAt(0.5, endValue);
    m_animation->setEndValue(0.0);
    m_animation->start();
}

} // namespace tarnello::ui
