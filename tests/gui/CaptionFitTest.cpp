// Every caption that a language relabels fits its control at scale 1.0, in each of the shipped languages:
// the text of a button, check box, radio button, label, group title, expander header and tab, measured
// with the control's own font against the room the style leaves for it. A text that the window cuts on
// purpose is allowed when the full text is offered as a hover hint.

#include "GuiHelpers.h"

#include "frame/CaptionTable.h"
#include "widgets/Expander.h"
#include "widgets/Mnemonics.h"
#include "widgets/NumberBox.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSet>
#include <QStyle>
#include <QStyleOption>
#include <QTabBar>
#include <QTabWidget>
#include <QToolButton>

namespace tarnello::ui::test {

namespace {

const char* const kLanguages[] = {"EN", "FR", "DE", "ES", "PL", "IT", "PT", "RU"};

// Controls relabelled outside the table of fixed captions (state and design-method captions).
const char* const kOtherRelabelled[] = {
    "Lbl_WallLength_a", "CB_ExcludeClass4", "Lbl_M_asd_2",       "Lbl_N_asd_2",       "Lbl_e_asd_2",
    "Lbl_SW_SSP",       "Lbl_SW_EC3_5",     "RB_ProjectRates_0", "RB_ProjectRates_1", "GB_SafetyMargin",
    "GB_ClassGraph",    "Lbl_Front3",       "Lbl_Back3"};

void settle() {
    for (int i = 0; i < 3; ++i)
        QApplication::processEvents();
}

// The width a control leaves for its text, or -1 when the control is not one whose caption we measure.
int roomForText(QWidget* widget) {
    QStyle* style = widget->style();
    if (auto* check = qobject_cast<QCheckBox*>(widget)) {
        QStyleOptionButton option;
        option.initFrom(check);
        return style->subElementRect(QStyle::SE_CheckBoxContents, &option, check).width();
    }
    if (auto* radio = qobject_cast<QRadioButton*>(widget)) {
        QStyleOptionButton option;
        option.initFrom(radio);
        return style->subElementRect(QStyle::SE_RadioButtonContents, &option, radio).width();
    }
    if (auto* push = qobject_cast<QPushButton*>(widget)) {
        QStyleOptionButton option;
        option.initFrom(push);
        return style->subElementRect(QStyle::SE_PushButtonContents, &option, push).width();
    }
    if (auto* tool = qobject_cast<QToolButton*>(widget))
        return tool->contentsRect().width() - tool->iconSize().width() - 8;
    if (auto* label = qobject_cast<QLabel*>(widget))
        return label->contentsRect().width() - 2 * label->margin();
    if (auto* group = qobject_cast<QGroupBox*>(widget)) {
        QStyleOptionGroupBox option;
        option.initFrom(group);
        option.text = QStringLiteral("x");
        option.subControls = QStyle::SC_GroupBoxLabel | QStyle::SC_GroupBoxFrame;
        if (group->isCheckable()) option.subControls |= QStyle::SC_GroupBoxCheckBox;
        // The title starts where the style puts it and may run to the group's right edge.
        const QRect title =
            style->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, group);
        return group->width() - title.left();
    }
    return -1;
}

QString captionOf(QWidget* widget) {
    if (auto* button = qobject_cast<QAbstractButton*>(widget)) return WithoutMnemonic(button->text());
    if (auto* label = qobject_cast<QLabel*>(widget)) return label->text();
    if (auto* group = qobject_cast<QGroupBox*>(widget)) return group->title();
    return {};
}

// A caption that the window shortens on purpose offers the full text as its hover hint: a label holds the
// elided text, an expander header is cut by the style when painted.
bool elidedWithHint(QWidget* widget, const QString& caption) {
    const QString hint = widget->toolTip();
    return !hint.isEmpty() && (caption.contains(QChar(0x2026)) || hint == caption);
}

struct Clipped {
    QString control;
    QString text;
    int needed = 0;
    int room = 0;
};

class FitCheck {
public:
    explicit FitCheck(MainWindow* window) : m_window(window) {
        for (const CaptionEntry& entry : FixedCaptions())
            if (entry.kind == CaptionKind::Text) m_names.insert(QLatin1String(entry.control));
        for (const char* name : kOtherRelabelled)
            m_names.insert(QLatin1String(name));
        for (auto* expander : window->findChildren<Expander*>())
            m_expanders.append(expander);
    }

    // Measures every relabelled control that is on screen now.
    void measureVisible() {
        for (const QString& name : m_names) {
            auto* widget = m_window->findChild<QWidget*>(name);
            if (!widget || !widget->isVisibleTo(m_window) || !widget->isVisible()) continue;
            measure(widget, name);
        }
        for (Expander* expander : m_expanders)
            if (expander->isVisible()) measure(expander->header(), expander->objectName());
        QTabBar* bar = m_window->tabs()->tabBar();
        const int frame = bar->style()->pixelMetric(QStyle::PM_TabBarTabHSpace, nullptr, bar);
        for (int i = 0; i < bar->count(); ++i) {
            if (!bar->isTabVisible(i)) continue;
            const QString text = bar->tabText(i);
            const int needed = bar->fontMetrics().horizontalAdvance(text);
            const int room = bar->tabRect(i).width() - frame;
            m_measured.insert(QStringLiteral("tab ") + text);
            if (needed > room && bar->tabToolTip(i).isEmpty())
                clip({QStringLiteral("tab %1").arg(i), text, needed, room});
        }
    }

    // The data panel shows one expander at a time; open each in turn and measure its content.
    void measureEachExpander() {
        for (Expander* expander : m_expanders) {
            if (!expander->isVisible()) continue;
            const bool wasOpen = expander->isExpanded();
            expander->setExpanded(true);
            settle();
            measureVisible();
            expander->setExpanded(wasOpen);
            settle();
        }
    }

    const QList<Clipped>& clipped() const { return m_clipped; }
    int measuredCount() const { return static_cast<int>(m_measured.size()); }

private:
    // The same control is met again on each tab and with each expander open; it is reported once.
    void clip(const Clipped& clipped) {
        for (const Clipped& known : m_clipped)
            if (known.control == clipped.control && known.text == clipped.text) return;
        m_clipped.append(clipped);
    }

    void measure(QWidget* widget, const QString& name) {
        const QString text = captionOf(widget);
        const int room = roomForText(widget);
        if (text.trimmed().isEmpty() || room < 0) return;
        if (auto* label = qobject_cast<QLabel*>(widget); label && label->wordWrap()) {
            // A wrapping label needs the height of its wrapped text.
            m_measured.insert(name);
            if (label->heightForWidth(label->width()) > label->height())
                clip({name, text, label->heightForWidth(label->width()), label->height()});
            return;
        }
        const int needed = widget->fontMetrics().horizontalAdvance(text);
        m_measured.insert(name);
        if (needed > room && !elidedWithHint(widget, text)) clip({name, text, needed, room});
    }

    MainWindow* m_window;
    QSet<QString> m_names;
    QList<Expander*> m_expanders;
    QSet<QString> m_measured;
    QList<Clipped> m_clipped;
};

// The window in a shipped language at scale 1.0 and the design method asked for.
struct ShippedLanguageWindow {
    ProgramFolder folder;
    AppController* app = nullptr;
    MainWindow* window = nullptr;

    ShippedLanguageWindow(const char* code, bool ec3, const char* scale = "1")
        : folder(QStringList{QLatin1String(code)}) {
        const QString file = QStringLiteral("idioma/TarnelloLang%1.txt").arg(QLatin1String(code));
        QFile::remove(folder.file(file));
        EXPECT_TRUE(QFile::copy(QStringLiteral(TARNELLO_PROGRAM_DIR "/") + file, folder.file(file)));
        folder.writeSettings(
            SettingsText({{"Idioma", QLatin1String(code)},
                          {"AideScreenSize", QLatin1String(scale)},
                          {"AideDesignEC3_5", ec3 ? QStringLiteral("1") : QStringLiteral("0")},
                          {"Metric", QStringLiteral("1")},
                          {"MPa", QStringLiteral("1")},
                          {"gamma_M0Sel", QStringLiteral("1.00")},
                          {"gamma_M1Sel", QStringLiteral("1.15")}}));
        app = &folder.start();
        EXPECT_TRUE(app->acceptDisclaimer());
        window = app->mainWindow();
        // A moment to verify, so that the results and summary tabs open.
        if (auto* moment = window->findChild<NumberBox*>(ec3 ? "NB_MEd" : "NB_M_asd")) moment->setText("150");
        settle();
    }
};

std::string report(const QList<Clipped>& clipped) {
    std::string out;
    for (const Clipped& c : clipped)
        out += "\n  " + c.control.toStdString() + " \"" + c.text.toStdString() + "\" needs " +
               std::to_string(c.needed) + " px, has " + std::to_string(c.room);
    return out;
}

class CaptionFit : public ::testing::TestWithParam<const char*> {};

TEST_P(CaptionFit, EveryRelabelledCaptionFitsItsControlInBothDesignMethods) {
    for (const bool ec3 : {true, false}) {
        ShippedLanguageWindow shipped(GetParam(), ec3);
        MainWindow* window = shipped.window;
        ASSERT_NE(window, nullptr);
        ASSERT_TRUE(window->isVisible());
        ASSERT_EQ(window->findChild<QLabel*>(QStringLiteral("Lbl_WallLength"))->text().isEmpty(), false);
        FitCheck check(window);
        for (int tab = 0; tab < window->tabs()->count(); ++tab) {
            if (!window->tabs()->isTabVisible(tab) || !window->tabs()->isTabEnabled(tab)) continue;
            window->tabs()->setCurrentIndex(tab);
            settle();
            check.measureVisible();
            if (tab == window->tabIndex("TabSheetInput")) check.measureEachExpander();
        }
        // The walk reached the controls of every tab shown (a broken walk would measure next to nothing).
        EXPECT_GT(check.measuredCount(), ec3 ? 70 : 60) << (ec3 ? "EN 1993-5" : "ASD");
        EXPECT_TRUE(check.clipped().isEmpty()) << GetParam() << (ec3 ? " EN 1993-5" : " ASD")
                                               << ", clipped captions:" << report(check.clipped());
    }
}

// The divisor group of a Tessivar grade in water takes its caption (texts 87 and 88) without widening the
// data panel, and the steel quantities and the verdict keep their whole captions at the largest scale.
TEST_P(CaptionFit, TheDivisorGroupAndTheSteelQuantitiesFit) {
    ShippedLanguageWindow shipped(GetParam(), true);
    MainWindow* window = shipped.window;
    ASSERT_NE(window, nullptr);
    auto* panel = window->findChild<QWidget*>(QStringLiteral("FVSB_Data"));
    auto* group = window->findChild<QGroupBox*>(QStringLiteral("GB_A690"));
    ASSERT_NE(panel, nullptr);
    ASSERT_NE(group, nullptr);
    for (QWidget* parent = group; parent; parent = parent->parentWidget())
        if (auto* expander = qobject_cast<Expander*>(parent)) expander->setExpanded(true);
    settle();
    const int panelWidth = panel->width();
    window->findChild<QAbstractButton*>(QStringLiteral("ChB_SteelGradesAll"))->setChecked(true);
    auto* grades = window->findChild<QComboBox*>(QStringLiteral("CB_SteelGrades"));
    int tessivar = -1;
    for (int i = 0; i < grades->count() && tessivar < 0; ++i)
        if (grades->itemText(i).contains(QStringLiteral("Tessivar"))) tessivar = i;
    ASSERT_GE(tessivar, 0);
    grades->setCurrentIndex(tessivar);
    window->findChild<QAbstractButton*>(QStringLiteral("RB_Front_2"))->click();
    auto* detail = window->findChild<QComboBox*>(QStringLiteral("CB_Front_Detail"));
    for (const int entry : {2, 3}) {
        detail->setCurrentIndex(entry);
        emit detail->activated(entry);
        settle();
        const int needed = group->fontMetrics().horizontalAdvance(group->title());
        EXPECT_LE(needed, roomForText(group)) << GetParam() << " " << group->title().toStdString();
        EXPECT_LE(panel->width(), panelWidth) << GetParam() << ": the divisor caption widens the data panel";
    }

    ShippedLanguageWindow largest(GetParam(), true, "3");
    FitCheck check(largest.window);
    largest.window->tabs()->setCurrentIndex(largest.window->tabIndex("TabSheetInput"));
    settle();
    check.measureVisible();
    auto* side = largest.window->findChild<QScrollArea*>(QStringLiteral("FVSB_Side"));
    ASSERT_NE(side, nullptr);
    for (const char* name : {"Lbl_SSP_Pairs", "Lbl_WallLength_a", "Lbl_Total", "Lbl_Summary_0"}) {
        auto* label = largest.window->findChild<QLabel*>(QLatin1String(name));
        ASSERT_NE(label, nullptr) << name;
        // Inside the side column's view, or within reach of its scroll bar: never cut at the window's edge.
        const int right = label->mapTo(side->widget(), QPoint(label->width(), 0)).x();
        EXPECT_LE(right, side->viewport()->width() + side->horizontalScrollBar()->maximum())
            << GetParam() << " " << name;
        const QString text = label->text();
        const int wrapped = label->wordWrap() ? label->heightForWidth(label->width()) : -1;
        if (label->wordWrap())
            EXPECT_LE(wrapped, label->height()) << GetParam() << " " << name << " " << text.toStdString();
        else
            for (const QString& line : text.split(QLatin1Char('\n')))
                EXPECT_LE(label->fontMetrics().horizontalAdvance(line), roomForText(label))
                    << GetParam() << " " << name << " " << line.toStdString();
    }
    EXPECT_TRUE(check.clipped().isEmpty())
        << GetParam() << " at the largest scale:" << report(check.clipped());
}

// The header's hover hint follows its width: the full text while cut, none once it fits again.
TEST(ExpanderHeader, OffersItsTextAsHoverHintOnlyWhileCut) {
    Expander expander(QStringLiteral("E_Probe"));
    const QString text = QStringLiteral("Partial factors gamma_M0 | gamma_M1: 1.00 | 1.15");
    expander.setHeaderText(text);
    expander.resize(120, 40);
    expander.show();
    settle();
    EXPECT_EQ(expander.header()->toolTip(), text);
    expander.resize(expander.header()->fontMetrics().horizontalAdvance(text) + 80, 40);
    settle();
    EXPECT_TRUE(expander.header()->toolTip().isEmpty());
    expander.setHeaderText(text + text);
    EXPECT_EQ(expander.header()->toolTip(), text + text);
}

INSTANTIATE_TEST_SUITE_P(Shipped, CaptionFit, ::testing::ValuesIn(kLanguages),
                         [](const auto& info) { return std::string(info.param); });

} // namespace

} // namespace tarnello::ui::test
