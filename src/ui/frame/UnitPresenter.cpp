/*
 * Carries out a change of unit system from the unit menu. The three menu handlers and
 * applyStoredSystem lead to apply. apply sets the menu checks, the metric flag in the controller's
 * state and m_inForce, then rewrites the unit labels and captions, rounds the pile length when
 * going imperial, redisplays the input fields and converts the two project rate boxes. Finally it
 * emits unitsApplied for the tabs and reports the change on the status line. m_inForce remembers
 * the system last applied, so that a second switch to imperial does nothing and the rate boxes
 * know when to convert from mils.
 */
#include "frame/UnitPresenter.h"

#include "base/TextIds.h"
#include "base/Units.h"
#include "design/InputBounds.h"
#include "frame/AppController.h"
#include "frame/InputFieldsPresenter.h"
#include "frame/NumberText.h"
#include "frame/TextFormat.h"
#include "pages/FramePages.h"
#include "pages/InputPage.h"
#include "widgets/NumberBox.h"
#include "widgets/StatusLine.h"
#include "windows/MainWindow.h"

#include <QAction>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QRadioButton>
#include <QTabWidget>
#include <QTableWidget>

#include <algorithm>

namespace tarnello::ui {

UnitPresenter::UnitPresenter(AppController& controller, MainWindow& window)
    : m_controller(controller), m_window(window) {
    // The items check themselves when clicked; the handlers decide whether anything happens.
    connect(window.action("MenuBarMetricMPa"), &QAction::triggered, this, [this](bool checked) {
        if (!checked) {
            m_window.action("MenuBarMetricMPa")->setChecked(true); // already in force: nothing happens
            return;
        }
        chooseMPa();
    });
    connect(window.action("MenuBarMetricNmm2"), &QAction::triggered, this, [this](bool checked) {
        if (!checked) {
            m_window.action("MenuBarMetricNmm2")->setChecked(true);
            return;
        }
        chooseNmm2();
    });
    connect(window.action("MenuBarImperial"), &QAction::triggered, this, [this](bool checked) {
        if (!checked) {
            m_window.action("MenuBarImperial")->setChecked(true);
            return;
        }
        applyImperial();
    });
}

void UnitPresenter::applyStoredSystem() {
    // At start, the MPa item's check as loaded into the menu chooses between the two metric stress
    // units.
    if (m_controller.state().app.Units.MetricUnits) {
        if (m_window.action("MenuBarMetricMPa")->isChecked())
            chooseMPa();
        else
            chooseNmm2();
    } else {
        // The labels are set here because applyImperial returns at once when imperial is already
        // in force, and then apply would not set them.
        setLabels(false);
        applyImperial();
    }
}

void UnitPresenter::chooseMPa() {
    m_window.action("MenuBarMetricMPa")->setChecked(true);
    m_window.action("MenuBarMetricNmm2")->setChecked(false);
    // Both metric items run apply even when metric is already in force, because the stress label
    // differs between them.
    apply(true);
}

void UnitPresenter::chooseNmm2() {
    m_window.action("MenuBarMetricNmm2")->setChecked(true);
    m_window.action("MenuBarMetricMPa")->setChecked(false);
    apply(true);
}

void UnitPresenter::applyMetric() {
    apply(true);
}

void UnitPresenter::applyImperial() {
    // Only a real change to imperial runs, because each apply(false) divides the rate boxes by
    // kMmPerMil again.
    if (m_inForce == System::Imperial) return;
    apply(false);
}

void UnitPresenter::apply(bool metric) {
    FrameState& state = m_controller.state();
    // These are read before they are overwritten below: previousMetric goes to the tabs, and
    // fromImperial goes to the rate box conversion.
    const bool previousMetric = state.app.Units.MetricUnits;
    const bool fromImperial = m_inForce == System::Imperial;
    // 1: the unit menu items.
    m_window.action("MenuBarImperial")->setChecked(!metric);
    // Imperial clears both metric items; going metric leaves their checks as the caller set them.
    if (!metric) {
        m_window.action("MenuBarMetricMPa")->setChecked(false);
        m_window.action("MenuBarMetricNmm2")->setChecked(false);
    }
    state.app.Units.MetricUnits = metric;
    m_inForce = metric ? System::Metric : System::Imperial;
    // 4: the unit labels and the captions that name a unit.
    setLabels(metric);
    // 5: to imperial, the pile length moves to whole hundredths of a foot.
    if (!metric)
        state.app.Design.quantities.PileLength =
            PileLengthOnImperialSwitch(state.app.Design.quantities.PileLength);
    // 7, 8: the input fields and the project rate boxes in the new units.
    if (InputFieldsPresenter* fields = m_controller.inputFields()) fields->showInUnits();
    // This runs after m_inForce has changed, so the old system reaches it only through
    // fromImperial.
    convertRateBoxes(metric, fromImperial);
    // 2, 3, 6, 9, 10: grade strength, losses, lists and the verification belong to the tabs.
    emit m_controller.unitsApplied(metric, previousMetric);
    // 11: the status line says that the values are now shown in the new units.
    m_window.statusLine()->setMessage(m_controller.text(kTextUnitSystemChanged));
    if (m_window.tabs()->currentWidget() == m_window.ratesPage()) m_window.statusLine()->setBounds(QString());
}

void UnitPresenter::setLabels(bool metric) {
    FrameState& state = m_controller.state();
    // The MPa item's check decides the metric stress label, so the menu checks must be set before
    // this runs, as chooseMPa and chooseNmm2 do.
    state.app.Units.MetricStressMPa = m_window.action("MenuBarMetricMPa")->isChecked();
    state.app.Units.Labels = UnitLabelsFor(metric, state.app.Units.MetricStressMPa);
    const UnitLabels& l = state.app.Units.Labels;
    const struct {
        QString thickness, smallLength, length, modulus, inertia, area, stress, moment, shear, axial,
            massPerArea, mass;
    } u = {Q(l.ThicknessUnit), Q(l.SmallLengthUnit), Q(l.LengthUnit),      Q(l.ModulusUnit),
           Q(l.InertiaUnit),   Q(l.AreaUnit),        Q(l.StressUnit),      Q(l.MomentUnit),
           Q(l.ShearUnit),     Q(l.AxialUnit),       Q(l.MassPerAreaUnit), Q(l.MassUnit)};
    InputPage* input = m_window.inputPage();
    const auto set = [this](const char* name, const QString& text) {
        if (auto* label = m_window.findChild<QLabel*>(QLatin1String(name))) label->setText(text);
    };
    set("Lbl_MEdUnit", u.moment);
    set("Lbl_NEdUnit", u.axial);
    set("Lbl_VEdUnit", u.shear);
    for (const char* name : {"Lbl_WaterPressureUnit", "Lbl_BucklingLengthUnit", "Lbl_SSPLengthUnit",
                             "Lbl_WallLengthUnit", "Lbl_WallLengthUnit_a"})
        set(name, u.length);
    set("Lbl_TotalUnit", u.mass);
    set("Lbl_M_asdUnit", u.moment);
    set("Lbl_N_asdUnit", u.axial);
    set("Lbl_e_asdUnit", u.smallLength);

    auto* list = input->controls().sections;
    // A disabled section list counts as 0 entries. The count is right-justified to 5 characters,
    // so 42 gives "   42".
    const int entries = list->isEnabled() ? list->count() : 0;
    input->controls().sectionGroup->setTitle(
        FillFormat(QStringLiteral("  SSP: %s        Wel,ini (%s)"),
                   {QString::number(entries).rightJustified(5, QLatin1Char(' ')), u.modulus}));
    const QString grade = m_controller.text(kTextSteelGradeYieldStrength);
    // The imperial title names ksi directly; the metric title takes the stress label, either MPa
    // or N/mm².
    input->controls().gradeGroup->setTitle(metric ? FillFormat(QStringLiteral(" %s (%s) "), {grade, u.stress})
                                                  : FillFormat(QStringLiteral(" %s (ksi) "), grade));
    setProjectRateCaptions();

    auto* grid = input->controls().propertyGrid;
    // The units go in the grid's last column, in rows 1 to 14. Row 0 is left alone, and rows past
    // the grid's end are skipped.
    const int unitColumn = grid->columnCount() - 1;
    // Entry row-1 belongs to the row; for example, row 8 takes the degree sign.
    const QString units[] = {u.modulus,     u.modulus,     u.inertia,           u.area,        u.smallLength,
                             u.smallLength, u.smallLength, QStringLiteral("°"), u.smallLength, u.smallLength,
                             u.area,        u.modulus,     u.smallLength,       u.massPerArea};
    for (int row = 1; row <= 14 && row < grid->rowCount(); ++row) {
        auto* item = grid->item(row, unitColumn);
        // A missing cell gets a new item, which the table takes ownership of.
        if (!item) {
            item = new QTableWidgetItem;
            grid->setItem(row, unitColumn, item);
        }
        item->setText(QLatin1Char(' ') + units[row - 1]);
    }
}

void UnitPresenter::setProjectRateCaptions() {
    const FrameState& state = m_controller.state();
    auto* rates = m_window.ratesPage();
    auto* rates0 = rates->controls().projectRates;
    auto* rates1 = rates->controls().projectLosses;
    // Metric captions have one leading space; imperial captions have a trailing space as well.
    if (state.app.Units.MetricUnits) {
        rates0->setText(FillFormat(QStringLiteral(" %s"), m_controller.text(kTextRatesMmPerYear)));
        rates1->setText(FillFormat(QStringLiteral(" %s"), m_controller.text(kTextLossesMm)));
    } else {
        rates0->setText(FillFormat(QStringLiteral(" %s "), m_controller.text(kTextRatesMilsPerYear)));
        rates1->setText(FillFormat(QStringLiteral(" %s "), m_controller.text(kTextLossesMils)));
    }
    // With rates checked, the unit is a rate, mm or mils per year; with losses checked, it is the
    // thickness label.
    const QString unit =
        rates0->isChecked()
            ? FillFormat(QStringLiteral(" %s "),
                         m_controller.text(state.app.Units.MetricUnits ? kTextMmPerYear : kTextMilsPerYear))
            : Q(state.app.Units.Labels.ThicknessUnit);
    rates->controls().frontUnit->setText(unit);
    rates->controls().backUnit->setText(unit);
}

void UnitPresenter::convertRateBoxes(bool metric, bool fromImperial) {
    const SectionDatabase& db = m_controller.state().app.Database;
    const bool rates = m_window.ratesPage()->controls().projectRates->isChecked();
    // Maximum, decimals and display format come from the section database, for the rate or loss
    // mode and the new system.
    const FieldFormat format = ProjectRateFieldFormat(rates, metric, db);
    for (const char* name : {"NB_Front", "NB_Back"}) {
        auto* box = m_window.ratesPage()->control<NumberBox>(name);
        double value = 0;
        if (const auto number = ParseNumber(box->text()))
            value = *number;
        else
            box->setText(QStringLiteral("0")); // a text that is no number reads as 0
        box->setMaximum(format.maximum);
        box->setDecimals(format.decimals);
        // From imperial to metric the value is multiplied by kMmPerMil and capped at the new
        // maximum; to imperial it is divided by kMmPerMil. From metric to metric it keeps its
        // value and is only reformatted with the new decimals.
        double shown = value;
        if (metric && fromImperial)
            shown = std::min(value * kMmPerMil, format.maximum);
        else if (!metric)
            shown = value / kMmPerMil;
        box->setText(FormatText(format.format, {shown}));
    }
}

} // namespace tarnello::ui
