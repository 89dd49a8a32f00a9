#include "charts/ChartPresenter.h"

#include "charts/ChartExport.h"

#include "base/Rounding.h"
#include "base/TextIds.h"
#include "frame/AppController.h"
#include "frame/DesignController.h"
#include "pages/FramePages.h"
#include "pages/InputPage.h"
#include "sections/Catalogue.h"
#include "verification/ChartSeriesTexts.h"
#include "verification/VerificationSession.h"
#include "widgets/Expander.h"
#include "widgets/NumberBox.h"
#include "widgets/StatusLine.h"
#include "windows/MainWindow.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFileDialog>
#include <QGroupBox>
#include <QLabel>
#include <QLayout>
#include <QListWidget>
#include <QMenu>
#include <QMouseEvent>
#include <QPrintDialog>
#include <QPrinter>
#include <QSlider>
#include <QTabBar>
#include <QTabWidget>

#include <algorithm>
#include <cmath>

namespace tarnello::ui {

namespace {

const QColor kHighlight(0xFF, 0x37, 0x00);

QColor seriesColour(ChartTab tab) {
    switch (tab) {
    case ChartTab::Iy:
        return QColor(0x9D, 0xB1, 0xC9);
    case ChartTab::A:
        return QColor(0xBA, 0xC4, 0x8C);
    case ChartTab::Bmc:
        return QColor(0x69, 0x69, 0x69);
    default:
        return kHighlight;
    }
}

// Increments the counter for the lifetime of a handler: draws requested meanwhile wait for its end.
class Busy {
public:
    explicit Busy(int& counter) : m_counter(counter) { ++m_counter; }
    ~Busy() { --m_counter; }
    Busy(const Busy&) = delete;
    Busy& operator=(const Busy&) = delete;

private:
    int& m_counter;
};

} // namespace

ChartPresenter::ChartPresenter(AppController& controller, MainWindow& window)
    : QObject(&window), m_controller(controller), m_design(controller.design()), m_window(window),
      m_page(*window.chartsPage()) {
    const ChartsControls& c = m_page.controls();
    m_view = c.chart;
    m_tabs = c.chartTabs;
    m_sections = c.chartSections;
    m_grades = c.chartGrades;
    m_lossBox = c.lossBox;
    m_slider = c.lossSlider;
    m_fixedScale = c.fixedScale;
    m_elastic = c.elasticModulus;
    m_plastic = c.plasticModulus;
    m_lossGroup = c.lossGroup;
    m_modulusGroup = c.modulusGroup;
    m_classGroup = c.classGroup;
    m_readOut = c.readOut;
    m_session = window.findChild<VerificationSession*>();

    m_menu = new QMenu(m_view);
    m_menu->setObjectName(QStringLiteral("PopUpMenu"));
    const auto item = [this](const char* name, const QString& text, auto slot) {
        auto* action = m_menu->addAction(text);
        action->setObjectName(QLatin1String(name));
        connect(action, &QAction::triggered, this, slot);
    };
    item("PopUpPrint", QStringLiteral("Print chart"), &ChartPresenter::printWithDialog);
    item("PopUpExportEmf", QStringLiteral("Export chart\u2026"), &ChartPresenter::exportWithDialog);
    item("CopytoClipboard1", QStringLiteral("Copy chart to Clipboard "), &ChartPresenter::copyToClipboard);
    item("PopUpExportCsv", QString(), &ChartPresenter::exportDataWithDialog);

    connect(window.tabs(), &QTabWidget::currentChanged, this, [this] {
        if (!chartTabShown()) return;
        refillSections(true);
        showChartTab();
    });
    connect(m_tabs, &QTabWidget::currentChanged, this, [this] {
        placeView();
        refresh();
    });
    if (m_session)
        connect(m_session, &VerificationSession::verified, this, [this] {
            showBmcNote();
            if (!m_busy && chartTabShown()) showChartTab();
        });
    connect(&controller, &AppController::languageLoaded, this, [this] {
        relabel();
        if (chartTabShown()) showChartTab();
    });
    connect(&controller, &AppController::unitsApplied, this, [this] {
        if (chartTabShown()) showChartTab();
    });
    connect(&controller, &AppController::styleApplied, this, [this] { refresh(); });

    connect(m_lossBox, &QLineEdit::textChanged, this, &ChartPresenter::lossTracking);
    connect(m_lossBox, &NumberBox::entered, this, &ChartPresenter::lossEntered);
    connect(m_lossBox, &NumberBox::left, this, &ChartPresenter::lossLeft);
    connect(m_slider, &QSlider::valueChanged, this, &ChartPresenter::sliderMoved);
    connect(m_fixedScale, &QCheckBox::toggled, this, [this] { refresh(); });
    connect(m_elastic, &QCheckBox::toggled, this, [this] { modulusChanged(true); });
    connect(m_plastic, &QCheckBox::toggled, this, [this] { modulusChanged(false); });
    connect(m_sections, &QComboBox::currentIndexChanged, this, &ChartPresenter::sectionPicked);
    connect(m_grades, &QComboBox::currentIndexChanged, this, &ChartPresenter::gradePicked);
    connect(m_view, &ChartView::pointerMoved, this, &ChartPresenter::pointerMoved);
    connect(m_view, &ChartView::pointerLeft, this, &ChartPresenter::pointerLeft);
    connect(m_view, &ChartView::menuRequested, this, &ChartPresenter::showMenu);
    m_tabs->tabBar()->setMouseTracking(true);
    m_tabs->tabBar()->installEventFilter(this);
    m_tabs->installEventFilter(this);
    m_lossBox->setMinimum(0);

    // The ASD moment-capacity note under the ASD actions.
    if (auto* actions = window.inputPage()->findChild<Expander*>(QStringLiteral("E_Actions_ASD"))) {
        m_bmcNote = new QLabel(actions->content());
        m_bmcNote->setObjectName(QStringLiteral("Lbl_M_asdComments"));
        m_bmcNote->setTextFormat(Qt::PlainText);
        actions->contentLayout()->addWidget(m_bmcNote);
    }
}

void ChartPresenter::showBmcNote() {
    const FrameState& frame = m_controller.state();
    if (!m_bmcNote || frame.designMethodEC3()) return;
    const DesignEvaluation& r = m_design.result();
    m_bmcNote->setText(r.section >= 0 && r.grade >= 0
                           ? Q(BmcNoteText(false, r.record.WelIni, r.gradeFy, frame.metricUnits(),
                                           frame.app.Units.Labels.MomentUnit, frame.app.Display.Format))
                           : QString());
}

bool ChartPresenter::chartTabShown() const {
    return m_controller.state().databaseLoaded && m_window.tabs()->currentWidget() == &m_page;
}

ChartTab ChartPresenter::activeTab() const {
    return static_cast<ChartTab>(std::clamp(m_tabs->currentIndex(), 0, 5));
}

void ChartPresenter::placeView() {
    QWidget* page = m_tabs->currentWidget();
    if (page && m_view->parentWidget() != page) {
        page->layout()->addWidget(m_view);
        m_view->show();
    }
}

void ChartPresenter::relabel() {
    m_menu->findChild<QAction*>(QStringLiteral("PopUpExportCsv"))
        ->setText(m_controller.text(kTextExportChartData));
}

double ChartPresenter::displayLoss(double mm) const {
    return m_controller.state().metricUnits() ? mm : mm / kMmPerMil;
}

QString ChartPresenter::lossText(double display) const {
    const DisplayFormat& format = m_controller.state().app.Display.Format;
    return m_controller.state().metricUnits() ? Q(Format(format, "%1.2f", {display}))
                                              : Q(Format(format, "%1.0f", {std::trunc(display)}));
}

void ChartPresenter::setChartLoss(double mm) {
    m_design.setChartLoss(mm);
    m_chart.state.ChartLoss = mm;
}

// ---- Preparing and drawing -------------------------------------------------------------------------------

void ChartPresenter::showChartTab() {
    if (!chartTabShown()) return;
    const Busy busy(m_busy);
    StatusLine* status = m_window.statusLine();
    status->setBounds(QString());
    status->setMessage(QString());
    m_readOut->setText(QStringLiteral(" "));
    m_readOutCleared = false;
    placeView();
    refillSections();
    refillGrades();
    const DesignEvaluation& current = m_design.result();
    if (current.section < 0 || current.grade < 0) {
        draw(true);
        return;
    }
    const ChartLossBounds bounds =
        PrepareDesignChart(m_design.context(), m_design.inputs(), current, activeTab(), m_chart);
    applyLossBounds(bounds);
}

void ChartPresenter::applyLossBounds(const ChartLossBounds& bounds) {
    const FrameState& frame = m_controller.state();
    const bool metric = frame.metricUnits();
    const UnitLabels& units = frame.app.Units.Labels;
    const DisplayFormat& format = frame.app.Display.Format;
    const ChartState& state = m_chart.state;
    m_page.controls().class2->setText(
        Q(ClassLossText(state.LossClass2Limit, metric, units.ThicknessUnit, format)));
    m_page.controls().class3->setText(
        Q(ClassLossText(state.LossClass3Limit, metric, units.ThicknessUnit, format)));

    // The loss of the "M V,Rd" chart stays within the slider's reach: the section's data and, without the
    // class 4 option, the class 3 limit.
    double lossMm = bounds.ChartLoss;
    double shown = displayLoss(lossMm);
    if (shown * 100 > bounds.SliderMax + 1e-9) {
        shown = bounds.SliderMax / 100;
        lossMm = metric ? shown : shown * kMmPerMil;
    }
    if (!metric) shown = std::trunc(shown + 1e-9);
    {
        const QSignalBlocker blockSlider(m_slider);
        const QSignalBlocker blockBox(m_lossBox);
        m_slider->setMaximum(static_cast<int>(bounds.SliderMax));
        m_slider->setValue(static_cast<int>(RoundHalfEven(shown * 100)));
        m_lossBox->setMaximum(bounds.LossBoxMax);
        m_lossBox->setDecimals(metric ? 2 : 0);
        m_lossBox->setText(lossText(shown));
        m_lossBox->setValue(shown);
    }
    const bool recompute = lossMm != m_chart.state.ChartLoss;
    setChartLoss(lossMm);
    m_page.findChild<QLabel*>(QStringLiteral("Lbl_LossT"))->setText(Q(units.ThicknessUnit));
    m_lossGroup->setTitle(metric ? Q(Format(format, "%s \u2264 %1.2f %s",
                                            {m_controller.text(kTextLossOfThickness).toStdString(),
                                             bounds.LossBoxMax, units.ThicknessUnit}))
                                 : Q(Format(format, "%s \u2264 %1.0f %s",
                                            {m_controller.text(kTextLossOfThickness).toStdString(),
                                             bounds.LossBoxMax, units.ThicknessUnit})));
    // The captions are read in full: each group is at least as wide as its caption.
    for (QGroupBox* group : {m_lossGroup, m_classGroup})
        group->setMinimumWidth(group->fontMetrics().horizontalAdvance(group->title()) + 24);
    draw(recompute);
}

void ChartPresenter::refresh() {
    if (!chartTabShown()) return;
    draw(true);
}

void ChartPresenter::draw(bool compute) {
    const ChartTab tab = activeTab();
    const bool ec3 = m_controller.state().designMethodEC3();
    m_modulusGroup->setVisible(tab == ChartTab::Wx && ec3);
    m_lossGroup->setVisible(tab == ChartTab::MVRd);
    m_classGroup->setVisible(tab != ChartTab::Iy && tab != ChartTab::A);
    const DesignEvaluation& current = m_design.result();
    if (compute) {
        if (current.section >= 0 && current.grade >= 0) {
            DrawDesignChart(m_design.context(), m_design.inputs(), current, tab, m_chart);
        } else {
            m_chart.state.Value1.clear();
            m_chart.state.Value2.clear();
            m_chart.state.ChartPointCount = 0;
        }
    }
    buildPicture(tab);
    showClassRows(tab);
    m_view->draw(m_picture);
    m_lastX = -1000;
}

void ChartPresenter::buildPicture(ChartTab tab) {
    const FrameState& frame = m_controller.state();
    const bool metric = frame.metricUnits();
    const bool ec3 = frame.designMethodEC3();
    const SectionDatabase& db = frame.app.Database;
    const UnitLabels& units = frame.app.Units.Labels;
    const DisplayFormat& format = frame.app.Display.Format;
    const ChartState& state = m_chart.state;
    const DesignEvaluation& current = m_design.result();
    const int n = std::min<int>(state.ChartPointCount, static_cast<int>(state.Value1.size()));

    ChartPicture p;
    p.tab = tab;
    p.colour1 = seriesColour(tab);
    const bool wel = m_elastic->isChecked();
    const bool wpl = m_plastic->isChecked() && ec3;
    const ChartTitles titles =
        ChartTitlesOf(tab, frame.app.Texts, units, wel, m_plastic->isChecked(), format);
    p.title = Q(titles.Title);
    switch (tab) {
    case ChartTab::Wx:
        p.name1 = QStringLiteral("W_el");
        p.name2 = QStringLiteral("W_pl");
        break;
    case ChartTab::Iy:
        p.name1 = QStringLiteral("I");
        break;
    case ChartTab::A:
        p.name1 = QStringLiteral("A");
        break;
    case ChartTab::Bmc:
        p.name1 = QStringLiteral("BMC");
        break;
    case ChartTab::McRd:
        p.name1 = QStringLiteral("M_c,Rd");
        break;
    case ChartTab::MVRd:
        // At the chart loss: the initial section without a loss, the reduced one with.
        p.name1 = QStringLiteral("M_V,Rd, ") +
                  m_controller.text(m_chart.state.ChartLoss > 0 ? kTextSummaryReduced : kTextSummaryInitial)
                      .toLower();
        break;
    }
    p.leftTitle = Q(titles.Left);
    p.bottomTitle = Q(titles.Bottom);
    if (current.section >= 0 && current.grade >= 0 && m_session) {
        std::string subtitle =
            ChartSubtitle(current.record.CurrentSectionName, m_session->grades().SelectedGradeText);
        const DesignInputs& inputs = m_design.inputs();
        const std::string reductions = ChartReductionsText(
            tab, current.isUType,
            ReductionFactorsInForce(current.isUType, inputs.ec3.BetaBInput, inputs.ec3.BetaDInput).BetaB,
            inputs.ec3, frame.app.Texts, format);
        if (!reductions.empty()) subtitle += "| " + reductions + " ";
        p.subtitle = Q(subtitle);
    }
    m_rows.clear();
    if (n <= 0) {
        m_picture = p;
        return;
    }

    // x of point j in display units: the loss of step j (mm or mils), j / 50 mm on "M c,Rd", the shear
    // force on "M V,Rd".
    std::vector<double> xs(static_cast<std::size_t>(n));
    std::vector<std::string> labelTexts;
    if (tab == ChartTab::MVRd) {
        std::vector<double> values;
        MVRdAxisLabels(state.VplRdAtChartLoss, metric, format, values, labelTexts);
        for (int j = 0; j < n && j < static_cast<int>(values.size()); ++j)
            xs[std::size_t(j)] = values[std::size_t(j)];
        const MVRdAxes axes = MVRdAxesOf(state, m_fixedScale->isChecked(), metric);
        p.leftMaximum = axes.LeftMaximum;
        p.bottomMaximum = axes.BottomMaximum;
        for (int j = 0; j < n; ++j)
            if (j < static_cast<int>(labelTexts.size()) && !labelTexts[std::size_t(j)].empty())
                p.bottomLabels.push_back({xs[std::size_t(j)], Q(labelTexts[std::size_t(j)])});
        p.bottomGrid = false;
    } else if (tab == ChartTab::McRd) {
        for (int j = 0; j < n; ++j)
            xs[std::size_t(j)] = displayLoss(j / 50.0);
        for (int j = 0; j < n; j += 50) {
            const double mm = j / 50.0;
            p.bottomLabels.push_back(
                {xs[std::size_t(j)],
                 Q(Format(format, "%1.0f", {metric ? mm : RoundHalfEven(mm / kMmPerMil)}))});
        }
        p.bottomMaximum = metric ? xs.back() : xs.back() * 1.01;
        p.pointMarkers = false;
    } else {
        // The loss steps at their tabulated values.
        for (int j = 0; j < n; ++j) {
            const double mm = j < static_cast<int>(db.LossSteps.size()) ? db.LossSteps[std::size_t(j)] : j;
            xs[std::size_t(j)] = displayLoss(mm);
            p.bottomLabels.push_back(
                {xs[std::size_t(j)],
                 Q(Format(format, "%1.0f", {metric ? mm : RoundHalfEven(mm / kMmPerMil)}))});
        }
        p.bottomMaximum = metric ? xs.back() : xs.back() * 1.01;
    }
    if (!(p.bottomMaximum > 0)) p.bottomMaximum = 1;

    const auto markText = [&](double v) { return Q(Format(format, metric ? "%1.0f" : "%1.1f", {v})); };
    const int markEvery = tab == ChartTab::McRd ? 50 : tab == ChartTab::MVRd ? 2 : 1;
    const bool bothModuli = tab == ChartTab::Wx && wel && wpl;
    const bool series1On = tab != ChartTab::Wx || wel;
    const bool series2On = tab == ChartTab::Wx && wpl;
    m_rows.resize(std::size_t(n));
    for (int j = 0; j < n; ++j) {
        Row& row = m_rows[std::size_t(j)];
        row.x = xs[std::size_t(j)];
        const double v1 = state.Value1[std::size_t(j)];
        if (series1On && v1 > 0) {
            p.series1.push_back({row.x, v1});
            row.value1 = v1;
            if (j % markEvery == 0) p.marks.push_back({row.x, v1, markText(v1), bothModuli});
        }
        const double v2 = j < static_cast<int>(state.Value2.size()) ? state.Value2[std::size_t(j)] : 0.0;
        if (series2On && v2 > 0) {
            p.series2.push_back({row.x, v2});
            row.value2 = v2;
            p.marks.push_back({row.x, v2, markText(v2), false});
        }
    }
    // No resistance at the start of the loss range: the first two points at their values, and the warning.
    if ((tab == ChartTab::McRd || tab == ChartTab::MVRd) && !(state.Value1[0] > 0)) {
        p.class4Warning = true;
        if (n > 1) p.series1.insert(p.series1.begin(), {{xs[0], state.Value1[0]}, {xs[1], state.Value1[1]}});
    }
    std::sort(p.series1.begin(), p.series1.end(),
              [](const ChartPoint& a, const ChartPoint& b) { return a.x < b.x; });

    const CalloutPlace place = BmcCalloutPlace(tab, ec3, state.LossClass3Limit, current.record.LastWelStep);
    p.calloutShown = place != CalloutPlace::Hidden;
    p.calloutX = place == CalloutPlace::AtClass3Limit ? displayLoss(state.LossClass3Limit) : 0.0;
    m_picture = std::move(p);
}

void ChartPresenter::showClassRows(ChartTab tab) {
    const int row = tab == ChartTab::MVRd ? HighlightedClassRow(m_chart.state) : 0;
    const QString highlight = QStringLiteral("color: #FF3700;");
    const ChartsControls& c = m_page.controls();
    c.class2->setStyleSheet(row == 2 ? highlight : QString());
    c.class2Caption->setStyleSheet(row == 2 ? highlight : QString());
    c.class3->setStyleSheet(row == 3 ? highlight : QString());
    c.class3Caption->setStyleSheet(row == 3 ? highlight : QString());
}

// ---- Loss box and slider of the "M V,Rd" chart -----------------------------------------------------------

void ChartPresenter::lossTracking() {
    const bool metric = m_controller.state().metricUnits();
    StatusLine* status = m_window.statusLine();
    const double t = m_lossBox->number();
    if (!m_lossBox->hasNumber() || t == 0) {
        setChartLoss(0);
        {
            const QSignalBlocker block(m_slider);
            m_slider->setValue(0);
        }
        m_lossBox->setValue(0);
    } else {
        status->setMessage(QString());
        setChartLoss(metric ? t : t * kMmPerMil);
        m_lossBox->setValue(t);
        if (t > m_slider->maximum() / 100.0 + 1e-9) {
            {
                const QSignalBlocker block(m_slider);
                m_slider->setValue(0);
            }
            m_lossBox->clear(); // runs this handler again as the empty case: the loss returns to 0
            status->setMessage(QStringLiteral(" ") + m_controller.text(kTextChartLossRefused));
            return;
        }
        if (RoundToStep(m_slider->value() / 100.0, 0.01) != RoundToStep(t, 0.01)) {
            const QSignalBlocker block(m_slider);
            m_slider->setValue(static_cast<int>(RoundHalfEven(t * 100)));
        }
    }
    if (!m_busy) refresh();
}

void ChartPresenter::sliderMoved(int position) {
    if (m_lossBox->hasFocus()) return;
    const bool metric = m_controller.state().metricUnits();
    const double t = m_lossBox->hasNumber() ? m_lossBox->number() : 0.0;
    if (RoundToStep(position / 100.0, 0.01) == RoundToStep(t, 0.01)) return;
    // Imperial: whole mils, the fraction dropped; the box's handler then puts the slider on that mil.
    m_lossBox->setText(metric ? lossText(position / 100.0) : lossText(std::trunc(position / 100.0)));
}

void ChartPresenter::lossEntered() {
    const FrameState& frame = m_controller.state();
    const DisplayFormat& format = frame.app.Display.Format;
    // The largest loss the box accepts (the section's data, and without the class 4 option its class 3
    // limit), in the display unit.
    const double maximum = m_lossBox->maximum();
    const std::string name = m_controller.text(kTextMaximumLossOfThicknessBounds).toStdString();
    m_window.statusLine()->setBounds(
        frame.metricUnits()
            ? Q(Format(format, " %s = %1.2f ", {name, maximum}) + frame.app.Units.Labels.ThicknessUnit)
            : Q(Format(format, " %s = %1.0f ", {name, std::trunc(maximum)}) +
                frame.app.Units.Labels.ThicknessUnit));
}

void ChartPresenter::lossLeft() {
    const double value = m_lossBox->hasNumber() ? m_lossBox->number() : 0.0;
    {
        const QSignalBlocker block(m_lossBox);
        m_lossBox->setText(lossText(value));
    }
    m_window.statusLine()->setMessage(QString());
    m_window.statusLine()->setBounds(QString());
}

// ---- Modulus boxes and the chart's lists ------------------------------------------------------------------

void ChartPresenter::modulusChanged(bool elastic) {
    // At least one modulus curve stays chosen.
    if (!m_elastic->isChecked() && !m_plastic->isChecked()) {
        (elastic ? m_plastic : m_elastic)->setChecked(true);
        return; // the re-checked box's handler draws
    }
    refresh();
}

void ChartPresenter::refillGrades() {
    auto* grades = m_window.inputPage()->controls().grades;
    const QSignalBlocker block(m_grades);
    if (m_grades->count() != grades->count()) {
        m_grades->clear();
        for (int i = 0; i < grades->count(); ++i)
            m_grades->addItem(grades->itemText(i).left(18).trimmed());
    }
    m_grades->setCurrentIndex(grades->currentIndex());
}

void ChartPresenter::refillSections(bool always) {
    auto* sections = m_window.inputPage()->controls().sections;
    const QSignalBlocker block(m_sections);
    if (always || m_sections->count() != sections->count()) {
        m_sections->clear();
        // The section name of each entry: what follows the modulus column (up to the tab), without blanks.
        for (int i = 0; i < sections->count(); ++i) {
            const QString entry = sections->item(i)->text();
            const qsizetype tab = entry.lastIndexOf(QLatin1Char('\t'));
            m_sections->addItem((tab >= 0 ? entry.mid(tab + 1) : entry.mid(5)).trimmed().left(18));
        }
    }
    m_sections->setCurrentIndex(sections->currentRow());
}

void ChartPresenter::sectionPicked(int index) {
    if (index < 0) return;
    {
        const Busy busy(m_busy);
        m_window.inputPage()->controls().sections->setCurrentRow(index);
        refillGrades();
    }
    showChartTab();
}

void ChartPresenter::gradePicked(int index) {
    if (index < 0) return;
    {
        const Busy busy(m_busy);
        m_window.inputPage()->controls().grades->setCurrentIndex(index);
        refillSections();
    }
    showChartTab();
}

// ---- Pointer read-out and tab hints
// ------------------------------------------------------------------------

void ChartPresenter::pointerMoved(QPoint position) {
    if (m_view->class4Label()->isVisible()) return;
    if (std::abs(position.x() - m_lastX) < 2) return;
    m_lastX = position.x();
    const QRectF plot = m_view->plotArea();
    const ChartTab tab = m_picture.tab;
    if (!plot.contains(position) || m_rows.empty()) {
        m_view->hideCrossHair();
        if (!m_readOutCleared) {
            m_readOut->setText(QStringLiteral(" "));
            m_readOutCleared = true;
        }
        return;
    }
    m_readOutCleared = false;
    const FrameState& frame = m_controller.state();
    const bool metric = frame.metricUnits();
    const std::vector<ChartPoint>& points =
        tab == ChartTab::Wx && !m_elastic->isChecked() ? m_picture.series2 : m_picture.series1;
    const double xv = m_view->valueAt(position).x();
    const double h = SnapReadOutX(tab, metric, xv);
    const std::optional<double> y = InterpolateCurve(points, h);
    m_readOut->setText(
        y ? Q(ReadOutText(tab, metric, h, *y, frame.app.Units.Labels, frame.app.Display.Format))
          : QStringLiteral(" "));
    double class3 = std::nan(""), class2 = std::nan("");
    if (tab == ChartTab::McRd) {
        const double last = m_design.result().record.LastWelStep;
        const ChartState& s = m_chart.state;
        if (s.LossClass3Limit > 0 && s.LossClass3Limit < last) class3 = displayLoss(s.LossClass3Limit);
        if (s.LossClass2Limit > 0 && s.LossClass2Limit < last) class2 = displayLoss(s.LossClass2Limit);
    }
    m_view->showCrossHair(position.x(), InterpolateCurve(points, xv), class3, class2);
}

void ChartPresenter::pointerLeft() {
    m_readOut->setText(QStringLiteral(" "));
    m_readOutCleared = true;
    m_lastX = -1000;
}

void ChartPresenter::tabHint(int index) {
    QString hint;
    switch (static_cast<ChartTab>(index)) {
    case ChartTab::Wx:
        hint = QStringLiteral(" Wel,y = ") + m_controller.text(kTextElasticSectionModulus);
        break;
    case ChartTab::Iy:
        hint = QStringLiteral(" Iy = ") + m_controller.text(kTextSecondMomentOfArea);
        break;
    case ChartTab::A:
        hint = QStringLiteral(" A = ") + m_controller.text(kTextCrossSectionalArea);
        break;
    case ChartTab::McRd:
        hint = QStringLiteral(" Mc,Rd = ") + m_controller.text(kTextBendingResistance);
        break;
    case ChartTab::MVRd:
        hint = QStringLiteral(" MV,Rd = ") + m_controller.text(kTextBendingResistance) +
               QStringLiteral(" = f(VEd)");
        break;
    case ChartTab::Bmc:
        hint = QStringLiteral(" BMC = Bending Moment Capacity = Wel * fy");
        break;
    }
    m_window.statusLine()->setHint(index < 0 ? QString() : hint);
}

bool ChartPresenter::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_tabs->tabBar() && event->type() == QEvent::MouseMove) {
        const int index = m_tabs->tabBar()->tabAt(static_cast<QMouseEvent*>(event)->position().toPoint());
        if (index >= 0)
            tabHint(index);
        else
            m_window.statusLine()->setHint(QString());
    } else if (event->type() == QEvent::Leave && (watched == m_tabs->tabBar() || watched == m_tabs)) {
        m_window.statusLine()->setHint(QString());
    }
    return QObject::eventFilter(watched, event);
}

// ---- Pop-up menu
// -------------------------------------------------------------------------------------------

void ChartPresenter::showMenu(QPoint globalPosition) {
    m_menu->popup(globalPosition);
}

void ChartPresenter::fail(const QString& path) {
    m_window.statusLine()->setMessage(QStringLiteral(" ") + m_controller.text(kTextChartFileNotWritten) +
                                      QStringLiteral(" ") + path);
}

bool ChartPresenter::exportChart(const QString& path) {
    m_view->hideCrossHair();
    const bool written = WriteChartPicture(*m_view, path);
    if (!written) fail(path);
    return written;
}

bool ChartPresenter::exportData(const QString& path) {
    const FrameState& frame = m_controller.state();
    ChartTable table;
    table.section =
        m_design.result().section >= 0 ? Q(m_design.result().record.CurrentSectionName).trimmed() : QString();
    table.grade = m_session ? Q(m_session->grades().SelectedGradeText).trimmed() : QString();
    table.quantity = m_tabs->tabText(m_tabs->currentIndex()).trimmed();
    table.xTitle = m_picture.bottomTitle.trimmed();
    // "M V,Rd" is drawn at one loss: the quantity names it.
    if (m_picture.tab == ChartTab::MVRd)
        table.quantity += QStringLiteral(" (") + m_controller.text(kTextLossOfThickness) +
                          QStringLiteral(" ") + lossText(displayLoss(m_chart.state.ChartLoss)) +
                          QStringLiteral(" ") + Q(frame.app.Units.Labels.ThicknessUnit) + QStringLiteral(")");
    if (m_picture.tab == ChartTab::Wx) {
        const QString unit = Q(frame.app.Units.Labels.ModulusUnit);
        table.valueTitles << QStringLiteral("Wel (%1)").arg(unit) << QStringLiteral("Wpl (%1)").arg(unit);
    } else {
        table.valueTitles << m_picture.leftTitle.trimmed();
    }
    for (const Row& row : m_rows) {
        ChartTable::Line line{row.x, {}};
        line.values.push_back(row.value1);
        if (m_picture.tab == ChartTab::Wx) line.values.push_back(row.value2);
        table.lines.push_back(line);
    }
    const bool written = WriteChartTable(table, path);
    if (!written) fail(path);
    return written;
}

void ChartPresenter::printChart(QPrinter& printer) {
    m_view->hideCrossHair();
    PrintChart(*m_view, printer);
}

void ChartPresenter::copyToClipboard() {
    m_view->hideCrossHair();
    CopyChartPicture(*m_view);
}

void ChartPresenter::exportWithDialog() {
    QString filter;
    const QString path = QFileDialog::getSaveFileName(
        &m_window, QString(), QStringLiteral("Chart"),
        QStringLiteral(
            "PNG picture (*.png);;SVG drawing (*.svg);;PDF document (*.pdf);;Bitmap files (*.bmp)"),
        &filter);
    if (path.isEmpty()) return;
    exportChart(WithSuffixOfFilter(path, filter));
}

void ChartPresenter::exportDataWithDialog() {
    const QString path = QFileDialog::getSaveFileName(&m_window, QString(), QStringLiteral("Chart.csv"),
                                                      QStringLiteral("CSV (*.csv)"));
    if (path.isEmpty()) return;
    exportData(WithSuffixOfFilter(path, QStringLiteral("(*.csv)")));
}

void ChartPresenter::printWithDialog() {
    QPrinter printer(QPrinter::HighResolution);
    QPrintDialog dialog(&printer, &m_window);
    if (dialog.exec() != QDialog::Accepted) return;
    printChart(printer);
}

} // namespace tarnello::ui
