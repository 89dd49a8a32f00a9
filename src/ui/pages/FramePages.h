#pragma once
// The tabs other than data input: each holds its named groups and controls; their behaviour is added by
// the presenters of the corrosion rates, results, summary table and charts.

#include "pages/Page.h"

namespace tarnello::ui {

class RatesPage : public Page { // TabSheetRates
    Q_OBJECT
public:
    explicit RatesPage(QWidget* parent = nullptr);
};

class ResultsPage : public Page { // TabSheetResults
    Q_OBJECT
public:
    explicit ResultsPage(QWidget* parent = nullptr);
};

class SummaryPage : public Page { // TabSheetSFTable
    Q_OBJECT
public:
    explicit SummaryPage(QWidget* parent = nullptr);
};

class ChartsPage : public Page { // TabSheetChart
    Q_OBJECT
public:
    explicit ChartsPage(QWidget* parent = nullptr);
};

} // namespace tarnello::ui
