#pragma once
// The catalogue source: a line-oriented text format that people review in a diff and extend. The README
// section "The catalogue and building your own" documents it; ParseCatalogue reads it.
//
// Every line is a keyword followed by values separated by blanks; "double quotes" hold a value with
// blanks; '#' starts a comment (outside quotes). A line "include "file"" reads another file, relative to
// the including one, in its place.

#include "SectionModel.h"

#include <array>
#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace tarnello::catalogue {

// Every problem found in a source, one per line, each "file:line: problem".
class CatalogueError : public std::runtime_error {
public:
    explicit CatalogueError(std::vector<std::string> problems);
    const std::vector<std::string>& problems() const { return m_problems; }

private:
    std::vector<std::string> m_problems;
};

struct SourceLocation {
    std::string file;
    int line = 0;
};

struct SourceSection {
    std::string name;
    PlateGeometry geometry;
    double maxPileLengthM = 0;
    std::vector<std::int8_t> availability; // one code per grade, in grade order
    SourceLocation where;
};

struct SourceFamily {
    std::string name;
    PileType type = PileType::Z;
    std::vector<SourceSection> sections;
    SourceLocation where;
};

struct SourceGrade {
    std::string name;
    double fyMPa = 0;
    double fyKsi = 0;
};

struct SourceEnvironment {
    std::string caption;
    std::vector<double> lossesMm; // one per service-life row of the annex
};

struct SourceTable {
    std::string sourceNote; // where the values come from; kept in the source only
    std::vector<SourceEnvironment> environments;
};

struct SourceAnnex {
    std::string name;
    std::vector<std::int16_t> years;
    std::array<SourceTable, 3> tables; // atmospheric, soil, water
    SourceLocation where;
};

struct SourcePartialFactors {
    std::string name;
    double gammaM0 = 0;
    double gammaM1 = 0;
};

struct SourceRhoPRow {
    double waterLevelM = 0;
    std::array<double, 4> factors{};
};

struct CatalogueSource {
    std::vector<std::int16_t> lossStepsMm;
    std::vector<std::int16_t> serviceLives;
    std::vector<std::int16_t> protectionDurations;
    std::array<double, 4> rhoPSlenderness{}; // grid of (b / t_min) * eps
    std::vector<SourceRhoPRow> rhoPRows;     // four rows, ascending water level
    std::map<std::string, double> limits;    // MaxMEd, MaxVEd, ... by name
    std::vector<SourcePartialFactors> partialFactors;
    std::vector<SourceGrade> grades;
    std::vector<SourceFamily> families;
    std::vector<SourceAnnex> annexes;
};

// The eight input limits, in the order the database holds them.
inline constexpr std::array<std::string_view, 8> kLimitNames = {
    "MaxMEd",         "MaxVEd",  "MaxNEd",  "MaxWallLength",
    "MaxProjectRate", "MaxMAsd", "MaxNAsd", "MaxEccentricityAsd"};

// Reads a catalogue from its main file (following includes) and checks it as a whole.
// Throws CatalogueError listing every problem.
CatalogueSource ReadCatalogue(const std::filesystem::path& mainFile);

// The same for text in memory; fileName is used in messages and includes are resolved against baseDir.
CatalogueSource ParseCatalogue(std::string_view text, const std::string& fileName,
                               const std::filesystem::path& baseDir = {});

} // namespace tarnello::catalogue
