// The corrosion inputs of the main window: service life and protections, the corrosion-rates tab, the
// divisor of the front loss and the texts that report the losses, driven by object name on a fixture
// database with one annex of five service lives (5, 25, 50, 75, 100 years) whose values are easy to follow:
//   atmospheric entry 0: 0.05 0.25 0.50 0.75 1.00      soil entry 0: 0.00 0.30 0.60 0.90 1.20
//   water entry 1:       0.30 1.30 2.30 3.30 4.30      water entry 2: 0.55 1.90 3.75 5.60 7.50
//   water entry 3:       0.25 0.90 1.75 2.60 3.50
// Protections offered: 5, 10, 20 years. Environment captions are language texts 315 onwards.

#include "GuiHelpers.h"

#include "base/Rounding.h"
#include "base/Units.h"
#include "corrosion/CorrosionTablesWindow.h"
#include "frame/DesignController.h"
#include "frame/HintPresenter.h"
#include "pages/FramePages.h"
#include "sections/SectionDatabaseReader.h"
#include "support/FixtureDatabase.h"
#include "support/LanguageTextsFixture.h"
#include "verification/VerificationSession.h"
#include "widgets/Expander.h"
#include "widgets/IntegerComboBox.h"
#include "widgets/NumberBox.h"
#include "widgets/StatusLine.h"

#include <QApplication>
#include <QCheckBox>
#include <QFile>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QTest>

#include <algorithm>
#include <functional>

namespace tarnello::ui::test {
namespace {

using DatabaseChange = std::function<void(SectionDatabase&)>;
using TextsChange = std::function<void(std::vector<std::string>&)>;

// Test fixture for the main window: it writes a fixture database, optionally a custom English
// language file and the settings into a fresh program folder, then starts the program and accepts
// the disclaimer. The helpers reach widgets only by object name. `app` and `window` stay null
// until the constructor has started the program.
struct CorrosionWindow {
    ProgramFolder folder;
    AppController* app = nullptr;
    MainWindow* window = nullptr;

    // Every file is written before folder.start(), so the started program reads the fixture
    // database, the edited texts and the unit choice from its first run.
    explicit CorrosionWindow(bool metric = true, const DatabaseChange& change = {},
                             const TextsChange& texts = {}) {
        tarnello::test::WriteDatabaseFile(folder.file(QStringLiteral("SSP Tarnello.daa")).toStdString(),
                                          tarnello::test::MakeFixtureDatabase([&](SectionDatabase& db) {
                                              tarnello::test::UseShippedLayout(db);
                                              if (change) change(db);
                                          }));
        // The language file is written only when a test edits texts; otherwise the program keeps
        // whatever language file the folder already provides.
        if (texts) {
            std::vector<std::string> lines;
            for (int i = 0; i < 334; ++i)
                lines.push_back(TestText(QStringLiteral("EN"), i).toStdString());
            texts(lines);
            tarnello::test::PutCheckNumber(lines, 333);
            const std::string bytes = tarnello::test::LanguageFileBytes(lines);
            QFile file(folder.file(QStringLiteral("idioma/TarnelloLangEN.txt")));
            // EXPECT rather than ASSERT: a failed open is reported, and the test still goes on to
            // write and start.
            EXPECT_TRUE(file.open(QIODevice::WriteOnly));
            file.write(bytes.data(), qint64(bytes.size()));
        }
        folder.writeSettings(StartSettings(true, metric));
        app = &folder.start();
        // The main window is fetched only after the disclaimer is accepted.
        EXPECT_TRUE(app->acceptDisclaimer());
        window = app->mainWindow();
    }

    // All accessors below use the found widget directly, so each name must match an object name in
    // the main window.
    template <typename T> T* find(const char* name) const { return Find<T>(window, name); }
    IntegerComboBox* combo(const char* name) const { return find<IntegerComboBox>(name); }
    QString label(const char* name) const { return find<QLabel>(name)->text(); }
    QString title(const char* name) const { return find<QGroupBox>(name)->title(); }
    QString header(const char* name) const { return find<Expander>(name)->headerText(); }
    // The status line's message and its bounds field are separate texts; bounds() reads the limit
    // a field shows while it has focus.
    QString message() const { return window->statusLine()->messageText(); }
    QString bounds() const { return window->statusLine()->bounds()->text(); }
    QString text(int number) const { return TestText(QStringLiteral("EN"), number); }
    // The corrosion state inside the design inputs, which every test reads to check the values
    // behind the shown texts.
    const CorrosionState& state() const { return app->design().inputs().corrosion.state; }

    // Picks list entry `index` as a user does.
    void pick(const char* name, int index) const {
        auto* box = find<QComboBox>(name);
        box->setCurrentIndex(index);
        // setCurrentIndex alone does not emit activated(), which Qt emits only on user
        // interaction, so it is emitted by hand to run the handlers a real pick would run.
        emit box->activated(index);
    }
    // Types `keys` into an integer combo edit, replacing its text.
    void typeYears(const char* name, const char* keys) const {
        auto* box = combo(name);
        // Enter gives the edit focus and selectAll makes the typed keys replace the text; keys go
        // in one at a time, so each one passes the edit's check and can be refused on its own.
        Enter(box->lineEdit());
        box->lineEdit()->selectAll();
        QTest::keyClicks(box->lineEdit(), QLatin1String(keys));
    }
    // Leaving runs the focus-out handling, which, for example, rewrites an emptied service life as
    // " 0".
    void leaveYears(const char* name) const { Leave(combo(name)->lineEdit()); }
    // Same as typeYears, for a NumberBox: focus, select all, then key by key, so a key that would
    // break a bound is refused.
    void typeValue(const char* name, const char* keys) const {
        auto* box = find<NumberBox>(name);
        Enter(box);
        box->selectAll();
        QTest::keyClicks(box, QLatin1String(keys));
    }
    // Found as QAbstractButton, so the helper serves radio buttons and push buttons alike; click()
    // emits the same signals as a mouse click.
    void click(const char* name) const { find<QAbstractButton>(name)->click(); }
    // Picks the first grade whose trimmed caption starts with `grade`. It only sets the index and
    // emits no activated(). It returns false when no grade matches, which the tests turn into an
    // ASSERT.
    bool chooseGrade(const QString& grade) const {
        auto* box = find<QComboBox>("CB_SteelGrades");
        for (int i = 0; i < box->count(); ++i)
            if (box->itemText(i).trimmed().startsWith(grade)) {
                box->setCurrentIndex(i);
                return true;
            }
        return false;
    }
    // Project mode with the given kind: the switch off, then the kind's button.
    void projectMode(bool losses) const {
        // The kind buttons belong to GB_Project_Rates, which is disabled while the switch is on,
        // and QAbstractButton::click does nothing on a disabled button; the switch therefore goes
        // off first.
        find<QCheckBox>("SW_EC3_5")->setChecked(false);
        click(losses ? "RB_ProjectRates_1" : "RB_ProjectRates_0");
    }
};

// Loss steps of 0 to 10 mm, so that the largest loss is 10 mm (the imperial bound 393.7 mils).
void LossStepsToTenMm(SectionDatabase& db) {
    // Six loss steps 2 mm apart; LossStepCount below is kept equal to this size.
    db.LossSteps = {0, 2, 4, 6, 8, 10};
    // Each section table gets one more row, a copy of its former last row scaled by 0.95 (a value
    // of 200 becomes 190).
    for (auto* table : {&db.TabA, &db.TabI, &db.TabWel, &db.TabWpl}) {
        std::vector<double> last = table->back();
        for (double& v : last)
            v *= 0.95;
        table->push_back(last);
    }
    db.LossStepCount = 6;
    // A loss as thick as the thinnest plate leaves no section: no moduli from there on.
    for (std::size_t k = 0; k < db.LossSteps.size(); ++k)
        for (std::size_t s = 0; s < db.TabWel[k].size(); ++s)
            if (db.LossSteps[k] >= std::min(db.FlangeThickness[s], db.WebThickness[s]))
                db.TabWel[k][s] = db.TabWpl[k][s] = 0;
    // Runs last, so the derived limits are computed from the extended and zeroed tables.
    ComputeDerivedLimits(db);
}

} // namespace

TEST(CorrosionInputs, TheWindowStartsOnTheAnnexTablesWithAtmosphericFacesAndNoServiceLife) {
    CorrosionWindow w;
    ASSERT_NE(w.window, nullptr);
    EXPECT_TRUE(w.find<QCheckBox>("SW_EC3_5")->isChecked());
    // With the switch on, the label joins texts 188 and 186; test 317 shows 187 in place of 186
    // once the switch is off.
    EXPECT_EQ(w.label("Lbl_SW_EC3_5"), QStringLiteral(" EN text 188 - EN text 186"));
    EXPECT_EQ(w.find<QComboBox>("CB_EC3NAD")->currentText(), QStringLiteral("EN 1993-5"));
    for (const char* face : {"RB_Front_0", "RB_Back_0"}) {
        EXPECT_TRUE(w.find<QRadioButton>(face)->isChecked()) << face;
        EXPECT_TRUE(w.find<QRadioButton>(face)->font().bold()) << face;
    }
    EXPECT_FALSE(w.find<QRadioButton>("RB_Front_1")->font().bold());
    // Two atmospheric entries, captions 315 and 316; the first is preselected on both faces.
    EXPECT_EQ(w.find<QComboBox>("CB_Front_Detail")->count(), 2);
    EXPECT_EQ(w.find<QComboBox>("CB_Front_Detail")->currentText(), w.text(315));
    EXPECT_EQ(w.title("GB_Front_Detail"), QStringLiteral(" EN text 100 "));
    QStringList lives;
    for (int i = 0; i < w.combo("CE_ServiceLife")->count(); ++i)
        lives << w.combo("CE_ServiceLife")->itemText(i);
    // A 0 precedes the annex's five lives; 0 means no service life, and while it is chosen the
    // protections are disabled.
    EXPECT_EQ(lives, QStringList({" 0", " 5", " 25", " 50", " 75", " 100"}));
    EXPECT_EQ(w.combo("CE_ServiceLife")->currentText(), QStringLiteral(" 0"));
    EXPECT_FALSE(w.combo("CE_ProtectionFront")->isEnabled());
    EXPECT_TRUE(w.find<QRadioButton>("RB_ProjectRates_0")->isChecked());
    EXPECT_FALSE(w.find<QGroupBox>("GB_Project_Rates")->isEnabled());
    EXPECT_TRUE(w.find<QGroupBox>("GB_EC3")->isEnabled());
    EXPECT_TRUE(w.find<QPushButton>("B_EC3Tables")->isEnabled());
    // The largest life the annex offers; the project-rates mode in test 317 raises it to 150.
    EXPECT_EQ(w.state().MaxServiceLife, 100);
    EXPECT_EQ(w.header("E_ServiceLife"), QStringLiteral("EN text 59 ..."));
    // With no service life, no loss: the summary shows 0.00 mm.
    EXPECT_EQ(w.title("GB_Loss_Summary"), QStringLiteral(" EN text 103:   0.00 mm "));
    EXPECT_FALSE(w.find<QGroupBox>("GB_A690")->isEnabled());
}

TEST(CorrosionInputs, ServiceLifeAndExposuresReduceTheSectionThroughTheOneEvaluation) {
    CorrosionWindow w;
    int evaluations = 0;
    // Counts every emission of `evaluated`, so the test can check that a single pick triggers
    // exactly one evaluation.
    QObject::connect(&w.app->design(), &DesignController::evaluated, [&evaluations] { ++evaluations; });
    w.click("RB_Front_2"); // water
    EXPECT_TRUE(w.find<QRadioButton>("RB_Front_2")->font().bold());
    EXPECT_FALSE(w.find<QRadioButton>("RB_Front_0")->font().bold());
    EXPECT_EQ(w.title("GB_Front_Detail"), QStringLiteral(" EN text 102 "));
    w.pick("CB_Front_Detail", 1);
    w.click("RB_Back_1"); // soil, entry 0
    // Reset just before the service-life pick, so the face and entry choices above don't count.
    evaluations = 0;
    w.pick("CE_ServiceLife", 3); // 50 years
    EXPECT_EQ(evaluations, 1);

    // Front water entry 1 at 50 years 2.30 mm, back soil entry 0 0.60 mm.
    EXPECT_DOUBLE_EQ(w.state().LossFront, 2.30);
    EXPECT_DOUBLE_EQ(w.state().LossBack, 0.60);
    // The total is the sum of both faces: 2.30 + 0.60 = 2.90.
    EXPECT_DOUBLE_EQ(w.app->design().result().lossTotal, 2.90);
    // The header repeats the combo text as it stands: " 50" after "59: " gives the two spaces; a
    // typed "50" in test 213 gives one.
    EXPECT_EQ(w.header("E_ServiceLife"), QStringLiteral("EN text 59:  50 EN text 60 | EN text 103: 2.90 mm"));
    EXPECT_EQ(w.title("GB_Loss_Summary"), QStringLiteral(" EN text 103:   2.90 mm "));
    EXPECT_EQ(w.title("GB_Loss_Front"), QStringLiteral(" EN text 98:   2.30 mm "));
    EXPECT_EQ(w.title("GB_Loss_Back"), QStringLiteral(" EN text 99:   0.60 mm "));
    // The summaries show entry captions: water entry 1 is text 323 (water starts at 322), soil
    // entry 0 is text 317.
    EXPECT_EQ(w.label("Lbl_Summary_Front4"), w.text(323));
    EXPECT_EQ(w.label("Lbl_Summary_Back4"), w.text(317));
    EXPECT_TRUE(w.combo("CE_ProtectionFront")->isEnabled());

    // A protection shortens the exposure of its face only: 50 - 20 = 30 years in water entry 1,
    // 1.30 + 5/25 x 1.00 = 1.50 mm.
    w.pick("CE_ProtectionFront", 3);
    EXPECT_EQ(w.combo("CE_ProtectionFront")->currentText(), QStringLiteral(" 20"));
    // The back face keeps its unprotected 0.60 mm.
    EXPECT_DOUBLE_EQ(w.app->design().result().lossTotal, 1.50 + 0.60);

    // The loss line appears when the rates tab is shown.
    w.window->tabs()->setCurrentWidget(w.window->ratesPage());
    EXPECT_EQ(w.message(), QStringLiteral(" EN text 183: EN text 98 = 1.50 mm, EN text 99 = 0.60 mm. "
                                          "EN text 184 = 2.10 mm"));
}

TEST(CorrosionInputs, ATypedServiceLifeIsBoundedAndWrittenAsAPlainNumber) {
    CorrosionWindow w;
    w.typeYears("CE_ServiceLife", "120");
    // 120 exceeds the maximum of 100, so the text is cleared, the bound is reported and the state
    // stays at 0.
    EXPECT_EQ(w.combo("CE_ServiceLife")->currentText(), QString());
    EXPECT_EQ(w.message(), QStringLiteral(" EN text 256 ≤ 100 !!"));
    EXPECT_EQ(w.state().ServiceLife, 0);
    w.leaveYears("CE_ServiceLife");
    EXPECT_EQ(w.combo("CE_ServiceLife")->currentText(), QStringLiteral(" 0"));

    // setEditText bypasses the typed-key check; the number is rewritten without its leading zero
    // and taken as 50.
    w.combo("CE_ServiceLife")->setEditText(QStringLiteral("050")); // pasted
    EXPECT_EQ(w.combo("CE_ServiceLife")->currentText(), QStringLiteral("50"));
    EXPECT_EQ(w.state().ServiceLife, 50);
    // Both faces stay on atmospheric entry 0: 0.50 + 0.50 = 1.00 mm at 50 years.
    EXPECT_EQ(w.header("E_ServiceLife"), QStringLiteral("EN text 59: 50 EN text 60 | EN text 103: 1.00 mm"));

    // A letter is refused with text 53; the next digit clears the message.
    w.typeYears("CE_ServiceLife", "x");
    // The refusal message is text 53 followed by the refused key.
    EXPECT_EQ(w.message(), QStringLiteral("EN text 53x"));
}

TEST(CorrosionInputs, ProtectionsFollowTheServiceLife) {
    CorrosionWindow w;
    w.pick("CE_ServiceLife", 3); // 50
    QStringList items;
    for (int i = 0; i < w.combo("CE_ProtectionFront")->count(); ++i)
        items << w.combo("CE_ProtectionFront")->itemText(i);
    // All three offered protections (5, 10, 20) are at most 50, so all are listed after 0.
    EXPECT_EQ(items, QStringList({" 0", " 5", " 10", " 20"}));

    // A picked protection keeps its position, or takes the last of a shorter list.
    w.pick("CE_ProtectionFront", 3); // 20
    w.pick("CE_ServiceLife", 2);     // 25: 0, 5, 10, 20 still offered
    EXPECT_EQ(w.combo("CE_ProtectionFront")->currentText(), QStringLiteral(" 20"));
    // At 5 years only 0 and 5 remain; position 3 no longer exists, so the last item, 5, is taken.
    w.pick("CE_ServiceLife", 1); // 5: 0, 5
    EXPECT_EQ(w.combo("CE_ProtectionFront")->count(), 2);
    EXPECT_EQ(w.combo("CE_ProtectionFront")->currentText(), QStringLiteral(" 5"));
    EXPECT_EQ(w.state().ProtectionFront, 5);

    // A typed protection longer than the new service life is lowered to it.
    w.pick("CE_ServiceLife", 3); // 50
    // A typed 30 is accepted because it is within 50, although it is not a list item.
    w.typeYears("CE_ProtectionBack", "30");
    EXPECT_EQ(w.state().ProtectionBack, 30);
    // Lowered to the new life and shown as the plain number "25", like typed text.
    w.pick("CE_ServiceLife", 2); // 25
    EXPECT_EQ(w.combo("CE_ProtectionBack")->currentText(), QStringLiteral("25"));
    EXPECT_EQ(w.state().ProtectionBack, 25);

    // A typed protection above the service life is refused.
    w.typeYears("CE_ProtectionBack", "26");
    EXPECT_EQ(w.combo("CE_ProtectionBack")->currentText(), QString());
    EXPECT_EQ(w.message(), QStringLiteral(" EN text 257 ≤ 25 !!"));
    // A refused value sets the state to 0 rather than keeping the previous 25.
    EXPECT_EQ(w.state().ProtectionBack, 0);

    // No service life: no protection.
    w.pick("CE_ServiceLife", 0);
    EXPECT_FALSE(w.combo("CE_ProtectionFront")->isEnabled());
    EXPECT_FALSE(w.combo("CE_ProtectionBack")->isEnabled());
}

TEST(CorrosionInputs, ALongEnvironmentCaptionIsShownInFullBelowItsList) {
    const std::string caption76(76, 'a');
    // Captions of 76 and 75 characters on either side of the length at which the caption also
    // appears in full under the list.
    CorrosionWindow w(true, {}, [&](std::vector<std::string>& lines) {
        lines[315] = caption76;
        lines[316] = std::string(75, 'b');
    });
    EXPECT_EQ(w.label("Lbl_EC3Front"), QString::fromStdString(caption76));
    w.pick("CB_Front_Detail", 1);
    // The 75-character caption of entry 1 leaves the label empty.
    EXPECT_EQ(w.label("Lbl_EC3Front"), QString());
    // The hover hint of the environment holds the whole caption.
    EXPECT_EQ(w.app->hints()->hint(QStringLiteral("GB_Front_Detail")), QString(75, QLatin1Char('b')));
}

TEST(CorrosionInputs, AnAnnexWithAShorterLastServiceLifeResetsTheServiceLife) {
    CorrosionWindow w(true, [](SectionDatabase& db) {
        // A second annex copied from annex 0 but cut to three lives (5, 25, 50); the water table,
        // index 2, is also cut to three entries with their captions.
        CorrosionAnnex shorter = db.Annexes[0];
        shorter.AnnexName = "Short";
        shorter.AnnexYears = {5, 25, 50};
        for (ExposureTable& table : shorter.tables)
            table.values.resize(3);
        shorter.tables[2].captions.resize(3);
        for (auto& row : shorter.tables[2].values)
            row.resize(3);
        db.Annexes.push_back(shorter);
        // Kept equal to the number of annexes.
        db.AnnexCount = 2;
    });
    w.click("RB_Front_2");
    w.pick("CB_Front_Detail", 4);
    w.pick("CE_ServiceLife", 5); // 100
    // Switching to annex 1 with 100 years chosen: 100 is not offered there, so the life falls back
    // to 0 and Lbl_NAD reports it with text 154.
    w.pick("CB_EC3NAD", 1);
    EXPECT_EQ(w.combo("CE_ServiceLife")->currentText(), QStringLiteral(" 0"));
    EXPECT_EQ(w.combo("CE_ServiceLife")->count(), 4); // 0, 5, 25, 50
    EXPECT_EQ(w.label("Lbl_NAD"), QStringLiteral(" EN text 154"));
    EXPECT_EQ(w.state().ServiceLife, 0);
    EXPECT_EQ(w.state().MaxServiceLife, 50);
    // Fewer water entries: the front face starts again at entry 0.
    EXPECT_EQ(w.find<QComboBox>("CB_Front_Detail")->count(), 3);
    EXPECT_EQ(w.state().DetailFront, 0);

    // A service life the annex still offers is kept.
    w.pick("CE_ServiceLife", 2); // 25
    // Picking a life clears the notice.
    EXPECT_EQ(w.label("Lbl_NAD"), QString());
    w.pick("CB_EC3NAD", 0);
    // 25 exists in both annexes, so going back to annex 0 keeps it without a notice and restores
    // the maximum of 100.
    EXPECT_EQ(w.combo("CE_ServiceLife")->currentText(), QStringLiteral(" 25"));
    EXPECT_EQ(w.label("Lbl_NAD"), QString());
    EXPECT_EQ(w.state().MaxServiceLife, 100);
}

TEST(CorrosionInputs, ProjectRatesAndLossesKeepTheirValuesAcrossTheKindSwitch) {
    CorrosionWindow w;
    w.pick("CE_ServiceLife", 5); // 100
    w.projectMode(false);
    EXPECT_EQ(w.label("Lbl_SW_EC3_5"), QStringLiteral(" EN text 188 - EN text 187"));
    EXPECT_FALSE(w.find<QGroupBox>("GB_EC3")->isEnabled());
    // With the switch off the annex no longer sets the maximum; project rates allow up to 150
    // years.
    EXPECT_EQ(w.state().MaxServiceLife, 150);
    w.typeValue("NB_Front", "0.012");
    w.typeValue("NB_Back", "0.0075");
    // Rates in mm per year times 100 years: 0.012 x 100 + 0.0075 x 100 = 1.20 + 0.75.
    EXPECT_DOUBLE_EQ(w.app->design().result().lossTotal, 1.20 + 0.75);
    w.pick("CE_ProtectionFront", 3); // 20 years: 0.012 x 80 = 0.96
    EXPECT_DOUBLE_EQ(w.state().LossFront, 0.96);

    w.click("RB_ProjectRates_1");
    // Direct losses don't depend on time, so service life and protections are disabled and the
    // unit reads mm, not per year.
    EXPECT_FALSE(w.combo("CE_ServiceLife")->isEnabled());
    EXPECT_FALSE(w.combo("CE_ProtectionFront")->isEnabled());
    EXPECT_EQ(w.label("Lbl_Front3"), QStringLiteral("mm"));
    w.typeValue("NB_Front", "1.5");
    w.typeValue("NB_Back", "0.25");
    EXPECT_DOUBLE_EQ(w.app->design().result().lossTotal, 1.75);

    w.click("RB_ProjectRates_0");
    // Each kind keeps its own values: the rate comes back as typed and the front loss again uses
    // 80 years.
    EXPECT_EQ(w.find<NumberBox>("NB_Front")->text(), QStringLiteral("0.012"));
    EXPECT_TRUE(w.combo("CE_ServiceLife")->isEnabled());
    EXPECT_DOUBLE_EQ(w.state().LossFront, 0.96);
    w.click("RB_ProjectRates_1");
    // A typed 1.5 is shown back with two decimals.
    EXPECT_EQ(w.find<NumberBox>("NB_Front")->text(), QStringLiteral("1.50"));
    EXPECT_DOUBLE_EQ(w.app->design().result().lossTotal, 1.75);

    // The face summaries show the descriptions while there is a loss; a description holds at most 71
    // characters, typed or pasted.
    w.find<QLineEdit>("Edit_Front_Descr")->setText(QString(100, QLatin1Char('d')));
    EXPECT_EQ(w.label("Lbl_Summary_Front4"), QString(71, QLatin1Char('d')));
    w.find<QLineEdit>("Edit_Back_Descr")->clear();
    QTest::keyClicks(w.find<QLineEdit>("Edit_Back_Descr"), QString(80, QLatin1Char('e')));
    EXPECT_EQ(w.find<QLineEdit>("Edit_Back_Descr")->text().size(), 71);

    // A value that is not a number counts as 0 and its face shows no number.
    w.find<NumberBox>("NB_Back")->setText(QString());
    EXPECT_DOUBLE_EQ(w.app->design().result().lossTotal, 1.50);
    EXPECT_EQ(w.title("GB_Loss_Back"), QStringLiteral(" EN text 99: ... mm "));
}

TEST(CorrosionInputs, ImperialProjectLossesAreBoundedInMmAfterRounding) {
    // Imperial units with the loss steps ending at 10 mm, so the field's bound is 393.7 mils.
    CorrosionWindow w(false, LossStepsToTenMm);
    w.projectMode(true);
    auto* front = w.find<NumberBox>("NB_Front");
    Enter(front);
    EXPECT_EQ(w.bounds(), QStringLiteral(" EN text 126 = 393.7 mils"));
    // 500 mils is about 12.7 mm, above the 10 mm bound, so the last 0 is refused.
    w.typeValue("NB_Front", "500"); // the third key is refused: the field keeps 50 mils
    EXPECT_EQ(front->text(), QStringLiteral("50"));
    // After a refusal the bounds field changes from the text 126 form to the text 169 form.
    EXPECT_EQ(w.bounds(), QStringLiteral("EN text 169: EN text 105 =  393.7 mils"));
    // The project loss is held in mm, converted from the shown mils.
    EXPECT_DOUBLE_EQ(w.state().ProjectLoss[kFront].mm, 50 * kMmPerMil);
    EXPECT_EQ(w.title("GB_Loss_Front"), QStringLiteral(" EN text 98:     50 mils "));
    // 393.9 x 0.0254 is about 10.005 mm, above 10 mm, so the final 9 is refused and "393."
    // remains.
    w.typeValue("NB_Front", "393.9"); // 10.005 mm: the last key is refused
    EXPECT_EQ(front->text(), QStringLiteral("393."));
    w.typeValue("NB_Front", "393.7"); // 10.000 mm
    EXPECT_EQ(front->text(), QStringLiteral("393.7"));
    // 393.7 mils is held as 10.0 mm after rounding to 0.01 mm, so it passes the 10 mm bound.
    EXPECT_DOUBLE_EQ(w.state().LossFront, 10.0);
    Leave(front);
    // Leaving rewrites the field as a whole number of mils, 393, and the loss becomes 393 mils
    // rounded to 0.01 mm, about 9.98 mm.
    EXPECT_EQ(front->text(), QStringLiteral("393.0"));
    EXPECT_DOUBLE_EQ(w.state().LossFront, RoundToStep(393 * kMmPerMil, 0.01));
    EXPECT_EQ(w.title("GB_Loss_Front"), QStringLiteral(" EN text 98:    393 mils "));

    // 40 mils on the back: 1.01599824 mm, held as 1.02 mm.
    w.typeValue("NB_Back", "40");
    // Rounded to 0.01 mm: 1.01599824 becomes 1.02.
    EXPECT_DOUBLE_EQ(w.state().LossBack, 1.02);
}

TEST(CorrosionInputs, AUnitSwitchShowsTheProjectRatesInTheNewUnits) {
    CorrosionWindow w;
    w.pick("CE_ServiceLife", 5); // 100
    w.projectMode(false);
    w.typeValue("NB_Front", "0.012");
    // 0.012 mm per year x 100 years = 1.20 mm.
    EXPECT_DOUBLE_EQ(w.state().LossFront, 1.20);
    w.window->action("MenuBarImperial")->trigger();
    // 0.012 / 0.025399956 = 0.472 mils/year, shown as 0.47; 0.47 x 100 years = 47 mils = 1.19 mm.
    EXPECT_EQ(w.find<NumberBox>("NB_Front")->text(), QStringLiteral("0.47"));
    EXPECT_DOUBLE_EQ(w.state().LossFront, 1.19);
    // The back rate was never typed, so it adds nothing to the total.
    EXPECT_DOUBLE_EQ(w.app->design().result().lossTotal, 1.19);
    // The group title shows whole mils, while the service-life header shows one decimal, 47.0.
    EXPECT_EQ(w.title("GB_Loss_Summary"), QStringLiteral(" EN text 103:     47 mils "));
    EXPECT_EQ(w.header("E_ServiceLife"),
              QStringLiteral("EN text 59:  100 EN text 60 | EN text 103: 47.0 mils"));
    w.window->action("MenuBarMetricMPa")->trigger();
    // Back in metric the rate is the typed 0.012, not 0.47 mils converted back (about 0.0119).
    EXPECT_EQ(w.find<NumberBox>("NB_Front")->text(), QStringLiteral("0.012"));
}

TEST(CorrosionInputs, AnA690GradeIsReducedInProjectModeButNotInTheAtmosphere) {
    CorrosionWindow w;
    ASSERT_TRUE(w.chooseGrade(QStringLiteral("ASTM A 690")));
    w.projectMode(true);
    // Direct losses of 2.4 mm on the front and 0.9 mm on the back.
    w.typeValue("NB_Front", "2.4");
    w.typeValue("NB_Back", "0.9");
    EXPECT_TRUE(w.find<QGroupBox>("GB_A690")->isEnabled());
    EXPECT_EQ(w.title("GB_A690"), QStringLiteral(" EN text 86 "));
    EXPECT_EQ(w.find<QRadioButton>("RB_A690_0")->text(), QStringLiteral(" 3 "));
    EXPECT_TRUE(w.find<QRadioButton>("RB_A690_0")->isChecked());
    EXPECT_EQ(w.label("Lbl_Loss_Note"), QStringLiteral("EN text 91: 3"));
    EXPECT_EQ(w.app->hints()->hint(QStringLiteral("GB_A690")), w.text(90));
    // Divisor 3 by default on the front face only: 2.4 / 3 = 0.80, and the back keeps 0.90.
    EXPECT_DOUBLE_EQ(w.app->design().result().lossTotal, 0.80 + 0.90);
    EXPECT_EQ(w.title("GB_Loss_Front"), QStringLiteral(" EN text 98:   0.80 mm "));

    // The choice beside the grade is the summary table's choice too.
    w.click("RB_A690_1");
    // The second choice divides by 2: 2.4 / 2 = 1.20.
    EXPECT_DOUBLE_EQ(w.app->design().result().lossTotal, 1.20 + 0.90);
    // The summary table holds the same choice, so a change on either side shows on the other.
    EXPECT_EQ(w.app->design().inputs().summaryTable.ReductionChoiceA690, 2);
    EXPECT_EQ(w.label("Lbl_Loss_Note"), QStringLiteral("EN text 91: 2"));

    // Tables mode with the front face in the atmosphere: no divisor.
    w.find<QCheckBox>("SW_EC3_5")->setChecked(true);
    EXPECT_FALSE(w.find<QGroupBox>("GB_A690")->isEnabled());
    EXPECT_EQ(w.title("GB_A690"), QStringLiteral(" EN text 96 "));
    EXPECT_EQ(w.find<QRadioButton>("RB_A690_0")->text(), QStringLiteral(" NA"));
    // In tables mode with an atmospheric front, the only visible choice reads NA, nothing is
    // checked and the reduction is off.
    EXPECT_FALSE(w.find<QRadioButton>("RB_A690_0")->isChecked());
    EXPECT_TRUE(w.find<QRadioButton>("RB_A690_1")->isHidden());
    EXPECT_EQ(w.label("Lbl_Loss_Note"), QString());
    EXPECT_FALSE(w.state().ReductionActive);
}

TEST(CorrosionInputs, ATessivarGradeOffersTheDivisorsOfItsWaterEntry) {
    CorrosionWindow w;
    ASSERT_TRUE(w.chooseGrade(QStringLiteral("Tessivar")));
    w.click("RB_Front_2");
    w.pick("CB_Front_Detail", 2);
    // Water entry 2 at 50 years loses 3.75 mm; the first choice, 5, gives 0.75.
    w.pick("CE_ServiceLife", 3); // 50: front 3.75 mm / 5
    EXPECT_EQ(w.title("GB_A690"), QStringLiteral(" EN text 87 "));
    EXPECT_TRUE(w.find<QRadioButton>("RB_A690_0")->isChecked());
    EXPECT_TRUE(w.find<QRadioButton>("RB_A690_1")->isHidden());
    EXPECT_DOUBLE_EQ(w.state().LossFrontReduced, 0.75);
    EXPECT_EQ(w.label("Lbl_Loss_Note"), QStringLiteral("EN text 94: 5"));

    w.click("RB_A690_2"); // 1; the back face, atmospheric entry 0, loses 0.50 mm
    // Divisor 1 leaves the front at 3.75 mm; the back, atmospheric entry 0 at 50 years, adds 0.50.
    EXPECT_DOUBLE_EQ(w.app->design().result().lossTotal, 3.75 + 0.50);
    EXPECT_EQ(w.app->design().inputs().summaryTable.ReductionChoiceTessivar, 1);

    // The next water entry offers 3 and 1, and starts from its default 3: 1.75 / 3 = 0.58.
    w.pick("CB_Front_Detail", 3);
    EXPECT_EQ(w.title("GB_A690"), QStringLiteral(" EN text 88 "));
    EXPECT_TRUE(w.find<QRadioButton>("RB_A690_0")->isHidden());
    // The earlier choice of 1 is not carried over: the entry's default, 3, is checked.
    EXPECT_TRUE(w.find<QRadioButton>("RB_A690_1")->isChecked());
    EXPECT_EQ(w.state().ReductionFactor, 3);
    EXPECT_DOUBLE_EQ(w.state().LossFrontReduced, 0.58);
    EXPECT_EQ(w.app->hints()->hint(QStringLiteral("GB_A690")), w.text(93));

    // Project mode: 5 (LWZ), 3 (IZ), 1, starting from 1.
    w.projectMode(false);
    EXPECT_EQ(w.title("GB_A690"), QStringLiteral(" EN text 89 "));
    EXPECT_EQ(w.find<QRadioButton>("RB_A690_0")->text(), QStringLiteral(" 5 (LWZ) "));
    EXPECT_EQ(w.find<QRadioButton>("RB_A690_1")->text(), QStringLiteral(" 3 (IZ) "));
    // In project mode all three divisors are offered, and the third, 1, is checked.
    EXPECT_TRUE(w.find<QRadioButton>("RB_A690_2")->isChecked());
}

TEST(CorrosionInputs, TheCorrosionControlsFollowALanguageSwitch) {
    CorrosionWindow w;
    w.click("RB_Back_2");
    w.pick("CB_Back_Detail", 3);
    w.pick("CE_ServiceLife", 3);
    // The language switch is triggered after the choices, so the test checks that they survive it.
    w.window->action("MenuBarLangDE")->trigger();
    const auto de = [](int n) { return TestText(QStringLiteral("DE"), n); };
    EXPECT_EQ(w.header("E_ServiceLife"),
              QStringLiteral("DE text 59:  50 DE text 60 | DE text 103: 2.25 mm")); // 0.50 + 1.75
    EXPECT_EQ(w.label("Lbl_SW_EC3_5"), QStringLiteral(" DE text 188 - DE text 186"));
    EXPECT_EQ(w.find<QComboBox>("CB_Back_Detail")->currentText(), de(325));
    // The entry index is kept; only its caption changes language, to text 325.
    EXPECT_EQ(w.find<QComboBox>("CB_Back_Detail")->currentIndex(), 3);
    EXPECT_EQ(w.title("GB_Back_Detail"), QStringLiteral(" DE text 102 "));
    EXPECT_EQ(w.label("Lbl_Summary_Back4"), de(325));
    EXPECT_EQ(w.title("GB_Loss_Summary"), QStringLiteral(" DE text 103:   2.25 mm "));
    // The grade is still the default one, so the group shows text 96 as in test 404's atmospheric
    // case.
    EXPECT_EQ(w.title("GB_A690"), QStringLiteral(" DE text 96 "));
}

TEST(CorrosionInputs, TheTablesWindowShowsTheCurrentAnnexAndClosesWhenItLosesTheFocus) {
    for (const bool metric : {true, false}) {
        SCOPED_TRACE(metric ? "metric" : "imperial");
        // Each pass starts a fresh program, so metric and imperial don't share state.
        CorrosionWindow w(metric);
        w.window->tabs()->setCurrentWidget(w.window->ratesPage());
        w.click("B_EC3Tables");
        // The tables window is a child of the main window with object name TForm2.
        auto* tables = w.window->findChild<CorrosionTablesWindow*>(QStringLiteral("TForm2"));
        ASSERT_NE(tables, nullptr);
        QTableWidget* grid = Find<QTableWidget>(tables, "SG_EC3Table");
        EXPECT_EQ(tables->windowTitle(), QStringLiteral(" EN 1993-5. EN text 63 [%1]")
                                             .arg(metric ? QStringLiteral("mm") : QStringLiteral("mils")));
        // Column 0 holds the environment names; the remaining six hold the service lives, starting
        // with 0.
        ASSERT_EQ(grid->columnCount(), 7); // the environments, then 0, 5, 25, 50, 75 and 100 years
        // Rows 0 and 3 are group headings and row 4 is soil entry 0; there are 15 rows in total,
        // that is 3 headings plus 2 atmospheric, 5 soil and 5 water entries.
        EXPECT_EQ(grid->rowCount(), 2 + 5 + 5 + 3);
        // Year headers are right-aligned to a width of five characters.
        EXPECT_EQ(grid->horizontalHeaderItem(1)->text(), QStringLiteral("    0"));
        EXPECT_EQ(grid->horizontalHeaderItem(2)->text(), QStringLiteral("    5"));
        EXPECT_EQ(grid->horizontalHeaderItem(6)->text(), QStringLiteral("  100"));
        EXPECT_EQ(grid->horizontalHeaderItem(0)->text(),
                  QLatin1Char(' ') + QStringLiteral("EN TEXT 60").rightJustified(50) + QLatin1Char(' '));
        EXPECT_EQ(grid->item(0, 0)->text(), QStringLiteral("  ****  EN TEXT 270  **** "));
        EXPECT_EQ(grid->item(3, 0)->text(), QStringLiteral("  ****  EN TEXT 271  **** "));
        EXPECT_EQ(grid->item(4, 0)->text(), QLatin1Char(' ') + w.text(317));
        // Soil entry 0 at 100 years: 1.20 mm = 47 mils.
        EXPECT_EQ(grid->item(4, 6)->text(), metric ? QStringLiteral("  1.20") : QStringLiteral("  47"));
        EXPECT_GE(grid->columnWidth(0), 400);
        // The grid is read-only.
        EXPECT_EQ(grid->editTriggers(), QAbstractItemView::NoEditTriggers);

        // QPointer becomes null once the window is destroyed, so it can be checked after deletion.
        QPointer<CorrosionTablesWindow> alive(tables);
        // Activating the tables window and then the main window takes the focus away from the
        // tables window.
        QApplication::setActiveWindow(tables);
        QApplication::setActiveWindow(w.window);
        // Processes pending deferred deletions, so a deleteLater issued on losing focus has
        // already run when the pointer is checked.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_TRUE(alive.isNull());
    }
}

} // namespace tarnello::ui::test
