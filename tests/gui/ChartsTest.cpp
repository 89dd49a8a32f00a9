// The chart tab in the real window: the plotted points of every tab against the core's chart series for a
// Z and a U section in both methods and unit systems, the results of the selected section left as they
// were, the loss box and slider, the modulus boxes, the chart's lists, the class-4 warning and callout, the
// pointer read-out and the pictures and table the pop-up menu writes.

#include "SectionFixture.h"

#include "charts/ChartPresenter.h"
#include "design/DesignChart.h"
#include "pages/FramePages.h"
#include "verification/ChartSeries.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QFile>
#include <QImage>
#include <QLegend>
#include <QLegendMarker>
#include <QMenu>
#include <QMouseEvent>
#include <QPrinter>
#include <QSlider>
#include <QSvgRenderer>
#include <QTabBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTextStream>

#include <cmath>

namespace tarnello::ui::test {

namespace {

struct ChartWindow : SectionWindow {
    ChartPresenter* charts = nullptr;

    explicit ChartWindow(const std::function<void(SectionDatabase&)>& change = {}, bool ec3 = true,
                         bool metric = true)
        : SectionWindow(change, ec3, metric) {
        charts = window->findChild<ChartPresenter*>();
        EXPECT_NE(charts, nullptr);
    }
    void showCharts(const char* section, int grade = 0) const {
        family(0);
        grade == 0 ? this->grade(0) : this->grade(grade);
        EXPECT_TRUE(pick(QString::fromLatin1(section))) << section;
        window->tabs()->setCurrentWidget(window->chartsPage());
    }
    void tab(ChartTab t) const { window->chartsPage()->controls().chartTabs->setCurrentIndex(int(t)); }
    const ChartPicture& picture() const { return charts->view()->picture(); }
    ChartInputs coreInputs() const {
        const DesignEvaluation& r = app->design().result();
        const DesignInputs& in = app->design().inputs();
        ChartInputs c;
        c.Section = r.section;
        c.GradeFy = r.gradeFy;
        c.GradeEpsilon = r.gradeEpsilon;
        c.BetaB = ReductionFactorsInForce(r.isUType, in.ec3.BetaBInput, in.ec3.BetaDInput).BetaB;
        c.MetricUnits = app->state().metricUnits();
        c.Params = &in.ec3;
        c.Actions = &in.ec3Actions;
        return c;
    }
};

// The plotted values of `points` are the positive values of `expected` at the given x values, in order.
void ExpectPlotted(const std::vector<ChartPoint>& points, const std::vector<double>& expected,
                   const std::function<double(int)>& xOf, const char* what) {
    std::vector<ChartPoint> wanted;
    for (int j = 0; j < int(expected.size()); ++j)
        if (expected[std::size_t(j)] > 0) wanted.push_back({xOf(j), expected[std::size_t(j)]});
    ASSERT_EQ(points.size(), wanted.size()) << what;
    for (std::size_t k = 0; k < wanted.size(); ++k) {
        EXPECT_NEAR(points[k].x, wanted[k].x, 1e-9) << what << " point " << k;
        EXPECT_DOUBLE_EQ(points[k].y, wanted[k].y) << what << " point " << k;
    }
}

} // namespace

// Every tab of a Z and a U section, both unit systems, against the core's series; drawing them leaves the
// selected section's results as they were.
TEST(Charts, PlottedValuesAreTheCoreSeriesInBothUnitSystems) {
    for (const bool metric : {true, false})
        for (const char* section : {"Z 10", "U 10"}) {
            SCOPED_TRACE(std::string(section) + (metric ? " metric" : " imperial"));
            ChartWindow w({}, true, metric);
            w.showCharts(section);
            w.box("NB_MEd")->setText(QStringLiteral("50"));
            const double mcRdBefore = w.app->design().result().ec3.McRd;
            const QString resultBefore = w.label("Lbl_Result_McRd");
            const SectionDatabase& db = w.db();
            const ChartInputs in = w.coreInputs();
            const auto lossX = [&](double mm) { return metric ? mm : mm / kMmPerMil; };

            for (const ChartTab t : {ChartTab::Wx, ChartTab::Iy, ChartTab::A}) {
                w.tab(t);
                std::vector<double> v1, v2;
                PropertySeries(db, in.Section, t, in.GradeFy, metric, v1, v2);
                const auto stepX = [&](int j) { return lossX(db.LossSteps[std::size_t(j)]); };
                ExpectPlotted(w.picture().series1, v1, stepX, "series 1");
                if (t == ChartTab::Wx) ExpectPlotted(w.picture().series2, v2, stepX, "series 2");
                EXPECT_TRUE(w.picture().series2.empty() || t == ChartTab::Wx);
            }

            w.tab(ChartTab::McRd);
            const DesignEvaluation& r = w.app->design().result();
            const ClassChangeLosses limits =
                ComputeClassChangeLosses(db.FlangeThickness[std::size_t(in.Section)],
                                         db.FlangeWidth[std::size_t(in.Section)], r.gradeEpsilon, r.isUType);
            VerificationState scratch;
            std::vector<double> mc;
            McRdSeries(db, in, limits, scratch, mc);
            ASSERT_EQ(int(mc.size()), (db.LossStepCount - 1) * 50 + 1);
            ExpectPlotted(
                w.picture().series1, mc, [&](int j) { return lossX(j / 50.0); }, "M c,Rd");

            // "M V,Rd" at 0.8 mm (or 30 mils) of loss.
            w.tab(ChartTab::MVRd);
            w.box("NB_LossT")->setText(metric ? QStringLiteral("0.8") : QStringLiteral("30"));
            std::vector<double> mv;
            const double lossMm = metric ? 0.8 : 30 * kMmPerMil;
            const MVRdResult at = MVRdSeries(db, in, lossMm, scratch, mv);
            std::vector<double> xs;
            std::vector<std::string> texts;
            MVRdAxisLabels(at.VplRd, metric, {}, xs, texts);
            ExpectPlotted(
                w.picture().series1, mv, [&](int j) { return xs[std::size_t(j)]; }, "M V,Rd");
            EXPECT_DOUBLE_EQ(w.charts->chart().state.ChartLoss, lossMm);

            EXPECT_EQ(w.app->design().result().ec3.McRd, mcRdBefore);
            EXPECT_EQ(w.label("Lbl_Result_McRd"), resultBefore);
        }
}

TEST(Charts, AsdShowsTheElasticCurveTheMomentCapacityAndTheCallout) {
    // Z 20 in S355: class 3 limit 12 - 300 / (0.8136 * 66.5) = 6.46 mm, beyond the data (2 mm): no callout;
    // a Z 10 flange 700 mm wide is beyond class 3 from the start: the callout stands at the left end.
    ChartWindow w([](SectionDatabase& db) { db.FlangeWidth[0] = 700; }, false, true);
    auto* tabs = w.window->chartsPage()->controls().chartTabs;
    w.showCharts("Z 20", 1);
    EXPECT_TRUE(tabs->isTabVisible(int(ChartTab::Bmc)));
    EXPECT_FALSE(tabs->isTabVisible(int(ChartTab::McRd)));
    EXPECT_FALSE(tabs->isTabVisible(int(ChartTab::MVRd)));
    EXPECT_TRUE(w.picture().series2.empty()); // "Wx": W_el only
    EXPECT_FALSE(w.picture().series1.empty());

    w.tab(ChartTab::Bmc);
    const ChartInputs in = w.coreInputs();
    std::vector<double> v1, v2;
    PropertySeries(w.db(), in.Section, ChartTab::Bmc, in.GradeFy, true, v1, v2);
    ExpectPlotted(
        w.picture().series1, v1, [](int j) { return double(j); }, "BMC");
    EXPECT_EQ(w.picture().colour1, QColor(0x69, 0x69, 0x69));
    EXPECT_FALSE(w.charts->view()->callout()->isVisibleTo(w.charts->view()));

    // The moment-capacity note under the ASD actions: W_el,ini * f_y = 2000 * 355 / 1000.
    EXPECT_EQ(w.label("Lbl_M_asdComments"), QStringLiteral("BMC = 710 kNm/m"));

    ASSERT_TRUE(w.pick(QStringLiteral("Z 10")));
    EXPECT_LT(w.charts->chart().state.LossClass3Limit, 0);
    EXPECT_TRUE(w.charts->view()->callout()->isVisibleTo(w.charts->view()));
    EXPECT_DOUBLE_EQ(w.picture().calloutX, 0);
}

TEST(Charts, CalloutPointsAtTheClass3LimitInsideTheData) {
    // Z 10, t_f 10 mm, b 640 mm in S235: class 3 up to 10 - 640 / 66.5 = 0.38 mm.
    ChartWindow w([](SectionDatabase& db) { db.FlangeWidth[0] = 640; }, false, true);
    w.showCharts("Z 10");
    w.tab(ChartTab::Bmc);
    EXPECT_DOUBLE_EQ(w.charts->chart().state.LossClass3Limit, 0.38);
    ChartView* view = w.charts->view();
    ASSERT_TRUE(view->callout()->isVisibleTo(view));
    EXPECT_DOUBLE_EQ(w.picture().calloutX, 0.38);
    const double x = view->positionOf(QPointF(0.38, 0)).x();
    EXPECT_NEAR(view->callout()->geometry().center().x(), x, 2);
    // Above the curve there, clear of the value mark.
    const double curveY = view->positionOf(QPointF(0.38, *InterpolateCurve(w.picture().series1, 0.38))).y();
    EXPECT_LT(view->callout()->geometry().bottom(), curveY);
    EXPECT_GT(view->callout()->geometry().bottom(), curveY - 60);
}

TEST(Charts, AClass4SectionWithoutTheOptionShowsTheWarningAndNoReadOut) {
    ChartWindow w([](SectionDatabase& db) { db.FlangeWidth[0] = 800; });
    w.find<QCheckBox>("ChB_Class4_Red_fy")->setChecked(false);
    w.showCharts("Z 10");
    w.tab(ChartTab::McRd);
    ChartView* view = w.charts->view();
    EXPECT_TRUE(view->class4Label()->isVisibleTo(view));
    EXPECT_EQ(view->class4Label()->text(), QStringLiteral("!! Class 4 section !!"));
    ASSERT_EQ(w.picture().series1.size(), 2u); // the first two points, at 0
    EXPECT_EQ(w.picture().series1[0].y, 0);
    const QPoint inside = view->plotArea().center().toPoint();
    QMouseEvent move(QEvent::MouseMove, inside, view->mapToGlobal(inside), Qt::NoButton, Qt::NoButton,
                     Qt::NoModifier);
    QCoreApplication::sendEvent(view->viewport(), &move);
    EXPECT_EQ(w.label("TC_ChartLbl"), QStringLiteral(" "));

    w.tab(ChartTab::Wx);
    EXPECT_FALSE(view->class4Label()->isVisibleTo(view));
}

TEST(Charts, WxAlwaysKeepsOneModulusCurve) {
    ChartWindow w;
    w.showCharts("Z 10");
    auto* wel = w.find<QCheckBox>("ChB_Wel");
    auto* wpl = w.find<QCheckBox>("ChB_Wpl");
    ASSERT_TRUE(wel->isChecked() && wpl->isChecked());
    EXPECT_EQ(w.picture().series1.size(), 3u);
    EXPECT_EQ(w.picture().series2.size(), 3u);
    wpl->setChecked(false);
    EXPECT_TRUE(w.picture().series2.empty());
    wel->setChecked(false); // both would be off: the plastic box comes back
    EXPECT_TRUE(wpl->isChecked());
    EXPECT_TRUE(w.picture().series1.empty());
    EXPECT_EQ(w.picture().series2.size(), 3u);
    EXPECT_TRUE(w.picture().title.contains(QStringLiteral("Wpl")));
}

TEST(Charts, LossBoxAndSlider) {
    ChartWindow w;
    w.showCharts("Z 10");
    w.tab(ChartTab::MVRd);
    NumberBox* box = w.box("NB_LossT");
    auto* slider = w.find<QSlider>("TB_LossT");
    // Z 10 in S235 keeps class 3 to 5.49 mm, beyond its data (2 mm): the slider reaches 2.00 mm.
    EXPECT_EQ(slider->maximum(), 200);
    EXPECT_DOUBLE_EQ(box->maximum(), 2.0);

    box->setText(QStringLiteral("2"));
    EXPECT_DOUBLE_EQ(w.charts->chart().state.ChartLoss, 2.0);
    EXPECT_EQ(slider->value(), 200);
    EXPECT_EQ(w.message(), QString());
    box->setText(QStringLiteral("2.01"));
    EXPECT_EQ(box->text(), QString());
    EXPECT_DOUBLE_EQ(w.charts->chart().state.ChartLoss, 0.0);
    EXPECT_EQ(slider->value(), 0);
    EXPECT_EQ(w.message(), QStringLiteral(" ") + w.text(182));

    // Zero loss records the references of the fixed scale.
    box->setText(QStringLiteral("1.5"));
    box->setText(QStringLiteral("0"));
    const ChartState& s = w.charts->chart().state;
    EXPECT_GT(s.McRdZeroLoss, 0);
    EXPECT_DOUBLE_EQ(s.McRdZeroLoss, s.McRdAtChartLoss);
    EXPECT_DOUBLE_EQ(w.picture().leftMaximum, s.McRdZeroLoss * 1.1);

    // The slider writes its position into the box with two decimals and stays where it was put.
    slider->setValue(137);
    EXPECT_EQ(box->text(), QStringLiteral("1.37"));
    EXPECT_EQ(slider->value(), 137);
    EXPECT_DOUBLE_EQ(s.ChartLoss, 1.37);
    // Without the fixed scale the left axis follows the resistance at the loss.
    w.find<QCheckBox>("ChB_LossT")->setChecked(false);
    EXPECT_DOUBLE_EQ(w.picture().leftMaximum, s.McRdAtChartLoss * 1.1);
    EXPECT_LT(s.McRdAtChartLoss, s.McRdZeroLoss);

    // Leaving the box writes its value in the box's format.
    box->setText(QStringLiteral("1.5"));
    Leave(box);
    EXPECT_EQ(box->text(), QStringLiteral("1.50"));
}

TEST(Charts, TabHintsAndTheLossBoxBounds) {
    ChartWindow w;
    w.window->resize(1400, 900);
    w.showCharts("Z 10");
    QTabBar* bar = w.window->chartsPage()->controls().chartTabs->tabBar();
    const auto hover = [&](ChartTab t) {
        const QPoint at = bar->tabRect(int(t)).center();
        QMouseEvent move(QEvent::MouseMove, at, bar->mapToGlobal(at), Qt::NoButton, Qt::NoButton,
                         Qt::NoModifier);
        QCoreApplication::sendEvent(bar, &move);
        return w.window->statusLine()->hintText();
    };
    EXPECT_EQ(hover(ChartTab::Wx), QStringLiteral(" Wel,y = ") + w.text(139));
    EXPECT_EQ(hover(ChartTab::MVRd), QStringLiteral(" MV,Rd = ") + w.text(165) + QStringLiteral(" = f(VEd)"));
    QEvent leave(QEvent::Leave);
    QCoreApplication::sendEvent(bar, &leave);
    EXPECT_EQ(w.window->statusLine()->hintText(), QString());

    // Entering the loss box names the largest loss it accepts; leaving it clears the status line.
    w.tab(ChartTab::MVRd);
    Enter(w.box("NB_LossT"));
    EXPECT_EQ(w.bounds(), QStringLiteral(" ") + w.text(126) + QStringLiteral(" = 2.00 mm"));
    Leave(w.box("NB_LossT"));
    EXPECT_EQ(w.bounds(), QString());
    EXPECT_EQ(w.box("NB_LossT")->text(), QStringLiteral("0.00"));
}

TEST(Charts, UnitSwitchOnTheChartTabRedrawsInTheNewUnits) {
    ChartWindow w;
    w.showCharts("Z 10");
    w.tab(ChartTab::MVRd);
    w.box("NB_LossT")->setText(QStringLiteral("1.5"));
    w.window->action("MenuBarImperial")->trigger();
    ASSERT_FALSE(w.app->state().metricUnits());
    EXPECT_EQ(w.box("NB_LossT")->text(), QStringLiteral("59")); // 1.5 mm = 59.06 mils, whole mils shown
    EXPECT_DOUBLE_EQ(w.charts->chart().state.ChartLoss, 1.5);
    EXPECT_TRUE(w.picture().bottomTitle.contains(QStringLiteral("kips/ft")));
    const ChartInputs in = w.coreInputs();
    VerificationState scratch;
    std::vector<double> mv;
    MVRdSeries(w.db(), in, 1.5, scratch, mv);
    EXPECT_DOUBLE_EQ(w.picture().series1.back().y, mv.back());
}

TEST(Charts, LanguageChangeOnTheChartTabRelabelsTheChartAndItsMenu) {
    ChartWindow w;
    w.showCharts("Z 10");
    w.tab(ChartTab::McRd);
    w.window->action("MenuBarLangDE")->trigger();
    EXPECT_EQ(w.picture().title, QStringLiteral(" %1 Mc,Rd").arg(TestText(QStringLiteral("DE"), 165)));
    EXPECT_EQ(w.charts->menu()->actions().back()->text(), TestText(QStringLiteral("DE"), 192));
    EXPECT_EQ(w.charts->chart().state.ChartPointCount, 101);
}

TEST(Charts, ImperialSliderMovesInWholeMils) {
    ChartWindow w({}, true, false);
    w.showCharts("Z 10");
    w.tab(ChartTab::MVRd);
    NumberBox* box = w.box("NB_LossT");
    auto* slider = w.find<QSlider>("TB_LossT");
    EXPECT_EQ(slider->maximum(), int(std::trunc(200 / kMmPerMil))); // 2 mm = 78.74 mils
    slider->setValue(4250);
    EXPECT_EQ(box->text(), QStringLiteral("42"));
    EXPECT_EQ(slider->value(), 4200);
    EXPECT_NEAR(w.charts->chart().state.ChartLoss, 42 * kMmPerMil, 1e-12);
}

TEST(Charts, ChartListsDriveTheSectionAndGrade) {
    ChartWindow w;
    w.showCharts("U 10");
    auto* sections = w.find<QComboBox>("CB_SSP_Graph");
    auto* grades = w.find<QComboBox>("CB_SteelGrades_Graph");
    ASSERT_EQ(sections->count(), w.list()->count());
    const int u10 = sections->findText(QStringLiteral("U 10"));
    ASSERT_GE(u10, 0);
    sections->setCurrentIndex(u10);
    EXPECT_EQ(w.list()->currentRow(), u10);
    EXPECT_EQ(w.app->design().result().section, 2);
    EXPECT_TRUE(w.picture().subtitle.contains(QStringLiteral("U 10")));
    EXPECT_EQ(grades->count(), w.find<QComboBox>("CB_SteelGrades")->count());

    sections->setCurrentIndex(sections->findText(QStringLiteral("Z 10")));
    ASSERT_EQ(grades->count(), 2); // refilled: Z 10 is rolled in both grades
    grades->setCurrentIndex(1);
    EXPECT_EQ(w.find<QComboBox>("CB_SteelGrades")->currentIndex(), 1);
    EXPECT_DOUBLE_EQ(w.app->design().result().gradeFy, 355);
    EXPECT_TRUE(w.picture().subtitle.contains(QStringLiteral("S355")));
}

TEST(Charts, TwentyFiveLossStepsGive1201PointsAndAMarkEveryMillimetre) {
    ChartWindow w([](SectionDatabase& db) {
        tarnello::test::CatalogueSection z;
        z.name = "Z 25";
        z.tf = 30;
        z.tw = 30;
        z.b = 400;
        db = tarnello::test::MakeCatalogueDatabase({z}, {{"S235", 235, 34}}, {{0, 0}}, 25);
        for (std::size_t k = 0; k < db.TabA.size(); ++k)
            db.TabA[k][0] = 150 - 4.0 * double(k); // the area stays above the moduli's lower bound
    });
    ASSERT_FALSE(w.app->ended()) << w.folder.dialogs().messages.join(QStringLiteral(" / ")).toStdString()
                                 << w.folder.dialogs().questions.join(QStringLiteral(" / ")).toStdString();
    w.find<QCheckBox>("ChB_Class4_Red_fy")->setChecked(true);
    w.showCharts("Z 25");
    w.tab(ChartTab::McRd);
    EXPECT_EQ(w.charts->chart().state.ChartPointCount, 1201);
    EXPECT_EQ(w.charts->rows().size(), 1201u);
    EXPECT_FALSE(w.picture().pointMarkers);
    // Marks at every 50th point that has a value; bottom labels at every millimetre.
    for (const ChartMark& mark : w.picture().marks)
        EXPECT_NEAR(std::fmod(mark.x, 1.0), 0.0, 1e-9) << mark.x;
    EXPECT_GE(w.picture().marks.size(), 20u);
    EXPECT_EQ(w.picture().bottomLabels.size(), 25u);
}

TEST(Charts, LossStepsArePlottedAtTheirValues) {
    ChartWindow w([](SectionDatabase& db) { db.LossSteps = {0, 2, 4}; });
    w.showCharts("Z 10");
    w.tab(ChartTab::A);
    ASSERT_EQ(w.picture().series1.size(), 3u);
    EXPECT_DOUBLE_EQ(w.picture().series1[2].x, 4.0);
    EXPECT_EQ(w.picture().bottomLabels.back().text, QStringLiteral("4"));
}

TEST(Charts, PointerReadOutOverACurve) {
    ChartWindow w;
    w.window->resize(1400, 900);
    w.showCharts("Z 10");
    w.tab(ChartTab::A);
    ChartView* view = w.charts->view();
    QCoreApplication::processEvents();
    // A = 100 cm²/m at 0 mm and 90 at 1 mm: at 0.5 mm the read-out says 95.0.
    const QPoint at = view->positionOf(QPointF(0.5, 95)).toPoint();
    QMouseEvent move(QEvent::MouseMove, at, view->mapToGlobal(at), Qt::NoButton, Qt::NoButton,
                     Qt::NoModifier);
    QCoreApplication::sendEvent(view->viewport(), &move);
    const QString text = w.label("TC_ChartLbl");
    EXPECT_TRUE(text.startsWith(QStringLiteral("x =  0.50 mm , y =  "))) << text.toStdString();
    EXPECT_TRUE(text.endsWith(QStringLiteral(" 95.0 cm²/m"))) << text.toStdString();
    // Outside the plot area the read-out is emptied.
    const QPoint outside(2, 2);
    QMouseEvent away(QEvent::MouseMove, outside, view->mapToGlobal(outside), Qt::NoButton, Qt::NoButton,
                     Qt::NoModifier);
    QCoreApplication::sendEvent(view->viewport(), &away);
    EXPECT_EQ(w.label("TC_ChartLbl"), QStringLiteral(" "));
}

// The pictures of the menu's export open again and are not blank; the data table reads back as plotted.
TEST(Charts, ExportedPicturesAndTableReadBack) {
    ChartWindow w;
    w.window->resize(1400, 900);
    w.showCharts("Z 10");
    w.tab(ChartTab::McRd);
    QCoreApplication::processEvents();
    QTemporaryDir dir;
    const auto notBlank = [](const QImage& image) {
        if (image.isNull()) return false;
        const QRgb first = image.pixel(0, 0);
        int different = 0;
        for (int y = 0; y < image.height(); y += 3)
            for (int x = 0; x < image.width(); x += 3)
                different += image.pixel(x, y) != first;
        return different > 100;
    };
    for (const char* suffix : {"png", "bmp"}) {
        const QString path = dir.filePath(QStringLiteral("Chart.") + QLatin1String(suffix));
        ASSERT_TRUE(w.charts->exportChart(path)) << suffix;
        EXPECT_TRUE(notBlank(QImage(path))) << suffix;
    }
    const QString svgPath = dir.filePath(QStringLiteral("Chart.svg"));
    ASSERT_TRUE(w.charts->exportChart(svgPath));
    QSvgRenderer svg(svgPath);
    ASSERT_TRUE(svg.isValid());
    QImage drawn(800, 500, QImage::Format_ARGB32);
    drawn.fill(Qt::white);
    QPainter painter(&drawn);
    svg.render(&painter);
    painter.end();
    EXPECT_TRUE(notBlank(drawn));

    const QString pdfPath = dir.filePath(QStringLiteral("Chart.pdf"));
    ASSERT_TRUE(w.charts->exportChart(pdfPath));
    QFile pdf(pdfPath);
    ASSERT_TRUE(pdf.open(QIODevice::ReadOnly));
    const QByteArray bytes = pdf.readAll();
    EXPECT_TRUE(bytes.startsWith("%PDF-"));
    EXPECT_TRUE(bytes.trimmed().endsWith("%%EOF"));
    EXPECT_GT(bytes.size(), 5000);

    // A folder that does not exist: refused with a message, nothing claimed.
    EXPECT_FALSE(w.charts->exportChart(dir.filePath(QStringLiteral("missing/Chart.png"))));
    EXPECT_TRUE(w.message().contains(w.text(199)));

    const QString csvPath = dir.filePath(QStringLiteral("Chart.csv"));
    ASSERT_TRUE(w.charts->exportData(csvPath));
    QFile csv(csvPath);
    ASSERT_TRUE(csv.open(QIODevice::ReadOnly | QIODevice::Text));
    QTextStream in(&csv);
    EXPECT_EQ(in.readLine(), QStringLiteral("\"Z 10\",\"S235\",\"M c,Rd\""));
    EXPECT_TRUE(in.readLine().startsWith(QStringLiteral("\"")));
    const std::vector<double>& values = w.charts->chart().state.Value1;
    int line = 0;
    while (!in.atEnd()) {
        const QStringList cells = in.readLine().split(QLatin1Char(','));
        ASSERT_EQ(cells.size(), 2);
        EXPECT_NEAR(cells[0].toDouble(), line / 50.0, 1e-9);
        const double v = values[std::size_t(line)];
        if (v > 0)
            EXPECT_DOUBLE_EQ(cells[1].toDouble(), v);
        else
            EXPECT_TRUE(cells[1].isEmpty());
        ++line;
    }
    EXPECT_EQ(line, 101);
    csv.close();

    // "Wx": both moduli, one column each, at the loss steps.
    w.tab(ChartTab::Wx);
    ASSERT_TRUE(w.charts->exportData(csvPath));
    ASSERT_TRUE(csv.open(QIODevice::ReadOnly | QIODevice::Text));
    const QStringList wx = QString::fromUtf8(csv.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    ASSERT_EQ(wx.size(), 5);
    EXPECT_EQ(wx[1].split(QLatin1Char(',')).size(), 3);
    EXPECT_EQ(wx[2], QStringLiteral("0,1000,1200"));
    EXPECT_EQ(wx[4], QStringLiteral("2,800,960"));

    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(dir.filePath(QStringLiteral("Printed.pdf")));
    w.charts->printChart(printer);
    EXPECT_GT(QFileInfo(dir.filePath(QStringLiteral("Printed.pdf"))).size(), 5000);

    w.charts->copyToClipboard();
    EXPECT_TRUE(notBlank(QApplication::clipboard()->image()));

    // A right click on the chart opens the menu.
    ChartView* view = w.charts->view();
    const QPoint click = view->plotArea().center().toPoint();
    QContextMenuEvent menuEvent(QContextMenuEvent::Mouse, click, view->mapToGlobal(click));
    QCoreApplication::sendEvent(view->viewport(), &menuEvent);
    EXPECT_TRUE(w.charts->menu()->isVisible());
    w.charts->menu()->hide();

    QStringList items;
    for (QAction* action : w.charts->menu()->actions())
        items << action->text();
    EXPECT_EQ(items, (QStringList{QStringLiteral("Print chart"), QStringLiteral("Export chart\u2026"),
                                  QStringLiteral("Copy chart to Clipboard "), w.text(192)}));
}

} // namespace tarnello::ui::test

namespace tarnello::ui::test {

// "M c,Rd" draws the resistance in force: with 10 m of water on a Z section the point at zero loss is the
// results tab's M_c,Rd,red, and the subtitle names the reduction; the legend names the series.
TEST(Charts, TheBendingResistanceIsTheOneInForceAndTheLegendNamesIt) {
    ChartWindow w;
    w.showCharts("Z 10");
    w.box("NB_MEd")->setText(QStringLiteral("50"));
    w.box("NB_WaterPressure")->setText(QStringLiteral("10"));
    w.tab(ChartTab::McRd);
    const Ec3Results& r = w.app->design().result().ec3;
    ASSERT_GT(r.RhoP, 0.0f);
    ASSERT_LT(r.RhoP, 1.0f);
    ASSERT_FALSE(w.picture().series1.empty());
    EXPECT_EQ(w.picture().series1.front().y, std::round(r.McRdWater));
    EXPECT_TRUE(w.picture().subtitle.contains(QStringLiteral("\u03c1_p")))
        << w.picture().subtitle.toStdString();
    // The legend is part of the chart that the screen, the picture files and the print render.
    const auto shownEntries = [&w] {
        QStringList entries;
        const QLegend* legend = w.charts->view()->chart()->legend();
        if (!legend->isVisible()) return entries;
        for (QLegendMarker* marker : legend->markers())
            if (marker->isVisible()) entries << marker->label();
        return entries;
    };
    EXPECT_EQ(shownEntries(), QStringList{QStringLiteral("M_c,Rd")});

    w.tab(ChartTab::Wx);
    QStringList moduli{QStringLiteral("W_el")};
    if (!w.picture().series2.empty()) moduli << QStringLiteral("W_pl");
    EXPECT_EQ(shownEntries(), moduli);
    EXPECT_FALSE(w.picture().subtitle.contains(QStringLiteral("\u03c1_p")));
}

TEST(ChartAxis, LabelsThatWouldOverlapAreLeftOut) {
    // Six labels 30 px apart, each 40 px wide: every other one reads; with room, all do.
    const std::vector<double> centres = {0, 30, 60, 90, 120, 150};
    const std::vector<double> narrow(6, 40.0), wide(6, 20.0);
    EXPECT_EQ(ReadableLabels(centres, narrow, 5), (std::vector<std::size_t>{0, 2, 4}));
    EXPECT_EQ(ReadableLabels(centres, wide, 5), (std::vector<std::size_t>{0, 1, 2, 3, 4, 5}));
}

} // namespace tarnello::ui::test
