#pragma once
// What both shells refuse before they evaluate a design: a language the program does not have, and a
// project file whose design cannot be evaluated (no section or grade of the database, no actions). The
// command-line tool and the report of a project file without a window give the same one-line messages.

#include "project/ProjectFile.h"

#include <optional>
#include <string>
#include <string_view>

namespace tarnello {

// The language code of `value` in capitals ("fr" -> "FR"), or none for a code the program has no language
// file for.
std::optional<std::string> ProgramLanguageCode(std::string_view value);
// The refusal of such a code: "--lang 'xx' is not a language: use EN, FR, ...".
std::string LanguageCodeRefusal(std::string_view value);

// The tails of the refusals of a project file without a section or grade of the database.
inline constexpr std::string_view kProjectNamesNoSection =
    "the project file names no section in the database";
inline constexpr std::string_view kProjectNamesNoGrade =
    "the project file names no steel grade in the database";

// Refuses actions the verification cannot use: none at all, or an axial force with the buckling check
// asked for but no buckling length. `where` prefixes the message. Throws DesignInputError.
void CheckDesignActions(const DesignInputs& inputs, const std::string& where);

// Refuses the design of a project file that cannot be evaluated as it stands: no section or grade of the
// database, or actions CheckDesignActions refuses. Throws DesignInputError.
void CheckProjectDesign(const ProjectData& project);

} // namespace tarnello
