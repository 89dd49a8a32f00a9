/*
 * Lays out the charts tab: a six-page tab widget with the chart view on its first page and a
 * read-out label below it, beside a column of section and grade choices and the loss, class and
 * modulus groups. After building, the constructor collects the controls the presenters use into
 * m_controls, which they read through controls(). Those lookups by object name rely on every name
 * above having been created first. Only the initial check states are set here; all behaviour comes
 * from elsewhere.
 */
#include "pages/FramePages.h"

#include "charts/ChartView.h"
#include "pages/PageBuild.h"

#include <QGridLayout>
#include <QSlider>
#include <QTabWidget>
#include <QVBoxLayout>

namespace tarnello::ui {

using namespace build;

ChartsPage::ChartsPage(QWidget* parent) : Page(parent) {
    auto* layout = new QHBoxLayout(this);
    auto* tabs = Named<QTabWidget>("TC_Chart", this);
    // items and captions pair up by index with each other and with the loop bound of six, so a new
    // tab needs an entry in both arrays and a new bound.
    const char* items[] = {"TabItem_0", "TabItem_1", "TabItem_2", "TabItem_3", "TabItem_4", "TabItem_5"};
    const QString captions[] = {QStringLiteral("Wx"),     QStringLiteral("Iy"),     QStringLiteral("A"),
                                QStringLiteral("M c,Rd"), QStringLiteral("M V,Rd"), QStringLiteral(" BMC ")};
    for (int i = 0; i < 6; ++i) {
        auto* item = new QWidget(tabs);
        item->setObjectName(QLatin1String(items[i]));
        // Each page gets an empty vertical layout, so a widget can later be added through
        // layout()->addWidget, as the chart view is below.
        item->setLayout(new QVBoxLayout);
        tabs->addTab(item, captions[i]);
    }
    auto* chartColumn = new QVBoxLayout;
    chartColumn->addWidget(tabs, 1);
    // Only the first page receives the chart view here; the other five pages stay empty.
    auto* view = new ChartView(tabs->widget(0));
    tabs->widget(0)->layout()->addWidget(view);
    chartColumn->addWidget(Label("TC_ChartLbl", QStringLiteral(" "), this));
    // Stretch 1 gives the chart column all spare width, while the side column keeps its natural
    // width.
    layout->addLayout(chartColumn, 1);

    auto* side = new QVBoxLayout;
    side->addWidget(Label("Lbl_CB_SSP_Graph", QStringLiteral("Section"), this));
    side->addWidget(Combo("CB_SSP_Graph", this));
    side->addWidget(Label("Lbl_CB_SteelGrades_Graph", QStringLiteral("Steel grade"), this));
    side->addWidget(Combo("CB_SteelGrades_Graph", this));

    auto* loss = Group("GB_LossT", QStringLiteral(" Loss of thickness "), this);
    auto* lossGrid = new QGridLayout(loss);
    lossGrid->addWidget(Check("ChB_LossT", QStringLiteral("Show"), loss), 0, 0, 1, 2);
    lossGrid->addWidget(Number("NB_LossT", loss), 1, 0);
    lossGrid->addWidget(Label("Lbl_LossT", QString(), loss), 1, 1);
    auto* slider = Named<QSlider>("TB_LossT", loss, Qt::Horizontal);
    lossGrid->addWidget(slider, 2, 0, 1, 2);
    side->addWidget(loss);

    auto* classes = Group("GB_ClassGraph", QStringLiteral(" Class "), this);
    auto* classGrid = new QGridLayout(classes);
    classGrid->addWidget(Label("Lbl_Class_1", QStringLiteral("Class"), classes), 0, 0, 1, 2);
    classGrid->addWidget(Label("Lbl_Class", QStringLiteral("Loss"), classes), 1, 0, 1, 2);
    classGrid->addWidget(Label("Lbl_Class2_1", QStringLiteral("   2         <"), classes), 2, 0);
    classGrid->addWidget(Label("Lbl_Class2", QString(), classes), 2, 1);
    classGrid->addWidget(Label("Lbl_Class3_1", QStringLiteral("   3         <"), classes), 3, 0);
    classGrid->addWidget(Label("Lbl_Class3", QString(), classes), 3, 1);
    side->addWidget(classes);

    auto* modulus = Group("GB_WelWpl", QStringLiteral(" Section modulus "), this);
    auto* modulusLayout = new QVBoxLayout(modulus);
    modulusLayout->addWidget(Check("ChB_Wpl", QStringLiteral("W_pl"), modulus));
    modulusLayout->addWidget(Check("ChB_Wel", QStringLiteral("W_el"), modulus));
    side->addWidget(modulus);
    // The stretch keeps the groups packed at the top of the column when the page is taller than
    // they are.
    side->addStretch(1);
    layout->addLayout(side);
    // These names must match the ones given above. The lookups run only after the whole widget
    // tree exists.
    m_controls.chartTabs = control<QTabWidget>("TC_Chart");
    m_controls.chartSections = control<QComboBox>("CB_SSP_Graph");
    m_controls.chartGrades = control<QComboBox>("CB_SteelGrades_Graph");
    m_controls.plasticModulus = control<QCheckBox>("ChB_Wpl");
    m_controls.lossBox = control<NumberBox>("NB_LossT");
    // The slider is stored from its local pointer rather than looked up, as are the three groups
    // and the chart view below.
    m_controls.lossSlider = slider;
    m_controls.fixedScale = control<QCheckBox>("ChB_LossT");
    m_controls.elasticModulus = control<QCheckBox>("ChB_Wel");
    m_controls.lossGroup = loss;
    m_controls.modulusGroup = modulus;
    m_controls.classGroup = classes;
    m_controls.class2 = control<QLabel>("Lbl_Class2");
    m_controls.class2Caption = control<QLabel>("Lbl_Class2_1");
    m_controls.class3 = control<QLabel>("Lbl_Class3");
    m_controls.class3Caption = control<QLabel>("Lbl_Class3_1");
    m_controls.readOut = control<QLabel>("TC_ChartLbl");
    m_controls.chart = view;
    // Checked in the window's design: the fixed scale and both moduli.
    m_controls.fixedScale->setChecked(true);
    // Both moduli start checked, so both curves are asked for from the first drawing.
    m_controls.elasticModulus->setChecked(true);
    m_controls.plasticModulus->setChecked(true);
}

} // namespace tarnello::ui
