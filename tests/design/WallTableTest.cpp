// The table rules of a wall's points as the window's grid and a pasted spreadsheet block give them: the
// header in any order, decimal comma or point, depths, and refusals that name the row and the column.

#include "design/WallTable.h"
#include "support/FixtureDatabase.h"

#include <gtest/gtest.h>

#include <string>

namespace tarnello {
namespace {

using Rows = std::vector<std::vector<std::string>>;

// read() builds the units a parse needs: the decimal sign used in the block and the top level that
// depths are measured from.
struct Table {
    SectionDatabase db = test::MakeFixtureDatabase();
    WallTableUnits read(char decimal, double topLevel = 0) const {
        WallTableUnits units{db, DisplayUnits(UnitChoice::Metric)};
        units.decimal = decimal;
        units.topLevel = topLevel;
        return units;
    }
};

TEST(WallTable, ABlockWithAHeaderInAnyOrderAndDecimalCommaGivesThePoints) {
    Table t;
    // The header names its columns in any order and in any letter case, the fields use a decimal
    // comma, and each line ends in CR LF.
    const Rows rows = SplitTabRows("nEd\tSTAGE\tlevel\tMEd\tVEd\tw\r\n"
                                   "10\texcavation\t+2,5\t-120,5\t40\t\r\n"
                                   "0\t\t-3\t250\t-60,25\t1,5\r\n"
                                   "\r\n");
    ASSERT_EQ(rows.size(), 3u); // the empty last line is no row
    std::vector<WallColumn> used;
    // The used list receives the columns in header order, so its first entry is the column named
    // first.
    const auto points = WallPointsFromRows(rows, WallGridColumns(DesignMethod::Ec3, false), DesignMethod::Ec3,
                                           t.read(','), &used);
    ASSERT_EQ(points.size(), 2u);
    EXPECT_EQ(used.front(), WallColumn::NEd);
    // Rows count the header as row 0, so the first data line is row 1.
    EXPECT_EQ(points[0].row, 1);
    EXPECT_DOUBLE_EQ(points[0].level, 2.5);
    EXPECT_EQ(points[0].stage, "excavation");
    EXPECT_DOUBLE_EQ(points[0].m, -120.5); // the sign of the diagram is kept for display
    EXPECT_DOUBLE_EQ(points[0].n, 10);
    EXPECT_FALSE(points[0].waterPressure); // blank: the wall's
    EXPECT_DOUBLE_EQ(points[1].v, -60.25);
    ASSERT_TRUE(points[1].waterPressure);
    EXPECT_DOUBLE_EQ(*points[1].waterPressure, 1.5);
}

TEST(WallTable, ABlockWithoutHeaderTakesTheGridColumnsAndDepthsBelowTheTop) {
    Table t;
    // Without a header the block takes the ASD grid columns with depth, in the order depth, stage,
    // M, N.
    const Rows rows = SplitTabRows("0.5\tS1\t80\t20\n4\tS1\t-150\t0\n");
    const auto points = WallPointsFromRows(rows, WallGridColumns(DesignMethod::Asd, true), DesignMethod::Asd,
                                           t.read('.', 3.0));
    // A depth d gives the level 3.0 - d, so 0.5 gives 2.5 and 4 gives -1.0.
    ASSERT_EQ(points.size(), 2u);
    EXPECT_DOUBLE_EQ(points[0].level, 2.5);
    EXPECT_DOUBLE_EQ(points[1].level, -1.0);
    EXPECT_DOUBLE_EQ(points[1].m, -150);
    EXPECT_DOUBLE_EQ(points[0].n, 20);
}

TEST(WallTable, ARefusedCellNamesItsRowAndColumn) {
    Table t;
    struct Case {
        const char* block;
        DesignMethod method;
        char decimal;
        int row, column;
        const char* says;
    } cases[] = {
        {"level\tMEd\tVEd\tNEd\n1\t100\t10\t0\n2\t1.5\t10\t0\n", DesignMethod::Ec3, ',', 2, 2,
         "not a number"},
        {"level\tMEd\tVEd\tNEd\n1\t100\t10\t0\n2\t1,5\t10\t0\n", DesignMethod::Ec3, '.', 2, 2,
         "not a number"},
        {"level\tMEd\tVEd\tNEd\n1\t100\t10\t-5\n", DesignMethod::Ec3, '.', 1, 4, "tension"},
        {"level\tMEd\tVEd\tNEd\n1\t1e9\t10\t0\n", DesignMethod::Ec3, '.', 1, 2, "above its bound"},
        {"level\tMEd\tVEd\tNEd\n1\t\t10\t0\n", DesignMethod::Ec3, '.', 1, 2, "missing"},
        {"level\tMEd\tVEd\tNEd\n1\t5\t10\t0\t7\n", DesignMethod::Ec3, '.', 1, 5, "4 columns"},
        {"level\tMEd\tshear\tNEd\n", DesignMethod::Ec3, '.', 0, 3, "unknown column 'shear'"},
        {"level\tM\tN\tw\n", DesignMethod::Asd, '.', 0, 4, "unknown column 'w'"},
        {"level\tMEd\tNEd\n", DesignMethod::Ec3, '.', 0, 0, "VEd is missing"},
        {"level\tdepth\tM\tN\n", DesignMethod::Asd, '.', 0, 0, "not both"},
        {"1\tS\t--2\t0\t0\n", DesignMethod::Ec3, '.', 1, 3, "not a number"},
    };
    // Every block must throw WallTableError. Columns count from 1, so MEd is column 2. A header
    // fault is reported at row 0, and column 0 is used when no single column is at fault, as with
    // a missing VEd or both level and depth. A comma-decimal field read with a point, or the
    // reverse, is not a number.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.block);
        try {
            WallPointsFromRows(SplitTabRows(c.block), WallGridColumns(c.method, false), c.method,
                               t.read(c.decimal));
            // This is reached only when the block was parsed without a throw.
            ADD_FAILURE() << "accepted";
        } catch (const WallTableError& error) {
            EXPECT_EQ(error.row(), c.row);
            EXPECT_EQ(error.column(), c.column);
            // Only a fragment of the detail text is matched, so the wording around it may change.
            EXPECT_NE(error.detail().find(c.says), std::string::npos) << error.detail();
        }
    }
}

} // namespace
} // namespace tarnello
