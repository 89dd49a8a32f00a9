#pragma once
// Project files (".tarnello"): every input of one design with its unit system, as UTF-8 JSON. Quantities
// are stored in the metric units of the engine whatever the display units; the section, grade, corrosion
// annex and partial-factor set are stored by name, so a file stays valid when a database reorders them.
//
// Reading is strict: bytes that are not JSON, a value of the wrong type, a number that is not finite or
// lies outside the bound its field has in the window and in the command-line tool (design/InputBounds),
// another format or a newer version end the reading with a ProjectFileError that names the file, the key
// and the problem; nothing is returned. A name that the database in use does not hold is not an error:
// the reading goes on without it and reports it in `notices`. Unknown keys are ignored, except inside
// the `wall` object, which is read strictly.
//
// Writing goes through base/SafeFile: a failed write leaves the old file as it was and throws a
// FileWriteError saying why.

#include "base/DisplayUnits.h"
#include "base/SafeFile.h"
#include "design/DesignInputs.h"
#include "design/Wall.h"
#include "sections/SectionDatabase.h"

#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace tarnello {

inline constexpr char kProjectFormatName[] = "tarnello-project";
inline constexpr int kProjectFormatVersion = 1;
inline constexpr char kProjectFileExtension[] = ".tarnello";
// Larger files are refused before they are parsed; a project is a few kilobytes, a wall of the most points
// some 20 MB.
inline constexpr std::size_t kProjectFileMaxBytes = 32 * 1024 * 1024;
// The most points of a wall.
inline constexpr std::size_t kProjectWallPointsMax = 100000;
// The longest comments memo kept in a file, in bytes.
inline constexpr std::size_t kProjectCommentsMaxBytes = 1024 * 1024;

// What a project file holds.
struct ProjectData {
    DesignInputs inputs;
    UnitChoice units = UnitChoice::Metric;
    // The partial-factor set of the database the factors were taken from; none for factors typed freely.
    // The factors themselves are always in inputs.ec3.
    std::optional<int> partialFactorSet;
    // The wall checked along its height (points and zones of each face), when the project has one.
    std::optional<WallInputs> wall;
};

struct ProjectLoad {
    ProjectData project;
    // One line for each name the database does not hold ("the section 'Z 99' is not in the database").
    std::vector<std::string> notices;
};

// A project file that cannot be read or written. The message is one line in English, naming the file and,
// for a value, its key ("design.tarnello: ec3.actions.MEd: 1e+999 is not a finite number").
class ProjectFileError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Reads the text of a project file; `fileName` names it in messages. Throws ProjectFileError.
ProjectLoad ParseProject(std::string_view text, const std::string& fileName, const SectionDatabase& database);
// Reads a project file. Throws ProjectFileError (also when the file cannot be opened).
ProjectLoad ReadProjectFile(const std::filesystem::path& path, const SectionDatabase& database);

// The text of a project file for `project` (indented JSON, ending in a line break).
std::string ProjectText(const ProjectData& project, const SectionDatabase& database);
// Writes the project file through SafeFileWriter; `inputs` are the files the run read, which the file
// written may not replace. Throws FileWriteError.
void WriteProjectFile(const std::filesystem::path& path, const ProjectData& project,
                      const SectionDatabase& database, const std::vector<std::filesystem::path>& inputs = {});

// The partial-factor set whose factors are those of `parameters` (the first of equal sets), if any.
std::optional<int> MatchingPartialFactorSet(const Ec3Parameters& parameters, const SectionDatabase& database);

} // namespace tarnello

namespace tarnello {
// The design method of a project file, read without a database (for the start window); none when the file
// cannot be read or is no project file.
std::optional<DesignMethod> ProjectFileMethod(const std::filesystem::path& path);
} // namespace tarnello
