// The wall tab and tarnello-cli wall agree. Each wall is entered into the real window on the shipped
// database and English texts (grade and section from their lists, the service life through the design's
// corrosion setter, the zones of both faces with the tab's buttons, tables and environment lists, the points
// typed into the grid cell by cell or pasted from the clipboard as a spreadsheet block) and the same wall is
// run by the built tarnello-cli from a points file. Every point's level, losses, utilisation or safety
// factor, governing check and verdict, the envelope, the governing point and the verdict sentence must be
// the CLI's. A wall saved by the window reads the same in the CLI, and a wall the CLI saved opens the same
// in the window. A pasted block with a bad cell names the cell and changes nothing.

#include "GuiHelpers.h"

#include "design/ResultRows.h"

#include "frame/AppController.h"
#include "frame/DesignController.h"
#include "frame/ProjectPresenter.h"
#include "verification/VerificationSession.h"
#include "wall/WallPage.h"
#include "wall/WallPresenter.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QProcess>
#include <QPushButton>
#include <QTableWidget>
#include <QTemporaryDir>

#include <vector>

namespace tarnello::ui::test {
namespace {

// One corrosion zone of a wall face: the level of its top as typed into the zone table, and the
// exposure group and entry index that together pick the zone's row in the environment list.
struct Zone {
    const char* top;
    Exposure group;
    int index;
};

// One wall entered twice, once into the window and once into the CLI. `front` and `back` drive the
// tab's zone tables. `frontZones` and `backZones` give the same zones in the CLI's
// `level=group:index` form, with "none" for a face without zones. Each row holds six cells for EN
// 1993-5 and four for ASD.
struct WallCase {
    const char* title;
    bool ec3;
    const char* section;
    const char* grade;
    int years;
    std::vector<Zone> front, back;
    const char* frontZones; // the same zones for the CLI
    const char* backZones;
    bool pasted; // pasted as one block with its header, else typed cell by cell
    std::vector<std::vector<const char*>> rows; // in the grid's columns: level, stage, actions (, w)
};

// Builds the grid's column names for the method. The names serve both as the header of a pasted
// block and as the header line of the CLI's points file, so both inputs name the same columns in
// the same order.
QStringList gridHeader(bool ec3) {
    QStringList names;
    for (WallColumn column : WallGridColumns(ec3 ? DesignMethod::Ec3 : DesignMethod::Asd, false))
        names << QLatin1String(WallColumnName(column));
    return names;
}

// Runs the built CLI on the given database with English texts and JSON output, appending the
// caller's arguments. An exit code of 0 or 1 passes; any other code fails the test and prints
// stderr. Output that is not a JSON object yields an empty object, which callers check before
// comparing.
QJsonObject runCli(const QStringList& arguments, const QString& database) {
    QProcess cli;
    cli.start(QStringLiteral(TARNELLO_PROGRAM_DIR "/tarnello-cli"),
              QStringList{QStringLiteral("--db"), database, QStringLiteral("--lang"), QStringLiteral("EN"),
                          QStringLiteral("--format"), QStringLiteral("json")} +
                  arguments);
    // A CLI that is still running after 30 s fails here. The output is then read from whatever the
    // process has written.
    EXPECT_TRUE(cli.waitForFinished(30000));
    EXPECT_TRUE(cli.exitCode() == 0 || cli.exitCode() == 1) << cli.readAllStandardError().toStdString();
    return QJsonDocument::fromJson(cli.readAllStandardOutput()).object();
}

// The window's wall result against the CLI's JSON of the same wall.
void expectSame(MainWindow* window, const QJsonObject& cli) {
    auto* presenter = window->findChild<WallPresenter*>();
    ASSERT_NE(presenter, nullptr);
    ASSERT_TRUE(presenter->result()) << presenter->message().toStdString();
    const WallResult& r = *presenter->result();
    const bool ec3 = cli.value(QStringLiteral("method")).toString() == QLatin1String("ec3");
    const QJsonArray points = cli.value(QStringLiteral("points")).toArray();
    ASSERT_EQ(int(r.points.size()), points.size());
    ASSERT_GT(points.size(), 0);
    for (int i = 0; i < points.size(); ++i) {
        SCOPED_TRACE("point " + std::to_string(i + 1));
        const QJsonObject p = points[i].toObject();
        const WallPointResult& w = r.points[std::size_t(i)];
        const QJsonObject loss = p.value(QStringLiteral("loss")).toObject();
        EXPECT_DOUBLE_EQ(w.loss.LossFront, loss.value(QStringLiteral("front")).toDouble());
        EXPECT_DOUBLE_EQ(w.loss.LossBack, loss.value(QStringLiteral("back")).toDouble());
        EXPECT_DOUBLE_EQ(w.loss.LossTotal, loss.value(QStringLiteral("total")).toDouble());
        // `toInt(0)` turns a missing or null zone into 0. A point the window puts in no zone
        // (index -1) therefore matches a CLI point without a zone.
        EXPECT_EQ(w.zone[0] + 1, loss.value(QStringLiteral("front_zone")).toInt(0));
        EXPECT_EQ(w.zone[1] + 1, loss.value(QStringLiteral("back_zone")).toInt(0));
        if (ec3) {
            EXPECT_DOUBLE_EQ(w.utilisation, p.value(QStringLiteral("utilisation")).toDouble());
            const QJsonValue check = p.value(QStringLiteral("governing"));
            // A point with no governing check must match a null `governing` in the JSON. Both
            // sides are compared as empty strings.
            EXPECT_EQ(w.governing == Ec3Check::None ? QString()
                                                    : QString::fromStdString(Ec3CheckId(w.governing)),
                      check.isNull() ? QString() : check.toString());
        } else if (!w.noActions) {
            EXPECT_DOUBLE_EQ(w.value, p.value(QStringLiteral("sf")).toDouble());
        }
        EXPECT_EQ(w.passed, p.value(QStringLiteral("passed")).toBool());
    }
    const QJsonArray envelope = cli.value(QStringLiteral("envelope")).toArray();
    ASSERT_EQ(int(r.envelope.size()), envelope.size());
    for (int i = 0; i < envelope.size(); ++i) {
        const QJsonObject line = envelope[i].toObject();
        EXPECT_EQ(QString::fromStdString(r.envelope[std::size_t(i)].check),
                  line.value(QStringLiteral("check")).toString());
        EXPECT_DOUBLE_EQ(r.envelope[std::size_t(i)].value, line.value(QStringLiteral("value")).toDouble());
        EXPECT_EQ(r.envelope[std::size_t(i)].point + 1, line.value(QStringLiteral("row")).toInt());
    }
    const QJsonObject governing = cli.value(QStringLiteral("governing")).toObject();
    EXPECT_EQ(r.governing + 1, governing.value(QStringLiteral("row")).toInt());
    // The governing value is compared as the value of the window's point at the governing index.
    EXPECT_DOUBLE_EQ(r.points[std::size_t(r.governing)].value,
                     governing.value(QStringLiteral("value")).toDouble());
    EXPECT_EQ(r.passed, cli.value(QStringLiteral("passed")).toBool());
    const WallControls& c = window->wallPage()->controls();
    EXPECT_EQ(c.verdict->text(), cli.value(QStringLiteral("verdict")).toString());
    // The trailing comma keeps a short row number from matching a longer one. For example, "row
    // 1," is not contained in "row 12, ...".
    EXPECT_TRUE(c.governing->text().contains(QStringLiteral("row %1,").arg(r.governing + 1)))
        << c.governing->text().toStdString();
}

// Each zone adds one row with the face's button. The row count is asserted to grow by exactly one.
// The exposure is then picked in the combo of column 1, and the top level is typed into column 0.
void enterZones(MainWindow* window, int face, const std::vector<Zone>& zones) {
    const WallControls& c = window->wallPage()->controls();
    QTableWidget* table = c.zones[std::size_t(face)];
    for (std::size_t z = 0; z < zones.size(); ++z) {
        c.addZone[std::size_t(face)]->click();
        const int row = int(z);
        ASSERT_EQ(table->rowCount(), row + 1);
        auto* combo = qobject_cast<QComboBox*>(table->cellWidget(row, 1));
        ASSERT_NE(combo, nullptr);
        // The combo's item data encodes the zone as group × 1000 + index, so the group and index
        // together find exactly one entry.
        const int entry = combo->findData(int(zones[z].group) * 1000 + zones[z].index);
        ASSERT_GE(entry, 0);
        combo->setCurrentIndex(entry);
        table->item(row, 0)->setText(QLatin1String(zones[z].top));
    }
}

// A pasted wall becomes one tab-separated block with the header on top. The data rows end in CRLF
// while the header ends in LF, so the paste must read both line ends. The current cell is set to
// (0, 0) so the block lands at the top of the empty grid.
void enterPoints(MainWindow* window, const WallCase& w) {
    const WallControls& c = window->wallPage()->controls();
    if (w.pasted) {
        QString block = gridHeader(w.ec3).join(QLatin1Char('\t')) + QLatin1Char('\n');
        for (const auto& row : w.rows) {
            QStringList cells;
            for (const char* cell : row)
                cells << QLatin1String(cell);
            block += cells.join(QLatin1Char('\t')) + QStringLiteral("\r\n");
        }
        QGuiApplication::clipboard()->setText(block);
        c.points->setCurrentCell(0, 0);
        c.paste->click();
        return;
    }
    // Typed walls add one grid row per point with the tab's button and then fill each cell.
    for (std::size_t r = 0; r < w.rows.size(); ++r) {
        c.addPoint->click();
        for (std::size_t col = 0; col < w.rows[r].size(); ++col) {
            // The text is set only after the item is in the table, so the change goes through the
            // table's item-changed path like an edited cell.
            auto* item = new QTableWidgetItem;
            c.points->setItem(int(r), int(col), item);
            item->setText(QLatin1String(w.rows[r][col]));
        }
    }
}

// Writes the same rows as a comma-separated points file for the CLI, with the grid's header. Empty
// cells become empty fields. The QFile closes when the function returns, so the file is complete
// before the CLI reads it.
QString pointsFile(const QTemporaryDir& dir, const WallCase& w) {
    const QString path = dir.filePath(QStringLiteral("points.csv"));
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    QString text = gridHeader(w.ec3).join(QLatin1Char(',')) + QLatin1Char('\n');
    for (const auto& row : w.rows) {
        QStringList cells;
        for (const char* cell : row)
            cells << QLatin1String(cell);
        text += cells.join(QLatin1Char(',')) + QLatin1Char('\n');
    }
    file.write(text.toUtf8());
    return path;
}

// Three walls: EN 1993-5 typed with zones on both faces, EN 1993-5 pasted with one face, and ASD
// pasted. Each wall starts a fresh program folder and controller, so no state carries over from
// the previous case.
TEST(Agreement, TheWallTabShowsWhatTheWallCommandComputes) {
    const WallCase walls[] = {
        {"EN 1993-5, typed, zones on both faces, 50 years",
         true,
         "Z700-420-12.0",
         "S355GP",
         50,
         {{"2", Exposure::Water, 1}, {"0.5", Exposure::Water, 3}, {"-4", Exposure::Soil, 1}},
         {{"2", Exposure::Soil, 0}},
         "+2=water:1,+0.5=water:3,-4=soil:1",
         "+2=soil:0",
         false,
         {{"2", "excavation", "0", "0", "0", ""},
          {"0.5", "excavation", "-180", "95", "0", "3"},
          {"-1.25", "excavation", "310.5", "-40", "0", ""},
          {"-4", "final", "420", "120", "0", "6"},
          {"-7", "final", "-90", "15", "0", ""}}},
        {"EN 1993-5, pasted with its header, one face",
         true,
         "Z700-420-12.0",
         "S355GP",
         25,
         {{"1", Exposure::Water, 2}, {"-3", Exposure::Soil, 0}},
         {},
         "+1=water:2,-3=soil:0",
         "none",
         true,
         {{"1", "", "50", "20", "0", ""},
          {"-3", "", "900", "200", "0", ""},
          {"-6", "", "100", "10", "0", "2"}}},
        {"ASD, pasted",
         false,
         "Z700-420-12.0",
         "S240GP",
         30,
         {{"0", Exposure::Atmospheric, 1}, {"-2", Exposure::Water, 2}},
         {{"0", Exposure::Soil, 1}},
         "+0=atmospheric:1,-2=water:2",
         "+0=soil:1",
         true,
         {{"0", "s1", "0", "0"}, {"-2", "s1", "150", "0"}, {"-5", "s2", "-260", "0"}}},
    };
    for (const WallCase& w : walls) {
        SCOPED_TRACE(w.title);
        ProgramFolder folder{QStringList{QStringLiteral("EN")}};
        AppController& app = StartOnShippedData(folder, StartSettings(w.ec3, true));
        MainWindow* window = app.mainWindow();
        auto* grades = Find<QComboBox>(window, "CB_SteelGrades");
        int grade = -1;
        // Grade list entries may carry text after the name. A match is the name alone or the name
        // followed by a space or tab, so "S355GP" does not match a longer name that merely begins
        // with it.
        for (int i = 0; i < grades->count() && grade < 0; ++i) {
            const QString entry = grades->itemText(i).trimmed();
            if (entry == QLatin1String(w.grade) ||
                entry.startsWith(QLatin1String(w.grade) + QLatin1Char(' ')) ||
                entry.startsWith(QLatin1String(w.grade) + QLatin1Char('\t')))
                grade = i;
        }
        ASSERT_GE(grade, 0) << w.grade;
        grades->setCurrentIndex(grade);
        ASSERT_TRUE(PickListedSection(window, w.section)) << w.section;
        // The service life is changed on a copy of the design's corrosion inputs and written back
        // through the setter, so the design sees one corrosion change.
        CorrosionInputs corrosion = app.design().inputs().corrosion;
        corrosion.state.ServiceLife = std::int16_t(w.years);
        app.design().setCorrosion(corrosion);
        window->findChild<VerificationSession*>()->showCurrentSection();

        window->tabs()->setCurrentWidget(window->wallPage());
        enterZones(window, kFront, w.front);
        enterZones(window, kBack, w.back);
        enterPoints(window, w);
        auto* presenter = window->findChild<WallPresenter*>();
        // An empty message means every zone and point cell was read. Otherwise the test stops and
        // shows the message.
        ASSERT_TRUE(presenter->message().isEmpty()) << presenter->message().toStdString();

        QTemporaryDir dir;
        // The CLI reads the same shipped database file as the window.
        const QString database = folder.file(QStringLiteral("SSP Tarnello.daa"));
        const QStringList wallArguments = {QStringLiteral("wall"),
                                           QStringLiteral("--method"),
                                           QLatin1String(w.ec3 ? "ec3" : "asd"),
                                           QStringLiteral("--section"),
                                           QLatin1String(w.section),
                                           QStringLiteral("--grade"),
                                           QLatin1String(w.grade),
                                           QStringLiteral("--service-life"),
                                           QString::number(w.years),
                                           QStringLiteral("--points"),
                                           pointsFile(dir, w),
                                           QStringLiteral("--front-zones"),
                                           QLatin1String(w.frontZones),
                                           QStringLiteral("--back-zones"),
                                           QLatin1String(w.backZones)};
        const QJsonObject cli = runCli(wallArguments, database);
        ASSERT_FALSE(cli.isEmpty());
        expectSame(window, cli);

        // Saved by the window, read by the CLI.
        const QString saved = dir.filePath(QStringLiteral("window.tarnello"));
        // The window's saved project must give the CLI the same results as the explicit arguments
        // did.
        ASSERT_TRUE(app.project()->saveFile(saved));
        expectSame(window, runCli({QStringLiteral("wall"), QStringLiteral("--project"), saved}, database));

        // Saved by the CLI, opened by the window (after the window forgot its wall).
        const QString written = dir.filePath(QStringLiteral("cli.tarnello"));
        // This run only writes the project file; its JSON is not compared.
        runCli(wallArguments + QStringList{QStringLiteral("--save-project"), written}, database);
        // Clearing the wall and asserting that there is no result ensures that the following match
        // can come only from the opened file. It is checked against the first CLI run's JSON.
        app.design().setWall(std::nullopt);
        ASSERT_FALSE(presenter->result());
        ASSERT_TRUE(app.project()->openFile(written));
        expectSame(window, cli);
        EXPECT_EQ(window->wallPage()->controls().points->rowCount(), int(w.rows.size()));
    }
}

// A first paste without a header, at the default current cell, gives a valid two-point wall. Its
// evaluation count is the baseline for the rest of the test.
TEST(WallTab, APastedBlockWithABadCellNamesItAndChangesNothing) {
    ProgramFolder folder{QStringList{QStringLiteral("EN")}};
    AppController& app = StartOnShippedData(folder, StartSettings(true, true));
    MainWindow* window = app.mainWindow();
    ASSERT_TRUE(PickListedSection(window, "Z700-420-12.0"));
    const WallControls& c = window->wallPage()->controls();
    auto* presenter = window->findChild<WallPresenter*>();
    QGuiApplication::clipboard()->setText(QStringLiteral("1\tA\t100\t20\t0\n-2\tA\t250\t40\t0\n"));
    c.paste->click();
    ASSERT_TRUE(presenter->result()) << presenter->message().toStdString();
    ASSERT_EQ(app.design().wall()->points.size(), 2u);
    const int evaluations = presenter->evaluations();

    // Row 2 of the block, its third column, has a decimal comma where the window reads a point.
    c.points->setCurrentCell(1, 0);
    // The current cell is row 2 of the grid. The block has a header, a valid row, then the bad
    // row. Because the grid still has two rows holding 250 and "A", not even the block's valid
    // first row was applied: the whole block is refused.
    QGuiApplication::clipboard()->setText(QStringLiteral(
        "level\tstage\tMEd\tVEd\tNEd\n-2\tB\t300\t40\t0\n-4\tB\t1,5\t10\t0\n-6\tB\t10\t10\t0\n"));
    c.paste->click();
    EXPECT_TRUE(presenter->message().contains(QStringLiteral("row 2, column 3 (MEd)")))
        << presenter->message().toStdString();
    EXPECT_EQ(c.points->rowCount(), 2);
    EXPECT_EQ(c.points->item(1, 2)->text(), QStringLiteral("250"));
    EXPECT_EQ(c.points->item(1, 1)->text(), QStringLiteral("A"));
    ASSERT_EQ(app.design().wall()->points.size(), 2u);
    EXPECT_DOUBLE_EQ(app.design().wall()->points[1].m, 250);
    // A refused block triggers no evaluation.
    EXPECT_EQ(presenter->evaluations(), evaluations);

    // A typed bad cell is marked and named; the wall keeps its last value.
    c.points->item(0, 3)->setText(QStringLiteral("x"));
    // A typed bad cell is named by its grid row and the column's name, and the same message
    // becomes the cell's tooltip.
    EXPECT_TRUE(presenter->message().contains(QStringLiteral("row 1, column VEd")))
        << presenter->message().toStdString();
    EXPECT_EQ(c.points->item(0, 3)->toolTip(), presenter->message());
    EXPECT_DOUBLE_EQ(app.design().wall()->points[0].v, 20);
    // Corrected, it reads and evaluates once.
    c.points->item(0, 3)->setText(QStringLiteral("25"));
    EXPECT_TRUE(presenter->message().isEmpty());
    EXPECT_DOUBLE_EQ(app.design().wall()->points[0].v, 25);
    // The corrected cell clears the message and adds exactly one evaluation to the baseline.
    EXPECT_EQ(presenter->evaluations(), evaluations + 1);
}

} // namespace
} // namespace tarnello::ui::test
