/*
 * Builds a dialog with a logo, a word-wrapped text block, the version, a Credits label whose hover
 * shows a hidden callout, and an OK button. showScaled sizes, centres and shows it at a scale.
 * Once the box has been active, losing activation closes it.
 */
#include "windows/AboutBox.h"

#include "base/TextIds.h"
#include "frame/AppController.h"
#include "frame/WindowScale.h"
#include "widgets/Logo.h"
#include "windows/DisclaimerTexts.h"
#include "windows/WindowTitles.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace tarnello::ui {

AboutBox::AboutBox(AppController& controller, QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("TTarnelloAboutBox"));
    // Takes the parent's title, or the application title when there is no parent.
    setWindowTitle(parent ? parent->windowTitle() : kApplicationTitle);
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    auto* content = new QWidget(this);
    content->setObjectName(QStringLiteral("Layout4"));
    outer->addWidget(content);
    auto* layout = new QVBoxLayout(content);

    auto* top = new QHBoxLayout;
    auto* logo = new QLabel(content);
    logo->setObjectName(QStringLiteral("TI_AboutLogo"));
    top->addWidget(logo, 0, Qt::AlignTop);
    QStringList lines = {QStringLiteral("Ferrovane"), QStringLiteral("Sheet pile engineering")};
    // Fetches the controller's text for every integer id in the inclusive range, in ascending
    // order.
    for (int number = kTextAboutDesignOfSections; number <= kTextAboutLossOfThickness; ++number)
        lines << controller.text(number);
    lines << QStringLiteral("Contact: ") + kPublisherMail;
    // Lines are joined with CR LF; the plain text format keeps any markup characters literal.
    auto* text = new QLabel(lines.join(QStringLiteral("\r\n")), content);
    text->setObjectName(QStringLiteral("Lbl_AboutText"));
    text->setTextFormat(Qt::PlainText);
    text->setWordWrap(true);
    top->addWidget(text, 1);
    layout->addLayout(top, 1);

    auto* version = new QLabel(kVersionText, content);
    version->setObjectName(QStringLiteral("Version"));
    layout->addWidget(version);
    auto* author = new QLabel(QStringLiteral("Credits"), content);
    author->setObjectName(QStringLiteral("Lbl_Author"));
    author->setAttribute(Qt::WA_Hover);
    // This filter shows the callout on Enter and hides it on Leave.
    author->installEventFilter(this);
    layout->addWidget(author);
    m_callout =
        new QLabel(QStringLiteral("Built by the Tarnello team for the engineers who use it."), content);
    m_callout->setObjectName(QStringLiteral("CR_Author"));
    m_callout->setFrameShape(QFrame::StyledPanel);
    m_callout->setWordWrap(true);
    m_callout->hide();
    layout->addWidget(m_callout);

    auto* ok = new QPushButton(QStringLiteral("OK"), content);
    ok->setObjectName(QStringLiteral("B_OK"));
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    layout->addWidget(ok, 0, Qt::AlignRight);
}

void AboutBox::showScaled(double scale) {
    ApplyScaledFont(this, scale);
    if (auto* logo = findChild<QLabel*>(QStringLiteral("TI_AboutLogo")))
        logo->setPixmap(MakeLogo(RoundHalfEvenInt(64 * scale), palette().color(QPalette::WindowText)));
    setFixedSize(ScaledClientSize(scale, kBaseWidth, kBaseHeight));
    CentreOnScreen(this);
    show();
    raise();
    activateWindow();
}

void AboutBox::changeEvent(QEvent* event) {
    QDialog::changeEvent(event);
    if (event->type() == QEvent::ActivationChange) {
        // The flag keeps the box open until it has been active once, so a deactivation before it
        // first gains focus does not close it.
        if (isActiveWindow())
            m_wasActive = true;
        else if (m_wasActive)
            close(); // loses the focus: closes
    }
}

bool AboutBox::eventFilter(QObject* watched, QEvent* event) {
    if (watched->objectName() == QStringLiteral("Lbl_Author")) {
        if (event->type() == QEvent::Enter) m_callout->show();
        if (event->type() == QEvent::Leave) m_callout->hide();
    }
    return QDialog::eventFilter(watched, event);
}

} // namespace tarnello::ui
