#pragma once
// Captions and sketch file names derived from a section name. A name may end with "**" (rolled on
// request) or "*" (no longer rolled); both marks are spelt out, and the text is cut to 18 characters.

#include <string>

namespace tarnello {

// The name with "**" spelt " - on request" and "*" spelt " - old", cut to 18 characters after each
// replacement (not trimmed).
std::string SectionCaptionText(const std::string& sectionName);

// Caption of the sketch group: a blank, the caption text trimmed, two blanks.
std::string SectionSketchCaption(const std::string& sectionName);

// Base name of the section's sketch files (without ".png" / "-imp.png"): the caption text with "/" replaced
// by "-", cut to 18 characters and trimmed.
std::string SectionSketchBaseName(const std::string& sectionName);

} // namespace tarnello
