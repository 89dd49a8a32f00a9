/*
 * Finds the program's data folder from the executable's folder alone: that folder when it holds
 * "idioma", else PREFIX/share/tarnello when the folder is named "bin" and that folder exists.
 */
#include "base/ProgramLayout.h"

#include <system_error>

namespace tarnello {

ProgramLayout ProgramLayoutFor(const std::filesystem::path& programFolder) {
    ProgramLayout layout;
    layout.programFolder = programFolder;
    layout.dataFolder = programFolder;
    std::error_code error;
    // File system errors land in `error` and count as no such folder.
    if (std::filesystem::is_directory(programFolder / "idioma", error)) return layout;
    // "PREFIX/bin/" or "PREFIX/bin": the parent of the folder's own name.
    std::filesystem::path folder = programFolder;
    if (!folder.has_filename()) folder = folder.parent_path();
    const std::filesystem::path shared = folder.parent_path() / "share" / "tarnello";
    if (folder.filename() == "bin" && std::filesystem::is_directory(shared, error)) {
        layout.dataFolder = shared;
        layout.installed = true;
    }
    return layout;
}

} // namespace tarnello
