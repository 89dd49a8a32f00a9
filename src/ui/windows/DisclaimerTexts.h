#pragma once
// The disclaimer window's own texts in the languages it offers. The window does not use the language
// files; it only checks which of them exist.

#include <QString>
#include <QStringList>

namespace tarnello::ui {

struct LanguageEntry {
    const char* code;     // "EN"
    const char* menuName; // object name of the main window's menu item
    QString displayName;  // item text of CB_Language
    QString menuText;     // text of the language menu item
    QString versionLabel; // "Version July 2017"
};

// The eight languages in the order they are offered.
const QList<LanguageEntry>& Languages();
int LanguageIndex(const QString& code); // -1 for an unknown code

struct DisclaimerTexts {
    QString language;          // GB_Language
    QString question;          // GB_Disclaimer
    QString textGroup;         // GB_DisclaimerText
    QString yes;               // B_Yes
    QString no;                // B_No
    QStringList designMethods; // CB_DesignMethod items: EN 1993-5, ASD
    QString disclaimer;        // M_Disclaimer, lines ending with CR LF
};

// The window's texts for a language code; EN, PL, IT, RU have the English texts, PT Portuguese captions
// with the English disclaimer.
DisclaimerTexts DisclaimerTextsFor(const QString& code);

inline const QString kPublisherWeb = QStringLiteral("https://www.ferrovane.example/tarnello");
inline const QString kPublisherMail = QStringLiteral("tarnello@ferrovane.example");

} // namespace tarnello::ui
