#pragma once
// Reads the sections' geometry from the section database for drawing.

#include "SketchDrawing.h"

#include <QString>

#include <vector>

namespace sketches {

// One shape per section; `baseNames` holds the file base name of each (several when the name's two
// spellings differ, then the shape is repeated). Returns false with a message when the file cannot be read.
bool loadSectionShapes(const QString& databasePath, std::vector<SectionShape>& shapes,
                       std::vector<QString>& baseNames, QString& error);

} // namespace sketches
