#pragma once
// The window's process-wide state: the disclaimer's choices, scale, units, display, files, the language
// texts and the section database, and the complete inputs of the design on screen (DesignInputs). The
// design's results are not kept here: the window's design controller holds the last evaluation. Each group
// is written by one owner and read by the others.

#include "base/LanguageTexts.h"
#include "base/NumberFormat.h"
#include "base/ProgramVersion.h"
#include "base/Units.h"
#include "design/DesignInputs.h"
#include "sections/SectionDatabase.h"

#include <array>
#include <filesystem>
#include <string>
#include <vector>

namespace tarnello {

// Program-wide constants.
inline constexpr char kApplicationTitle[] = " Tarnello " TARNELLO_VERSION " ";
inline constexpr char kMainCaptionEC3[] = " Tarnello " TARNELLO_VERSION " | EC3-5 ";
inline constexpr char kMainCaptionASD[] = " Tarnello " TARNELLO_VERSION " | ASD ";
inline constexpr char kDisclaimerCaptionSuffix[] = " | Disclaimer ";
inline constexpr char kVersionText[] = "Beta-version " TARNELLO_VERSION " - " TARNELLO_RELEASE_MONTH;
inline constexpr int kDisclaimerBaseWidth = 680;
inline constexpr int kDisclaimerBaseHeight = 445;
inline constexpr int kMainBaseWidth = 844;
inline constexpr int kMainBaseHeight = 600;

// The eight interface languages, in menu order.
inline constexpr std::array<const char*, 8> kLanguageCodes = {"EN", "FR", "DE", "ES", "PL", "IT", "PT", "RU"};

struct DisclaimerChoices {
    std::string LanguageCode;                    // one of kLanguageCodes once chosen
    std::vector<std::string> AvailableLanguages; // codes whose language file exists, in menu order
    std::array<bool, 8> LanguageFilePresent{};   // per entry of kLanguageCodes
    std::array<std::string, 8> LanguageVersionLabel;
    bool DesignMethodEC3 = false; // true EN 1993-5, false ASD
};

struct WindowScale {
    float ScaleFactor = 3.0f; // 3.0: as large as the screen allows
    float ScreenWidth = 0;
    float ScreenHeight = 0;
};

struct UnitSystem {
    bool MetricUnits = false;    // false until the settings are read
    bool MetricStressMPa = true; // metric stresses labelled MPa (true) or N/mm² (false)
    UnitLabels Labels;
};

struct DisplaySettings {
    DisplayFormat Format;
    std::string StyleName;
    bool DarkStyle = false;
};

struct FilesAndFolders {
    std::filesystem::path ProgramFolder; // folder of the program file
    std::filesystem::path LanguageFilePath;
    std::filesystem::path SketchFolderScreen; // ProgramFolder / "data/72"
    std::filesystem::path SketchFolderPrint;  // ProgramFolder / "data/300"
};

struct AppState {
    DisclaimerChoices Disclaimer;
    WindowScale Scale;
    UnitSystem Units;
    DisplaySettings Display;
    FilesAndFolders Files;
    LanguageTexts Texts;
    SectionDatabase Database;
    // The complete inputs of the design on screen, metric.
    DesignInputs Design;
};

} // namespace tarnello
