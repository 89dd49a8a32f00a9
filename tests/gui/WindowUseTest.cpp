// The window as a user meets it: values that survive unit round trips, refusals that stay visible and
// keep the chosen section, pasted text, and a language switch that reaches every caption.

#include "GuiHelpers.h"

#include "SectionFixture.h"
#include "frame/DesignController.h"
#include "widgets/Mnemonics.h"

#include "base/TextIds.h"
#include "base/Units.h"
#include "frame/NumberText.h"
#include "frame/WindowScale.h"
#include "pages/FramePages.h"
#include "pages/InputPage.h"
#include "widgets/Contrast.h"
#include "widgets/Expander.h"
#include "widgets/PopupWidth.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAccessible>
#include <QAction>
#include <QActionGroup>
#include <QClipboard>
#include <QComboBox>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QSlider>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>
#include <QToolButton>

namespace tarnello::ui::test {

namespace {

// Selecting everything first makes the key clicks replace the field's whole text instead of being
// inserted at the cursor, so each call sets the complete value.
void Type(NumberBox* box, const QString& text) {
    Enter(box);
    box->selectAll();
    QTest::keyClicks(box, text);
}

// Every text the window shows or can show on one of its tabs: captions, headers, items, status labels.
QStringList ShownTexts(MainWindow* window) {
    QStringList texts;
    // Each entry is prefixed with the widget's object name, so a failing expectation shows which
    // widget still holds the old text.
    const auto named = [](QObject* object, const QString& text) {
        return object->objectName() + QStringLiteral(": ") + text;
    };
    // Each widget is counted under the first type it matches, and a combo box contributes every
    // item, not only the current one.
    for (QWidget* widget : window->findChildren<QWidget*>()) {
        if (auto* label = qobject_cast<QLabel*>(widget))
            texts << named(label, label->text());
        else if (auto* button = qobject_cast<QAbstractButton*>(widget))
            texts << named(button, button->text());
        else if (auto* group = qobject_cast<QGroupBox*>(widget))
            texts << named(group, group->title());
        else if (auto* combo = qobject_cast<QComboBox*>(widget))
            for (int i = 0; i < combo->count(); ++i)
                texts << named(combo, combo->itemText(i));
        else if (auto* menu = qobject_cast<QMenu*>(widget))
            texts << named(menu, menu->title());
    }
    // Tab captions are kept by the tab widget itself rather than by child widgets, so they are
    // read here.
    for (int i = 0; i < window->tabs()->count(); ++i)
        texts << QStringLiteral("tab: ") + window->tabs()->tabText(i);
    // Actions are not widgets, so menu entries and other actions are collected separately through
    // their own text.
    for (QAction* action : window->findChildren<QAction*>())
        texts << named(action, action->text());
    return texts;
}

} // namespace

TEST(UnitRoundTrip, MetricImperialMetricShowsAndKeepsTheValuesTyped) {
    SectionWindow w;
    w.find<QAbstractButton>("CB_VerifyEq5_13")->setChecked(true);
    // The box's object name, the text typed, the text expected back after a trip through imperial
    // units, and the metric value the design must hold; the text shown back follows each box's
    // format, so "12" returns as "12.00" while "25.3" returns as typed.
    struct Case {
        const char* box;
        QString typed, shownBack;
        double metric;
    };
    const Case cases[] = {{"NB_MEd", "350", "350", 350},
                          {"NB_VEd", "160", "160", 160},
                          {"NB_NEd", "150", "150", 150},
                          {"NB_BucklingLength", "12", "12.00", 12},
                          {"NB_WaterPressure", "3.3", "3.30", 3.3},
                          {"NB_WallLength", "25.3", "25.3", 25.3},
                          {"NB_SSPLength", "10", "10.00", 10}};
    // Leaving each box after typing commits its value before the first unit switch.
    for (const Case& c : cases) {
        Type(w.box(c.box), c.typed);
        Leave(w.box(c.box));
    }
    // Kept as a reference, so every later check reads the design's current values rather than a
    // copy taken here.
    const DesignInputs& in = w.app->design().inputs();
    // Two full trips, because a value rounded for the imperial display and fed back would already
    // change the texts expected in the second round.
    for (int round = 0; round < 2; ++round) {
        w.window->action("MenuBarImperial")->trigger();
        // Entering and leaving a field in imperial units without typing keeps the value too.
        for (const Case& c : cases) {
            Enter(w.box(c.box));
            Leave(w.box(c.box));
        }
        EXPECT_NEAR(in.ec3Actions.VEd, 160, 1e-12); // the design keeps the metric value meanwhile
        w.window->action("MenuBarMetricMPa")->trigger();
        for (const Case& c : cases)
            EXPECT_EQ(w.box(c.box)->text(), c.shownBack) << c.box << " round " << round;
    }
    // Exact equality, not a tolerance: after two trips the stored metric values must still be the
    // typed numbers.
    EXPECT_DOUBLE_EQ(in.ec3Actions.MEd, 350);
    EXPECT_DOUBLE_EQ(in.ec3Actions.VEd, 160);
    EXPECT_DOUBLE_EQ(in.ec3Actions.NEd, 150);
    EXPECT_DOUBLE_EQ(in.ec3.BucklingLength, 12);
    EXPECT_DOUBLE_EQ(in.ec3.WaterPressure, 3.3);
    EXPECT_DOUBLE_EQ(in.quantities.WallLength, 25.3);
    EXPECT_DOUBLE_EQ(in.quantities.PileLength, 10);

    // A value changed while in imperial units is the value from then on.
    w.window->action("MenuBarImperial")->trigger();
    // Typed while imperial units are shown, so the design receives the number converted by the
    // factor kKNPerKipPerFt.
    Type(w.box("NB_VEd"), QStringLiteral("20"));
    EXPECT_NEAR(in.ec3Actions.VEd, 20 * kKNPerKipPerFt, 1e-9);
    w.window->action("MenuBarMetricMPa")->trigger();
    // Back in metric, the field shows the converted value with no decimals, which is what
    // FormatFixed with 0 gives.
    EXPECT_EQ(w.box("NB_VEd")->text(), FormatFixed(20 * kKNPerKipPerFt, 0));
    EXPECT_NEAR(in.ec3Actions.VEd, 20 * kKNPerKipPerFt, 1e-9);
}

TEST(Refusal, TheMessageStaysWhileTypingGoesOnAndGoesWithACorrectionOrLeaving) {
    SectionWindow w;
    // The case depends on the maximum lying between 999 and 9999: "999" is accepted, while "9999"
    // and "99999" would exceed it.
    ASSERT_GT(w.db().MaxMEd, 999);
    ASSERT_LT(w.db().MaxMEd, 9999);
    NumberBox* box = w.box("NB_MEd");
    Type(box, QStringLiteral("99999")); // the fourth and the fifth 9 are refused: the field keeps 999
    EXPECT_EQ(box->text(), QStringLiteral("999"));
    // The session already holds 999, the last value the field accepted.
    EXPECT_DOUBLE_EQ(w.session->inputs().ec3Actions.MEd, 999);
    EXPECT_EQ(w.message(), w.text(kTextBendingMomentAboveMaximum));
    // Backspace and "5" turn 999 into 995, still below the maximum.
    QTest::keyClick(box, Qt::Key_Backspace);
    QTest::keyClicks(box, QStringLiteral("5"));
    EXPECT_EQ(box->text(), QStringLiteral("995"));
    EXPECT_EQ(w.message(), QString()); // a corrected, accepted value clears it
    // Refused again, so the message reappears; this time leaving the field has to clear it.
    Type(box, QStringLiteral("99999"));
    Leave(box);
    EXPECT_EQ(w.message(), QString());
}

TEST(Refusal, ARefusedValueLeavesTheFilteredListAndTheChosenSection) {
    SectionWindow w;
    // The first family and the first grade give a known starting list.
    w.family(0);
    w.grade(0);
    // Without actions nothing passes; with N_Ed 10 and a buckling length of 5 m the list is filtered.
    w.find<QAbstractButton>("CB_VerifyEq5_13")->setChecked(true);
    Type(w.box("NB_NEd"), QStringLiteral("10"));
    Type(w.box("NB_BucklingLength"), QStringLiteral("5"));
    // With SW_SSP on, the list must be enabled and hold at least two entries, so a section other
    // than the first can be chosen.
    w.find<QAbstractButton>("SW_SSP")->setChecked(true);
    ASSERT_TRUE(w.list()->isEnabled());
    ASSERT_GE(w.entries().size(), 2);
    // Entries are tab-separated; the trimmed second field of the last entry is the section name
    // picked.
    const QString chosen = w.entries().last().section(QLatin1Char('\t'), 1).trimmed();
    ASSERT_TRUE(w.pick(chosen));
    const int section = w.session->currentSection();

    // A buckling length of 60 m is refused: the field keeps its 5 m, the design is not evaluated again,
    // so the filtered list and the section chosen stay; the message says why.
    const QStringList listed = w.entries();
    // The evaluation count is recorded so that any new evaluation after the refusal would show as
    // a higher number.
    const int evaluations = w.app->design().evaluations();
    // Set as a whole text rather than typed key by key, so the refusal is checked on a
    // programmatic change as well.
    w.box("NB_BucklingLength")->setText(QStringLiteral("60"));
    EXPECT_EQ(w.box("NB_BucklingLength")->text(), QStringLiteral("5"));
    EXPECT_DOUBLE_EQ(w.session->inputs().ec3.BucklingLength, 5);
    // Compared trimmed, so only the words of the message count.
    EXPECT_EQ(w.message().trimmed(), w.text(kTextBucklingLengthRefused));
    EXPECT_EQ(w.app->design().evaluations(), evaluations);
    EXPECT_EQ(w.entries(), listed);
    EXPECT_EQ(w.session->currentSection(), section);
    // The list item's text carries more than the name before the tab, so only its ending is
    // compared.
    EXPECT_TRUE(w.list()->currentItem()->text().endsWith(chosen));
}

TEST(Paste, TextThatIsNoNumberIsRefusedWithTheMessageOfATypedCharacter) {
    SectionWindow w;
    NumberBox* box = w.box("NB_MEd");
    Type(box, QStringLiteral("12"));
    // Each paste is appended after "12"; a refused paste leaves the text as it was and names its
    // first refused character, while " 3 " loses its blanks and gives "123" with no message.
    const struct {
        QString pasted, text, message;
    } cases[] = {
        {"4a5", "12", w.text(kTextCharacterRefused) + "a"},
        {"-3", "12", w.text(kTextCharacterRefused) + "-"},
        {"1.2.3", "12", w.text(kTextCharacterRefused) + "."},
        {" 3 ", "123", QString()},
    };
    for (const auto& c : cases) {
        // Clearing the status line first keeps a message from the previous case from satisfying
        // this case's check.
        w.window->statusLine()->setMessage(QString());
        // The cursor goes to the end, so an accepted paste appends to the current text.
        box->setCursorPosition(box->text().size());
        QGuiApplication::clipboard()->setText(c.pasted);
        // Pasting through the standard key sequence sends the text through the same key handling
        // as a user's paste.
        QTest::keySequence(box, QKeySequence::Paste);
        EXPECT_EQ(box->text(), c.text) << c.pasted.toStdString();
        EXPECT_EQ(w.message(), c.message) << c.pasted.toStdString();
    }
}

TEST(Language, ASwitchReachesEveryCaptionAndStatusMessageAtOnce) {
    SectionWindow w;
    // Captions made by actions before the switch: headers with values, a status message, a bounds hint.
    Type(w.box("NB_MEd"), QStringLiteral("350"));
    Type(w.box("NB_gamma_M0"), QStringLiteral("1.1"));
    Type(w.box("NB_betaB"), QStringLiteral("0.8"));
    w.window->action("MenuBarImperial")->trigger();
    // Focus is left in NB_VEd during both switches, so the bounds hint is showing while the
    // language changes.
    Enter(w.box("NB_VEd"));
    // German first, then Russian; each step checks that the previous language's marker is gone
    // everywhere and the new one is present.
    for (const char* item : {"MenuBarLangDE", "MenuBarLangRU"}) {
        // The checks rely on each language's texts carrying the marker "EN text", "DE text" or "RU
        // text".
        const QString previous = item == QLatin1String("MenuBarLangDE") ? "EN text" : "DE text";
        const QString now = item == QLatin1String("MenuBarLangDE") ? "DE text" : "RU text";
        w.window->action(item)->trigger();
        for (const QString& text : ShownTexts(w.window))
            EXPECT_FALSE(text.contains(previous)) << item << ": " << text.toStdString();
        // Hidden expanders are skipped; each visible header must already be in the new language.
        for (Expander* expander : w.window->findChildren<Expander*>())
            if (!expander->isHidden()) {
                EXPECT_TRUE(expander->headerText().contains(now))
                    << expander->objectName().toStdString() << ": " << expander->headerText().toStdString();
            }
        // The bounds hint has to be retranslated too, not only the fixed captions.
        EXPECT_TRUE(w.bounds().contains(now)) << w.bounds().toStdString();
    }
}

TEST(Legibility, EveryTextOfTheWindowReadsAtFourAndAHalfToOneInEveryStyle) {
    SectionWindow w;
    w.family(0);
    w.grade(0);
    ASSERT_TRUE(w.pick(QStringLiteral("Z 20")));
    Type(w.box("NB_MEd"), QStringLiteral("100")); // results in green
    Type(w.box("NB_VEd"), QStringLiteral("450")); // and in red
    // The look of a start (the stored style applied over the first look), then every style in turn.
    const auto expectLegible = [&w](const std::string& name) {
        for (QLabel* label : w.window->findChildren<QLabel*>()) {
            // Blank and disabled labels are exempt from the contrast rule.
            if (label->text().trimmed().isEmpty() || !label->isEnabled()) continue;
            // Polishing first applies the style to the palette; reading colours before that could
            // give ones never painted.
            label->ensurePolished();
            const QColor text = label->palette().color(label->foregroundRole());
            const QColor ground = label->palette().color(QPalette::Window);
            EXPECT_GE(ContrastRatio(text, ground), kLegibleContrast)
                << name << ' ' << label->objectName().toStdString() << " \"" << label->text().toStdString()
                << "\" " << text.name().toStdString() << " on " << ground.name().toStdString();
        }
        // Check boxes and radio buttons on the window's ground, fields' text on their base.
        for (QAbstractButton* button : w.window->findChildren<QAbstractButton*>()) {
            if (button->text().trimmed().isEmpty() || !button->isEnabled()) continue;
            button->ensurePolished();
            const QColor text = button->palette().color(button->foregroundRole());
            QColor ground = button->palette().color(button->backgroundRole());
            // A fully transparent ground has no colour of its own, so the parent's window colour
            // is the one behind the text.
            if (ground.alpha() == 0)
                ground = button->parentWidget()->palette().color(QPalette::Window); // seen through
            EXPECT_GE(ContrastRatio(text, ground), kLegibleContrast)
                << name << ' ' << button->objectName().toStdString() << " \"" << button->text().toStdString()
                << "\" " << text.name().toStdString() << " on " << ground.name().toStdString();
        }
        for (QLineEdit* edit : w.window->findChildren<QLineEdit*>()) {
            if (!edit->isEnabled()) continue;
            edit->ensurePolished();
            const QColor text = edit->palette().color(QPalette::Text);
            const QColor ground = edit->palette().color(QPalette::Base);
            EXPECT_GE(ContrastRatio(text, ground), kLegibleContrast)
                << name << ' ' << edit->objectName().toStdString() << ' ' << text.name().toStdString()
                << " on " << ground.name().toStdString();
        }
        // Table cells use their own foreground brush when set and the table's text colour
        // otherwise, both against the table's base colour.
        for (QTableWidget* grid : w.window->findChildren<QTableWidget*>()) {
            grid->ensurePolished();
            const QColor ground = grid->palette().color(QPalette::Base);
            for (int row = 0; row < grid->rowCount(); ++row)
                for (int column = 0; column < grid->columnCount(); ++column) {
                    const QTableWidgetItem* item = grid->item(row, column);
                    // Empty cells and cells with blank text have nothing to read and are skipped.
                    if (!item || item->text().trimmed().isEmpty()) continue;
                    const QBrush brush = item->foreground();
                    const QColor text =
                        brush.style() != Qt::NoBrush ? brush.color() : grid->palette().color(QPalette::Text);
                    EXPECT_GE(ContrastRatio(text, ground), kLegibleContrast)
                        << name << ' ' << grid->objectName().toStdString() << ' ' << row << ',' << column
                        << " \"" << item->text().toStdString() << "\" " << text.name().toStdString() << " on "
                        << ground.name().toStdString();
                }
        }
    };
    expectLegible("start");
    for (QAction* style : w.window->styleGroup()->actions()) {
        style->trigger();
        // Processing events lets the style change reach every widget before the colours are read.
        QCoreApplication::processEvents();
        expectLegible(style->text().toStdString());
        // The sketch's lines follow the ground the style gives it: white lines on a dark ground.
        auto* sketch = w.find<QLabel>("TI_SketchSsp");
        // Whether the sketch's ground counts as dark decides which of the two sketch folders the
        // session must use.
        const bool dark = IsDarkBackground(sketch->palette().color(sketch->backgroundRole()));
        EXPECT_TRUE(
            w.session->sketchFile().contains(dark ? QStringLiteral("/Branco/") : QStringLiteral("/Preto/")))
            << style->text().toStdString() << ' ' << w.session->sketchFile().toStdString();
        // Only the style captioned "Dark", mnemonic removed, may give the sketch a dark ground.
        EXPECT_EQ(dark, WithoutMnemonic(style->text()) == QStringLiteral("Dark"))
            << style->text().toStdString();
    }
    w.window->styleGroup()->actions().first()->trigger(); // from Dark back to Default
    // Checked again so that no colour from Dark is left behind after returning to Default.
    expectLegible("Default after Dark");
}

TEST(PopupLists, OpenAsWideAsTheirLongestEntry) {
    SectionWindow w;
    w.window->show();
    auto* grades = w.find<QComboBox>("CB_SteelGrades");
    // A long entry with a tab, far wider than the 60 pixels the box is then fixed to, so the popup
    // has to grow past the box.
    grades->addItem(QStringLiteral("S460AP, a grade with a long name\t460 MPa"));
    grades->setFixedWidth(60);
    grades->showPopup();
    QCoreApplication::processEvents();
    // The popup is the view's top-level window, and that is the width measured.
    QWidget* popup = grades->view()->window();
    const QFontMetrics metrics(grades->view()->font());
    EXPECT_GE(popup->width(), PopupWidth::neededWidth(*grades));
    // Tabs expanded, the longest entry's text must fit inside the popup.
    EXPECT_GT(popup->width(),
              metrics.size(Qt::TextExpandTabs, grades->itemText(grades->count() - 1)).width());
    grades->hidePopup();
    w.window->hide();
}

TEST(ExpanderHeader, CutFromTheEndBetweenValuesWithTheFullTextAsToolTip) {
    QFont font;
    font.setPixelSize(12);
    const QFontMetrics metrics(font);
    const QString full = QStringLiteral("Design actions. M=350 | V=160 | N=150 | l=12.00");
    // At the full text's own width nothing is cut.
    EXPECT_EQ(ElideAtSeparators(full, metrics, metrics.horizontalAdvance(full)), full);
    // Each narrower width must cut at a " | " separator and end in " …"; cutting 1 character
    // already leaves "l=12.00" too wide, so the longest possible result is "Design actions. M=350
    // | V=160 | N=150 …".
    for (const int cut : {1, 8, 16}) {
        const QString shown =
            ElideAtSeparators(full, metrics, metrics.horizontalAdvance(full.left(full.size() - cut)));
        EXPECT_TRUE(shown.endsWith(QStringLiteral(" \u2026"))) << shown.toStdString();
        // Removing the two characters " …" must leave a prefix of the full text that is followed
        // there by a separator.
        EXPECT_TRUE(full.startsWith(shown.chopped(2) + QStringLiteral(" | "))) << shown.toStdString();
    }
    // In the window: the header shows the cut text, the tool tip the full one.
    SectionWindow w;
    Expander* actions = w.window->inputPage()->expander("E_Actions");
    actions->setHeaderText(full);
    // Half the full width forces a cut in the header.
    actions->header()->resize(metrics.horizontalAdvance(full) / 2, actions->header()->height());
    // The expander keeps the full text while its header button shows the cut one.
    EXPECT_EQ(actions->headerText(), full);
    EXPECT_NE(actions->header()->text(), full);
    EXPECT_TRUE(full.startsWith(actions->header()->text().chopped(2)));
    EXPECT_EQ(actions->header()->toolTip(), full);
}

TEST(WindowSize, TheScaleIsCappedWhereTheFramedWindowWouldLeaveTheAvailableArea) {
    struct Case {
        QSize available;
        QMargins frame;
        int largest;
    };
    // The expected values agree with the largest scale rounded down to a multiple of ten: 1920 by
    // 1080 without a frame allows 1080 / 600 = 1.8 in height against about 2.27 in width, hence
    // 180.
    for (const Case& c :
         {Case{{1920, 1040}, {8, 32, 8, 8}, 160},                                       // 1000 / 600 = 1.67
          Case{{1920, 1080}, {0, 0, 0, 0}, 180}, Case{{1366, 728}, {8, 32, 8, 8}, 110}, // 688 / 600 = 1.15
          Case{{800, 600}, {8, 32, 8, 8}, 100}})                                        // never below 1.0
        EXPECT_EQ(ScaleFittingArea(c.available, c.frame, 844, 600), c.largest) << c.largest;

    // Every value the slider offers gives a window that, frame included, lies in the available area.
    SectionWindow w;
    QSlider* slider = w.window->scaleSlider();
    const QRect area = AvailableArea(w.window);
    // Steps of 10 across the slider's whole range.
    for (int value = slider->minimum(); value <= slider->maximum(); value += 10) {
        slider->setValue(value);
        // Checked right after setValue, so the window's frame geometry has to follow the slider
        // without waiting for events.
        EXPECT_TRUE(area.contains(w.window->frameGeometry()))
            << value << ": " << w.window->frameGeometry().width() << 'x' << w.window->frameGeometry().height()
            << " in " << area.width() << 'x' << area.height();
    }
}

namespace {

// Every enabled input reachable through the accessible interfaces below `iface`, without a name.
void CollectUnnamedInputs(QAccessibleInterface* iface, QStringList& unnamed, int depth = 0) {
    // A null interface ends the walk, and the depth limit stops it in a tree deeper than 40
    // levels.
    if (!iface || depth > 40) return;
    // The roles counted as inputs; the list is built once.
    static const QList<QAccessible::Role> inputs = {QAccessible::EditableText, QAccessible::ComboBox,
                                                    QAccessible::SpinBox,      QAccessible::Slider,
                                                    QAccessible::List,         QAccessible::Table};
    const QAccessible::State state = iface->state();
    // Only enabled, visible inputs whose trimmed name is empty are reported.
    if (inputs.contains(iface->role()) && !state.disabled && !state.invisible &&
        iface->text(QAccessible::Name).trimmed().isEmpty()) {
        // An interface may have no object, so "?" stands in its place in the report.
        const QObject* object = iface->object();
        unnamed << (object ? object->objectName() : QStringLiteral("?")) + QStringLiteral(" role ") +
                       QString::number(iface->role());
    }
    // Every child is walked, so inputs nested in groups and pages are reached.
    for (int i = 0; i < iface->childCount(); ++i)
        CollectUnnamedInputs(iface->child(i), unnamed, depth + 1);
}

} // namespace

TEST(Accessibility, EveryInputAndResultValueHasANameFromItsCaption) {
    SectionWindow w;
    w.family(0);
    w.grade(0);
    ASSERT_TRUE(w.pick(QStringLiteral("Z 20")));
    Type(w.box("NB_MEd"), QStringLiteral("100"));
    w.window->show();
    // Each visible, enabled tab is made current and events processed, so that its widgets count as
    // visible in the walk.
    for (int tab = 0; tab < w.window->tabs()->count(); ++tab) {
        if (!w.window->tabs()->isTabVisible(tab) || !w.window->tabs()->isTabEnabled(tab)) continue;
        w.window->tabs()->setCurrentIndex(tab);
        QCoreApplication::processEvents();
        QStringList unnamed;
        CollectUnnamedInputs(QAccessible::queryAccessibleInterface(w.window), unnamed);
        EXPECT_TRUE(unnamed.isEmpty())
            << "tab " << tab << ": " << unnamed.join(QStringLiteral(", ")).toStdString();
    }
    // A field is named after its row's caption and unit, and follows a change of units and language.
    EXPECT_EQ(w.box("NB_MEd")->accessibleName(), w.label("Lbl_MEd_1") + QStringLiteral(", kNm/m"));
    // The caption label is the field's buddy, which links the caption to the field.
    EXPECT_EQ(w.find<QLabel>("Lbl_MEd_1")->buddy(), w.box("NB_MEd"));
    w.window->tabs()->setCurrentIndex(w.window->tabIndex("TabSheetInput")); // units are offered there
    w.window->action("MenuBarImperial")->trigger();
    // After the switch to imperial, the name ends in the new unit.
    EXPECT_TRUE(w.box("NB_MEd")->accessibleName().endsWith(QStringLiteral(", kips*ft/ft")))
        << w.box("NB_MEd")->accessibleName().toStdString();
    // A result value: the caption of its row and the value.
    auto* value = w.find<QLabel>("Lbl_McRd");
    // A result's name is its row caption, " = ", and the value's text with its first character
    // dropped.
    EXPECT_EQ(value->accessibleName(),
              w.label("Lbl_McRd_1").trimmed() + QStringLiteral(" = ") + value->text().mid(1).trimmed());
    w.window->hide();
}

TEST(Memos, ValuesAlignInOneColumnAndTheUnitsMemoDoesNotWrap) {
    SectionWindow w;
    w.family(0);
    w.grade(0);
    ASSERT_TRUE(w.pick(QStringLiteral("Z 20")));
    Type(w.box("NB_MEd"), QStringLiteral("100"));
    Type(w.box("NB_NEd"), QStringLiteral("50"));
    Type(w.box("NB_BucklingLength"), QStringLiteral("7.5"));
    w.window->show();
    w.window->tabs()->setCurrentIndex(w.window->tabIndex("TabSheetResults"));
    // Two languages, so alignment is checked for two different lengths of caption.
    for (const char* language : {"MenuBarLangGB", "MenuBarLangRU"}) {
        w.window->action(language)->trigger();
        QCoreApplication::processEvents();
        for (const char* name : {"Memo_Summary", "Memo_Units"}) {
            const QStringList lines = w.find<QPlainTextEdit>(name)->toPlainText().split(QLatin1Char('\n'));
            // More than three lines, so the alignment check compares real rows.
            ASSERT_GT(lines.size(), 3) << name;
            // Some column where every line has two blanks and then its value.
            bool aligned = false;
            // Looks for a column before 60 where every line has two blanks and then a non-blank;
            // for "a    5" and "bcd  7" column 5 holds, and any empty line makes every column
            // fail.
            for (int column = 2; column < 60 && !aligned; ++column) {
                aligned = std::all_of(lines.begin(), lines.end(), [column](const QString& line) {
                    return line.size() > column && line.mid(column - 2, 2) == QStringLiteral("  ") &&
                           line.at(column) != QLatin1Char(' ');
                });
            }
            EXPECT_TRUE(aligned) << language << ' ' << name << ":\n"
                                 << lines.join(QLatin1Char('\n')).toStdString();
        }
        auto* units = w.find<QPlainTextEdit>("Memo_Units");
        EXPECT_EQ(units->lineWrapMode(), QPlainTextEdit::NoWrap);
        // No wrapping, and a horizontal scroll range of 0, means the longest line fits within the
        // memo's width.
        EXPECT_EQ(units->horizontalScrollBar()->maximum(), 0) << language;
    }
    w.window->hide();
}

} // namespace tarnello::ui::test
