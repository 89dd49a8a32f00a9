#include "cli/CasesFile.h"

#include "cli/CliErrors.h"
#include "cli/NumberInput.h"
#include "cli/TextFormat.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <fstream>
#include <sstream>

namespace tarnello::cli {

namespace {

enum Column { kName, kM, kV, kN, kE, kL, kW, kColumnCount };
constexpr std::array<const char*, kColumnCount> kColumnNames = {"name", "m", "v", "n", "e", "l", "w"};

std::string Trim(std::string_view text) {
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front())))
        text.remove_prefix(1);
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back())))
        text.remove_suffix(1);
    return std::string(text);
}

} // namespace

bool SplitCsvLine(std::string_view line, std::vector<std::string>& fields, char separator) {
    fields.clear();
    std::string field;
    bool quoted = false;
    for (std::size_t i = 0; i < line.size(); ++i) {
        char c = line[i];
        if (quoted) {
            if (c == '"') {
                if (i + 1 < line.size() && line[i + 1] == '"') {
                    field += '"';
                    ++i;
                } else {
                    quoted = false;
                }
            } else {
                field += c;
            }
        } else if (c == '"' && Trim(field).empty()) {
            field.clear();
            quoted = true;
        } else if (c == separator) {
            fields.push_back(field);
            field.clear();
        } else {
            field += c;
        }
    }
    fields.push_back(field);
    return !quoted;
}

std::vector<LoadCase> ReadCasesFile(const std::string& path, DesignMethod method, const SectionDatabase& db,
                                    const DisplayUnits& units) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw DataFileError("cannot read the cases file " + path);
    std::stringstream buffer;
    buffer << in.rdbuf();
    if (in.bad()) throw DataFileError("cannot read the cases file " + path);
    std::string content = buffer.str();
    if (content.compare(0, 3, "\xEF\xBB\xBF") == 0) content.erase(0, 3);

    const bool ec3 = method == DesignMethod::Ec3;
    const std::vector<Column> required =
        ec3 ? std::vector<Column>{kName, kM, kV, kN} : std::vector<Column>{kName, kM, kN, kE};
    const std::vector<Column> optional = ec3 ? std::vector<Column>{kL, kW} : std::vector<Column>{};
    const std::string expected = ec3 ? "name,M,V,N and optionally l,w" : "name,M,N,e";

    std::array<int, kColumnCount> position;
    position.fill(-1);
    std::vector<LoadCase> cases;
    std::vector<std::string> fields;
    std::size_t headerFields = 0;
    bool headerSeen = false;
    int lineNumber = 0;
    std::size_t start = 0;
    while (start < content.size()) {
        std::size_t end = content.find('\n', start);
        if (end == std::string::npos) end = content.size();
        std::string_view line(content.data() + start, end - start);
        start = end + 1;
        ++lineNumber;
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        const std::string where = path + " line " + std::to_string(lineNumber);
        if (Trim(line).empty()) continue;
        if (!SplitCsvLine(line, fields)) throw UsageError(where + ": a quoted field is not closed");

        if (!headerSeen) {
            headerSeen = true;
            headerFields = fields.size();
            for (std::size_t i = 0; i < fields.size(); ++i) {
                std::string name = Lowercase(Trim(fields[i]));
                auto found = std::find(kColumnNames.begin(), kColumnNames.end(), name);
                auto column = static_cast<Column>(found - kColumnNames.begin());
                bool known = found != kColumnNames.end() &&
                             (std::count(required.begin(), required.end(), column) != 0 ||
                              std::count(optional.begin(), optional.end(), column) != 0);
                if (!known)
                    throw UsageError(where + ": unknown column '" + Trim(fields[i]) + "' (the columns are " +
                                     expected + ")");
                if (position[column] >= 0)
                    throw UsageError(where + ": column '" + Trim(fields[i]) + "' appears twice");
                position[column] = static_cast<int>(i);
            }
            for (Column column : required)
                if (position[column] < 0)
                    throw UsageError(where + ": the header lacks the column '" +
                                     std::string(kColumnNames[column]) + "' (the columns are " + expected +
                                     ")");
            continue;
        }

        if (fields.size() != headerFields)
            throw UsageError(where + ": " + std::to_string(fields.size()) + " fields where the header has " +
                             std::to_string(headerFields));
        LoadCase c;
        c.line = lineNumber;
        c.name = Trim(fields[static_cast<std::size_t>(position[kName])]);
        auto number = [&](Column column) {
            return ParseNonNegative(fields[static_cast<std::size_t>(position[column])],
                                    where + ", column " + std::string(kColumnNames[column]));
        };
        auto what = [&](Column column) {
            return where + ", column " + std::string(kColumnNames[column]) + ":";
        };
        if (ec3) {
            c.m = CheckedField(InputField::MEd, number(kM), db, units, what(kM));
            c.v = CheckedField(InputField::VEd, number(kV), db, units, what(kV));
            c.n = CheckedField(InputField::NEd, number(kN), db, units, what(kN));
            if (position[kL] >= 0 && !Trim(fields[static_cast<std::size_t>(position[kL])]).empty())
                c.bucklingLength = CheckedField(InputField::BucklingLength, number(kL), db, units, what(kL));
            if (position[kW] >= 0 && !Trim(fields[static_cast<std::size_t>(position[kW])]).empty())
                c.waterPressure = CheckedField(InputField::WaterPressure, number(kW), db, units, what(kW));
        } else {
            c.m = CheckedField(InputField::MAsd, number(kM), db, units, what(kM));
            c.n = CheckedField(InputField::NAsd, number(kN), db, units, what(kN));
            c.e = CheckedField(InputField::EccentricityAsd, number(kE), db, units, what(kE));
        }
        cases.push_back(std::move(c));
    }
    if (!headerSeen) throw UsageError(path + ": the file is empty (expected a header: " + expected + ")");
    return cases;
}

} // namespace tarnello::cli
