#pragma once
// The commands of tarnello-cli. Each returns the exit status; bad input throws UsageError, an unreadable
// file DataFileError.

#include "cli/CliErrors.h"
#include "cli/CommandLine.h"
#include "cli/ProgramData.h"
#include "design/Wall.h"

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
int RunWall(const CliContext& context, const CommandOptions& options);

// The inputs a command ran with (and its wall, when it checked one), with its section, grade and unit
// system, as a project file (--save-project). DataFileError when it cannot be written.
void SaveProject(const CliContext& context, const CommandOptions& options, const DesignInputs& inputs,
                 int section, int grade, const std::string& path, const WallInputs* wall = nullptr);

} // namespace tarnello::cli
