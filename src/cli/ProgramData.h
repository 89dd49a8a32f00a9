#pragma once
// The data files a command works on (program/ProgramData: the language texts and the section database,
// found relative to the program's own folder, or the database named by --db) and the context of a command.

#include "base/LanguageTexts.h"
#include "cli/CommandLine.h"
#include "program/ProgramData.h"
#include "project/ProjectFile.h"
#include "sections/SectionDatabase.h"

#include <filesystem>
#include <ostream>

namespace tarnello::cli {

using tarnello::ProgramData;

// Loads the language file of `global.languageCode` and the database. Throws DataFileError.
ProgramData LoadProgramData(const GlobalOptions& global);

// Everything a command needs: the options, the data and the stream its results go to.
struct CliContext {
    const GlobalOptions& global;
    const ProgramData& data;
    std::ostream& out;
    // The project file of --project, read before the command ran; none without the option.
    const ProjectData* project = nullptr;
    // Standard output itself, for a command that writes its results as it computes them (batch) once its
    // input has been checked; `out` collects what is written only when the whole command succeeded.
    std::ostream* stream = nullptr;

    const SectionDatabase& database() const { return data.database; }
    const LanguageTexts& texts() const { return data.texts; }
    bool imperial() const { return global.units == UnitChoice::Imperial; }
};

} // namespace tarnello::cli
