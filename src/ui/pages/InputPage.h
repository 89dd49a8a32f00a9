#pragma once
// The data-input tab (TabSheetInput): the scrolling panel FVSB_Data with the expanders of the inputs, and
// beside it the groups that show the section, its losses, reduced properties, steel quantities, classes,
// the summary line and the comments memo.

#include "pages/Page.h"

#include <QList>

class QScrollArea;

namespace tarnello::ui {

class Expander;

class InputPage : public Page {
    Q_OBJECT
public:
    explicit InputPage(QWidget* parent = nullptr);

    QScrollArea* dataPanel() const { return m_dataPanel; }
    // The nine expanders of the data panel, in panel order.
    const QList<Expander*>& expanders() const { return m_expanders; }
    Expander* expander(const char* name) const;

private:
    Expander* addExpander(const char* name, const QString& header);
    void buildActions();
    void buildSections();
    void buildGrades();
    void buildReductionFactors();
    void buildPartialFactors();
    void buildServiceLife();
    void buildSteelQuantity();
    void buildActionsAsd();
    void buildSafetyFactorsAsd();
    QWidget* buildSideColumn();

    QScrollArea* m_dataPanel = nullptr;
    QWidget* m_panelContent = nullptr;
    QList<Expander*> m_expanders;
};

} // namespace tarnello::ui
