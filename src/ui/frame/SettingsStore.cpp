/*
 * Reads and writes the program's settings as an INI-style profile of "[section]" and "key=value"
 * lines. Each read parses the whole file again into a hash keyed by the lower-cased section and
 * key, so lookups ignore case. readText, readBool and readNumber turn entries into optionals, and
 * the callers supply defaults. write rebuilds the whole file from SettingsToWrite and replaces it
 * through QSaveFile, so any entry not in its list is lost.
 */
#include "frame/SettingsStore.h"

#include "frame/NumberText.h"

#include <QFile>
#include <QHash>
#include <QSaveFile>

#include <optional>

namespace tarnello::ui {

namespace {

using Profile = QHash<QString, QString>; // "section\nkey" -> value

Profile readProfile(const QString& path) {
    Profile profile;
    QFile file(path);
    // A missing or unreadable file gives an empty profile, so every read falls back to its
    // default.
    if (!file.open(QIODevice::ReadOnly)) return profile;
    QString section;
    const QString text = QString::fromUtf8(file.readAll());
    // Splitting on '\n' and trimming also strips the '\r' of the "\r\n" line ends that write
    // produces.
    for (QString line : text.split(QLatin1Char('\n'))) {
        line = line.trimmed();
        if (line.startsWith(QLatin1Char('[')) && line.endsWith(QLatin1Char(']'))) {
            // "[ Units ]" becomes the section "units".
            section = line.mid(1, line.size() - 2).trimmed().toLower();
            continue;
        }
        const qsizetype equals = line.indexOf(QLatin1Char('='));
        // Skips lines without '=', lines with an empty key ("=5") and any line before the first
        // section header.
        if (equals <= 0 || section.isEmpty()) continue;
        const QString key = section + QLatin1Char('\n') + line.left(equals).trimmed().toLower();
        // On a duplicate key the first occurrence wins.
        if (!profile.contains(key)) profile.insert(key, line.mid(equals + 1).trimmed());
    }
    return profile;
}

std::optional<QString> readText(const Profile& profile, const QString& section, const QString& key) {
    const auto it = profile.find(section.toLower() + QLatin1Char('\n') + key.toLower());
    if (it == profile.end()) return std::nullopt;
    return *it;
}

std::optional<bool> readBool(const Profile& profile, const QString& section, const QString& key) {
    const auto text = readText(profile, section, key);
    if (!text) return std::nullopt;
    bool ok = false;
    // Any integer counts: "0" is false, "1" or "2" true, "yes" gives no value.
    const long long number = text->toLongLong(&ok);
    if (!ok) return std::nullopt;
    return number != 0;
}

std::optional<double> readNumber(const Profile& profile, const QString& section, const QString& key) {
    const auto text = readText(profile, section, key);
    if (!text) return std::nullopt;
    return ParseNumber(*text);
}

} // namespace

DisclaimerSettings SettingsStore::readDisclaimer() const {
    const Profile profile = readProfile(m_path);
    DisclaimerSettings settings;
    settings.languageCode = readText(profile, QStringLiteral("Idioma"), QStringLiteral("Idioma")).value_or(QString());
    settings.scaleFactor =
        readNumber(profile, QStringLiteral("AideScreenSize"), QStringLiteral("AideScreenSize")).value_or(3.0);
    settings.designMethodEC3 =
        readBool(profile, QStringLiteral("AideDesignEC3_5"), QStringLiteral("AideDesignEC3_5")).value_or(false);
    return settings;
}

MainWindowSettings SettingsStore::readMainWindow(bool currentMetric, const QString& currentStyle,
                                                 double currentSfMin, double currentSfMax) const {
    const Profile profile = readProfile(m_path);
    MainWindowSettings fallback;
    MainWindowSettings settings;
    // Missing units keep the window's current choice rather than a fixed default.
    settings.metricUnits = readBool(profile, QStringLiteral("Units"), QStringLiteral("Metric")).value_or(currentMetric);
    settings.metricMPa = readBool(profile, QStringLiteral("Units_fy_Metric"), QStringLiteral("MPa")).value_or(false);
    const auto gamma0 = readNumber(profile, QStringLiteral("gamma_M0Sel"), QStringLiteral("gamma_M0Sel"));
    const auto gamma1 = readNumber(profile, QStringLiteral("gamma_M1Sel"), QStringLiteral("gamma_M1Sel"));
    // Both safety factors must be present and readable; otherwise the whole result is a default
    // MainWindowSettings, so the units already read are discarded as well.
    if (!gamma0 || !gamma1) return fallback;
    settings.gammaM0 = *gamma0;
    settings.gammaM1 = *gamma1;
    settings.styleName = readText(profile, QStringLiteral("Style"), QStringLiteral("Style")).value_or(currentStyle);
    settings.sfMin = readNumber(profile, QStringLiteral("SfMin"), QStringLiteral("SfMin")).value_or(currentSfMin);
    settings.sfMax = readNumber(profile, QStringLiteral("SfMax"), QStringLiteral("SfMax")).value_or(currentSfMax);
    // Only this path, with both factors read, marks the settings as not fallen back.
    settings.fellBack = false;
    return settings;
}

bool SettingsStore::write(const SettingsToWrite& s) const {
    // Flags are written as "1" and "0", which readBool reads back as true and false.
    const auto flag = [](bool value) { return value ? QStringLiteral("1") : QStringLiteral("0"); };
    const QList<std::pair<QString, std::pair<QString, QString>>> entries = {
        {QStringLiteral("Units"), {QStringLiteral("Metric"), flag(s.metricUnits)}},
        {QStringLiteral("Units_fy_Metric"), {QStringLiteral("MPa"), flag(s.metricMPa)}},
        {QStringLiteral("gamma_M0Sel"), {QStringLiteral("gamma_M0Sel"), s.gammaM0Text}},
        {QStringLiteral("gamma_M1Sel"), {QStringLiteral("gamma_M1Sel"), s.gammaM1Text}},
        {QStringLiteral("Style"), {QStringLiteral("Style"), s.styleName}},
        {QStringLiteral("Idioma"), {QStringLiteral("Idioma"), s.languageCode}},
        {QStringLiteral("AideScreenSize"), {QStringLiteral("AideScreenSize"), FormatShortest(s.scaleFactor)}},
        {QStringLiteral("AideDesignEC3_5"), {QStringLiteral("AideDesignEC3_5"), flag(s.designMethodEC3)}},
        {QStringLiteral("SfMin"), {QStringLiteral("SfMin"), FormatShortest(s.sfMin)}},
        {QStringLiteral("SfMax"), {QStringLiteral("SfMax"), FormatShortest(s.sfMax)}},
    };
    QString text;
    // Each key gets its own section named like it (except the two unit flags), with "\r\n" line
    // ends.
    for (const auto& [section, keyValue] : entries)
        text += QLatin1Char('[') + section + QStringLiteral("]\r\n") + keyValue.first + QLatin1Char('=') +
                keyValue.second + QStringLiteral("\r\n");
    // QSaveFile writes to a temporary file and replaces the target only on commit, so a failed
    // open or write leaves the old settings file as it was.
    QSaveFile file(m_path);
    if (!file.open(QIODevice::WriteOnly)) return false;
    file.write(text.toUtf8());
    return file.commit();
}

} // namespace tarnello::ui
