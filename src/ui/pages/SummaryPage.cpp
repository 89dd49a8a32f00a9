#include "pages/FramePages.h"

#include "pages/PageBuild.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QPlainTextEdit>
#include <QTableWidget>
#include <QVBoxLayout>

namespace tarnello::ui {

using namespace build;

namespace {
QGroupBox* reductionList(const char* group, const QString& title, const char* r0, const char* r1,
                         const char* r2, QWidget* parent) {
    auto* box = Group(group, title, parent);
    auto* layout = new QHBoxLayout(box);
    layout->addWidget(Radio(r0, QStringLiteral("1"), box));
    layout->addWidget(Radio(r1, QStringLiteral("2"), box));
    layout->addWidget(Radio(r2, QStringLiteral("3"), box));
    return box;
}
} // namespace

SummaryPage::SummaryPage(QWidget* parent) : Page(parent) {
    auto* layout = new QHBoxLayout(this);
    layout->addWidget(Named<QTableWidget>("SFList", this), 1);

    auto* side = new QVBoxLayout;
    auto* margin = Group("GB_SafetyMargin", QStringLiteral(" Utilisation "), this);
    auto* marginLayout = new QVBoxLayout(margin);
    marginLayout->addWidget(Radio("RB_SafetyMargin_Ini", QStringLiteral("Initial section"), margin));
    marginLayout->addWidget(Radio("RB_SafetyMargin_Red", QStringLiteral("Reduced section"), margin));
    side->addWidget(margin);
    side->addWidget(reductionList("GB_ListTessivar", QStringLiteral(" Reduction Tessivar"),
                                  "RB_RedTessivar_0", "RB_RedTessivar_1", "RB_RedTessivar_2", this));
    side->addWidget(reductionList("GB_ListA690", QStringLiteral(" Reduction A690"), "RB_RedA690_0",
                                  "RB_RedA690_1", "RB_RedA690_2", this));
    auto* loss = Group("GB_ListLoss", QStringLiteral(" Loss"), this);
    auto* lossLayout = new QVBoxLayout(loss);
    lossLayout->addWidget(Label("Lbl_Loss_a", QString(), loss));
    side->addWidget(loss);
    auto* notes = Group("GB_Notes", QStringLiteral(" Notes "), this);
    auto* notesLayout = new QVBoxLayout(notes);
    auto* memo = Named<QPlainTextEdit>("Memo_Notes", notes);
    memo->setReadOnly(true);
    notesLayout->addWidget(memo);
    side->addWidget(notes, 1);
    side->addWidget(Button("B_ResetTableSf", QStringLiteral(" Reset"), this));
    layout->addLayout(side);
}

} // namespace tarnello::ui
