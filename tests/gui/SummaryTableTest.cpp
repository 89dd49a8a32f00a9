// The summary-table tab in the real window, on the fixture database in the shipped layout: sections
// "Z 10" (100 kg/m², every grade), "Z 20**" (120 kg/m²; S355GP on request, Tessivar with a minimum order,
// no A690) and "U 10" (100 kg/m²; S240GP and Tessivar only), grades S240GP, S355GP, "ASTM A 690" and
// "Tessivar Vela 355".

#include "SectionFixture.h"

#include "pages/InputPage.h"
#include "pages/SummaryPage.h"
#include "summary/SummaryGrid.h"
#include "summary/SummaryPresenter.h"
#include "support/FixtureDatabase.h"

#include "widgets/Expander.h"

#include <QAction>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QFile>
#include <QGuiApplication>
#include <QHeaderView>
#include <QProgressBar>
#include <QRadioButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QTemporaryDir>

namespace tarnello::ui::test {
namespace {

const QString kDegree = QStringLiteral("\u00b0");

struct SummaryWindow : SectionWindow {
    explicit SummaryWindow(bool ec3 = true, bool metric = true)
        : SectionWindow(tarnello::test::UseShippedLayout, ec3, metric) {
        family(0);
        grade(0); // S240GP
        EXPECT_TRUE(pick(QStringLiteral("Z 10")));
    }

    SummaryPresenter* presenter() const { return window->findChild<SummaryPresenter*>(); }
    const SummaryControls& controls() const { return window->summaryPage()->controls(); }
    QTableWidget* grid() const { return controls().grid; }
    void showTab() const {
        ASSERT_TRUE(window->tabs()->isTabEnabled(window->tabIndex("TabSheetSFTable")));
        window->tabs()->setCurrentWidget(window->summaryPage());
    }
    void leaveTab() const { window->tabs()->setCurrentWidget(window->inputPage()); }
    QStringList headers() const {
        QStringList texts;
        for (int c = 0; c < grid()->columnCount(); ++c)
            texts << grid()->horizontalHeaderItem(c)->text();
        return texts;
    }
    int row(const QString& section) const {
        for (int k = 0; k < grid()->rowCount(); ++k)
            if (grid()->item(k, 0)->text().trimmed() == section) return k;
        ADD_FAILURE() << section.toStdString() << " is not a row";
        return -1;
    }
    int column(const QString& header) const {
        for (int c = 1; c < grid()->columnCount(); ++c)
            if (grid()->horizontalHeaderItem(c)->text().trimmed() == header) return c;
        ADD_FAILURE() << header.toStdString() << " is not a column";
        return -1;
    }
    QTableWidgetItem* item(const QString& section, const QString& grade) const {
        const int k = row(section), c = column(grade);
        return k >= 0 && c >= 0 ? grid()->item(k, c) : nullptr;
    }
    QString cell(const QString& section, const QString& grade) const {
        const QTableWidgetItem* found = item(section, grade);
        return found ? found->text() : QStringLiteral("<none>");
    }
};

TEST(SummaryTable, FamilyAllHasAColumnPerGradeWithTheMarksAndTheLegend) {
    SummaryWindow w;
    w.box("NB_MEd")->setText(QStringLiteral("100"));
    w.showTab();

    EXPECT_EQ(w.headers(), (QStringList{QString(), QStringLiteral(" S240GP "), QStringLiteral(" S355GP "),
                                        QStringLiteral(" ASTM A 690 "), QStringLiteral(" Vela 355 ")}));
    ASSERT_EQ(w.grid()->rowCount(), 3);
    EXPECT_EQ(w.grid()->item(1, 0)->text(), QStringLiteral(" Z 20**"));
    // Not rolled, on request, minimum order: the marks of the availability codes.
    EXPECT_EQ(w.cell("U 10", "ASTM A 690"), QStringLiteral(" (") + kDegree + QLatin1Char(')'));
    EXPECT_TRUE(w.cell("Z 20**", "S355GP").endsWith(kDegree + kDegree))
        << w.cell("Z 20**", "S355GP").toStdString();
    EXPECT_TRUE(w.cell("Z 20**", "Vela 355").endsWith(kDegree + kDegree + kDegree));
    EXPECT_EQ(w.item("U 10", "S240GP")->textAlignment(), int(Qt::AlignRight | Qt::AlignVCenter));
    EXPECT_EQ(w.grid()->item(0, 0)->textAlignment(), int(Qt::AlignLeft | Qt::AlignVCenter));
    // The grade in force is bold, the others are not.
    EXPECT_TRUE(w.item("Z 10", "S240GP")->font().bold());
    EXPECT_FALSE(w.item("Z 10", "S355GP")->font().bold());
    // The legend lists each code that occurs, in order, with the grade remarks of the language.
    // (The remarks bring their own leading blank, as the command-line tool prints them.)
    EXPECT_EQ(w.label("Lbl_SfTableGrades"),
              QStringLiteral("(%1)  EN text 3\n(%1%1)  EN text 5\n(%1%1%1)  EN text 6").arg(kDegree));
    // The grid and legend are the core's build of the same inputs.
    const SummaryTable& table = w.presenter()->summary().Table;
    for (int k = 0; k < 3; ++k)
        for (int c = 0; c < 4; ++c)
            EXPECT_EQ(w.grid()->item(k, c + 1)->text(), Q(table.ShownCell(k, c)));
    // The unit menu is closed while the table is shown.
    EXPECT_FALSE(w.window->action("MenuBarImperial")->isEnabled());
    w.leaveTab();
    EXPECT_TRUE(w.window->action("MenuBarImperial")->isEnabled());
}

TEST(SummaryTable, ASingleFamilyShowsOnlyItsGradesAndASingleSectionBuilds) {
    SummaryWindow w;
    w.box("NB_MEd")->setText(QStringLiteral("100"));
    w.family(2); // "UF": U 10 alone, rolled in S240GP and Tessivar
    ASSERT_TRUE(w.pick(QStringLiteral("U 10")));
    w.showTab();
    EXPECT_EQ(w.headers(),
              (QStringList{QString(), QStringLiteral(" S240GP "), QStringLiteral(" Vela 355 ")}));
    ASSERT_EQ(w.grid()->rowCount(), 1);
    EXPECT_FALSE(w.controls().progress->isVisible());
    EXPECT_EQ(w.label("Lbl_SfTableGrades"), QString()); // every cell rolled: no mark to explain
    // The grid is as high as its rows, the legend right below.
    EXPECT_LT(w.grid()->height(), 310);
}

TEST(SummaryTable, AsdLimitsDecideTheCellTexts) {
    SummaryWindow w(false);
    w.box("NB_SFMin")->setText(QStringLiteral("1.5"));
    w.box("NB_SFMax")->setText(QStringLiteral("3"));
    // Z 10 in S240GP: W_el 1000 cm³/m, so Sf = 240 / M.
    const std::pair<const char*, QString> cases[] = {
        {"161.1", QStringLiteral("  ---- ")}, // 1.49
        {"160", QStringLiteral("  1.50")},
        {"80", QStringLiteral("  3.00")},
        {"79.7", QStringLiteral(">>>")}, // 3.01
    };
    for (const auto& [moment, expected] : cases) {
        w.box("NB_M_asd")->setText(QLatin1String(moment));
        w.showTab();
        EXPECT_EQ(w.cell("Z 10", "S240GP"), expected) << moment;
        EXPECT_EQ(w.controls().mode->title(), QStringLiteral(" 1.50 \u2264 Sf \u2264 3.00 "));
        w.leaveTab();
    }
    EXPECT_EQ(w.find<Expander>("E_SafetyFactors_Asd")->headerText(), w.text(333) + QStringLiteral(": 1.50"));

    // Excluded Class 4 sections get their own entry in the legend.
    w.find<QCheckBox>("CB_ExcludeClass4")->setChecked(true);
    w.showTab();
    EXPECT_TRUE(w.label("Lbl_SfTableGrades").endsWith(QStringLiteral("(--4--) EN text 17")));
}

TEST(SummaryTable, ReducedUsesTheFamilyDivisorsAndEachSwitchRebuildsOnce) {
    SummaryWindow w;
    w.box("NB_MEd")->setText(QStringLiteral("100"));
    w.setLosses(2.0, 1.0);
    w.showTab();
    const SummaryControls& c = w.controls();
    ASSERT_TRUE(c.reduced->isEnabled());
    EXPECT_TRUE(c.initial->isChecked());
    EXPECT_FALSE(c.lossGroup->isVisible());

    const int builds = w.presenter()->buildCount();
    c.reduced->click();
    EXPECT_EQ(w.presenter()->buildCount(), builds + 1);
    EXPECT_TRUE(c.lossGroup->isVisible());
    EXPECT_TRUE(c.a690Group->isVisible());
    EXPECT_EQ(w.label("Lbl_Loss"), QStringLiteral(" 3.00 mm (2.00 + 1.00)"));
    EXPECT_EQ(w.label("Lbl_LossTessivar"), QStringLiteral(" 1.40 mm (0.40 + 1.00)"));
    EXPECT_EQ(w.label("Lbl_LossA690"), QStringLiteral(" 1.67 mm (0.67 + 1.00)"));
    EXPECT_NEAR(w.presenter()->summary().Table.A690TableLoss, 5.0 / 3.0, 1e-6);

    // Another A690 divisor: one rebuild, the loss of the front face no longer divided.
    c.a690[2]->click(); // " 1 "
    EXPECT_EQ(w.presenter()->buildCount(), builds + 2);
    EXPECT_EQ(w.label("Lbl_LossA690"), QStringLiteral(" 3.00 mm (2.00 + 1.00)"));

    c.initial->click();
    EXPECT_EQ(w.presenter()->buildCount(), builds + 3);
    EXPECT_FALSE(c.lossGroup->isVisible());
    EXPECT_FALSE(w.controls().initial->styleSheet().isEmpty()); // the checked choice is bold
}

TEST(SummaryTable, ReducedIsOfferedOnlyForALossWithinTheTables) {
    SummaryWindow w(false); // ASD: the tab stays open with a loss beyond the tables
    w.box("NB_M_asd")->setText(QStringLiteral("100"));
    w.showTab();
    EXPECT_FALSE(w.controls().reduced->isEnabled()); // no loss
    w.leaveTab();
    w.setLosses(4.5, 0); // beyond the last step of 4 mm
    w.showTab();
    EXPECT_FALSE(w.controls().reduced->isEnabled());
    w.leaveTab();
    w.setLosses(1.0, 0.5);
    w.showTab();
    EXPECT_TRUE(w.controls().reduced->isEnabled());
    w.controls().reduced->click();
    w.leaveTab();
    w.setLosses(0, 0);
    w.showTab(); // the choice falls back to Initial
    EXPECT_TRUE(w.controls().initial->isChecked());
    EXPECT_FALSE(w.presenter()->summary().Reduced);
}

TEST(SummaryTable, TheInputTabsDivisorBecomesTheTablesChoice) {
    SummaryWindow w;
    w.grade(2); // ASTM A 690
    CorrosionInputs corrosion;
    corrosion.state.UseTables = false;
    corrosion.state.ProjectKind = ProjectValueKind::Losses;
    corrosion.state.ProjectLoss[kFront].mm = 2.0;
    corrosion.reductionFactor = 1;
    w.app->design().setCorrosion(corrosion);
    w.session->showCurrentSection();
    EXPECT_TRUE(w.controls().a690[2]->isChecked());
    EXPECT_EQ(w.app->design().inputs().summaryTable.ReductionChoiceA690, 1);
    EXPECT_TRUE(w.controls().tessivar[0]->isChecked()); // the other family keeps its choice
}

// Hand check with ASD, M = 200 kNm/m, SfMin 1.5: Sf = f_y · W_el / 200 000.
//   S240GP: Z 10 1.20 fails, Z 20** 2.40 (120 kg/m²), U 10 1.80 (100 kg/m²) -> U 10
//   S355GP: Z 10 1.78 (100 kg/m²), Z 20** 3.55 -> Z 10;  A690: Z 10 alone -> Z 10
//   Vela 355: Z 10 and U 10 both 100 kg/m² -> Z 10, the first in catalogue order
// Whole table: 100 kg/m², first row Z 10, its first passing grade S355GP.
TEST(SummaryTable, TheLightestPassingSectionOfEachGradeIsTinted) {
    SummaryWindow w(false);
    w.box("NB_SFMin")->setText(QStringLiteral("1.5"));
    w.box("NB_M_asd")->setText(QStringLiteral("200"));
    w.showTab();
    const auto tinted = [&w](const char* section, const char* grade) {
        return w.item(QLatin1String(section), QLatin1String(grade))->background().color() ==
               LightestPassingTint();
    };
    const std::tuple<const char*, const char*, bool> expected[] = {
        {"U 10", "S240GP", true},   {"Z 20**", "S240GP", false}, {"Z 10", "S240GP", false},
        {"Z 10", "S355GP", true},   {"Z 20**", "S355GP", false}, {"Z 10", "ASTM A 690", true},
        {"Z 10", "Vela 355", true}, {"U 10", "Vela 355", false},
    };
    for (const auto& [section, grade, lightest] : expected)
        EXPECT_EQ(tinted(section, grade), lightest) << section << " " << grade;
    EXPECT_EQ(w.item(QStringLiteral("U 10"), QStringLiteral("S240GP"))->toolTip(),
              QStringLiteral("EN text 118: 100.0 kg/m\u00b2"));
    EXPECT_TRUE(w.label("Lbl_LightestPassing")
                    .startsWith(QStringLiteral("EN text 118:\nZ 10 | S355GP\n100.0 kg/m\u00b2 | Sf = ")))
        << w.label("Lbl_LightestPassing").toStdString();

    // Nothing passes: no tint, and the notes say so.
    w.leaveTab();
    w.box("NB_M_asd")->setText(QStringLiteral("900"));
    w.showTab();
    EXPECT_FALSE(tinted("U 10", "S240GP"));
    EXPECT_EQ(w.label("Lbl_LightestPassing"), QStringLiteral("EN text 118: ---- "));
}

TEST(SummaryTable, SelectingACellNamesItsSectionAndTheNamesStayInTheFirstColumn) {
    SummaryWindow w;
    w.box("NB_MEd")->setText(QStringLiteral("100"));
    w.showTab();
    EXPECT_EQ(w.controls().notes->title(), QStringLiteral(" EN text 137 ")); // the first row is selected
    w.grid()->setCurrentCell(1, 2);
    EXPECT_EQ(w.label("Lbl_Notes"), QStringLiteral(" Z 20** "));

    QHeaderView* header = w.grid()->horizontalHeader();
    header->moveSection(0, 2);
    EXPECT_EQ(header->logicalIndex(0), 0);
    header->moveSection(3, 0);
    EXPECT_EQ(header->logicalIndex(0), 0);
    header->moveSection(1, 3); // grade columns may change places
    EXPECT_EQ(header->logicalIndex(3), 1);
    // The copied table follows the order shown.
    EXPECT_TRUE(w.presenter()->tableText().contains(
        QStringLiteral("\n\nEN text 177\tS355GP\tASTM A 690\tS240GP\tVela 355\n")));
}

// The tab opens on the design's section and names it; a family chosen on the tab itself (the same input
// as the data-input tab's list) leaves no name of the family before.
TEST(SummaryTable, TheDesignsSectionIsSelectedAndNamedAlsoAfterAFamilyChange) {
    SummaryWindow w;
    w.box("NB_MEd")->setText(QStringLiteral("100"));
    ASSERT_TRUE(w.pick(QStringLiteral("Z 20**")));
    w.showTab();
    EXPECT_EQ(w.grid()->currentRow(), w.row(QStringLiteral("Z 20**")));
    EXPECT_EQ(w.label("Lbl_Notes"), QStringLiteral(" Z 20** "));

    QComboBox* family = w.controls().family;
    EXPECT_EQ(family->count(), w.window->inputPage()->controls().family->count());
    family->setCurrentIndex(2); // "UF": U 10 alone
    emit family->activated(2);
    EXPECT_EQ(w.window->inputPage()->controls().family->currentIndex(), 2);
    ASSERT_EQ(w.grid()->rowCount(), 1);
    EXPECT_EQ(w.label("Lbl_Notes"), QStringLiteral(" U 10 "));
    EXPECT_EQ(w.app->design().result().section, 2); // the design follows, as on the data-input tab

    w.leaveTab();
    w.family(0); // a change on the data-input tab shows on the tab's own list
    EXPECT_EQ(family->currentIndex(), 0);
}

TEST(SummaryTable, ALanguageLoadWhileTheTabIsShownRebuildsIt) {
    SummaryWindow w;
    w.box("NB_MEd")->setText(QStringLiteral("100"));
    w.showTab();
    const int builds = w.presenter()->buildCount();
    w.window->action("MenuBarLangRU")->trigger();
    EXPECT_EQ(w.presenter()->buildCount(), builds + 1);
    EXPECT_TRUE(w.label("Lbl_SfTableGrades").startsWith(QStringLiteral("(%1)  RU text 3").arg(kDegree)));
    EXPECT_EQ(w.controls().copyTable->text(), QStringLiteral("RU text 77"));
    w.leaveTab();
    w.window->action("MenuBarLangFR")->trigger();
    EXPECT_EQ(w.presenter()->buildCount(), builds + 1);
    EXPECT_EQ(w.controls().saveCsv->text(), QStringLiteral("FR text 78"));
}

TEST(SummaryTable, CopyAndSaveAsCsvWriteTheTableAsShown) {
    SummaryWindow w;
    w.box("NB_MEd")->setText(QStringLiteral("100"));
    w.setLosses(2.0, 1.0);
    w.showTab();
    w.controls().reduced->click();

    w.controls().copyTable->trigger();
    QStringList copied = QGuiApplication::clipboard()->text().split(QLatin1Char('\n'));
    // The design inputs that made the table come first, then an empty line and the table.
    ASSERT_GE(copied.size(), 8);
    EXPECT_EQ(copied[0], QStringLiteral("design method\tEN 1993-5"));
    EXPECT_EQ(copied[1], QStringLiteral("M_Ed (kNm/m)\t100.0"));
    EXPECT_TRUE(copied.contains(QStringLiteral("loss front face (mm)\t2.00")));
    EXPECT_TRUE(copied.contains(QStringLiteral("loss back face (mm)\t1.00")));
    const int top = int(copied.indexOf(QString())) + 1;
    ASSERT_GT(top, 1);
    copied = copied.mid(top);
    ASSERT_GE(copied.size(), 8);
    EXPECT_EQ(copied[0], QStringLiteral("EN text 177\tS240GP\tS355GP\tASTM A 690\tVela 355"));
    EXPECT_EQ(copied[3].section(QLatin1Char('\t'), 0, 0), QStringLiteral("U 10"));
    EXPECT_EQ(copied[3].section(QLatin1Char('\t'), 3, 3), QStringLiteral("(") + kDegree + QLatin1Char(')'));
    EXPECT_EQ(copied[4], QString());
    EXPECT_EQ(copied[5], QStringLiteral("(%1)  EN text 3").arg(kDegree));
    EXPECT_TRUE(copied[8].startsWith(QStringLiteral("EN text 118:")));

    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("table"));
    w.folder.dialogs().saveFiles.push_back(path);
    w.controls().saveCsv->trigger();
    QFile file(path + QStringLiteral(".csv")); // the extension is added
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    QStringList lines = QString::fromUtf8(file.readAll()).split(QStringLiteral("\r\n"));
    EXPECT_EQ(lines[0], QStringLiteral("design method,EN 1993-5"));
    EXPECT_TRUE(lines.contains(QStringLiteral("loss total (mm),3.00")));
    const int family = int(lines.indexOf(QStringLiteral("family,EN text 2")));
    ASSERT_GT(family, 0);
    lines = lines.mid(family);
    EXPECT_EQ(lines[0], QStringLiteral("family,EN text 2"));
    EXPECT_EQ(lines[1],
              QStringLiteral("\"EN 1993-5, utilisation ratio\"").prepend(QStringLiteral("method,")));
    EXPECT_EQ(lines[2], QStringLiteral("mode,reduced section"));
    EXPECT_EQ(lines[3], QStringLiteral("loss of thickness (mm),3.00"));
    EXPECT_EQ(lines[4], QStringLiteral("loss of thickness A690 (mm),1.67"));
    EXPECT_EQ(lines[5], QStringLiteral("loss of thickness Tessivar (mm),1.40"));
    const int headerLine = int(lines.indexOf(QStringLiteral(
        "section,mass (kg/m\u00b2),S240GP,S240GP marks,S355GP,S355GP marks,ASTM A 690,ASTM A 690 marks,"
        "Vela 355,Vela 355 marks")));
    ASSERT_GT(headerLine, 5);
    // Each cell: a plain number where the grid shows one, its marks beside it.
    const SummaryTable& table = w.presenter()->summary().Table;
    for (int k = 0; k < 3; ++k) {
        const QStringList fields = lines[headerLine + 1 + k].split(QLatin1Char(','));
        ASSERT_EQ(fields.size(), 10) << lines[headerLine + 1 + k].toStdString();
        EXPECT_EQ(fields[0], w.grid()->item(k, 0)->text().trimmed());
        for (int c = 0; c < 4; ++c) {
            const QString shown = Q(table.ShownCell(k, c)).trimmed();
            const QString value = fields[2 + 2 * c], marks = fields[3 + 2 * c];
            bool number = false;
            const double v = value.toDouble(&number);
            if (number) {
                EXPECT_TRUE(shown.startsWith(QString::number(v, 'f', 2))) << shown.toStdString();
                EXPECT_FALSE(value.contains(QLatin1Char(' ')));
            } else {
                EXPECT_TRUE(value.isEmpty());
                EXPECT_FALSE(marks.isEmpty()) << shown.toStdString();
            }
        }
    }
    EXPECT_EQ(lines[headerLine + 3].section(QLatin1Char(','), 6, 7), QString(",(") + kDegree + ")");

    // A file that cannot be written: the user is told, with the path.
    w.folder.dialogs().saveFiles.push_back(folder.filePath(QStringLiteral("missing/table.csv")));
    w.controls().saveCsv->trigger();
    ASSERT_FALSE(w.folder.dialogs().messages.isEmpty());
    EXPECT_TRUE(w.folder.dialogs().messages.last().startsWith(QStringLiteral("EN text 153\n")));
}

} // namespace
} // namespace tarnello::ui::test
