#include "cli/ProgramData.h"

#include "cli/CliErrors.h"

namespace tarnello::cli {

ProgramData LoadProgramData(const GlobalOptions& global) {
    try {
        return tarnello::LoadProgramData(global.languageCode, global.databasePath);
    } catch (const ProgramDataError& error) {
        throw DataFileError(error.what());
    }
}

} // namespace tarnello::cli
