#pragma once
// Reads the sections' geometry from the section database for drawing.

#include "SketchDrawing.h"

#include <QString>

#include <vector>

namespace sketches {

// One shape per section with the base name of its sketch files. Returns false with a message when the
// file cannot be read.
bool loadSectionShapes(const QString& databasePath, std::vector<SectionShape>& shapes,
                       std::vector<QString>& baseNames, QString& error);

} // namespace sketches
