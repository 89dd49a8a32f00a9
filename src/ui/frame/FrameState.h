#pragma once
// What the window keeps between events: the program's state (AppState, with the design inputs) and the
// program folder in the window's string type.

#include "design/AppState.h"

#include <QString>
#include <QStringList>

namespace tarnello::ui {

struct FrameState {
    AppState app;
    // app.Files.ProgramFolder as the window uses it: '/' separators and a trailing '/'.
    QString programFolder;
    bool databaseLoaded = false;

    // Convenience views of app in the window's string type.
    QString languageCode() const { return QString::fromStdString(app.Disclaimer.LanguageCode); }
    QString styleName() const { return QString::fromStdString(app.Display.StyleName); }
    QStringList availableCodes() const {
        QStringList codes;
        for (const auto& code : app.Disclaimer.AvailableLanguages)
            codes << QString::fromStdString(code);
        return codes;
    }
    bool designMethodEC3() const { return app.Disclaimer.DesignMethodEC3; }
    bool metricUnits() const { return app.Units.MetricUnits; }
    bool databaseHasSections() const { return databaseLoaded && app.Database.SectionCount > 0; }
};

// A UTF-8 core string as a window string.
inline QString Q(const std::string& text) {
    return QString::fromStdString(text);
}

} // namespace tarnello::ui
