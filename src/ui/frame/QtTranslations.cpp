#include "frame/QtTranslations.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#include <memory>

namespace tarnello::ui {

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
    const QString locale = QtLocaleName(languageCode);
    if (locale.isEmpty()) return languageCode == QLatin1String("EN");
    auto translator = std::make_unique<QTranslator>();
    // "qt_xx" names the catalogues of every Qt module; the locale's fallbacks ("pt_PT", "pt") are tried.
    const QStringList folders = {QDir(programFolder).filePath(QStringLiteral("translations")),
                                 QLibraryInfo::path(QLibraryInfo::TranslationsPath)};
    for (const QString& folder : folders) {
        if (translator->load(QLocale(locale), QStringLiteral("qt"), QStringLiteral("_"), folder) &&
            !translator->isEmpty()) {
            QCoreApplication::installTranslator(translator.get());
            installed = std::move(translator);
            return true;
        }
    }
    return false;
}

} // namespace tarnello::ui
