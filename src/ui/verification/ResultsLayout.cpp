/*
 * Builds the rows of the results tab's check groups in code and gives each label, picture and line
 * the object name the display writer later addresses by. Each group box found by name under the
 * page gets a fresh GroupGrid. The grid keeps the current row, places the symbol, value and
 * comparison labels, the result sentence with its hidden pictures, separators and nested widgets,
 * and closes with a stretch row when it goes out of scope. A group that is not found is skipped.
 * makeScrollable runs last, because it takes the page's finished grid apart and rebuilds the page
 * around a scroll area.
 */
#include "verification/ResultsLayout.h"

#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLayout>
#include <QScrollArea>
#include <QVBoxLayout>

namespace tarnello::ui {
namespace {

// Plain text format keeps a value or sentence containing "<" from being read as rich text; the
// object name is the only handle the display has on the label.
QLabel* label(const char* name, const QString& text, QWidget* parent) {
    auto* l = new QLabel(text, parent);
    l->setObjectName(QLatin1String(name));
    l->setTextFormat(Qt::PlainText);
    return l;
}

// Check pictures start hidden at a fixed 22 x 22 size; the display turns on only those that belong
// to the run, and scaled contents fit any image into that square.
QLabel* picture(const char* name, QWidget* parent) {
    auto* l = label(name, QString(), parent);
    l->setFixedSize(22, 22);
    l->setScaledContents(true);
    l->setVisible(false);
    return l;
}

// One row of a check group: symbol (name label 1), "=" sign column (name label 2) and value, then an
// optional comparison label and the unit.
struct Row {
    // With name1 null, the symbol gets an unnamed label that the display cannot reach, so its text
    // stays fixed; with name2 null, no subscript label is added.
    const char* name1;
    QString symbol;
    const char* name2;
    const char* value;
    // With comparison null, column 2 of the row stays empty.
    const char* comparison = nullptr; // "≤" or ">" between this row's action and the next row's resistance
};

class GroupGrid {
public:
    explicit GroupGrid(QGroupBox* group) : m_group(group) {
        // A widget holds one layout, so any layout the group already has is deleted before the
        // grid is installed; the widgets it held stay children of the group.
        if (QLayout* old = group->layout()) delete old;
        m_grid = new QGridLayout(group);
        m_grid->setHorizontalSpacing(6);
        m_grid->setVerticalSpacing(3);
        // Only column 3 stretches, so columns 0 to 2 keep their natural width and the pictures in
        // column 4 sit at the right edge.
        m_grid->setColumnStretch(3, 1);
    }
    // The stretch goes on the row after the last one placed, which keeps the rows packed at the
    // top; it is set when the grid leaves scope, so every row must be added before then.
    ~GroupGrid() { m_grid->setRowStretch(m_row, 1); }
    // Symbol (with its subscript label), value, then the comparison with the row below.
    void row(const Row& r) {
        QWidget* p = m_group;
        auto* name = new QHBoxLayout;
        name->setSpacing(0);
        name->addWidget(r.name1 ? label(r.name1, r.symbol, p) : new QLabel(r.symbol, p));
        if (r.name2) name->addWidget(label(r.name2, QString(), p));
        name->addStretch(1);
        m_grid->addLayout(name, m_row, 0);
        // The value label starts as "= ..." until the display writes the run's value.
        m_grid->addWidget(label(r.value, QStringLiteral("= ..."), p), m_row, 1);
        if (r.comparison) m_grid->addWidget(label(r.comparison, QString(), p), m_row, 2);
        ++m_row;
    }
    // The result sentence with the check pictures at its right.
    void result(const char* sentence, std::initializer_list<const char*> pictures) {
        auto* l = label(sentence, QStringLiteral("..."), m_group);
        l->setWordWrap(true);
        // The sentence spans columns 0 to 3 and wraps, leaving column 4 for the pictures.
        m_grid->addWidget(l, m_row, 0, 1, 4);
        auto* box = new QHBoxLayout;
        box->setSpacing(2);
        for (const char* p : pictures)
            box->addWidget(picture(p, m_group));
        m_grid->addLayout(box, m_row, 4);
        ++m_row;
    }
    void line(const char* name) {
        auto* f = new QFrame(m_group);
        f->setObjectName(QLatin1String(name));
        f->setFrameShape(QFrame::HLine);
        // A separator spans all five columns and takes a row of its own.
        m_grid->addWidget(f, m_row++, 0, 1, 5);
    }
    void widget(QWidget* w) { m_grid->addWidget(w, m_row++, 0, 1, 5); }

private:
    QGroupBox* m_group;
    QGridLayout* m_grid;
    int m_row = 0;
};

QGroupBox* group(QWidget* page, const char* name) {
    return page->findChild<QGroupBox*>(QLatin1String(name));
}

} // namespace

// The check groups need more height than the window's base size leaves them: the page's grid moves into a
// scrolling panel, so that rows keep their height and the panel scrolls instead of squeezing them.
void makeScrollable(QWidget* page) {
    // A page whose layout is not a grid is left unchanged.
    auto* grid = qobject_cast<QGridLayout*>(page->layout());
    if (!grid) return;
    auto* content = new QWidget;
    content->setObjectName(QStringLiteral("FVSB_ResultsContent"));
    auto* moved = new QGridLayout(content);
    moved->setContentsMargins(grid->contentsMargins());
    struct Placed {
        QLayoutItem* item;
        int row, column, rowSpan, columnSpan;
    };
    QList<Placed> items;
    // Items are taken from the last index down, because takeAt shifts the later indexes. Each
    // position is read before its item is removed, and prepend restores the original order.
    for (int i = grid->count() - 1; i >= 0; --i) {
        Placed p{nullptr, 0, 0, 0, 0};
        grid->getItemPosition(i, &p.row, &p.column, &p.rowSpan, &p.columnSpan);
        p.item = grid->takeAt(i);
        items.prepend(p);
    }
    for (const Placed& p : items) {
        // A widget is re-parented and added again at its old cell. addWidget makes its own layout
        // item, so the old wrapper is deleted.
        if (QWidget* w = p.item->widget()) {
            w->setParent(content);
            moved->addWidget(w, p.row, p.column, p.rowSpan, p.columnSpan);
            delete p.item;
        } else {
            // Spacers and nested layouts move over as the same item, now owned by the new grid.
            moved->addItem(p.item, p.row, p.column, p.rowSpan, p.columnSpan);
        }
    }
    for (int c = 0; c < 2; ++c)
        moved->setColumnStretch(c, 1);
    // The emptied grid is deleted so the page has no layout left and the new QVBoxLayout can
    // install itself.
    delete grid;
    auto* scroll = new QScrollArea(page);
    scroll->setObjectName(QStringLiteral("FVSB_Results"));
    // A resizable widget makes the content follow the viewport's width, so only the height
    // scrolls.
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidget(content);
    auto* outer = new QVBoxLayout(page);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->addWidget(scroll);
}

void BuildResultsContents(QWidget* page) {
    if (QGroupBox* g = group(page, "GB_Bending")) {
        GroupGrid b(g);
        b.row({"Lbl_Wx_1", QStringLiteral("W"), "Lbl_Wx_2", "Lbl_Wx"});
        b.row({"Lbl_betaB_a1", QStringLiteral("\u03b2_B"), "Lbl_betaB_a2", "Lbl_betaB_a"});
        // Lbl_McRd_ist sits between the M_Ed row and the M_c,Rd row, so the action is compared
        // with the resistance below it.
        b.row({"Lbl_MEd_a1", QStringLiteral("M_Ed"), nullptr, "Lbl_MEd_a", "Lbl_McRd_ist"});
        b.row({"Lbl_McRd_1", QStringLiteral("M_c,Rd"), "Lbl_McRd_2", "Lbl_McRd"});
        b.result("Lbl_Result_McRd", {"TI_Bending_1", "TI_Bending_2"});
        // The water-pressure group is created here rather than found. Its own grid fills it, and
        // it joins GB_Bending as a full-width row below the bending result.
        auto* water = new QGroupBox(QStringLiteral(" Z-piles: water pressure "), g);
        water->setObjectName(QStringLiteral("GB_ZPilesWater"));
        GroupGrid w(water);
        w.row(
            {"Lbl_btminEpsilon_1", QStringLiteral("(b / t_min) \u00b7 \u03b5"), nullptr, "Lbl_btminEpsilon"});
        w.row({"Lbl_rho_p_1", QStringLiteral("\u03c1_p"), "Lbl_rho_p_2", "Lbl_rho_p"});
        w.row({"Lbl_fyredWater_1", QStringLiteral("f_y,red"), "Lbl_fyredWater_2", "Lbl_fyredWater"});
        w.row({"Lbl_McRdRedWater_1", QStringLiteral("M_c,Rd,red"), "Lbl_McRdRedWater_2", "Lbl_McRdRedWater"});
        b.widget(water);
    }
    if (QGroupBox* g = group(page, "GB_BendingShear")) {
        GroupGrid s(g);
        s.row({"Lbl_VEd_b1", QStringLiteral("V_Ed"), nullptr, "Lbl_VEd_b", "Lbl_VplRd_ist"});
        s.row({"Lbl_VplRd_1", QStringLiteral("V_pl,Rd"), "Lbl_VplRd_2", "Lbl_VplRd"});
        s.result("Lbl_Result_VplRd", {"TI_Shear_1"});
        s.row({"Lbl_rho_bis", QStringLiteral("\u03c1"), nullptr, "Lbl_rho"});
        s.row({"Lbl_MEd_b1", QStringLiteral("M_Ed"), nullptr, "Lbl_MEd_b", "Lbl_MVRd_ist"});
        s.row({"Lbl_MVRd_1", QStringLiteral("M_V,Rd"), "Lbl_MVRd_2", "Lbl_MVRd"});
        s.result("Lbl_Result_MVRd_2", {"TI_Shear_2"});
    }
    if (QGroupBox* g = group(page, "GB_WebShear")) {
        // The group's design label "with" is replaced by the rows below.
        if (QLabel* with = g->findChild<QLabel*>(QStringLiteral("Lbl_VEd_with"))) with->hide();
        GroupGrid s(g);
        s.row({nullptr, QStringLiteral("c / t_w / \u03b5"), nullptr, "Lbl_ctwepsilon"});
        s.row({"Lbl_lambda_w_1", QStringLiteral("\u03bb_w"), "Lbl_lambda_w_2", "Lbl_lambda_w"});
        s.row({"Lbl_fbv_1", QStringLiteral("f_bv"), "Lbl_fbv_2", "Lbl_fbv"});
        s.row({"Lbl_VEd_a1", QStringLiteral("V_Ed"), nullptr, "Lbl_VEd_a", "Lbl_VbRd_ist"});
        s.row({"Lbl_VbRd_1", QStringLiteral("V_b,Rd"), "Lbl_VbRd_2", "Lbl_VbRd"});
        s.result("Lbl_Result_VbRd", {"TI_WebShear_1", "TI_WebShear_2"});
    }
    if (QGroupBox* g = group(page, "GB_Buckling")) {
        GroupGrid k(g);
        k.row({"Lbl_NEd_b1", QStringLiteral("N_Ed"), nullptr, "Lbl_NEd", "Lbl_NplRd_ist"});
        k.row({"Lbl_NplRd_1", QStringLiteral("N_pl,Rd"), "Lbl_NplRd_2", "Lbl_NplRd"});
        k.result("Lbl_Result_NplRd", {"TI_Buckling_1"});
        // The separators are named so that they can be reached by object name.
        k.line("LineHor_1");
        k.row({"Lbl_betaD_a1", QStringLiteral("\u03b2_D"), nullptr, "Lbl_betaD_a"});
        k.row({"Lbl_Ncr_1", QStringLiteral("N_cr"), "Lbl_Ncr_2", "Lbl_Ncr"});
        k.row({"Lbl_Ncr_a1", QStringLiteral("0.04 N_cr"), "Lbl_Ncr_a2", "Lbl_Ncr_a"});
        k.line("LineHor_2");
        k.row({"Lbl_lambda_1", QStringLiteral("\u03bb"), nullptr, "Lbl_lambda"});
        k.row({"Lbl_Psi_1", QStringLiteral("\u03a6"), nullptr, "LbL_Psi"});
        k.row({"Lbl_khi_1", QStringLiteral("\u03c7"), nullptr, "Lbl_khi"});
        k.line("LineHor_3");
        k.row({"Lbl_Buckling_1", QStringLiteral("eq. 5.13"), nullptr, "Lbl_Buckling"});
        k.row({"Lbl_Buckling_a1", QStringLiteral("\u03b3_M0 / \u03b3_M1"), nullptr, "Lbl_Buckling_a"});
        k.result("Lbl_Result_buckling", {"TI_Buckling_2"});
    }
    if (QGroupBox* g = group(page, "GB_BendingAxial")) {
        GroupGrid a(g);
        a.row({"Lbl_NEd_a1", QStringLiteral("N_Ed"), nullptr, "Lbl_NEd_a", "Lbl_NplRd_ist_a"});
        a.row({"Lbl_NplRd_a1", QStringLiteral("k \u00b7 N_pl,Rd"), "Lbl_NplRd_a2", "Lbl_NplRd_a"});
        // The axial-limit sentence takes a full-width row between the axial rows and the moment
        // rows and stays empty until the run writes it.
        auto* k = label("Lbl_Result_k", QString(), g);
        a.widget(k);
        a.row({"Lbl_MEd_c1", QStringLiteral("M_Ed"), nullptr, "Lbl_MEd_c", "Lbl_MNRd_ist"});
        a.row({"Lbl_MNRd_1", QStringLiteral("M_N,Rd"), "Lbl_MNRd_2", "Lbl_MNRd"});
        a.result("Lbl_Result_MNRd", {"TI_BendingAxial_1", "TI_BendingAxial_2"});
    }
    if (QGroupBox* g = group(page, "GB_BendingShearAxial")) {
        GroupGrid a(g);
        a.row({"Lbl_fyred_shear_1", QStringLiteral("f_y,red"), "Lbl_fyred_shear_2", "Lbl_fyred_shear"});
        a.row({"Lbl_MEd_d1", QStringLiteral("M_Ed"), nullptr, "Lbl_MEd_d", "Lbl_MNRd_ist_a"});
        a.row({"Lbl_MNRdRed1", QStringLiteral("M_N,V,Rd"), "Lbl_MNRdRed2", "Lbl_MNRdRed"});
        a.result("Lbl_Result_MNRdRed", {"TI_BendingShearAxial"});
    }
    // The second summary line repeats the first on this tab, above the input summary.
    if (QGroupBox* g = group(page, "GB_Summary")) {
        QWidget* window = page->window();
        // The summary label is taken from anywhere in the window and moved into the group only
        // when the group already has a layout; a box layout puts it first.
        if (QLabel* line = window->findChild<QLabel*>(QStringLiteral("Lbl_Summary_1")); line && g->layout()) {
            line->setParent(g);
            line->setWordWrap(true);
            if (auto* box = qobject_cast<QBoxLayout*>(g->layout())) box->insertWidget(0, line);
        }
    }
    if (QGroupBox* g = group(page, "GB_SectionProperties")) {
        GroupGrid p(g);
        p.row({nullptr, QStringLiteral("b / (t_f \u00b7 \u03b5), ini."), nullptr, "Lbl_btfEpsilon"});
        p.row({nullptr, QStringLiteral("b / (t_f \u00b7 \u03b5), red."), nullptr, "Lbl_btfEpsilonRed"});
    }
    // This must follow every group fill, because it moves the page's finished grid.
    makeScrollable(page);
}

} // namespace tarnello::ui
