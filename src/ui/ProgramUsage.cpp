#include "ProgramUsage.h"

#include "base/ProgramVersion.h"

namespace tarnello::ui {

std::string ProgramUsageText() {
    return R"(Usage: tarnello [FILE.tarnello]
       tarnello --export-pdf OUT.pdf FILE.tarnello [--lang EN|FR|DE|ES|PL|IT|PT|RU]
       tarnello --help | --version

Without arguments the program opens the disclaimer window, then the main window. FILE.tarnello, a project
file, opens once the disclaimer is accepted, with the file's design method preselected.

  --export-pdf OUT.pdf FILE.tarnello   writes the report of the project file as an A4 PDF without a
                                       window or a display (English unless --lang names another language)
  --help                               prints this text
  --version                            prints the program's name and version

Exit status of --export-pdf: 0 the PDF is written, 2 a bad project file (one line names it), 3 the
program's data or the PDF cannot be read or written.
)";
}

std::string ProgramVersionLine() {
    return std::string("tarnello ") + kProgramVersion;
}

} // namespace tarnello::ui
