#pragma once
// Prints a whole section database as readable text, so that any database file can be reviewed and two
// files compared with a text diff: every family and range, section with its per-step property table,
// grade, availability row, corrosion annex table, list, limit and partial-factor set. Numbers are written
// in the shortest form that reads back to the same double, independent of the locale.

#include "sections/SectionDatabase.h"

#include <ostream>
#include <string>

namespace tarnello {

void DumpSectionDatabase(const SectionDatabase& database, std::ostream& out);

std::string DumpSectionDatabase(const SectionDatabase& database);

} // namespace tarnello
