#pragma once
// The load cases of batch: a CSV file with a header naming its columns. EN 1993-5: name, M, V, N and
// optionally l (buckling length) and w (water pressure); ASD: name, M, N, e. Columns may come in any order;
// names are compared without regard to case. Every value is checked as the option of the same quantity
// would be; a malformed row is a UsageError naming the file and the line.

#include "base/DisplayUnits.h"
#include "cli/Inputs.h"
#include "sections/SectionDatabase.h"

#include <optional>
#include <string>
#include <vector>

namespace tarnello::cli {

struct LoadCase {
    std::string name;
    int line = 0;                         // line number in the file, for messages
    double m = 0, v = 0, n = 0;           // metric: kNm/m, kN/m, kN/m (ASD: M and N)
    double e = 0;                         // ASD lever arm, mm
    std::optional<double> bucklingLength; // m
    std::optional<double> waterPressure;  // m
};

// Reads and checks every case. Throws DataFileError when the file cannot be read, UsageError for its
// content.
std::vector<LoadCase> ReadCasesFile(const std::string& path, DesignMethod method, const SectionDatabase& db,
                                    const DisplayUnits& units);

// Splits one CSV record into its fields ("" quotes a quote inside a quoted field). Returns false for an
// unterminated quote.
bool SplitCsvLine(std::string_view line, std::vector<std::string>& fields, char separator = ',');

} // namespace tarnello::cli
