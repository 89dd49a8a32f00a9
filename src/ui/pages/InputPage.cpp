/*
 * Builds the data input tab: a left scroll panel of expanders and a right scroll area holding a
 * grid of result and summary groups. The expanders stack in the order the build methods are
 * called. addExpander appends each one to the panel's content layout and to m_expanders, so the
 * build calls must come after the content widget exists and before the closing stretch. Once both
 * sides are built, the constructor collects the controls the presenters need into m_controls by
 * object name; the labels left empty here are filled elsewhere. DataPanel keeps the left panel at
 * least as wide as its content, because its horizontal scroll bar is off.
 */
#include "pages/InputPage.h"

#include "pages/PageBuild.h"
#include "widgets/Expander.h"
#include "widgets/IntegerComboBox.h"

#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QScrollArea>
#include <QScrollBar>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <utility>

namespace tarnello::ui {

using namespace build;

namespace {

// One row of a value input: name label, "=" label, the box and its unit.
void addInputRow(QGridLayout* grid, int row, QWidget* parent, const char* nameLabel, const QString& name,
                 const char* equalsLabel, const char* box, const char* unitLabel) {
    // The columns are 0 the name, 1 "=", 2 the box and 3 the unit. A null equalsLabel or unitLabel
    // leaves that cell empty, so the boxes of every row still line up in column 2.
    grid->addWidget(Label(nameLabel, name, parent), row, 0);
    if (equalsLabel) grid->addWidget(Label(equalsLabel, QStringLiteral("="), parent), row, 1);
    auto* number = Number(box, parent);
    // The box never shrinks below 56 px, however narrow the panel gets.
    number->setMinimumWidth(56);
    grid->addWidget(number, row, 2);
    if (unitLabel) grid->addWidget(Label(unitLabel, QString(), parent), row, 3);
}

// The scrolling data panel never gets narrower than its content: the horizontal scroll bar is off, so a
// narrower panel would cut off the right-hand column (the units) of the inputs. The width follows the
// content as texts, language and scale change.
class DataPanel : public QScrollArea {
public:
    using QScrollArea::QScrollArea;

    // Example: content needing 300 px, a 15 px vertical scroll bar and no frame (the constructor
    // sets NoFrame) give a minimum width of 315. The scroll bar's width is always counted, so the
    // content still fits when the bar appears.
    QSize minimumSizeHint() const override {
        QSize hint = QScrollArea::minimumSizeHint();
        // With no content widget, the base class's hint is returned unchanged.
        if (const QWidget* content = widget())
            hint.setWidth(std::max(hint.width(), content->minimumSizeHint().width() +
                                                     verticalScrollBar()->sizeHint().width() +
                                                     2 * frameWidth()));
        return hint;
    }

protected:
    // QScrollArea filters the events of its content widget. A LayoutRequest there means the
    // content's minimum size may have changed, so updateGeometry makes the enclosing layout ask
    // minimumSizeHint again. Passing the event on keeps the base class's own handling.
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == widget() && event->type() == QEvent::LayoutRequest) updateGeometry();
        return QScrollArea::eventFilter(watched, event);
    }
};

// Column 2 holds the boxes and takes all spare width, so names, "=" and units keep their natural
// widths. The grid has no parent; the caller adds it to a layout, which then owns it.
QGridLayout* inputGrid() {
    auto* grid = new QGridLayout;
    grid->setColumnStretch(2, 1);
    grid->setHorizontalSpacing(4);
    grid->setVerticalSpacing(3);
    return grid;
}

} // namespace

InputPage::InputPage(QWidget* parent) : Page(parent) {
    setObjectName(QStringLiteral("TabSheetInputPage"));
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->setSpacing(6);

    m_dataPanel = Named<DataPanel>("FVSB_Data", this);
    // Resizable content follows the panel's size; with the horizontal bar off, only vertical
    // scrolling remains.
    m_dataPanel->setWidgetResizable(true);
    m_dataPanel->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_dataPanel->setFrameShape(QFrame::NoFrame);
    // The content widget must exist before the build methods run, since addExpander parents each
    // expander to it and uses its layout.
    m_panelContent = new QWidget(m_dataPanel);
    m_panelContent->setObjectName(QStringLiteral("FVSB_DataContent"));
    auto* panelLayout = new QVBoxLayout(m_panelContent);
    panelLayout->setContentsMargins(0, 0, 0, 0);
    panelLayout->setSpacing(3);
    // From here the scroll area owns the content and filters its events, which is what lets
    // DataPanel::eventFilter see its layout requests.
    m_dataPanel->setWidget(m_panelContent);

    // The order of these calls is the top-to-bottom order of the expanders and their order in
    // m_expanders.
    buildActions();
    buildActionsAsd();
    buildSections();
    buildGrades();
    buildReductionFactors();
    buildPartialFactors();
    buildSafetyFactorsAsd();
    buildServiceLife();
    buildSteelQuantity();
    // Added last, the stretch takes the spare height below the expanders, so they stay packed at
    // the top.
    panelLayout->addStretch(1);

    // Stretch factors 45 and 55 share spare width between the data panel and the side column in
    // roughly that ratio.
    layout->addWidget(m_dataPanel, 45);
    // The side column keeps every row of its grid and every line of its results: when the window is too
    // low for them, the column scrolls rather than the grid.
    auto* side = Named<QScrollArea>("FVSB_Side", this);
    side->setWidgetResizable(true);
    // Where the captions of a language at a large scale need more than the window's width, the column
    // scrolls sideways rather than cutting its right edge.
    side->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    side->setFrameShape(QFrame::NoFrame);
    // buildSideColumn parents the column to the page; setWidget then moves it into the scroll
    // area.
    side->setWidget(buildSideColumn());
    layout->addWidget(side, 55);

    // These lookups cover controls from both the panel and the side column, so they run only after
    // both exist. Each name must match one given in a build method.
    m_controls.family = control<QComboBox>("CB_SSPType");
    m_controls.sort = control<QComboBox>("CB_SSPSort");
    m_controls.filterSwitch = control<QCheckBox>("SW_SSP");
    m_controls.sections = control<QListWidget>("LB_SSP");
    m_controls.sectionGroup = control<QGroupBox>("GB_SSP");
    m_controls.sketchGroup = control<QGroupBox>("GB_SketchSsp");
    m_controls.grades = control<QComboBox>("CB_SteelGrades");
    m_controls.gradeGroup = control<QGroupBox>("GB_SteelGrades");
    m_controls.showAllGrades = control<QCheckBox>("ChB_SteelGradesAll");
    m_controls.reduceClass4Fy = control<QCheckBox>("ChB_Class4_Red_fy");
    m_controls.propertyGrid = control<QTableWidget>("StGr_RedProp");
    m_controls.verifyBuckling = control<QCheckBox>("CB_VerifyEq5_13");
    m_controls.interlocksWelded = control<QCheckBox>("CB_ZInterlocks");
    m_controls.excludeClass4 = control<QCheckBox>("CB_ExcludeClass4");
    m_controls.gammaAnnex = control<QComboBox>("CB_gamma_NAD");
    m_controls.gammaM0 = control<NumberBox>("NB_gamma_M0");
    m_controls.gammaM1 = control<NumberBox>("NB_gamma_M1");
    m_controls.betaB = control<NumberBox>("NB_betaB");
    m_controls.betaD = control<NumberBox>("NB_betaD");
    m_controls.sfMin = control<NumberBox>("NB_SFMin");
    m_controls.sfMax = control<NumberBox>("NB_SFMax");
    m_controls.sfMinLowest = control<QLabel>("Lbl_SFMin_3");
    m_controls.sfMinHighest = control<QLabel>("Lbl_SFMin_4");
    m_controls.sfMaxLowest = control<QLabel>("Lbl_SFMax_3");
    m_controls.sfMaxHighest = control<QLabel>("Lbl_SFMax_4");
    m_controls.pileLength = control<NumberBox>("NB_SSPLength");
    m_controls.pileLengthNote = control<QLabel>("Lbl_SSPLengthNote");
    m_controls.serviceLife = control<QComboBox>("CE_ServiceLife");
    m_controls.comments = control<QPlainTextEdit>("Memo_Comments");
    m_controls.asdClassInfo = control<QLabel>("Lbl_ASD_Info_Class");
}

// Finds an expander by the name that was given to addExpander.
Expander* InputPage::expander(const char* name) const {
    return control<Expander>(name);
}

// The expander is appended after those added before it, and m_expanders keeps the same order.
Expander* InputPage::addExpander(const char* name, const QString& header) {
    auto* expander = new Expander(QLatin1String(name), m_panelContent);
    expander->setHeaderText(header);
    m_panelContent->layout()->addWidget(expander);
    m_expanders.append(expander);
    return expander;
}

// Rows 0 to 7 hold three forces with "=" labels, a check box across all four columns, two rows
// without an "=" label, another check box and a wrapping note across the grid.
void InputPage::buildActions() {
    Expander* e = addExpander("E_Actions", QStringLiteral("Actions ..."));
    QWidget* c = e->content();
    auto* grid = inputGrid();
    addInputRow(grid, 0, c, "Lbl_MEd_1", QStringLiteral("M_Ed"), "Lbl_MEd_2", "NB_MEd", "Lbl_MEdUnit");
    addInputRow(grid, 1, c, "Lbl_VEd_1", QStringLiteral("V_Ed"), "Lbl_VEd_2", "NB_VEd", "Lbl_VEdUnit");
    addInputRow(grid, 2, c, "Lbl_NEd_1", QStringLiteral("N_Ed"), "Lbl_NEd_2", "NB_NEd", "Lbl_NEdUnit");
    grid->addWidget(Check("CB_VerifyEq5_13", QStringLiteral("Verify Eq. 5.13"), c), 3, 0, 1, 4);
    addInputRow(grid, 4, c, "Lbl_BucklingLength", QStringLiteral("Buckling length"), nullptr,
                "NB_BucklingLength", "Lbl_BucklingLengthUnit");
    addInputRow(grid, 5, c, "Lbl_WaterPressure", QStringLiteral("Water pressure"), nullptr,
                "NB_WaterPressure", "Lbl_WaterPressureUnit");
    grid->addWidget(Check("CB_ZInterlocks", QStringLiteral("Z-piles: welded interlocks"), c), 6, 0, 1, 4);
    // The note is empty at build time. Word wrap lets text set later grow in height rather than
    // widen the panel past its scroll width.
    auto* comments = Label("Lbl_WaterComments", QString(), c);
    comments->setWordWrap(true);
    grid->addWidget(comments, 7, 0, 1, 4);
    e->contentLayout()->addLayout(grid);
}

// A second set of action inputs with its own object names. This expander and E_Actions are both
// always built.
void InputPage::buildActionsAsd() {
    Expander* e = addExpander("E_Actions_ASD", QStringLiteral("Actions ..."));
    QWidget* c = e->content();
    auto* grid = inputGrid();
    addInputRow(grid, 0, c, "Lbl_M_asd_1", QStringLiteral("M"), "Lbl_M_asd_2", "NB_M_asd", "Lbl_M_asdUnit");
    addInputRow(grid, 1, c, "Lbl_N_asd_1", QStringLiteral("N"), "Lbl_N_asd_2", "NB_N_asd", "Lbl_N_asdUnit");
    addInputRow(grid, 2, c, "Lbl_e_asd_1", QStringLiteral("e"), "Lbl_e_asd_2", "NB_e_asd", "Lbl_e_asdUnit");
    e->contentLayout()->addLayout(grid);
}

// A plain grid is used instead of inputGrid: the combo box, the list group and the notes span both
// columns, and column 1 takes the spare width.
void InputPage::buildSections() {
    Expander* e = addExpander("E_SSP", QStringLiteral("Sheet pile section ..."));
    QWidget* c = e->content();
    auto* grid = new QGridLayout;
    grid->addWidget(Combo("CB_SSPType", c), 0, 0, 1, 2);
    grid->addWidget(Label("Lbl_SSPSort", QStringLiteral("Sort"), c), 1, 0);
    auto* sort = Combo("CB_SSPSort", c);
    // The sort choices are added in a fixed order: index 0 is Catalogue and index 3 is Moment
    // inertia.
    sort->addItems({QStringLiteral("Catalogue"), QStringLiteral("Weight"), QStringLiteral("Section modulus"),
                    QStringLiteral("Moment inertia")});
    grid->addWidget(sort, 1, 1);
    grid->addWidget(Check("SW_SSP", QString(), c), 2, 0);
    grid->addWidget(Label("Lbl_SW_SSP", QStringLiteral("Show only sections that pass"), c), 2, 1);
    auto* group = Group("GB_SSP", QStringLiteral("  SSP:     0        Wel,ini (cm³/m)"), c);
    auto* groupLayout = new QVBoxLayout(group);
    groupLayout->setContentsMargins(4, 4, 4, 4);
    auto* list = Named<QListWidget>("LB_SSP", group);
    // The list keeps at least 110 px of height inside the scrolling panel.
    list->setMinimumHeight(110);
    groupLayout->addWidget(list);
    grid->addWidget(group, 3, 0, 1, 2);
    auto* notes = Label("Lbl_NotesSSP", QString(), c);
    notes->setWordWrap(true);
    grid->addWidget(notes, 4, 0, 1, 2);
    grid->setColumnStretch(1, 1);
    e->contentLayout()->addLayout(grid);
}

// Three groups are stacked in one expander: the grade choice, the class 4 reduction and the front
// loss divisor.
void InputPage::buildGrades() {
    Expander* e = addExpander("E_SteelGrades", QStringLiteral("Steel grade"));
    QWidget* c = e->content();
    auto* grades = Group("GB_SteelGrades", QStringLiteral(" Steel grade (MPa) "), c);
    auto* gradesGrid = new QGridLayout(grades);
    gradesGrid->addWidget(Combo("CB_SteelGrades", grades), 0, 0, 1, 2);
    gradesGrid->addWidget(Check("ChB_SteelGradesAll", QStringLiteral("Show all"), grades), 1, 0);
    gradesGrid->addWidget(Label("Lbl_Epsilon_b", QStringLiteral("ε"), grades), 2, 0);
    gradesGrid->addWidget(Label("Lbl_Epsilon_b1", QString(), grades), 2, 1);
    auto* remark = Label("Lbl_SteelGrades", QString(), grades);
    remark->setWordWrap(true);
    gradesGrid->addWidget(remark, 3, 0, 1, 2);
    gradesGrid->setColumnStretch(1, 1);
    e->contentLayout()->addWidget(grades);

    auto* class4 = Group("GB_Class4", QStringLiteral(" Class 4 "), c);
    auto* class4Grid = new QGridLayout(class4);
    class4Grid->addWidget(Check("ChB_Class4_Red_fy", QStringLiteral("Reduce f_y"), class4), 0, 0, 1, 3);
    class4Grid->addWidget(Label("Lbl_f_ymaxClass3", QStringLiteral("f_y,max"), class4), 1, 0);
    class4Grid->addWidget(Label("Lbl_f_ymaxClass3_1", QString(), class4), 1, 1);
    class4Grid->addWidget(Label("Lbl_f_ymaxClass3_2", QString(), class4), 1, 2);
    class4Grid->addWidget(Label("Lbl_Epsilon_c", QStringLiteral("ε"), class4), 2, 0);
    class4Grid->addWidget(Label("Lbl_Epsilon_c_1", QString(), class4), 2, 1);
    class4Grid->addWidget(Label("Lbl_Epsilon_c_2", QString(), class4), 2, 2);
    // Column 2 takes the spare width, so the values in column 1 stay next to their captions.
    class4Grid->setColumnStretch(2, 1);
    e->contentLayout()->addWidget(class4);

    auto* a690 = Group("GB_A690", QStringLiteral(" Front loss divisor "), c);
    auto* a690Layout = new QHBoxLayout(a690);
    a690Layout->addWidget(Radio("RB_A690_0", QStringLiteral(" NA"), a690));
    // The three radio buttons share the group as their parent, so Qt makes them mutually
    // exclusive. Two of them start without a caption.
    a690Layout->addWidget(Radio("RB_A690_1", QString(), a690));
    a690Layout->addWidget(Radio("RB_A690_2", QString(), a690));
    a690Layout->addStretch(1);
    // The whole group starts disabled, and its radio buttons with it.
    a690->setEnabled(false);
    e->contentLayout()->addWidget(a690);
}

void InputPage::buildReductionFactors() {
    Expander* e = addExpander("E_RedBeta", QStringLiteral("Reduction factors"));
    QWidget* c = e->content();
    auto* grid = inputGrid();
    // A null unit label leaves column 3 empty for these two factors.
    addInputRow(grid, 0, c, "Lbl_betaB_1", QStringLiteral("β_B"), "Lbl_betaB_2", "NB_betaB", nullptr);
    addInputRow(grid, 1, c, "Lbl_betaD_1", QStringLiteral("β_D"), "Lbl_betaD_2", "NB_betaD", nullptr);
    e->contentLayout()->addLayout(grid);
}

void InputPage::buildPartialFactors() {
    Expander* e = addExpander("E_SafetyFactors", QStringLiteral("Partial factors"));
    QWidget* c = e->content();
    auto* grid = inputGrid();
    // The annex choice spans the full width above the two factor rows.
    grid->addWidget(Combo("CB_gamma_NAD", c), 0, 0, 1, 4);
    addInputRow(grid, 1, c, "Lbl_gamma_M0_1", QStringLiteral("γ_M0"), "Lbl_gamma_M0_2", "NB_gamma_M0",
                nullptr);
    addInputRow(grid, 2, c, "Lbl_gamma_M1_1", QStringLiteral("γ_M1"), "Lbl_gamma_M1_2", "NB_gamma_M1",
                nullptr);
    e->contentLayout()->addLayout(grid);
}

void InputPage::buildSafetyFactorsAsd() {
    Expander* e = addExpander("E_SafetyFactors_Asd", QStringLiteral("Safety factors"));
    QWidget* c = e->content();
    // A plain grid: the empty labels in columns 0 and 3 flank each box and reach the presenters as
    // sfMinLowest, sfMinHighest, sfMaxLowest and sfMaxHighest. Column 2 takes the spare width.
    auto* grid = new QGridLayout;
    grid->addWidget(Label("Lbl_SFMin_3", QString(), c), 0, 0);
    grid->addWidget(Label("Lbl_SFMin_1", QStringLiteral("SfMin"), c), 0, 1);
    grid->addWidget(Number("NB_SFMin", c), 0, 2);
    grid->addWidget(Label("Lbl_SFMin_4", QString(), c), 0, 3);
    grid->addWidget(Label("Lbl_SFMax_3", QString(), c), 1, 0);
    grid->addWidget(Label("Lbl_SFMax_1", QStringLiteral("SfMax"), c), 1, 1);
    grid->addWidget(Number("NB_SFMax", c), 1, 2);
    grid->addWidget(Label("Lbl_SFMax_4", QString(), c), 1, 3);
    grid->addWidget(Check("CB_ExcludeClass4", QStringLiteral("Exclude Class 4"), c), 2, 0, 1, 4);
    grid->setColumnStretch(2, 1);
    e->contentLayout()->addLayout(grid);
}

void InputPage::buildServiceLife() {
    Expander* e = addExpander("E_ServiceLife", QStringLiteral("Service life"));
    QWidget* c = e->content();
    auto* life = Group("GB_ServiceLife", QStringLiteral(" Service life "), c);
    auto* lifeLayout = new QHBoxLayout(life);
    // IntegerComboBox receives its object name as a constructor argument rather than through
    // Named. Stretch 1 lets it fill the group's width.
    lifeLayout->addWidget(new IntegerComboBox(QStringLiteral("CE_ServiceLife"), life), 1);
    e->contentLayout()->addWidget(life);
    // The front and back protection combos sit in column 1, which takes the spare width.
    auto* protection = Group("GB_SurfaceProtection", QStringLiteral(" Surface protection "), c);
    auto* grid = new QGridLayout(protection);
    grid->addWidget(Label("Lbl_ProtectionFront", QStringLiteral("Front"), protection), 0, 0);
    grid->addWidget(new IntegerComboBox(QStringLiteral("CE_ProtectionFront"), protection), 0, 1);
    grid->addWidget(Label("Lbl_ProtectionBack", QStringLiteral("Back"), protection), 1, 0);
    grid->addWidget(new IntegerComboBox(QStringLiteral("CE_ProtectionBack"), protection), 1, 1);
    grid->setColumnStretch(1, 1);
    e->contentLayout()->addWidget(protection);
}

// Wall length and pile length rows with their units, then a wrapping note across the grid that
// reaches the presenters as pileLengthNote.
void InputPage::buildSteelQuantity() {
    Expander* e = addExpander("E_SteelQuantity", QStringLiteral("Steel quantity"));
    QWidget* c = e->content();
    auto* grid = inputGrid();
    addInputRow(grid, 0, c, "Lbl_WallLength", QStringLiteral("Wall length"), nullptr, "NB_WallLength",
                "Lbl_WallLengthUnit");
    addInputRow(grid, 1, c, "Lbl_SSPLength", QStringLiteral("Sheet pile length"), nullptr, "NB_SSPLength",
                "Lbl_SSPLengthUnit");
    auto* note = Label("Lbl_SSPLengthNote", QString(), c);
    note->setWordWrap(true);
    grid->addWidget(note, 2, 0, 1, 4);
    e->contentLayout()->addLayout(grid);
}

// Lays out a three-column grid. Row 0 holds the sketch, loss and quantity groups; row 1 holds the
// property table across all three columns. Row 2 holds the class and results groups, with results
// spanning two columns, and row 3 holds the comments across the width. The column is parented to
// the page; the caller hands it to a scroll area.
QWidget* InputPage::buildSideColumn() {
    auto* side = new QWidget(this);
    side->setObjectName(QStringLiteral("Lo_InputSide"));
    auto* grid = new QGridLayout(side);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setSpacing(4);

    auto* sketch = Group("GB_SketchSsp", QStringLiteral(" "), side);
    auto* sketchLayout = new QVBoxLayout(sketch);
    auto* picture = Label("TI_SketchSsp", QString(), sketch);
    picture->setAlignment(Qt::AlignCenter);
    picture->setMinimumSize(100, 70);
    // Ignored size policies keep a large picture from widening or heightening the grid. The label
    // takes whatever its cell gives it, but never less than 100 x 70.
    picture->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
    sketchLayout->addWidget(picture);
    grid->addWidget(sketch, 0, 0);

    auto* loss = Group("GB_Loss_Summary", QStringLiteral(" Loss of thickness "), side);
    auto* lossLayout = new QVBoxLayout(loss);
    lossLayout->setSpacing(2);
    // The front and back faces are built the same way: a flat, untitled group holding one wrapping
    // label each.
    for (auto [group, label] :
         {std::pair{"GB_Loss_Front", "Lbl_Summary_Front4"}, std::pair{"GB_Loss_Back", "Lbl_Summary_Back4"}}) {
        auto* face = Group(group, QString(), loss);
        face->setFlat(true);
        auto* faceLayout = new QVBoxLayout(face);
        faceLayout->setContentsMargins(6, 2, 2, 2);
        auto* environment = Label(label, QString(), face);
        environment->setWordWrap(true);
        faceLayout->addWidget(environment);
        lossLayout->addWidget(face);
    }
    auto* lossNote = Label("Lbl_Loss_Note", QString(), loss);
    lossNote->setWordWrap(true);
    lossLayout->addWidget(lossNote);
    // The stretch keeps the face groups and the note at the top of the loss group.
    lossLayout->addStretch(1);
    grid->addWidget(loss, 0, 1);

    auto* quantity = Group("GB_SteelQuantity_a", QStringLiteral(" Steel quantity "), side);
    auto* quantityGrid = new QGridLayout(quantity);
    // The captions wrap: the group is the narrowest of its row.
    const auto caption = [quantity](const char* name, const QString& text) {
        QLabel* label = Label(name, text, quantity);
        label->setWordWrap(true);
        return label;
    };
    quantityGrid->addWidget(caption("Lbl_SSP_Pairs", QStringLiteral("Pairs")), 0, 0);
    quantityGrid->addWidget(Label("Lbl_SSPResult", QString(), quantity), 0, 1);
    quantityGrid->addWidget(caption("Lbl_WallLength_a", QStringLiteral("Wall length")), 1, 0);
    quantityGrid->addWidget(Label("Lbl_WallLengthResult", QString(), quantity), 1, 1);
    quantityGrid->addWidget(Label("Lbl_WallLengthUnit_a", QString(), quantity), 1, 2);
    quantityGrid->addWidget(caption("Lbl_Total", QStringLiteral("Total")), 2, 0);
    quantityGrid->addWidget(Label("Lbl_TotalResult", QString(), quantity), 2, 1);
    quantityGrid->addWidget(Label("Lbl_TotalUnit", QString(), quantity), 2, 2);
    quantityGrid->setColumnStretch(1, 1);
    // Close spacing leaves the captions of the narrow group room for the longer languages.
    quantityGrid->setHorizontalSpacing(4);
    grid->addWidget(quantity, 0, 2);

    auto* properties = Group("GB_Red_Properties", QStringLiteral(" Section properties "), side);
    auto* propertiesLayout = new QVBoxLayout(properties);
    // The table is for display only: headers hidden, columns stretched to the group's width, no
    // editing and no selection.
    auto* table = Named<QTableWidget>("StGr_RedProp", properties, 15, 4);
    table->horizontalHeader()->setVisible(false);
    table->verticalHeader()->setVisible(false);
    table->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->setSelectionMode(QAbstractItemView::NoSelection);
    propertiesLayout->addWidget(table);
    grid->addWidget(properties, 1, 0, 1, 3);

    auto* classes = Group("GB_Class", QStringLiteral("Class EC 3-5"), side);
    auto* classGrid = new QGridLayout(classes);
    classGrid->addWidget(Label("Lbl_ClassIni_1", QStringLiteral("Initial"), classes), 0, 0);
    classGrid->addWidget(Label("Lbl_ClassIni", QString(), classes), 0, 1);
    classGrid->addWidget(Label("Lbl_ClassRed_1", QStringLiteral("Reduced"), classes), 1, 0);
    classGrid->addWidget(Label("Lbl_ClassRed", QString(), classes), 1, 1);
    auto* asdInfo = Label("Lbl_ASD_Info_Class", QString(), classes);
    asdInfo->setWordWrap(true);
    classGrid->addWidget(asdInfo, 2, 0, 1, 2);
    classGrid->setColumnStretch(1, 1);
    grid->addWidget(classes, 2, 0);

    auto* summary = Group("GB_Summary_0", QStringLiteral("Results"), side);
    auto* summaryGrid = new QGridLayout(summary);
    summaryGrid->setObjectName(QStringLiteral("GPL_Summary_0"));
    summaryGrid->addWidget(Label("Lbl_Result_SF_Ini_1", QStringLiteral("Sf,ini"), summary), 0, 0);
    summaryGrid->addWidget(Label("Lbl_Result_SF_Ini_2", QStringLiteral("="), summary), 0, 1);
    summaryGrid->addWidget(Label("Lbl_Result_SF_Ini", QString(), summary), 0, 2);
    summaryGrid->addWidget(Label("Lbl_Result_SF_Red_1", QStringLiteral("Sf,red"), summary), 1, 0);
    summaryGrid->addWidget(Label("Lbl_Result_SF_Red_2", QStringLiteral("="), summary), 1, 1);
    summaryGrid->addWidget(Label("Lbl_Result_SF_Red", QString(), summary), 1, 2);
    // The verdict is a fixed 28 x 28 picture that scales its contents and spans both result rows
    // in column 3.
    auto* verdict = Label("TI_SSPSel", QString(), summary);
    verdict->setFixedSize(28, 28);
    verdict->setScaledContents(true);
    summaryGrid->addWidget(verdict, 0, 3, 2, 1);
    // The two summary lines sit in column 4, which takes all spare width, and wrap there.
    auto* line0 = Label("Lbl_Summary_0", QString(), summary);
    auto* line1 = Label("Lbl_Summary_1", QString(), summary);
    line0->setWordWrap(true);
    line1->setWordWrap(true);
    summaryGrid->addWidget(line0, 0, 4);
    summaryGrid->addWidget(line1, 1, 4);
    summaryGrid->setColumnStretch(4, 1);
    grid->addWidget(summary, 2, 1, 1, 2);

    auto* memoGroup = Group("GB_Memo_Comments", QStringLiteral(" Comments "), side);
    auto* memoLayout = new QVBoxLayout(memoGroup);
    auto* memo = Named<QPlainTextEdit>("Memo_Comments", memoGroup);
    // The comments box is capped at 48 px high, so the memo row takes no height from the rows
    // above.
    memo->setMaximumHeight(48);
    memoLayout->addWidget(memo);
    grid->addWidget(memoGroup, 3, 0, 1, 3);

    // Spare height goes to the sketch row too, so the sketch grows on a large window.
    grid->setRowStretch(0, 1);
    grid->setRowStretch(1, 2);
    // Equal column stretches split spare width evenly among the three columns.
    grid->setColumnStretch(0, 1);
    grid->setColumnStretch(1, 1);
    grid->setColumnStretch(2, 1);
    return side;
}

} // namespace tarnello::ui
