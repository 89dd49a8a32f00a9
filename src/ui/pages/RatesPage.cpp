/*
 * Builds the rates tab in three parts: a switch that chooses between the annex tables and
 * project-specific values, an EN 1993-5 group, and a project-specific group. The EN 1993-5 group
 * holds the annex list, a table button and the exposure of the front and back faces. The
 * project-specific group holds a Rates/Losses choice and one value row per face. Each control is
 * given an object name, and the constructor ends by resolving five of them into m_controls through
 * Page::control, so those widgets must exist by then.
 */
#include "pages/FramePages.h"

#include "pages/PageBuild.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QVBoxLayout>

namespace tarnello::ui {

using namespace build;

namespace {

// The exposure of one face: the group buttons, the environment list and the label for a caption too long
// for the list.
QGroupBox* faceGroup(const char* group, const QString& title, const char* radio0, const char* radio1,
                     const char* radio2, const char* detailGroup, const char* detail, const char* longCaption,
                     QWidget* parent) {
    // The three radio buttons all have the box as parent, so Qt's auto-exclusivity makes them a
    // single choice per face. Front and back are separate boxes, so they choose independently.
    auto* box = Group(group, title, parent);
    auto* layout = new QVBoxLayout(box);
    auto* radios = new QHBoxLayout;
    radios->addWidget(Radio(radio0, QStringLiteral("Atmosphere"), box));
    radios->addWidget(Radio(radio1, QStringLiteral("Soil"), box));
    radios->addWidget(Radio(radio2, QStringLiteral("Water"), box));
    radios->addStretch(1);
    layout->addLayout(radios);
    auto* details = Group(detailGroup, QString(), box);
    auto* detailsLayout = new QVBoxLayout(details);
    auto* list = Combo(detail, details);
    // Long environment captions are shown in full below the list, not by widening the page.
    list->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    // The list is sized for 20 characters, not for its longest entry; the word-wrapped label below
    // it carries the full caption.
    list->setMinimumContentsLength(20);
    detailsLayout->addWidget(list);
    auto* caption = Label(longCaption, QString(), details);
    caption->setWordWrap(true);
    detailsLayout->addWidget(caption);
    layout->addWidget(details);
    layout->addStretch(1);
    return box;
}

} // namespace

RatesPage::RatesPage(QWidget* parent) : Page(parent) {
    auto* layout = new QVBoxLayout(this);

    // The rate source: the annex tables (on) or project-specific values (off).
    auto* source = new QHBoxLayout;
    // The check box has no text of its own; its caption is the separate label Lbl_SW_EC3_5.
    source->addWidget(Check("SW_EC3_5", QString(), this));
    source->addWidget(Label("Lbl_SW_EC3_5", QString(), this));
    source->addStretch(1);
    layout->addLayout(source);

    auto* ec3 = Group("GB_EC3", QStringLiteral(" EN 1993-5 "), this);
    auto* ec3Layout = new QVBoxLayout(ec3);
    auto* annexRow = new QHBoxLayout;
    auto* annexes = Combo("CB_EC3NAD", ec3);
    annexes->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    // 14 characters keeps the annex list narrow. The note beside it has stretch factor 1 and takes
    // the remaining width of the row.
    annexes->setMinimumContentsLength(14);
    annexRow->addWidget(annexes);
    annexRow->addWidget(Button("B_EC3Tables", QStringLiteral("Show table"), ec3));
    auto* note = Label("Lbl_NAD", QString(), ec3);
    note->setWordWrap(true);
    annexRow->addWidget(note, 1);
    ec3Layout->addLayout(annexRow);
    // The two faces side by side, equally wide.
    auto* faces = new QHBoxLayout;
    // The name arguments keep the Front and Back controls distinct, so Page::control can tell them
    // apart even though both boxes are children of ec3.
    faces->addWidget(faceGroup("GB_Front", QStringLiteral(" Front "), "RB_Front_0", "RB_Front_1",
                               "RB_Front_2", "GB_Front_Detail", "CB_Front_Detail", "Lbl_EC3Front", ec3),
                     1);
    faces->addWidget(faceGroup("GB_Back", QStringLiteral(" Back "), "RB_Back_0", "RB_Back_1", "RB_Back_2",
                               "GB_Back_Detail", "CB_Back_Detail", "Lbl_EC3Back", ec3),
                     1);
    ec3Layout->addLayout(faces);
    layout->addWidget(ec3);

    auto* project = Group("GB_Project_Rates", QStringLiteral(" Project-specific "), this);
    auto* projectLayout = new QVBoxLayout(project);
    // The Rates/Losses radios sit in their own group, so they exclude each other but not the face
    // radios.
    auto* kind = Group("GB_Project_Rates_a", QString(), project);
    auto* kindLayout = new QHBoxLayout(kind);
    kindLayout->addWidget(Radio("RB_ProjectRates_0", QStringLiteral(" Rates"), kind));
    kindLayout->addWidget(Radio("RB_ProjectRates_1", QStringLiteral(" Losses"), kind));
    kindLayout->addStretch(1);
    projectLayout->addWidget(kind);
    auto* values = Group("GB_Project_Rates_b", QString(), project);
    // Each face row has four columns: caption, value box, unit label (empty at first) and
    // description. Column 3 stretches, so the description takes the spare width.
    auto* valuesGrid = new QGridLayout(values);
    valuesGrid->addWidget(Label("Lbl_Front1", QStringLiteral("Front"), values), 0, 0);
    valuesGrid->addWidget(Number("NB_Front", values), 0, 1);
    valuesGrid->addWidget(Label("Lbl_Front3", QString(), values), 0, 2);
    valuesGrid->addWidget(Named<QLineEdit>("Edit_Front_Descr", values), 0, 3);
    valuesGrid->addWidget(Label("Lbl_Back1", QStringLiteral("Back"), values), 1, 0);
    valuesGrid->addWidget(Number("NB_Back", values), 1, 1);
    valuesGrid->addWidget(Label("Lbl_Back3", QString(), values), 1, 2);
    valuesGrid->addWidget(Named<QLineEdit>("Edit_Back_Descr", values), 1, 3);
    valuesGrid->setColumnStretch(3, 1);
    projectLayout->addWidget(values);
    layout->addWidget(project);
    layout->addStretch(1);

    // These lookups come after the whole tree is built. control() searches the page's children by
    // name and asserts in debug builds when a name is missing.
    m_controls.rateSwitch = control<QAbstractButton>("SW_EC3_5");
    m_controls.projectRates = control<QRadioButton>("RB_ProjectRates_0");
    m_controls.projectLosses = control<QRadioButton>("RB_ProjectRates_1");
    m_controls.frontUnit = control<QLabel>("Lbl_Front3");
    m_controls.backUnit = control<QLabel>("Lbl_Back3");
}

} // namespace tarnello::ui
