#pragma once
// Keeps the rows of a grid filling its height (height / row count), never lower than a line of its font,
// so the grid grows with the window's scale and stays legible; the grid is never lower than all its rows
// (it does not scroll: the page around it does).

#include <QObject>

class QTableWidget;

namespace tarnello::ui {

class RowFitter : public QObject {
    Q_OBJECT
public:
    explicit RowFitter(QTableWidget* grid);
    void fit();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QTableWidget* m_grid;
};

} // namespace tarnello::ui
