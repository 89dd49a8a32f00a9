#include "frame/QtTranslations.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#include <memory>

namespace tarnello::ui {

namespace {

// The locales whose catalogue may serve a language, in order of preference: Qt's European Portuguese
// catalogue predates its message-box buttons, which the Brazilian one translates.
QStringList CandidateLocales(const QString& languageCode) {
    if (languageCode == QLatin1String("PT")) return {QStringLiteral("pt_PT"), QStringLiteral("pt_BR")};
    const QString locale = QtLocaleName(languageCode);
    return locale.isEmpty() ? QStringList() : QStringList{locale};
}

} // namespace

QString QtLocaleName(const QString& languageCode) {
    static const std::pair<const char*, const char*> kLocales[] = {
        {"FR", "fr_FR"}, {"DE", "de_DE"}, {"ES", "es_ES"}, {"PL", "pl_PL"},
        {"IT", "it_IT"}, {"PT", "pt_PT"}, {"RU", "ru_RU"},
    };
    for (const auto& [code, locale] : kLocales)
        if (languageCode == QLatin1String(code)) return QLatin1String(locale);
    return QString();
}

bool InstallQtTranslation(const QString& languageCode, const QString& programFolder) {
    static std::unique_ptr<QTranslator> installed;
    if (installed) {
        QCoreApplication::removeTranslator(installed.get());
        installed.reset();
    }
    const QStringList locales = CandidateLocales(languageCode);
    if (locales.isEmpty()) return languageCode == QLatin1String("EN");
    // "qt_xx" names the catalogues of every Qt module. A catalogue counts when it has the buttons.
    const QStringList folders = {QDir(programFolder).filePath(QStringLiteral("translations")),
                                 QLibraryInfo::path(QLibraryInfo::TranslationsPath)};
    for (const QString& locale : locales) {
        for (const QString& folder : folders) {
            auto translator = std::make_unique<QTranslator>();
            if (!translator->load(QStringLiteral("qt_") + locale, folder) ||
                translator->translate("QPlatformTheme", "&Yes").isEmpty())
                continue;
            QCoreApplication::installTranslator(translator.get());
            installed = std::move(translator);
            return true;
        }
    }
    return false;
}

} // namespace tarnello::ui
