/*
 * Reads the points of a wall from a tab-separated table, such as pasted text. SplitTabRows cuts
 * the text into rows of cells. WallPointsFromRows then takes the column order from a header row,
 * if WallTableHeader accepts one, or else from the default columns, such as those WallGridColumns
 * gives. It turns each data row into a WallPoint through WallPointFromCells, which parses numbers
 * with the table's decimal separator, checks them against the input bounds and converts them to
 * metric. Each refused cell throws a WallTableError naming the row and column; row 0 means the
 * header, and column 0 means the table as a whole.
 */
#include "design/WallTable.h"

#include "base/TextEncoding.h"
#include "base/TextTrim.h"
#include "design/InputBounds.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>
#include <cmath>

namespace tarnello {

namespace {

// Every column a header may name, searched in this order; Belongs then keeps only those of the
// design method.
constexpr std::array<WallColumn, 9> kAllColumns = {WallColumn::Level, WallColumn::Depth, WallColumn::Stage,
                                                   WallColumn::MEd,   WallColumn::VEd,   WallColumn::NEd,
                                                   WallColumn::M,     WallColumn::N,     WallColumn::W};

// Each byte goes through unsigned char so that bytes above 127 reach tolower as non-negative
// values; used to match header names regardless of case.
std::string Lower(std::string_view text) {
    std::string out(text);
    for (char& c : out)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

// EN 1993-5 takes a shear column; any other method takes only M and N, so it has no VEd.
std::vector<WallColumn> ActionColumns(DesignMethod method) {
    return method == DesignMethod::Ec3
               ? std::vector<WallColumn>{WallColumn::MEd, WallColumn::VEd, WallColumn::NEd}
               : std::vector<WallColumn>{WallColumn::M, WallColumn::N};
}

// Action columns belong only to their own method, so a "MEd" header under ASD is refused as an
// unknown column rather than ignored.
bool Belongs(WallColumn column, DesignMethod method) {
    if (column == WallColumn::Level || column == WallColumn::Depth || column == WallColumn::Stage)
        return true;
    if (column == WallColumn::W) return method == DesignMethod::Ec3;
    const auto actions = ActionColumns(method);
    return std::find(actions.begin(), actions.end(), column) != actions.end();
}

// Gives an empty string if to_chars fails, for instance when a fixed-format value needs more than
// 64 characters.
std::string FixedText(double value, int decimals) {
    char buffer[64];
    auto [end, error] =
        std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, decimals);
    return error == std::errc() ? std::string(buffer, end) : std::string();
}

std::string ExpectedColumns(DesignMethod method) {
    return method == DesignMethod::Ec3 ? "level or depth, MEd, VEd, NEd and optionally stage, w"
                                       : "level or depth, M, N and optionally stage";
}

} // namespace

// These names are both the header texts, matched without regard to case, and the column names used
// in messages.
const char* WallColumnName(WallColumn column) {
    switch (column) {
    case WallColumn::Level:
        return "level";
    case WallColumn::Depth:
        return "depth";
    case WallColumn::Stage:
        return "stage";
    case WallColumn::MEd:
        return "MEd";
    case WallColumn::VEd:
        return "VEd";
    case WallColumn::NEd:
        return "NEd";
    case WallColumn::M:
        return "M";
    case WallColumn::N:
        return "N";
    case WallColumn::W:
        return "w";
    }
    return "";
}

// The default order is the level or depth column, then stage, then the method's actions, with w
// last for EN 1993-5. For example, ASD by depth gives depth, stage, M, N.
std::vector<WallColumn> WallGridColumns(DesignMethod method, bool byDepth) {
    std::vector<WallColumn> columns{byDepth ? WallColumn::Depth : WallColumn::Level, WallColumn::Stage};
    for (WallColumn action : ActionColumns(method))
        columns.push_back(action);
    if (method == DesignMethod::Ec3) columns.push_back(WallColumn::W);
    return columns;
}

// Text containing the other separator anywhere is refused, so with a decimal comma "1.5" fails,
// and no thousands separator is accepted. Example: with ',', " -2,5 " becomes "-2.5" and then
// -2.5.
std::optional<double> ParseWallNumber(std::string_view text, char decimal) {
    std::string t(TrimSpace(text));
    if (t.empty()) return std::nullopt;
    const char other = decimal == ',' ? '.' : ',';
    if (t.find(other) != std::string::npos) return std::nullopt;
    std::replace(t.begin(), t.end(), decimal, '.');
    // A single leading "+" is skipped; "+-3" and "++3" are refused on the next line.
    const std::size_t start = t.front() == '+' ? 1 : 0; // from_chars takes no "+"
    if (start == 1 && t.size() > 1 && (t[1] == '-' || t[1] == '+')) return std::nullopt;
    double value = 0;
    const char* first = t.data() + start;
    const char* last = t.data() + t.size();
    auto [end, error] = std::from_chars(first, last, value, std::chars_format::general);
    // Trailing text such as "3 kN" fails the end check, and "inf" or "nan", which from_chars
    // accepts, fails the finiteness check.
    if (error != std::errc() || end != last || !std::isfinite(value)) return std::nullopt;
    return value;
}

std::optional<std::vector<WallColumn>> WallTableHeader(const std::vector<std::string>& cells,
                                                       DesignMethod method) {
    if (cells.empty()) return std::nullopt;
    // A first cell that reads as a number under either decimal convention marks the row as data,
    // and nullopt lets the caller keep its default columns. Only the first cell is tested.
    if (ParseWallNumber(cells.front(), '.') || ParseWallNumber(cells.front(), ',')) return std::nullopt;
    std::vector<WallColumn> columns;
    for (std::size_t i = 0; i < cells.size(); ++i) {
        const std::string given(TrimSpace(cells[i]));
        const int number = static_cast<int>(i) + 1;
        auto found = std::find_if(kAllColumns.begin(), kAllColumns.end(),
                                  [&](WallColumn c) { return Lower(WallColumnName(c)) == Lower(given); });
        // Naming w under ASD gets a hint that w belongs to EN 1993-5; any other unknown name gets
        // only the list of expected columns.
        if (found == kAllColumns.end() || !Belongs(*found, method))
            throw WallTableError(0, number,
                                 "unknown column '" + given + "' (" +
                                     (found != kAllColumns.end() && *found == WallColumn::W
                                          ? "the water level difference belongs to EN 1993-5; "
                                          : "") +
                                     "the columns are " + ExpectedColumns(method) + ")");
        if (std::find(columns.begin(), columns.end(), *found) != columns.end())
            throw WallTableError(0, number, "column '" + given + "' appears twice");
        columns.push_back(*found);
    }
    auto has = [&](WallColumn c) { return std::find(columns.begin(), columns.end(), c) != columns.end(); };
    // Exactly one of level and depth is required, along with every action column; stage and w are
    // optional.
    if (has(WallColumn::Level) && has(WallColumn::Depth))
        throw WallTableError(0, 0, "give the column level or the column depth, not both");
    if (!has(WallColumn::Level) && !has(WallColumn::Depth))
        throw WallTableError(
            0, 0, "the column level (or depth) is missing (the columns are " + ExpectedColumns(method) + ")");
    for (WallColumn action : ActionColumns(method))
        if (!has(action))
            throw WallTableError(0, 0,
                                 std::string("the column ") + WallColumnName(action) +
                                     " is missing (the columns are " + ExpectedColumns(method) + ")");
    return columns;
}

WallPoint WallPointFromCells(const std::vector<WallColumn>& columns, const std::vector<std::string>& cells,
                             int row, DesignMethod method, const WallTableUnits& read) {
    // Fewer cells than columns are accepted, and the missing trailing cells read as empty. More
    // cells are refused, and the error points to the first column beyond the table.
    if (cells.size() > columns.size())
        throw WallTableError(row, static_cast<int>(columns.size()) + 1,
                             std::to_string(cells.size()) + " cells where the table has " +
                                 std::to_string(columns.size()) + " columns");
    WallPoint point;
    point.row = row;
    const bool metric = !read.units.imperial();
    for (std::size_t i = 0; i < columns.size(); ++i) {
        const WallColumn column = columns[i];
        const int number = static_cast<int>(i) + 1;
        const std::string_view text = i < cells.size() ? TrimSpace(cells[i]) : std::string_view();
        if (column == WallColumn::Stage) {
            point.stage = std::string(text);
            // The stage text must come through sanitizing unchanged, that is, it must already be
            // valid UTF-8.
            if (SanitizeUtf8(point.stage) != point.stage)
                throw WallTableError(row, number, "the text is not UTF-8");
            continue;
        }
        // An empty w leaves waterPressure unset, so the point takes the wall's water level
        // difference.
        if (column == WallColumn::W && text.empty()) continue; // the wall's water level difference
        const auto value = ParseWallNumber(text, read.decimal);
        if (!value)
            throw WallTableError(row, number,
                                 text.empty()
                                     ? std::string("a number is missing")
                                     : "'" + std::string(text) + "' is not a number" +
                                           (read.decimal == ',' ? " (decimal comma)" : " (decimal point)"));
        // The bound is checked on the magnitude in the typed units, so a negative moment is
        // limited like a positive one. The sign is kept, and the value is multiplied by the
        // field's factor into metric. The bound is shown with 0 decimals in metric units and 1
        // decimal in imperial units.
        auto bounded = [&](InputField field, double typed) {
            const FieldFormat shown = InputFieldFormat(field, metric, read.database);
            if (AboveFieldBound(field, std::abs(typed), metric, read.database))
                throw WallTableError(row, number,
                                     std::string(text) + " is above its bound of " +
                                         FixedText(shown.maximum, metric ? 0 : 1) + " " +
                                         read.units.label(QuantityOfField(field)));
            return typed * shown.factor;
        };
        // A negative axial force is refused before any bound check, because the axial force is
        // compression positive.
        auto axial = [&](InputField field) {
            if (*value < 0)
                throw WallTableError(row, number,
                                     std::string(text) +
                                         " is a tension; the axial force is compression positive "
                                         "and a tension is not verified");
            return bounded(field, *value);
        };
        switch (column) {
        case WallColumn::Level:
            point.level = read.units.metric(*value, Quantity::Length);
            break;
        case WallColumn::Depth:
            // Depth is measured below read.topLevel, which is subtracted without conversion. For
            // example, a topLevel of 2.0 and a depth of 5.5 give a level of -3.5.
            point.level = read.topLevel - read.units.metric(*value, Quantity::Length);
            break;
        case WallColumn::MEd:
            point.m = bounded(InputField::MEd, *value);
            break;
        case WallColumn::VEd:
            point.v = bounded(InputField::VEd, *value);
            break;
        case WallColumn::NEd:
            point.n = axial(InputField::NEd);
            break;
        case WallColumn::M:
            point.m = bounded(InputField::MAsd, *value);
            break;
        case WallColumn::N:
            point.n = axial(InputField::NAsd);
            break;
        case WallColumn::W:
            if (*value < 0)
                throw WallTableError(row, number, "the water level difference cannot be negative");
            point.waterPressure = bounded(InputField::WaterPressure, *value);
            break;
        case WallColumn::Stage:
            break;
        }
    }
    (void)method;
    return point;
}

std::vector<WallPoint> WallPointsFromRows(const std::vector<std::vector<std::string>>& rows,
                                          const std::vector<WallColumn>& defaultColumns, DesignMethod method,
                                          const WallTableUnits& read, std::vector<WallColumn>* columnsUsed) {
    std::vector<WallColumn> columns = defaultColumns;
    std::size_t first = 0;
    // The header is taken only from the first row; a later row that looks like a header fails as
    // data.
    if (!rows.empty())
        if (auto header = WallTableHeader(rows.front(), method)) {
            columns = *header;
            first = 1;
        }
    std::vector<WallPoint> points;
    // first is 1 only when rows is non-empty, so the subtraction cannot wrap. Rows are numbered
    // from 1 at the first data row, so the header is not counted.
    points.reserve(rows.size() - first);
    for (std::size_t r = first; r < rows.size(); ++r)
        points.push_back(WallPointFromCells(columns, rows[r], static_cast<int>(r - first) + 1, method, read));
    // columnsUsed is optional and receives the header's columns or the defaults, whichever were
    // used.
    if (columnsUsed) *columnsUsed = columns;
    return points;
}

std::vector<std::vector<std::string>> SplitTabRows(std::string_view text) {
    std::vector<std::vector<std::string>> rows;
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string_view::npos) end = text.size();
        std::string_view line = text.substr(start, end - start);
        start = end + 1;
        // A trailing '\r' is dropped so that CRLF text splits the same way as LF text. The last
        // cell would otherwise keep it and fail to parse as a number.
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        std::vector<std::string> cells;
        std::size_t cellStart = 0;
        while (true) {
            const std::size_t tab = line.find('\t', cellStart);
            // A line with n tabs gives n+1 cells, and an empty line gives one empty cell.
            cells.emplace_back(
                line.substr(cellStart, tab == std::string_view::npos ? line.npos : tab - cellStart));
            if (tab == std::string_view::npos) break;
            cellStart = tab + 1;
        }
        rows.push_back(std::move(cells));
    }
    // Trailing rows that hold a single blank cell are dropped. Blank rows in the middle are kept
    // and then fail as data, usually as a missing number.
    while (!rows.empty() && rows.back().size() == 1 && TrimSpace(rows.back().front()).empty())
        rows.pop_back();
    return rows;
}

} // namespace tarnello
