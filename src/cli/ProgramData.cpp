/*
 * Locates and loads the data a command needs. It finds the program folder from the executable's
 * path, then loads the language file of the chosen language from its idioma folder, then the
 * section database from the given path or the default file in the data folder. The language texts
 * load first because the database reader and the integrity check both use them. Every failure
 * becomes a DataFileError naming the file.
 */
#include "cli/ProgramData.h"

#include "base/ProgramLayout.h"
#include "cli/CliErrors.h"
#include "sections/LanguageCheck.h"
#include "sections/SectionDatabaseReader.h"

#include <system_error>

namespace tarnello::cli {

std::filesystem::path ProgramFolder() {
    std::error_code error;
    // /proc/self/exe is the Linux link to the running executable; when it cannot be read, the
    // current folder is used instead.
    std::filesystem::path executable = std::filesystem::read_symlink("/proc/self/exe", error);
    if (error || executable.empty()) return std::filesystem::current_path();
    return executable.parent_path();
}

ProgramData LoadProgramData(const GlobalOptions& global) {
    ProgramData data;
    data.programFolder = ProgramLayoutFor(ProgramFolder()).dataFolder; // beside, or ../share/tarnello
    data.languagePath = data.programFolder / "idioma" / ("TarnelloLang" + global.languageCode + ".txt");
    try {
        data.texts = LanguageTexts::LoadFile(data.languagePath);
    } catch (const std::exception& error) {
        throw DataFileError("cannot read the language file " + data.languagePath.string() + ": " +
                            error.what());
    }

    data.databasePath = global.databasePath ? std::filesystem::path(*global.databasePath)
                                            : data.programFolder / kSectionDatabaseFileName;
    DatabaseLoadResult result = LoadSectionDatabase(data.databasePath, data.texts);
    switch (result.status) {
    case DatabaseLoadStatus::Ok:
        data.database = std::move(result.database);
        break;
    case DatabaseLoadStatus::FileMissing:
        throw DataFileError("no section database at " + data.databasePath.string());
    // For a read failure the specific detail is preferred, and the general message is used only
    // when no detail was given.
    case DatabaseLoadStatus::ReadFailure:
        throw DataFileError("cannot read the section database " + data.databasePath.string() + ": " +
                            (result.detail.empty() ? result.message : result.detail));
    }
    // Environment texts are applied before the integrity check, which takes its last line from the
    // loaded database.
    ApplyEnvironmentTexts(data.database, data.texts);

    LanguageCheckResult check = CheckLanguageIntegrity(data.texts, LanguageCheckLastLine(data.database));
    if (!check.passed())
        throw DataFileError("the language file " + data.languagePath.string() + " fails its integrity check" +
                            (check.detail.empty() ? std::string() : ": " + check.detail));
    return data;
}

} // namespace tarnello::cli
