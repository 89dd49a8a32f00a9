#pragma once
// The window's calls into the calculation core for reading language files and the section database, in
// one place.

#include "app/LanguageTexts.h"
#include "sections/SectionDatabase.h"

#include <QString>

#include <cstdint>

namespace tarnello::ui {

inline const QString kDatabaseFileName = QStringLiteral("SSP Tarnello.daa");

// Reads a language file; throws std::runtime_error with a readable message when it cannot.
LanguageTexts ReadLanguageFile(const QString& path);

// Check number of a language file: 851970 minus the 32-bit sum of the UTF-16 code units of lines 0..lastLine.
std::int32_t LanguageCheckNumber(const LanguageTexts& texts, int lastLine);

enum class DatabaseStatus { Ok, FileMissing, ReadFailure };
struct DatabaseRead {
    DatabaseStatus status = DatabaseStatus::ReadFailure;
    QString message; // the failure message (language text 8 and detail)
    SectionDatabase database;
};
DatabaseRead ReadDatabaseFile(const QString& path, const LanguageTexts& texts);
// A file chosen by the user for the missing database: named like the database and existing.
bool IsAcceptableDatabaseChoice(const QString& path);

} // namespace tarnello::ui
