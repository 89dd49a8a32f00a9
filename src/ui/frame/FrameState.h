#pragma once
// What the window frame keeps between events: the disclaimer choices, the scale, the unit system, the
// style, the language and the input values of the frame's own fields. Values are metric.

#include "app/LanguageTexts.h"
#include "frame/UnitLabels.h"
#include "sections/SectionDatabase.h"

#include <QString>
#include <QStringList>

#include <array>

namespace tarnello::ui {

struct FrameState {
    // Disclaimer choices.
    QString languageCode;        // "EN" ... "RU"; empty until chosen
    QStringList availableCodes;  // codes whose language file exists, in menu order
    std::array<bool, 8> languagePresent{};
    bool designMethodEC3 = false;

    // Window scale and screen.
    double scaleFactor = 3.0;
    double screenWidth = 0;
    double screenHeight = 0;

    // Units and display.
    bool metricUnits = false;
    UnitLabels units;
    QString styleName;
    bool darkStyle = false;

    // Files and folders (with a trailing separator).
    QString programFolder;
    QString languageFilePath;
    QString sketchFolderScreen;
    QString sketchFolderPrint;

    // Language texts of the main window and the section database.
    LanguageTexts texts;
    SectionDatabase database;
    bool databaseLoaded = false;

    // Safety-factor limits of the summary table.
    static constexpr double kSfMinLowest = 1.0;
    static constexpr double kSfMinHighest = 2.0;
    static constexpr double kSfMaxLowest = 1.1;
    static constexpr double kSfMaxHighest = 10.0;
    double sfMin = 1.0;
    double sfMax = 1.1;
    double gammaM0 = 1.0;
    double gammaM1 = 1.0;

    // Actions and lengths as entered, metric.
    double mEd = 0, vEd = 0, nEd = 0;
    double waterPressure = 0, bucklingLength = 0;
    double wallLength = 0, pileLength = 0;
    double mAsd = 0, nAsd = 0, eAsd = 0;
};

} // namespace tarnello::ui
