/*
 * Reads the load cases of batch from a CSV file. SplitCsvLine breaks one line into fields, the
 * CasesReader constructor takes the first non-blank line as the header and records the field index
 * of each column, and next() turns each later non-blank line into a LoadCase. One line buffer and
 * one vector of field strings serve the header and every row, so the constructor must run before
 * next() and each row overwrites the last.
 */
#include "cli/CasesFile.h"

#include "base/TextEncoding.h"
#include "cli/CliErrors.h"
#include "cli/NumberInput.h"
#include "cli/TextFormat.h"

#include <algorithm>
#include <array>
#include <cctype>

namespace tarnello::cli {

namespace {

// The enumerators index both kColumnNames and m_position, so their order must match the names;
// kColumnCount sizes both arrays.
enum Column { kName, kM, kV, kN, kE, kL, kW, kColumnCount };
constexpr std::array<const char*, kColumnCount> kColumnNames = {"name", "m", "v", "n", "e", "l", "w"};

std::string_view Trim(std::string_view text) {
    // Casting to unsigned char keeps std::isspace defined for bytes above 127.
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front())))
        text.remove_prefix(1);
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back())))
        text.remove_suffix(1);
    return text;
}

} // namespace

bool SplitCsvLine(std::string_view line, std::vector<std::string>& fields, char separator) {
    // The strings of the vector are reused from line to line.
    std::size_t count = 0;
    auto nextField = [&]() -> std::string& {
        // The vector grows only when this line has more fields than any earlier line; otherwise an
        // old string is cleared and reused, and an empty line still yields one empty field.
        if (count == fields.size()) fields.emplace_back();
        std::string& field = fields[count++];
        field.clear();
        return field;
    };
    std::string* field = &nextField();
    bool quoted = false;
    for (std::size_t i = 0; i < line.size(); ++i) {
        char c = line[i];
        if (quoted) {
            if (c == '"') {
                // Inside quotes a doubled quote is one literal quote and any other quote closes
                // the field; text after the closing quote is still appended, so "a""b",7 gives a"b
                // and 7.
                if (i + 1 < line.size() && line[i + 1] == '"') {
                    *field += '"';
                    ++i;
                } else {
                    quoted = false;
                }
            } else {
                *field += c;
            }
        } else if (c == '"' && Trim(*field).empty()) {
            field->clear();
            quoted = true;
        } else if (c == separator) {
            field = &nextField();
        } else {
            // A run of plain characters at once.
            std::size_t end = i + 1;
            while (end < line.size() && line[end] != separator && line[end] != '"')
                ++end;
            field->append(line.substr(i, end - i));
            // Set to end - 1 because the loop's ++i then lands on end.
            i = end - 1;
        }
    }
    // Drops the strings left over from a longer earlier line.
    fields.resize(count);
    // A line that ends inside quotes is refused, since a record never continues on the next line.
    return !quoted;
}

namespace {

std::string ExpectedColumns(bool ec3) {
    return ec3 ? "name,M,V,N and optionally l,w" : "name,M,N,e";
}

std::string Where(const TextFileLines& lines) {
    return lines.path() + " line " + std::to_string(lines.lineNumber());
}

} // namespace

CasesReader::CasesReader(const std::string& path, DesignMethod method, const SectionDatabase& db,
                         const DisplayUnits& units)
    : m_lines(path, kCasesFileMaxBytes), m_ec3(method == DesignMethod::Ec3), m_db(db), m_units(units),
      m_position(kColumnCount, -1) {
    const std::vector<Column> required =
        m_ec3 ? std::vector<Column>{kName, kM, kV, kN} : std::vector<Column>{kName, kM, kN, kE};
    const std::vector<Column> optional = m_ec3 ? std::vector<Column>{kL, kW} : std::vector<Column>{};
    const std::string expected = ExpectedColumns(m_ec3);
    bool headerSeen = false;
    // Blank lines before the header are skipped, and the loop stops after the first other line,
    // leaving the rest for next().
    while (!headerSeen && m_lines.next(m_line)) {
        if (Trim(m_line).empty()) continue;
        const std::string where = Where(m_lines);
        if (!SplitCsvLine(m_line, m_fields)) throw UsageError(where + ": a quoted field is not closed");
        headerSeen = true;
        m_headerFields = m_fields.size();
        for (std::size_t i = 0; i < m_fields.size(); ++i) {
            const std::string name = Lowercase(Trim(m_fields[i]));
            auto found = std::find(kColumnNames.begin(), kColumnNames.end(), name);
            // A name not found yields kColumnCount, but the test below checks found first, so that
            // value never reaches m_position.
            auto column = static_cast<Column>(found - kColumnNames.begin());
            bool known =
                found != kColumnNames.end() && (std::count(required.begin(), required.end(), column) != 0 ||
                                                std::count(optional.begin(), optional.end(), column) != 0);
            const std::string shown = EscapedForMessage(Trim(m_fields[i]));
            if (!known)
                throw UsageError(where + ": unknown column '" + shown + "' (the columns are " + expected +
                                 ")");
            if (m_position[column] >= 0) throw UsageError(where + ": column '" + shown + "' appears twice");
            m_position[column] = static_cast<int>(i);
        }
        // Required columns are checked only after the whole header, so an unknown or repeated name
        // is reported first.
        for (Column column : required)
            if (m_position[column] < 0)
                throw UsageError(where + ": the header lacks the column '" +
                                 std::string(kColumnNames[column]) + "' (the columns are " + expected + ")");
    }
    // Also reached when every line is blank.
    if (!headerSeen) throw UsageError(path + ": the file is empty (expected a header: " + expected + ")");
}

bool CasesReader::next(LoadCase& c) {
    while (m_lines.next(m_line)) {
        if (Trim(m_line).empty()) continue;
        if (!SplitCsvLine(m_line, m_fields))
            throw UsageError(Where(m_lines) + ": a quoted field is not closed");
        // Every row must have as many fields as the header, which keeps each index in m_position
        // inside the row.
        if (m_fields.size() != m_headerFields)
            throw UsageError(Where(m_lines) + ": " + std::to_string(m_fields.size()) +
                             " fields where the header has " + std::to_string(m_headerFields));
        auto field = [&](Column column) -> const std::string& {
            return m_fields[static_cast<std::size_t>(m_position[column])];
        };
        // The messages are made only for a refusal: a million rows must not build a million texts.
        auto what = [&](Column column) {
            return Where(m_lines) + ", column " + std::string(kColumnNames[column]);
        };
        auto checked = [&](InputField input, Column column) {
            double value = 0;
            const NumberRefusal refusal = ReadNonNegative(field(column), value);
            if (refusal != NumberRefusal::None)
                throw UsageError(NumberRefusalMessage(what(column), field(column), refusal));
            static const std::string kNoPrefix;
            try {
                return CheckedField(input, value, m_db, m_units, kNoPrefix);
            } catch (const UsageError& error) {
                throw UsageError(what(column) + ":" + error.what());
            }
        };
        // Resetting clears the optionals of the previous case when the caller passes the same
        // LoadCase again.
        c = LoadCase{};
        c.line = m_lines.lineNumber();
        c.name = Trim(field(kName));
        if (m_ec3) {
            c.m = checked(InputField::MEd, kM);
            c.v = checked(InputField::VEd, kV);
            c.n = checked(InputField::NEd, kN);
            // An optional column that is absent, or blank in this row, leaves the value unset.
            if (m_position[kL] >= 0 && !Trim(field(kL)).empty())
                c.bucklingLength = checked(InputField::BucklingLength, kL);
            if (m_position[kW] >= 0 && !Trim(field(kW)).empty())
                c.waterPressure = checked(InputField::WaterPressure, kW);
        } else {
            // ASD rows leave v at zero and both optionals unset.
            c.m = checked(InputField::MAsd, kM);
            c.n = checked(InputField::NAsd, kN);
            c.e = checked(InputField::EccentricityAsd, kE);
        }
        return true;
    }
    return false;
}

} // namespace tarnello::cli
