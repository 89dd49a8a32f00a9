#pragma once
// Keeps the rows of a grid filling its height (height / row count), never lower than a line of its font,
// so the grid grows with the window's scale and stays legible.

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
