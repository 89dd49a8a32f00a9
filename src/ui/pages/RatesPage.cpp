#include "pages/FramePages.h"

#include "pages/PageBuild.h"

#include <QGridLayout>
#include <QLineEdit>
#include <QVBoxLayout>

namespace tarnello::ui {

using namespace build;

namespace {

QGroupBox* faceGroup(const char* group, const QString& title, const char* radio0, const char* radio1,
                     const char* radio2, const char* detailGroup, const char* detail, const char* description,
                     QWidget* parent) {
    auto* box = Group(group, title, parent);
    auto* layout = new QVBoxLayout(box);
    auto* radios = new QHBoxLayout;
    radios->addWidget(Radio(radio0, QStringLiteral("Atmosphere"), box));
    radios->addWidget(Radio(radio1, QStringLiteral("Soil"), box));
    radios->addWidget(Radio(radio2, QStringLiteral("Water"), box));
    layout->addLayout(radios);
    auto* details = Group(detailGroup, QString(), box);
    auto* detailsLayout = new QVBoxLayout(details);
    detailsLayout->addWidget(Combo(detail, details));
    layout->addWidget(details);
    auto* edit = Named<QLineEdit>(description, box);
    layout->addWidget(edit);
    return box;
}

} // namespace

RatesPage::RatesPage(QWidget* parent) : Page(parent) {
    auto* layout = new QVBoxLayout(this);

    auto* project = Group("GB_Project_Rates", QStringLiteral(" Project-specific "), this);
    auto* projectGrid = new QGridLayout(project);
    projectGrid->addWidget(Radio("RB_ProjectRates_0", QStringLiteral(" Rates"), project), 0, 0, 1, 2);
    projectGrid->addWidget(Radio("RB_ProjectRates_1", QStringLiteral(" Losses"), project), 0, 2, 1, 2);
    projectGrid->addWidget(Label("Lbl_Front1", QStringLiteral("Front"), project), 1, 0);
    projectGrid->addWidget(Number("NB_Front", project), 1, 1);
    projectGrid->addWidget(Label("Lbl_Front3", QString(), project), 1, 2);
    projectGrid->addWidget(Label("Lbl_Back1", QStringLiteral("Back"), project), 2, 0);
    projectGrid->addWidget(Number("NB_Back", project), 2, 1);
    projectGrid->addWidget(Label("Lbl_Back3", QString(), project), 2, 2);
    projectGrid->setColumnStretch(3, 1);
    layout->addWidget(project);

    auto* ec3 = Group("GB_EC3", QStringLiteral(" EN 1993-5 "), this);
    auto* ec3Layout = new QGridLayout(ec3);
    ec3Layout->addWidget(Check("SW_EC3_5", QString(), ec3), 0, 0);
    ec3Layout->addWidget(Label("Lbl_SW_EC3_5", QString(), ec3), 0, 1);
    ec3Layout->addWidget(Combo("CB_EC3NAD", ec3), 1, 0, 1, 2);
    ec3Layout->addWidget(Label("Lbl_NAD", QString(), ec3), 1, 2);
    ec3Layout->addWidget(Button("B_EC3Tables", QStringLiteral("Tables"), ec3), 1, 3);
    ec3Layout->addWidget(faceGroup("GB_Front", QStringLiteral(" Front "), "RB_Front_0", "RB_Front_1",
                                   "RB_Front_2", "GB_Front_Detail", "CB_Front_Detail", "Edit_Front_Descr",
                                   ec3),
                         2, 0, 1, 2);
    ec3Layout->addWidget(faceGroup("GB_Back", QStringLiteral(" Back "), "RB_Back_0", "RB_Back_1", "RB_Back_2",
                                   "GB_Back_Detail", "CB_Back_Detail", "Edit_Back_Descr", ec3),
                         2, 2, 1, 2);
    ec3Layout->addWidget(Label("Lbl_EC3Front", QString(), ec3), 3, 0, 1, 2);
    ec3Layout->addWidget(Label("Lbl_EC3Back", QString(), ec3), 3, 2, 1, 2);
    ec3Layout->setRowStretch(4, 1);
    ec3Layout->setColumnStretch(1, 1);
    layout->addWidget(ec3, 1);
    m_controls.rateSwitch = control<QAbstractButton>("SW_EC3_5");
    m_controls.projectRates = control<QRadioButton>("RB_ProjectRates_0");
    m_controls.projectLosses = control<QRadioButton>("RB_ProjectRates_1");
    m_controls.frontUnit = control<QLabel>("Lbl_Front3");
    m_controls.backUnit = control<QLabel>("Lbl_Back3");
}

} // namespace tarnello::ui
