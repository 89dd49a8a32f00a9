#pragma once
// What a sheet pile database may hold. The reader checks the sizes of a file; these checks refuse the
// values with which the engine would print an infinite or NaN resistance, or a pass against one: every
// number finite, dimensions, masses, properties at zero loss and yield strengths positive, the web angle
// in (0°, 90°], partial factors of at least 1, loss steps ascending from 0 and no more than a catalogue
// needs, property tables not increasing with the loss, annex losses and ρ_p in their ranges, input maxima
// positive. A table value <= 0 at a loss step keeps its meaning: no data from that step on.

#include "sections/SectionDatabase.h"

#include <optional>
#include <string>

namespace tarnello {

// The most loss steps a database may have. Steps are whole millimetres of loss from 0; sheet piles are
// rolled with flanges and webs below 30 mm, so 100 steps cover any catalogue with room to spare, and the
// "M c,Rd" chart (50 points per step) stays a few thousand points.
inline constexpr int kMaxLossSteps = 100;

// The first value the engine cannot work with, as one message naming the field, the section (grade,
// annex or set) and the value; none when the database is sound.
std::optional<std::string> FindUnsoundValue(const SectionDatabase& db);

} // namespace tarnello
