// Choosing a section on the data-input tab: families, grades, sort order, units, steel quantities, the
// properties grid. Fixture: "Z 10" and "Z 20" (family ZF) and "U 10" (family UF); U 10 is rolled in S235
// only.

#include "SectionFixture.h"

#include "widgets/Contrast.h"

#include "base/Units.h"
#include "design/Evaluation.h"

#include <QAction>
#include <QTableWidget>

#include <algorithm>
#include <cmath>

namespace tarnello::ui::test {

TEST(SectionList, AFamilyWithoutSectionsInTheGradeExplainsTheEmptyList) {
    SectionWindow w;
    w.box("NB_MEd")->setText(QStringLiteral("100"));
    w.family(2); // UF
    w.find<QAbstractButton>("ChB_SteelGradesAll")->setChecked(true);
    w.grade(1); // S355: U 10 is not rolled in it
    EXPECT_EQ(w.entries(), QStringList({QStringLiteral(" ") + w.text(34), QStringLiteral(" ") + w.text(49),
                                        QStringLiteral(" ") + w.text(50), QStringLiteral(" ") + w.text(51),
                                        QStringLiteral(" ") + w.text(52)}));
    EXPECT_FALSE(w.list()->isEnabled());
    EXPECT_EQ(w.list()->currentRow(), -1);
    EXPECT_EQ(w.label("Lbl_SteelGrades"), w.text(47));
    EXPECT_TRUE(w.find<QGroupBox>("GB_SSP")->title().startsWith(QStringLiteral("  SSP:     0 ")));
    EXPECT_TRUE(w.session->sketchFile().endsWith(QStringLiteral("Preto/U.png")))
        << w.session->sketchFile().toStdString();
    EXPECT_EQ(w.find<QGroupBox>("GB_SketchSsp")->title(), QStringLiteral(" %1 ").arg(w.text(48)));
    EXPECT_EQ(w.label("Lbl_Summary_0"), w.text(34) + QStringLiteral(" \n") + w.text(35));
}

TEST(SectionList, EqualWeightsKeepCatalogueOrderAndAUnitSwitchKeepsTheSelectedSection) {
    SectionWindow w;
    w.family(0);
    w.grade(0);                                          // S235: every section
    w.find<QComboBox>("CB_SSPSort")->setCurrentIndex(1); // weight: Z 10 and U 10 both 100 kg/m2, Z 20 120
    QStringList names;
    for (const QString& entry : w.entries())
        names << entry.section(QLatin1Char('\t'), 1).trimmed();
    EXPECT_EQ(names, QStringList({"Z 10", "U 10", "Z 20"}));

    ASSERT_TRUE(w.pick(QStringLiteral("Z 20")));
    EXPECT_EQ(w.session->currentSection(), 1);
    w.window->action("MenuBarImperial")->trigger();
    // The entry texts are now in in3/ft, and Z 20 is still the selected section and the one verified.
    EXPECT_EQ(w.list()->item(0)->text(), QStringLiteral("18.6 \t Z 10")); // 1000 / 53.763147
    EXPECT_EQ(w.list()->currentRow(), 2);
    EXPECT_EQ(w.session->currentSection(), 1);
    EXPECT_EQ(w.session->result().section, 1);
    w.window->action("MenuBarMetricMPa")->trigger();
    EXPECT_EQ(w.session->currentSection(), 1);
}

TEST(SectionList, TheSelectedSectionSurvivesARebuildWithTheSameEntry) {
    SectionWindow w;
    w.family(0);
    w.grade(0);
    ASSERT_TRUE(w.pick(QStringLiteral("U 10")));
    w.find<QAbstractButton>("SW_SSP")->setChecked(true); // rebuilt: every section passes without actions
    w.box("NB_MEd")->setText(QStringLiteral("1"));       // rebuilt again on the keystroke
    EXPECT_EQ(w.session->currentSection(), 2);
    EXPECT_EQ(w.label("Lbl_SW_SSP"), w.text(185) + QLatin1Char(' ') + w.text(186));
    // A moment no section carries empties the filtered list.
    w.box("NB_MEd")->setText(QStringLiteral("999"));
    EXPECT_FALSE(w.list()->isEnabled());
    EXPECT_EQ(w.list()->count(), 5);
}

TEST(SteelGrades, ShowAllAndTheKeptGrade) {
    SectionWindow w;
    auto* showAll = w.find<QAbstractButton>("ChB_SteelGradesAll");
    auto* grades = w.find<QComboBox>("CB_SteelGrades");
    w.family(0);
    ASSERT_TRUE(w.pick(QStringLiteral("Z 20")));
    w.grade(1); // S355
    ASSERT_TRUE(w.pick(QStringLiteral("Z 20")));
    showAll->setChecked(false); // Z 20 is rolled in both grades: S355 stays selected
    EXPECT_EQ(grades->count(), 2);
    EXPECT_EQ(grades->currentIndex(), 1);
    EXPECT_DOUBLE_EQ(w.session->grades().GradeFy, 355);
    // Z 20 carries remark code 2 in S355.
    EXPECT_TRUE(w.message().contains(w.text(9) + QStringLiteral(" ") + w.text(5)))
        << w.message().toStdString();

    w.grade(0);
    ASSERT_TRUE(w.pick(QStringLiteral("U 10")));
    EXPECT_EQ(grades->count(), 1); // U 10 only in S235; fewer grades offered than the database holds
    EXPECT_TRUE(w.message().contains(w.text(10))) << w.message().toStdString();
    showAll->setChecked(true);
    EXPECT_EQ(grades->count(), 2);
    EXPECT_EQ(grades->currentIndex(), 0);
}

TEST(SteelQuantities, PairsCoveredLengthAndPileLengthLimits) {
    SectionWindow w([](SectionDatabase& db) { db.PairWidth[0] = 1.4; });
    w.family(0);
    w.grade(0);
    ASSERT_TRUE(w.pick(QStringLiteral("Z 10")));
    w.box("NB_WallLength")->setText(QStringLiteral("10"));
    EXPECT_EQ(w.label("Lbl_SSPResult"), QStringLiteral("7")); // 10 / 1.4 = 7.14
    EXPECT_EQ(w.label("Lbl_WallLengthResult"), QStringLiteral("9.8"));

    NumberBox* pile = w.box("NB_SSPLength");
    pile->setText(QStringLiteral("20"));
    pile->setText(QStringLiteral("51")); // refused: the field keeps 20 m
    EXPECT_EQ(pile->text(), QStringLiteral("20"));
    EXPECT_DOUBLE_EQ(w.app->state().app.Design.quantities.PileLength, 20);
    EXPECT_EQ(w.message(), w.text(134));
    EXPECT_EQ(w.label("Lbl_SSPLengthNote"), QStringLiteral("> ") + w.text(135));

    pile->setText(QStringLiteral("40")); // above the section's 30 m, below 50 m: accepted with a warning
    EXPECT_DOUBLE_EQ(w.app->state().app.Design.quantities.PileLength, 40);
    EXPECT_EQ(w.message(), w.text(132));
    EXPECT_EQ(w.label("Lbl_SSPLengthNote"), QStringLiteral("> ") + w.text(133));
    EXPECT_EQ(w.label("Lbl_TotalResult"), QStringLiteral("33.6")); // 7 pairs x 120 kg/m x 40 m
}

TEST(PropertiesGrid, ReducedColumnFollowsTheLoss) {
    SectionWindow w;
    w.family(0);
    w.grade(0);
    ASSERT_TRUE(w.pick(QStringLiteral("Z 10")));
    auto* grid = w.find<QTableWidget>("StGr_RedProp");
    EXPECT_TRUE(grid->isColumnHidden(2)); // no loss
    EXPECT_EQ(grid->item(1, 1)->text(), QStringLiteral(" 1000 "));
    // Red, dark enough to read on the grid's ground.
    const QColor red = grid->item(1, 1)->foreground().color();
    EXPECT_EQ(red.hue(), 0);
    EXPECT_EQ(red.green(), red.blue());
    EXPECT_GE(ContrastRatio(red, grid->palette().color(QPalette::Base)), kLegibleContrast);

    w.setLosses(1.5);
    EXPECT_FALSE(grid->isColumnHidden(2));
    EXPECT_EQ(grid->item(1, 2)->text(), QStringLiteral(" 850 ")); // halfway between 900 and 800

    w.setLosses(3); // beyond the last step (2 mm)
    EXPECT_EQ(grid->item(1, 2)->text(), QStringLiteral(" ... "));
    EXPECT_EQ(w.bounds(), QStringLiteral(" %1 = 2 mm ").arg(w.text(105)));
    EXPECT_EQ(w.session->result().record.WelRed, -1);
}

} // namespace tarnello::ui::test

namespace tarnello::ui::test {

// The filter switch lists exactly the sections whose evaluation passes with the actions in force; when
// none passes the list explains itself and no section is verified.
TEST(SectionList, TheFilterListsExactlyTheSectionsThatPass) {
    SectionWindow w;
    w.family(0);
    w.grade(0);
    // A moment between the weakest and the strongest bending resistance of the three sections.
    const DesignContext context = w.app->design().context();
    double weakest = 1e9, strongest = 0;
    for (int s = 0; s < int(w.db().SectionNames.size()); ++s) {
        DesignEvaluation e;
        DesignInputs probe = w.app->design().inputs();
        probe.ec3Actions.MEd = 1;
        Evaluate(context, probe, s, 0, e, false);
        weakest = std::min(weakest, e.ec3.McRd);
        strongest = std::max(strongest, e.ec3.McRd);
    }
    w.box("NB_MEd")->setText(QString::number(std::round((weakest + strongest) / 2)));
    QStringList passing;
    for (int s = 0; s < int(w.db().SectionNames.size()); ++s) {
        DesignEvaluation e;
        Evaluate(context, w.app->design().inputs(), s, 0, e, false);
        if (e.ec3.VerificationPassed) passing << QString::fromStdString(w.db().SectionNames[std::size_t(s)]);
    }
    ASSERT_FALSE(passing.isEmpty());
    ASSERT_LT(passing.size(), 3) << "the moment should fail some section";

    w.find<QAbstractButton>("SW_SSP")->setChecked(true);
    QStringList listed;
    for (const QString& entry : w.entries())
        listed << entry.section(QLatin1Char('\t'), 1).trimmed();
    listed.sort();
    passing.sort();
    EXPECT_EQ(listed, passing);
    EXPECT_TRUE(w.session->result().ec3.VerificationPassed);

    // A moment no section carries: the explanatory lines, and no section verified.
    w.box("NB_MEd")->setText(QString::number(w.db().MaxMEd, 'f', 0));
    EXPECT_FALSE(w.list()->isEnabled());
    EXPECT_EQ(w.session->currentSection(), -1);
    EXPECT_EQ(w.session->result().section, -1);
    EXPECT_FALSE(w.session->result().ec3.VerificationPassed);
    EXPECT_EQ(w.label("Lbl_Summary_0"), w.text(34) + QStringLiteral(" \n") + w.text(35));

    w.find<QAbstractButton>("SW_SSP")->setChecked(false);
    EXPECT_EQ(w.entries().size(), 3);
    EXPECT_TRUE(w.list()->isEnabled());
}

// A family whose only section is rolled in one grade: with "Show all" off that grade is selected, the list
// follows it in imperial units, and the maximum pile length is shown in feet.
TEST(SteelGrades, AFamilyRolledInOneGradeSelectsItInImperialUnits) {
    SectionWindow w([](SectionDatabase& db) { db.GradeAvailability[2] = {0, 1}; }, true, false);
    w.find<QAbstractButton>("ChB_SteelGradesAll")->setChecked(false);
    w.family(0);
    w.grade(0); // S235
    ASSERT_TRUE(w.pick(QStringLiteral("Z 10")));
    w.family(2); // UF: U 10, rolled in S355 only
    EXPECT_EQ(w.session->grades().SelectedEntry, 0);
    EXPECT_DOUBLE_EQ(w.session->grades().GradeFy, 51.5 * kMPaPerKsi);
    const double welIn3 = w.db().TabWel[0][2] / kCm3PerIn3PerFt;
    EXPECT_EQ(w.entries(), QStringList({QString::number(welIn3, 'f', 1) + QStringLiteral(" \t U 10")}));
    EXPECT_EQ(w.session->currentSection(), 2);
    EXPECT_EQ(w.session->result().section, 2);
    EXPECT_DOUBLE_EQ(w.session->result().gradeFy, 51.5 * kMPaPerKsi);
    EXPECT_EQ(w.bounds(), QStringLiteral("%1 = 65.6 ft").arg(w.text(119))); // 20 m / 0.304799
}

} // namespace tarnello::ui::test

namespace tarnello::ui::test {

// With the filter on, a grade that divides the front loss is filtered with its own losses: the list holds
// exactly the sections whose evaluation in that grade passes.
TEST(SectionList, TheFilterUsesTheLossesOfTheSelectedGrade) {
    SectionWindow w([](SectionDatabase& db) { db.GradeNames[1] = "A 690"; });
    w.family(0);
    w.grade(0);
    w.setLosses(1.5, 0.3); // A 690 divides the front loss by 3: 0.5 + 0.3 mm instead of 1.8 mm
    const DesignContext context = w.app->design().context();
    // A moment between the resistances of the worn and the less worn sections in grade A 690.
    double low = 1e9, high = 0;
    for (int s = 0; s < int(w.db().SectionNames.size()); ++s) {
        DesignInputs probe = w.app->design().inputs();
        probe.ec3Actions.MEd = 1;
        DesignEvaluation e;
        ComputeDesignLosses(context, probe.corrosion, "A 690");
        Evaluate(context, probe, s, 1, e, false);
        if (e.ec3.McRd > 0) low = std::min(low, e.ec3.McRd), high = std::max(high, e.ec3.McRd);
    }
    ASSERT_LT(low, high);
    w.box("NB_MEd")->setText(QString::number(std::round((low + high) / 2)));
    w.find<QAbstractButton>("SW_SSP")->setChecked(true);
    w.grade(1);

    QStringList passing;
    for (int s = 0; s < int(w.db().SectionNames.size()); ++s) {
        DesignInputs inputs = w.app->design().inputs();
        ComputeDesignLosses(context, inputs.corrosion, "A 690");
        DesignEvaluation e;
        Evaluate(context, inputs, s, 1, e, false);
        if (e.ec3.VerificationPassed && w.db().GradeAvailability[std::size_t(s)][1] > 0)
            passing << QString::fromStdString(w.db().SectionNames[std::size_t(s)]);
    }
    QStringList listed;
    if (w.list()->isEnabled())
        for (const QString& entry : w.entries())
            listed << entry.section(QLatin1Char('\t'), 1).trimmed();
    listed.sort();
    passing.sort();
    EXPECT_EQ(listed, passing);
    EXPECT_NEAR(w.session->result().lossTotal, 0.8, 1e-9);
}

} // namespace tarnello::ui::test
