#pragma once
// The points of a wall as a table of text cells: the rows typed into the window's grid or a block pasted
// from a spreadsheet. Each row becomes a WallPoint with the same rules as the rows of a points file: the
// level (or depth below the top level), the stage and the actions of the method in force; M and V by
// magnitude with the sign kept, N compression positive (a tension refused), every action within the bound
// of its input field. Numbers take the decimal separator given ("." or ","); the other one is refused.
// Errors name the row (from 1) and the column (from 1) of the cell.

#include "base/DisplayUnits.h"
#include "design/Wall.h"

#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace tarnello {

enum class WallColumn { Level, Depth, Stage, MEd, VEd, NEd, M, N, W };

// The name of a column as a points file's header spells it ("level", "MEd", ...).
const char* WallColumnName(WallColumn column);
// The columns of the window's grid for a method: level or depth, stage, the actions, and w (EN 1993-5).
std::vector<WallColumn> WallGridColumns(DesignMethod method, bool byDepth);

// A cell (or a header) the table refuses. `row` and `column` count from 1; row 0 is the header, column 0
// the header as a whole (a missing column).
class WallTableError : public DesignInputError {
public:
    WallTableError(int row, int column, const std::string& message)
        : DesignInputError("row " + std::to_string(row) + ", column " + std::to_string(column) + ": " +
                           message),
          m_row(row), m_column(column), m_message(message) {}
    int row() const { return m_row; }
    int column() const { return m_column; }
    const std::string& detail() const { return m_message; }

private:
    int m_row;
    int m_column;
    std::string m_message;
};

// The columns a header row names, in its order; nullopt when the row is no header (its first cell is a
// number). Refuses unknown names, a column named twice, level and depth both, a missing level/depth or a
// missing action column (WallTableError of row 0).
std::optional<std::vector<WallColumn>> WallTableHeader(const std::vector<std::string>& cells,
                                                       DesignMethod method);

// A number of a cell with `decimal` as separator; nullopt when the text is no number.
std::optional<double> ParseWallNumber(std::string_view text, char decimal);

// What the values of a table are read in.
struct WallTableUnits {
    const SectionDatabase& database;
    DisplayUnits units;
    double topLevel = 0; // m: the origin of depths
    char decimal = '.';
};

// The point of one row. Throws WallTableError naming the cell.
WallPoint WallPointFromCells(const std::vector<WallColumn>& columns, const std::vector<std::string>& cells,
                             int row, DesignMethod method, const WallTableUnits& read);

// The points of a block of rows (a header first, or the columns given). Nothing is returned unless every
// row reads.
std::vector<WallPoint> WallPointsFromRows(const std::vector<std::vector<std::string>>& rows,
                                          const std::vector<WallColumn>& defaultColumns, DesignMethod method,
                                          const WallTableUnits& read,
                                          std::vector<WallColumn>* columnsUsed = nullptr);

// The rows of a tab-separated block (a spreadsheet's clipboard text): lines split on LF or CR LF, cells
// on tabs, empty trailing lines left out.
std::vector<std::vector<std::string>> SplitTabRows(std::string_view text);

} // namespace tarnello
