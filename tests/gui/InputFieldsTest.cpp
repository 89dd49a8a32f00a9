// The number-box protocol, the integer combo boxes' filter, and unit switching of the fields.

#include "GuiHelpers.h"

#include "base/Units.h"
#include "frame/DesignController.h"
#include "frame/NumberText.h"
#include "widgets/NumberBox.h"
#include "widgets/StatusLine.h"

#include <QAccessible>
#include <QAction>
#include <QClipboard>
#include <QComboBox>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

namespace tarnello::ui::test {

namespace {

// Starts the program past the disclaimer, in the EC3 design method by default, and gives access to
// its fields, its status line and its database.
struct Window {
    ProgramFolder folder;
    AppController* app = nullptr;
    MainWindow* window = nullptr;

    explicit Window(bool ec3 = true) {
        // The settings are written before start, so the chosen design method is in force from the
        // first window.
        folder.writeSettings(SettingsText({{"AideDesignEC3_5", ec3 ? "1" : "0"}}));
        app = &folder.start();
        EXPECT_TRUE(app->acceptDisclaimer());
        window = app->mainWindow();
    }
    // Find reports a missing name as a test failure and returns nullptr.
    NumberBox* box(const char* name) const { return Find<NumberBox>(window, name); }
    QString message() const { return window->statusLine()->messageText(); }
    QString bounds() const { return window->statusLine()->bounds()->text(); }
    const SectionDatabase& db() const { return app->state().app.Database; }
};

} // namespace

TEST(NumberBox, RefusesMinusLettersAndASecondSeparatorWithText53) {
    Window w;
    NumberBox* box = w.box("NB_MEd");
    // The field is cleared first so the typed "12.5" is the whole text.
    box->clear();
    QTest::keyClicks(box, QStringLiteral("12.5"));
    EXPECT_EQ(box->text(), QStringLiteral("12.5"));
    struct Case {
        char key;
        QString shown;
    };
    for (const Case& c : {Case{'-', "-"}, Case{'.', "."}, Case{'a', "a"}, Case{' ', " "}}) {
        // Clearing the message before each key means the check sees only this key's refusal.
        w.window->statusLine()->setMessage(QString());
        QTest::keyClick(box, c.key);
        EXPECT_EQ(box->text(), QStringLiteral("12.5")) << c.key;
        // A refused key leaves the text untouched and shows text 53 followed by the refused
        // character itself.
        EXPECT_EQ(w.message(), TestText("EN", 53) + c.shown) << c.key;
    }
    // Every number box filters its keys the same way.
    QTest::keyClick(w.box("NB_gamma_M0"), '-');
    EXPECT_EQ(w.box("NB_gamma_M0")->text(), QStringLiteral("1.00"));
    EXPECT_EQ(w.message(), TestText("EN", 53) + QStringLiteral("-"));
}

TEST(NumberBox, AValueAboveTheMaximumIsRefusedAndTheFieldKeepsItsValue) {
    Window w;
    NumberBox* box = w.box("NB_MEd");
    Enter(box);
    // Entering the field shows its bounds in the status line, with the maximum taken from the
    // database and shown without decimals.
    EXPECT_EQ(w.bounds(), QStringLiteral(" 0 < EN text 112 ≤ %1 ").arg(FormatFixed(w.db().MaxMEd, 0)));
    box->clear();
    QTest::keyClicks(box, QStringLiteral("250"));
    EXPECT_DOUBLE_EQ(w.app->state().app.Design.ec3Actions.MEd, 250);
    // A write one above the maximum is refused as a whole, so the text, the stored M_Ed and the
    // box value all stay 250.
    box->setText(FormatFixed(w.db().MaxMEd + 1, 0)); // one unit above the maximum
    EXPECT_EQ(box->text(), QStringLiteral("250"));
    EXPECT_DOUBLE_EQ(w.app->state().app.Design.ec3Actions.MEd, 250);
    EXPECT_DOUBLE_EQ(box->value(), 250);
    EXPECT_EQ(w.message(), TestText("EN", 115));
    EXPECT_EQ(box->toolTip(), TestText("EN", 115).trimmed()); // said beside the field, not only below
    // The next accepted change takes the message away.
    QTest::keyClick(box, Qt::Key_Backspace);
    EXPECT_EQ(w.message(), QString());
    EXPECT_NE(box->toolTip(), TestText("EN", 115).trimmed());
}

// Whatever writes a field - keys, paste, a program or assistive technology through the accessibility
// interface - the design evaluates what the field shows: a refused change leaves the text, the value and
// the evaluation as they were (no 0, no last digit, no absolute value), an accepted one evaluates once.
TEST(NumberBox, WhatTheFieldShowsIsWhatTheDesignEvaluates) {
    Window w;
    const DesignController& design = w.app->design();
    // These bounds make the cases below hold. 999 must be accepted, so MaxMEd ≥ 999. A fourth 9
    // (9999) and the fourth key of 35000 (3500) must both pass the maximum, so MaxMEd < 3500.
    ASSERT_GE(w.db().MaxMEd, 999);
    ASSERT_LT(w.db().MaxMEd, 3500);
    enum class Writer { Keys, Paste, Program, Accessibility };
    struct Case {
        const char* field;
        const char* start;
        Writer writer;
        const char* written;
        const char* shown;
        bool refused;
    };
    const Case cases[] = {
        {"NB_MEd", "", Writer::Keys, "99999", "999", true},         // the fourth 9 and the fifth refused
        {"NB_MEd", "", Writer::Keys, "35000", "350", true},         // past the maximum from the fourth key
        {"NB_BucklingLength", "", Writer::Keys, "500", "50", true}, // 50 m is the longest
        {"NB_MEd", "120", Writer::Paste, "-50", "120", true},
        {"NB_MEd", "120", Writer::Paste, "12abc", "120", true},
        {"NB_MEd", "120", Writer::Paste, "45", "120", true}, // pasted at the end: 12045 is past the maximum
        {"NB_MEd", "120", Writer::Program, "-50", "120", true},
        {"NB_MEd", "120", Writer::Program, "", "", false}, // an empty field is no action
        {"NB_MEd", "120", Writer::Accessibility, "-50", "120", true},
        {"NB_MEd", "120", Writer::Accessibility, "250", "250", false},
        {"NB_VEd", "", Writer::Accessibility, "80", "80", false},
        {"NB_BucklingLength", "10", Writer::Accessibility, "500", "10", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.field) + " <- '" + c.written + "' writer " +
                     std::to_string(int(c.writer)));
        NumberBox* box = w.box(c.field);
        // The buckling length field is disabled until an N_Ed is given, so entering one enables
        // it.
        if (!box->isEnabled()) w.box("NB_NEd")->setText(QStringLiteral("100")); // the buckling length's N_Ed
        box->setText(QString::fromUtf8(c.start));
        // The start text must hold before the write, otherwise the refused cases would compare
        // against the wrong text.
        ASSERT_EQ(box->text(), QString::fromUtf8(c.start));
        // The count is taken just before the write, so only this write's evaluations are counted.
        const int before = design.evaluations();
        switch (c.writer) {
        case Writer::Keys:
            box->setFocus();
            // Selecting all lets the typed keys replace the start text.
            box->selectAll();
            QTest::keyClicks(box, QString::fromUtf8(c.written));
            break;
        case Writer::Paste:
            QGuiApplication::clipboard()->setText(QString::fromUtf8(c.written));
            box->setFocus();
            // Moving the cursor to the end without a selection makes the paste append. For
            // example, "45" after "120" becomes 12045, which is past the maximum.
            box->end(false);
            QTest::keySequence(box, QKeySequence::Paste);
            break;
        case Writer::Program:
            box->setText(QString::fromUtf8(c.written));
            break;
        case Writer::Accessibility: {
            QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(box);
            ASSERT_NE(accessible, nullptr);
            QAccessibleEditableTextInterface* editable = accessible->editableTextInterface();
            ASSERT_NE(editable, nullptr);
            // The whole current text is replaced through the accessibility interface, as assistive
            // technology would do it.
            editable->replaceText(0, int(box->text().size()), QString::fromUtf8(c.written));
            break;
        }
        }
        EXPECT_EQ(box->text(), QString::fromUtf8(c.shown));
        // The field name is mapped to its InputField, and any name other than M_Ed or V_Ed is
        // taken as the buckling length.
        const InputField field = QLatin1String(c.field) == QLatin1String("NB_MEd") ? InputField::MEd
                                 : QLatin1String(c.field) == QLatin1String("NB_VEd")
                                     ? InputField::VEd
                                     : InputField::BucklingLength;
        // The design must hold exactly the number the field shows, with an empty field counted as
        // 0.
        EXPECT_DOUBLE_EQ(design.field(field), ParseNumber(box->text()).value_or(0.0));
        if (c.refused) EXPECT_FALSE(w.message().isEmpty());
        // Typed keys evaluate once per accepted key; a refused write evaluates nothing.
        const int accepted = c.writer == Writer::Keys ? int(QString::fromUtf8(c.shown).size())
                             : c.refused              ? 0
                                                      : 1;
        EXPECT_EQ(design.evaluations() - before, accepted);
        // The focus-out runs the field's leaving step before the next case writes to it.
        Leave(box);
    }
}

// A refused key evaluates nothing.
TEST(NumberBox, ARefusedKeyEvaluatesNothing) {
    Window w;
    NumberBox* box = w.box("NB_MEd");
    box->setText(QStringLiteral("999"));
    box->setFocus();
    // The cursor goes after "999", so the typed 9 is appended and makes 9999.
    box->end(false);
    const int before = w.app->design().evaluations();
    QTest::keyClick(box, '9'); // 9999 is past the maximum
    QTest::keyClick(box, '-'); // no number box takes a minus
    EXPECT_EQ(w.app->design().evaluations(), before);
    EXPECT_EQ(box->text(), QStringLiteral("999"));
    EXPECT_DOUBLE_EQ(w.app->design().inputs().ec3Actions.MEd, 999);
}

TEST(NumberBox, LeavingRewritesTheNumberInTheFieldsFormat) {
    Window w;
    NumberBox* box = w.box("NB_MEd");
    struct Case {
        QString typed, metric, imperial;
    };
    // Leaving reformats the value: metric M_Ed is shown without decimals and imperial M_Ed with
    // one. Both an empty text and "7." are completed into a number.
    const Case cases[] = {{"", "0", "0.0"}, {"0", "0", "0.0"}, {"12", "12", "12.0"}, {"7.", "7", "7.0"}};
    for (const bool metric : {true, false}) {
        // The switch happens once, when the metric pass is done, and imperial stays in force for
        // all remaining cases.
        if (!metric) w.window->action("MenuBarImperial")->trigger();
        for (const Case& c : cases) {
            box->setText(c.typed);
            Enter(box);
            Leave(box);
            EXPECT_EQ(box->text(), metric ? c.metric : c.imperial) << c.typed.toStdString();
            // Leaving also clears the message and the bounds shown on entering.
            EXPECT_EQ(w.message(), QString());
            EXPECT_EQ(w.bounds(), QString());
        }
    }
    // The ASD fields are right-aligned in eight characters.
    Window asd(false);
    NumberBox* moment = asd.box("NB_M_asd");
    moment->setText(QStringLiteral("12"));
    Leave(moment);
    // "12" is padded with six spaces to the eight-character width.
    EXPECT_EQ(moment->text(), QStringLiteral("      12"));
    EXPECT_DOUBLE_EQ(asd.app->state().app.Design.asdActions.MAsd, 12);
}

TEST(NumberBox, ArrowKeysStepWithinTheBounds) {
    Window w;
    NumberBox* box = w.box("NB_WaterPressure");
    box->setText(QStringLiteral("19.50"));
    QTest::keyClick(box, Qt::Key_Up);
    // One step up from 19.50 would be 20.50, but it is capped at 20.00. One step down from there
    // gives 19.00, so a step is 1.
    EXPECT_EQ(box->text(), QStringLiteral("20.00")); // capped at the maximum of 20 m
    QTest::keyClick(box, Qt::Key_Down);
    EXPECT_EQ(box->text(), QStringLiteral("19.00"));
    EXPECT_DOUBLE_EQ(w.app->state().app.Design.ec3.WaterPressure, 19);
}

TEST(IntegerComboBox, TakesDigitsOnlyAndAnEmptyTextBecomesZero) {
    Window w;
    auto* combo = Find<QComboBox>(w.window, "CE_ServiceLife");
    // The digit 4 is kept, and the x is refused with text 53 followed by the x.
    QTest::keyClicks(combo->lineEdit(), QStringLiteral("4x"));
    EXPECT_EQ(combo->currentText(), QStringLiteral("4"));
    EXPECT_EQ(w.message(), TestText("EN", 53) + QStringLiteral("x"));
    // The 0 makes "40" and, being accepted, clears the refusal.
    QTest::keyClick(combo->lineEdit(), '0');
    EXPECT_EQ(w.message(), QString()); // a digit clears the refusal
    combo->setEditText(QString());
    Leave(combo->lineEdit());
    // An empty text becomes zero, shown with a leading space.
    EXPECT_EQ(combo->currentText(), QStringLiteral(" 0"));
}

TEST(Units, SwitchingToImperialRoundsThePileLengthAndCapsTheActions) {
    Window w;
    // A length of 10 m, M_Ed at the metric maximum and V_Ed of 100 are set before the switch, so
    // rounding, capping and conversion can each be seen.
    w.box("NB_SSPLength")->setText(QStringLiteral("10"));
    w.box("NB_MEd")->setText(FormatFixed(w.db().MaxMEd, 0));
    w.box("NB_VEd")->setText(QStringLiteral("100"));
    w.window->action("MenuBarImperial")->trigger();
    const FrameState& state = w.app->state();
    EXPECT_FALSE(state.app.Units.MetricUnits);
    EXPECT_TRUE(w.window->action("MenuBarImperial")->isChecked());
    EXPECT_FALSE(w.window->action("MenuBarMetricMPa")->isChecked());
    // 10 m = 32.8085... ft -> 32.81 ft
    EXPECT_EQ(w.box("NB_SSPLength")->text(), QStringLiteral("32.81"));
    // The stored length is the rounded 32.81 ft converted back to metres, not exactly 10 m.
    EXPECT_NEAR(state.app.Design.quantities.PileLength, 32.81 * kMetresPerFoot, 1e-9);
    // M_Ed at the metric maximum is shown at the imperial maximum.
    EXPECT_EQ(w.box("NB_MEd")->text(), FormatFixed(w.db().MaxMEdImperial, 1));
    // V_Ed is converted and shown with one decimal.
    EXPECT_EQ(w.box("NB_VEd")->text(), FormatFixed(100 / kKNPerKipPerFt, 1));
    EXPECT_EQ(Find<QLabel>(w.window, "Lbl_MEdUnit")->text(), QStringLiteral("kips*ft/ft"));
    EXPECT_EQ(Find<QLabel>(w.window, "Lbl_SSPLengthUnit")->text(), QStringLiteral("ft"));
    EXPECT_EQ(w.message(), TestText("EN", 106));

    // Back to metric: no rounding to feet; the field shows the length in metres with two decimals.
    w.window->action("MenuBarMetricMPa")->trigger();
    EXPECT_TRUE(state.app.Units.MetricUnits);
    EXPECT_EQ(w.box("NB_SSPLength")->text(), QStringLiteral("10.00"));
    // The stored length is exactly 10.0 again, not the 10.000488 m that 32.81 ft would give.
    EXPECT_DOUBLE_EQ(state.app.Design.quantities.PileLength, 10.0);
}

TEST(Units, NewtonPerSquareMillimetreChangesOnlyTheLabels) {
    Window w;
    w.box("NB_MEd")->setText(QStringLiteral("120"));
    w.box("NB_WaterPressure")->setText(QStringLiteral("4.25"));
    // Only the stress unit's name changes. The values and the stored actions stay as they were.
    w.window->action("MenuBarMetricNmm2")->trigger();
    EXPECT_TRUE(w.window->action("MenuBarMetricNmm2")->isChecked());
    EXPECT_FALSE(w.window->action("MenuBarMetricMPa")->isChecked());
    // The grade group's caption is the grade list's: count and stress unit.
    EXPECT_EQ(Find<QGroupBox>(w.window, "GB_SteelGrades")->title(),
              QStringLiteral(" %1: %2  |      fy (N/mm²) ")
                  .arg(TestText("EN", 11))
                  .arg(int(w.app->state().app.Database.GradeCount), 2));
    EXPECT_EQ(w.box("NB_MEd")->text(), QStringLiteral("120"));
    EXPECT_EQ(w.box("NB_WaterPressure")->text(), QStringLiteral("4.25"));
    EXPECT_DOUBLE_EQ(w.app->state().app.Design.ec3Actions.MEd, 120);
    EXPECT_EQ(w.app->state().app.Units.Labels.StressUnit, "N/mm²");
}

TEST(Units, ChoosingTheItemInForceDoesNothing) {
    Window w;
    for (const char* item : {"MenuBarMetricMPa", "MenuBarImperial", "MenuBarImperial"}) {
        // Whether the item is in force is read before the trigger. The second Imperial trigger
        // finds it already checked, so it must leave the message empty.
        const bool inForce = w.window->action(item)->isChecked();
        w.window->statusLine()->setMessage(QString());
        w.window->action(item)->trigger();
        EXPECT_TRUE(w.window->action(item)->isChecked()) << item;
        EXPECT_EQ(w.message(), inForce ? QString() : TestText("EN", 106)) << item;
    }
}

} // namespace tarnello::ui::test

namespace tarnello::ui::test {

TEST(NumberBox, ADecimalCommaLocaleWritesAndReadsCommas) {
    const QLocale previous;
    // The previous default locale is kept so it can be restored after the program in the inner
    // block has closed.
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    {
        ProgramFolder folder;
        folder.writeSettings(SettingsText(
            {{"AideDesignEC3_5", "1"}, {"Metric", "1"}, {"gamma_M0Sel", "1,05"}, {"gamma_M1Sel", "1,10"}}));
        AppController& app = folder.start();
        ASSERT_TRUE(app.acceptDisclaimer());
        MainWindow* window = app.mainWindow();
        EXPECT_EQ(Find<QLineEdit>(window, "NB_gamma_M0")->text(), QStringLiteral("1,05"));
        auto* water = Find<NumberBox>(window, "NB_WaterPressure");
        EXPECT_EQ(water->text(), QStringLiteral("0,00"));
        water->clear();
        QTest::keyClicks(water, QStringLiteral("4,5"));
        EXPECT_DOUBLE_EQ(app.state().app.Design.ec3.WaterPressure, 4.5);
        // In a comma locale the point is a refused key, like any other non-digit.
        QTest::keyClick(water, '.');
        EXPECT_EQ(water->text(), QStringLiteral("4,5"));
        EXPECT_EQ(window->statusLine()->messageText(), TestText("EN", 53) + QStringLiteral("."));
        Leave(water);
        // Leaving rewrites the value with two decimals and a comma.
        EXPECT_EQ(water->text(), QStringLiteral("4,50"));
        window->close();
        // Closing the window writes the settings back, and the partial factor keeps its comma
        // form.
        EXPECT_TRUE(folder.readSettings().contains(QStringLiteral("gamma_M0Sel=1,05")));
    }
    // The default is restored so later tests run in the English, United States locale that main
    // sets.
    QLocale::setDefault(previous);
}

} // namespace tarnello::ui::test
