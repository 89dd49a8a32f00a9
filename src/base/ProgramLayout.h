#pragma once
// Where the program's data lie. A program run from its build folder (or any unpacked program folder) has
// its data beside it: the section database, idioma/, data/ and styles/. An installed program lies in
// PREFIX/bin and finds the same files in PREFIX/share/tarnello, relative to its own location, so the
// installation can move as a whole; its settings then live in the user's configuration folder only
// (SettingsPathsFor with `installed`).

#include <filesystem>

namespace tarnello {

struct ProgramLayout {
    std::filesystem::path programFolder; // the folder of the executable
    std::filesystem::path dataFolder;    // the folder of the program's data files
    bool installed = false;              // dataFolder is ../share/tarnello beside the executable's folder
};

// The layout of the program whose executable lies in `programFolder`: data beside the program when its
// language folder "idioma" is there, else PREFIX/share/tarnello when that folder exists, else beside the
// program (where the messages of missing files then point).
ProgramLayout ProgramLayoutFor(const std::filesystem::path& programFolder);

} // namespace tarnello
