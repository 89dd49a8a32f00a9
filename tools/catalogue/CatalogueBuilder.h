#pragma once
// Turns a checked catalogue source into the in-memory section database: per-step property tables from the
// section model, pair widths and masses, web angles, grades and availability, corrosion annexes, lists,
// the rho_p table, limits and partial-factor sets.

#include "CatalogueSource.h"

#include "sections/SectionDatabase.h"

#include <filesystem>

namespace tarnello::catalogue {

SectionDatabase BuildSectionDatabase(const CatalogueSource& source);

// Reads the catalogue from mainFile, builds it and writes the database file to output.
// Throws CatalogueError for a bad source and std::runtime_error when the file cannot be written.
void BuildDatabaseFile(const std::filesystem::path& mainFile, const std::filesystem::path& output);

} // namespace tarnello::catalogue
