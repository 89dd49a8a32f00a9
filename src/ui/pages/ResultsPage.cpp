/*
 * Builds the results tab inside a frameless scroll area. Six titled groups for the checks sit in a
 * two-column grid, with a row below holding the summary memo, the section properties and the
 * units. Three hidden divider lines follow. The groups get empty grid layouts of their own, and
 * both memos are read-only.
 */
#include "pages/FramePages.h"

#include "pages/PageBuild.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QPlainTextEdit>
#include <QScrollArea>
#include <QVBoxLayout>

namespace tarnello::ui {

using namespace build;

ResultsPage::ResultsPage(QWidget* parent) : Page(parent) {
    // The results scroll when the window is too small for them, rather than overlapping.
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    auto* scroll = Named<QScrollArea>("FVSB_Results", this);
    // The content follows the viewport's size; scroll bars appear only when the viewport is
    // smaller than the content's minimum size.
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    outer->addWidget(scroll);
    auto* content = new QWidget(scroll);
    content->setObjectName(QStringLiteral("Lo_Results"));
    scroll->setWidget(content);
    auto* grid = new QGridLayout(content);
    const char* checks[] = {"GB_Bending",  "GB_BendingShear", "GB_WebShear",
                            "GB_Buckling", "GB_BendingAxial", "GB_BendingShearAxial"};
    const QString titles[] = {QStringLiteral(" Bending "),
                              QStringLiteral(" Bending and shear "),
                              QStringLiteral(" Shear buckling "),
                              QStringLiteral(" Flexural buckling "),
                              QStringLiteral(" Bending and axial force "),
                              QStringLiteral(" Bending, shear and axial force ")};
    for (int i = 0; i < 6; ++i) {
        auto* group = Group(checks[i], titles[i], content);
        group->setLayout(new QGridLayout);
        // i / 2 gives the row and i % 2 the column, so the six groups fill rows 0 to 2 in pairs.
        // For example, i = 3 (GB_Buckling) lands at row 1, column 1.
        grid->addWidget(group, i / 2, i % 2);
    }
    // Adding the label to the group's layout reparents it into the group, even though it was
    // created with the page as parent.
    control<QGroupBox>("GB_WebShear")
        ->layout()
        ->addWidget(Label("Lbl_VEd_with", QStringLiteral("with"), this));

    auto* summary = Group("GB_Summary", QStringLiteral(" Results "), content);
    auto* summaryLayout = new QVBoxLayout(summary);
    summaryLayout->addWidget(Named<QPlainTextEdit>("Memo_Summary", summary));
    auto* bottom = new QHBoxLayout;
    bottom->addWidget(summary, 3);
    auto* properties = Group("GB_SectionProperties", QStringLiteral(" Section properties "), content);
    properties->setLayout(new QGridLayout);
    bottom->addWidget(properties, 2);
    auto* units = Group("GB_Units", QStringLiteral(" Units "), content);
    auto* unitsLayout = new QVBoxLayout(units);
    unitsLayout->addWidget(Named<QPlainTextEdit>("Memo_Units", units));
    bottom->addWidget(units, 2);
    grid->addLayout(bottom, 3, 0, 1, 2);
    // This runs after both memos exist. findChildren searches recursively, so every QPlainTextEdit
    // under the page at this point becomes read-only.
    for (auto* memo : findChildren<QPlainTextEdit*>())
        memo->setReadOnly(true);
    // Divider lines between the result rows; they follow the text colour of the style.
    for (const char* name : {"LineHor_1", "LineHor_2", "LineHor_3"}) {
        auto* line = Named<QFrame>(name, content);
        line->setFrameShape(QFrame::HLine);
        line->setFixedHeight(1);
        // All three lines share row 5 across both columns and start hidden.
        grid->addWidget(line, 5, 0, 1, 2);
        line->hide();
    }
}

} // namespace tarnello::ui
