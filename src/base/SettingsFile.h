#pragma once
// The settings file: the user's preferences from one run to the next, as a Windows-style profile file
// ("[Section]" lines, then "Key=Value" lines). The file lies beside the program: the program file's
// path with the extension ".INI". When that folder cannot be written, the file goes to the user's
// configuration folder ($XDG_CONFIG_HOME/tarnello or ~/.config/tarnello) and is read from there from
// then on, so that no preference is lost.
//
// Booleans are written "1" and "0"; read, "0" is false, any other integer true, anything else missing.
// Decimal numbers are written and read with the locale's decimal separator.

#include "base/NumberFormat.h"

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace tarnello {

// A plain model of a profile file: sections in file order, keys in section order. Section and key
// names compare without regard to ASCII letter case; values are trimmed of blanks.
class ProfileFile {
public:
    static ProfileFile Parse(std::string_view text);
    // A missing or unreadable file gives an empty profile.
    static ProfileFile Load(const std::filesystem::path& path);

    // A file read whole, or why it could not be: too large, not a regular file, a read error, or text that
    // is not a profile (a NUL byte, a line that is neither a comment, a section header nor "Key=Value"
    // within a section).
    struct Reading;
    static Reading Read(const std::filesystem::path& path);

    std::optional<std::string> Get(std::string_view section, std::string_view key) const;
    // Replaces the value, or appends the key (and the section) in the order of the calls.
    void Set(std::string_view section, std::string_view key, std::string_view value);
    std::string Serialize() const;

    std::optional<bool> GetBool(std::string_view section, std::string_view key) const;
    std::optional<double> GetDecimal(std::string_view section, std::string_view key,
                                     const DisplayFormat& format) const;

private:
    struct Entry {
        std::string key, value;
    };
    struct Section {
        std::string name;
        std::vector<Entry> entries;
        // The section's text as read (header to the next header), written back unchanged while no key of
        // it is set, so that sections of other programs or versions keep every byte.
        std::string text;
        bool edited = false;
    };
    std::vector<Section> m_sections;
    std::string m_preamble; // lines before the first section (comments), kept as read
};

struct ProfileFile::Reading {
    enum class Status { Missing, Read, Unusable } status = Status::Missing;
    ProfileFile file;   // empty unless Read
    std::string reason; // why an Unusable file could not be used
};

// Larger settings files are not read (they are kept, renamed aside, when the settings are written).
inline constexpr std::uintmax_t kSettingsFileMaxBytes = 1024 * 1024;

// Where the settings live. `besideProgram` is the program file's path with ".INI"; `userConfig` the
// same file name in the user's configuration folder (empty when neither $XDG_CONFIG_HOME nor $HOME is set).
// An installed program (base/ProgramLayout.h) has no file beside it: its settings live in the user's
// configuration folder only, so it never writes into the installation, even when run by root.
struct SettingsPaths {
    std::filesystem::path besideProgram; // empty for an installed program
    std::filesystem::path userConfig;
};
SettingsPaths SettingsPathsFor(const std::filesystem::path& programFile, bool installed = false);

// The file to read: the user's copy when one exists (it is written only when the program's folder
// could not be), otherwise the file beside the program.
std::filesystem::path SettingsFileToRead(const SettingsPaths& paths);

// Read by the disclaimer window.
struct DisclaimerSettings {
    std::string LanguageCode;    // empty: the first language offered
    double ScaleFactor = 3.0;    // 3.0: as large as the screen allows
    bool DesignMethodEC3 = true; // the method last used; EN 1993-5 on a first start
};
DisclaimerSettings ReadDisclaimerSettings(const ProfileFile& file, const DisplayFormat& format);

// The partial factors of a first start of the program (no settings, or settings that cannot be read), which
// the command-line tool takes too when neither a set nor values are given.
inline constexpr double kFirstStartGammaM0 = 1.0;
inline constexpr double kFirstStartGammaM1 = 1.15;

// Read by the main window.
struct MainWindowSettings {
    bool MetricUnits = false;
    bool MetricStressMPa = false; // check state of the MPa menu item
    double GammaM0 = kFirstStartGammaM0;
    double GammaM1 = kFirstStartGammaM1;
    std::string StyleName;
    double SfMin = 1.0;
    double SfMax = 1.1;
    bool FellBack = false; // a gamma value was missing or unreadable: every value is the fallback
};
// Keys that are missing keep their value from `current` (the state before reading). A missing or
// unreadable gamma value, or one below 1, makes every value the fallback: metric, MPa, gamma_M0 1.0,
// gamma_M1 1.15, style "Default", SfMin 1.0, SfMax 1.1.
MainWindowSettings ReadMainWindowSettings(const ProfileFile& file, const DisplayFormat& format,
                                          const MainWindowSettings& current = {});

// What the program writes when the main window closes.
struct SettingsToWrite {
    bool MetricUnits = true;
    bool MetricStressMPa = true;
    std::string GammaM0Text; // the text of the gamma_M0 box as typed
    std::string GammaM1Text;
    std::string StyleName;
    std::string LanguageCode;
    double ScaleFactor = 3.0; // the scale slider's value / 100
    bool DesignMethodEC3 = false;
    double SfMin = 1.0;
    double SfMax = 1.1;
};

// A gamma box's text as written: "%1.2f" of its number when it holds a number of at least 1, otherwise
// the fallback ("1.00" for gamma_M0, "1.15" for gamma_M1), also for text that is no number.
std::string GammaTextToWrite(const std::string& boxText, double fallback, const DisplayFormat& format);

// Sets the ten keys in their order (Units, Units_fy_Metric, gamma_M0Sel, gamma_M1Sel, Style, Idioma,
// AideScreenSize, AideDesignEC3_5, SfMin, SfMax) on `file`, keeping anything else it holds.
void StoreSettings(ProfileFile& file, const SettingsToWrite& settings, const DisplayFormat& format);

// Writes the settings: into the existing file's content (other sections are kept byte for byte), beside
// the program when possible (the user's copy is then removed), else into the user's configuration folder.
// Every write goes through SafeFileWriter. An existing file that cannot be read or parsed whole is never
// overwritten: it is renamed aside ("NAME.unreadable", "NAME.unreadable-2", ...) and `notice`, when given,
// receives one line saying so. Returns the path written, or nothing when neither place can be written.
std::optional<std::filesystem::path> WriteSettingsFile(const SettingsPaths& paths,
                                                       const SettingsToWrite& settings,
                                                       const DisplayFormat& format,
                                                       std::string* notice = nullptr);

} // namespace tarnello
