#pragma once
// The command line of the desktop program: the usage text of --help (the manual page tarnello(1) is made
// from it at build time) and the answer to --version. Both are printed before any window or display is
// needed.

#include <string>

namespace tarnello::ui {

std::string ProgramUsageText();
std::string ProgramVersionLine(); // "tarnello X.Y.Z" with the build's version

} // namespace tarnello::ui
