#pragma once
// The program's own data, found the same way by the window, the report of a file without a window and the
// command-line tool: the folder of the executable, the language texts of a language code and the section
// database (the program folder's, or another one named by the user). No Qt: both shells use it.

#include "base/LanguageTexts.h"
#include "sections/SectionDatabase.h"

#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>

namespace tarnello {

// A data file of the program that cannot be read or fails its check. The message names the file.
class ProgramDataError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The folder of the running executable, with the program's data files beside it.
std::filesystem::path ProgramFolder();

// The language file of a language code ("EN") in the program folder.
std::filesystem::path LanguageFilePath(const std::filesystem::path& programFolder, const std::string& code);

struct ProgramData {
    std::filesystem::path programFolder; // where the data files lie (base/ProgramLayout.h)
    std::filesystem::path databasePath;
    std::filesystem::path languagePath;
    LanguageTexts texts;
    SectionDatabase database;
};

// Loads the language file of `languageCode` and the database (`databasePath`, else the program folder's),
// with the database's environment captions in that language, and checks the language file against the
// database. Throws ProgramDataError.
ProgramData LoadProgramData(const std::string& languageCode,
                            const std::optional<std::string>& databasePath = std::nullopt);

} // namespace tarnello
