#pragma once
// The inputs of a wall on the command line: the points file (CSV), the zones of each face
// (--front-zones, --back-zones) and the design inputs of the wall, read over a project file's `wall`.
//
// Points file: a header row names the columns in any order, without regard to case: `level` or `depth`,
// the actions of the method (EN 1993-5: MEd, VEd, NEd; ASD: M, N), optionally `stage` and `w` (EN 1993-5).
// Separator "," or ";" (decimal point "."), UTF-8 with or without BOM, CR LF or LF, quoted fields. A unit
// row may follow the header; it is checked. Rows are numbered from 1 at the first data row; every error
// names the row and the column.

#include "cli/CommandLine.h"
#include "cli/ProgramData.h"
#include "design/Wall.h"

#include <string>
#include <string_view>
#include <vector>

namespace tarnello::cli {

inline constexpr std::size_t kWallPointsMax = 100000;

// Reads the points of a points file (`path` names it in messages) from its bytes. `topLevel` (metres) is
// the origin of depths. Throws UsageError for the content.
std::vector<WallPoint> ParseWallPoints(std::string_view bytes, const std::string& path, DesignMethod method,
                                       const SectionDatabase& db, const DisplayUnits& units, double topLevel,
                                       bool& byDepth);
// The same from a file; DataFileError when it cannot be read.
std::vector<WallPoint> ReadWallPointsFile(const std::string& path, DesignMethod method,
                                          const SectionDatabase& db, const DisplayUnits& units,
                                          double topLevel, bool& byDepth);

// The design inputs and the wall of a wall command (wall, select --points, life --points). `forLife`:
// the service life and the protections are left to the command (read without them).
struct WallSetup {
    DesignInputs inputs;
    WallInputs wall;
};
WallSetup ReadWallSetup(const CliContext& context, const CommandOptions& options, bool forLife);

// Refuses a wall the core cannot check (CheckWall), as a UsageError.
void CheckWallSetup(const CliContext& context, const WallSetup& setup);

// life --points: the longest service life of the whole wall.
int RunWallLife(const CliContext& context, const CommandOptions& options);

// The text of the zones of a face as --front-zones takes them (for messages and the text output).
std::string ZonesText(const std::vector<WallZone>& zones, bool useTables, ProjectValueKind kind,
                      const DisplayUnits& units);

} // namespace tarnello::cli
