#pragma once
// Writes a SectionDatabase in the binary layout that LoadSectionDatabase reads: the exact inverse of the
// reader (names and captions scrambled, web angles in degrees, name blocks of 36 bytes per name with zero
// padding). Derived members (MaxLoss, the imperial limits, GradeRemarkText) are not written.
//
// The counts written are the sizes of the vectors, not the count members, so a database built in code
// needs only its vectors filled. Names longer than 18 characters (in Windows-1252) are cut to 18.

#include "sections/SectionDatabase.h"

#include <cstdint>
#include <vector>

namespace tarnello {

std::vector<std::uint8_t> WriteSectionDatabase(const SectionDatabase& database);

} // namespace tarnello
