// Commands waiting for the engine.
#include "cli/Commands.h"
namespace tarnello::cli {
// Each of these four commands does nothing but throw a UsageError naming itself, so calling one
// ends with that message and no result.
int RunLosses(const CliContext&, const CommandOptions&) {
    throw UsageError("losses: not yet");
}
int RunVerify(const CliContext&, const CommandOptions&) {
    throw UsageError("verify: not yet");
}
int RunRank(const CliContext&, const CommandOptions&) {
    throw UsageError("rank: not yet");
}
int RunBatch(const CliContext&, const CommandOptions&) {
    throw UsageError("batch: not yet");
}
} // namespace tarnello::cli
