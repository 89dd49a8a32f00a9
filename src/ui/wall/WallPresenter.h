#pragma once
// The wall tab: the points and zones of the design's wall as editable tables, and the wall's verdict,
// governing point, envelope and the result of every point. The wall is an input of the design
// (DesignController::wall); an edit is read from its table with the core's table rules (WallTable), and
// only a table that reads completely replaces the wall: a refused cell is marked, named in the message
// line, and the wall keeps its last value. The wall is evaluated with the design's inputs, section and
// grade (EvaluateWall, the evaluation of tarnello-cli wall) once per edit and after every evaluation of the
// design.

#include "design/Wall.h"
#include "design/WallTable.h"
#include "wall/WallPage.h"

#include <QObject>
#include <QString>

#include <functional>
#include <optional>

namespace tarnello::ui {

class DesignController;
struct FrameState;

class WallPresenter : public QObject {
    Q_OBJECT
public:
    // `text` fetches a language text by number.
    WallPresenter(DesignController& design, const FrameState& frame, const WallControls& controls,
                  std::function<QString(int)> text, QObject* parent);

    // The last evaluation of the wall; none when there is no wall or the core refused it (message()).
    const std::optional<WallResult>& result() const { return m_result; }
    // The refusal of the last edit or evaluation, "" when none.
    QString message() const { return m_message; }
    int evaluations() const { return m_evaluations; }

    // Pastes a tab-separated block (a spreadsheet's cells, with or without a header row, numbers with the
    // window's decimal separator) from the current row (and, without a header, the current column). A
    // block with a bad cell changes nothing and names the cell. True when pasted.
    bool paste(const QString& block);

    // Rewrites the tables from the design's wall (a file opened, the method, units or rate source changed).
    void rebuild();

private:
    void pointsEdited();
    void zonesEdited();
    void addPoint();
    void deletePoints();
    void addZone(int face);
    void deleteZone(int face);
    void designEvaluated();
    void evaluate();
    void showResult();
    void setMessage(const QString& text);

    // Reads the tables into a wall; none (with the cell marked and the message set) when a cell is refused.
    std::optional<WallInputs> readTables();
    std::optional<std::vector<WallPoint>> readPoints(const std::vector<std::vector<std::string>>& cells);
    std::vector<std::vector<std::string>> gridCells() const;
    void writePoints(const std::vector<WallPoint>& points);
    void writeZones(int face);
    void fillHeaders();
    void markCell(int row, int column, const QString& why);
    void clearMarks();
    void commit(); // the tables into the design's wall, then one evaluation
    QString zoneCaption(Exposure group, int index) const;
    WallTableUnits tableUnits() const;
    char decimal() const;
    QString number(double shown) const;

    DesignController& m_design;
    const FrameState& m_frame;
    WallControls m_c;
    std::function<QString(int)> m_text;
    std::vector<WallColumn> m_columns;
    std::optional<WallResult> m_result;
    QString m_message;
    int m_evaluations = 0;
    bool m_writing = false; // the presenter writes the tables: their change signals are not edits
    // What the tables were written for: a change of any of these rewrites them.
    DesignMethod m_method = DesignMethod::Ec3;
    bool m_metric = true;
    int m_rateKind = -1; // 0 annex tables, 1 project rates, 2 project losses
    int m_annex = -1;
};

} // namespace tarnello::ui
