#pragma once
// The settings file beside the program ("<program>.INI"): read at the disclaimer and at the main window,
// written when the main window closes.

#include <QString>

namespace tarnello::ui {

struct DisclaimerSettings {
    QString languageCode;       // empty when missing
    double scaleFactor = 3.0;   // 3.0 when missing
    bool designMethodEC3 = false;
};

struct MainWindowSettings {
    bool metricUnits = true;
    bool metricMPa = true;
    double gammaM0 = 1.0;
    double gammaM1 = 1.15;
    QString styleName = QStringLiteral("Default");
    double sfMin = 1.0;
    double sfMax = 1.1;
    bool fellBack = true; // a gamma value was missing or unreadable: every value above is the fallback
};

struct SettingsToWrite {
    bool metricUnits = true;
    bool metricMPa = true;
    QString gammaM0Text; // "%1.2f"
    QString gammaM1Text;
    QString styleName;
    QString languageCode;
    double scaleFactor = 1.0;
    bool designMethodEC3 = false;
    double sfMin = 1.0;
    double sfMax = 1.1;
};

class SettingsStore {
public:
    explicit SettingsStore(QString path) : m_path(std::move(path)) {}
    const QString& path() const { return m_path; }

    DisclaimerSettings readDisclaimer() const;
    // `current` holds the values in force; keys that are missing keep them, unless the fallback applies.
    MainWindowSettings readMainWindow(bool currentMetric, const QString& currentStyle, double currentSfMin,
                                      double currentSfMax) const;
    // Returns false when the file cannot be written.
    bool write(const SettingsToWrite& settings) const;

private:
    QString m_path;
};

} // namespace tarnello::ui
