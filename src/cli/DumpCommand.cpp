// dump: the whole database as readable text (the core's dump, shared with the catalogue tools).

#include "cli/Commands.h"
#include "sections/DatabaseDump.h"
#include "sections/SectionDatabaseReader.h"

namespace tarnello::cli {

int RunDump(const CliContext& context, const CommandOptions&) {
    if (context.global.format != OutputFormat::Text)
        throw UsageError("dump writes text only: leave out --format or use --format text");
    // The file as stored: read again, since the loaded database carries the captions of the language.
    DatabaseLoadResult stored = LoadSectionDatabase(context.data.databasePath, context.texts());
    if (!stored.ok())
        throw DataFileError("cannot read the section database " + context.data.databasePath.string());
    DumpSectionDatabase(stored.database, context.out);
    return kExitOk;
}

} // namespace tarnello::cli
