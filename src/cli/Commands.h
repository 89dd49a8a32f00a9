#pragma once
// The commands of tarnello-cli. Each returns the exit status; bad input throws UsageError, an unreadable
// file DataFileError.

#include "cli/CliErrors.h"
#include "cli/CommandLine.h"
#include "cli/ProgramData.h"

namespace tarnello::cli {

int RunCatalogue(const CliContext& context, const CommandOptions& options);
int RunGrades(const CliContext& context, const CommandOptions& options);
int RunAnnexes(const CliContext& context, const CommandOptions& options);
int RunDump(const CliContext& context, const CommandOptions& options);
int RunLosses(const CliContext& context, const CommandOptions& options);
int RunVerify(const CliContext& context, const CommandOptions& options);
int RunRank(const CliContext& context, const CommandOptions& options);
int RunBatch(const CliContext& context, const CommandOptions& options);
int RunSelect(const CliContext& context, const CommandOptions& options);
int RunLife(const CliContext& context, const CommandOptions& options);
// analyse needs no database nor language texts: its context holds empty program data.
int RunAnalyse(const CliContext& context, const CommandOptions& options);

} // namespace tarnello::cli
