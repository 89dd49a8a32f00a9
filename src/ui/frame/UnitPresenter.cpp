#include "frame/UnitPresenter.h"

#include "frame/AppController.h"
#include "frame/InputFieldsPresenter.h"
#include "frame/NumberText.h"
#include "frame/TextFormat.h"
#include "frame/WindowScale.h"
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

namespace {
constexpr double kMetresPerFoot = 0.304799;
constexpr double kMmPerMil = 0.025399956;
} // namespace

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
    if (m_controller.state().metricUnits) {
        if (m_window.action("MenuBarMetricMPa")->isChecked())
            chooseMPa();
        else
            chooseNmm2();
    } else {
        setLabels(false);
        applyImperial();
    }
}

void UnitPresenter::chooseMPa() {
    m_window.action("MenuBarMetricMPa")->setChecked(true);
    m_window.action("MenuBarMetricNmm2")->setChecked(false);
    apply(true);
}

void UnitPresenter::chooseNmm2() {
    m_window.action("MenuBarMetricNmm2")->setChecked(true);
    m_window.action("MenuBarMetricMPa")->setChecked(false);
    apply(true);
}

void UnitPresenter::applyMetric() { apply(true); }

void UnitPresenter::applyImperial() {
    if (m_inForce == System::Imperial) return;
    apply(false);
}

void UnitPresenter::apply(bool metric) {
    FrameState& state = m_controller.state();
    const bool previousMetric = state.metricUnits;
    const bool fromImperial = m_inForce == System::Imperial;
    // 1
    m_window.action("MenuBarImperial")->setChecked(!metric);
    if (!metric) {
        m_window.action("MenuBarMetricMPa")->setChecked(false);
        m_window.action("MenuBarMetricNmm2")->setChecked(false);
    }
    state.metricUnits = metric;
    m_inForce = metric ? System::Metric : System::Imperial;
    // 4
    setLabels(metric);
    // 5: to imperial, the pile length moves to whole hundredths of a foot.
    if (!metric)
        state.pileLength = RoundDecimalsHalfEven(state.pileLength / kMetresPerFoot * 100.0, 0) * kMetresPerFoot / 100.0;
    // 7, 8
    if (InputFieldsPresenter* fields = m_controller.inputFields()) fields->showInUnits();
    convertRateBoxes(metric, fromImperial);
    // 2, 3, 6, 9, 10: grade strength, losses, lists and the verification belong to the tabs.
    emit m_controller.unitsApplied(metric, previousMetric);
    // 11
    try {
        m_window.statusLine()->setMessage(m_controller.text(106));
    } catch (const std::exception&) {
    }
    if (m_window.tabs()->currentWidget() == m_window.ratesPage()) m_window.statusLine()->setBounds(QString());
}

void UnitPresenter::setLabels(bool metric) {
    FrameState& state = m_controller.state();
    state.units = metric ? MetricUnitLabels(m_window.action("MenuBarMetricMPa")->isChecked()) : ImperialUnitLabels();
    const UnitLabels& u = state.units;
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

    auto* list = input->control<QListWidget>("LB_SSP");
    const int entries = list->isEnabled() ? list->count() : 0;
    input->control<QGroupBox>("GB_SSP")->setTitle(
        FillFormat(QStringLiteral("  SSP: %s        Wel,ini (%s)"),
                   {QString::number(entries).rightJustified(5, QLatin1Char(' ')), u.modulus}));
    try {
        const QString grade = m_controller.text(79);
        input->control<QGroupBox>("GB_SteelGrades")
            ->setTitle(metric ? FillFormat(QStringLiteral(" %s (%s) "), {grade, u.stress})
                              : FillFormat(QStringLiteral(" %s (ksi) "), grade));
    } catch (const std::exception&) {
    }
    setProjectRateCaptions();

    auto* grid = input->control<QTableWidget>("StGr_RedProp");
    const int unitColumn = grid->columnCount() - 1;
    const QString units[] = {u.modulus,     u.modulus,     u.inertia, u.area,    u.smallLength,
                             u.smallLength, u.smallLength, QStringLiteral("°"), u.smallLength, u.smallLength,
                             u.area,        u.modulus,     u.smallLength, u.massPerArea};
    for (int row = 1; row <= 14 && row < grid->rowCount(); ++row) {
        auto* item = grid->item(row, unitColumn);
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
    auto* rates0 = rates->control<QRadioButton>("RB_ProjectRates_0");
    auto* rates1 = rates->control<QRadioButton>("RB_ProjectRates_1");
    try {
        if (state.metricUnits) {
            rates0->setText(FillFormat(QStringLiteral(" %s"), m_controller.text(83)));
            rates1->setText(FillFormat(QStringLiteral(" %s"), m_controller.text(84)));
        } else {
            rates0->setText(FillFormat(QStringLiteral(" %s "), m_controller.text(80)));
            rates1->setText(FillFormat(QStringLiteral(" %s "), m_controller.text(81)));
        }
        const QString unit = rates0->isChecked()
                                 ? FillFormat(QStringLiteral(" %s "), m_controller.text(state.metricUnits ? 85 : 82))
                                 : state.units.thickness;
        rates->control<QLabel>("Lbl_Front3")->setText(unit);
        rates->control<QLabel>("Lbl_Back3")->setText(unit);
    } catch (const std::exception&) {
    }
}

void UnitPresenter::convertRateBoxes(bool metric, bool fromImperial) {
    const SectionDatabase& db = m_controller.state().database;
    const bool rates = m_window.ratesPage()->control<QRadioButton>("RB_ProjectRates_0")->isChecked();
    for (const char* name : {"NB_Front", "NB_Back"}) {
        auto* box = m_window.ratesPage()->control<NumberBox>(name);
        double value = 0;
        if (const auto number = ParseNumber(box->text()))
            value = *number;
        else
            box->setText(QStringLiteral("0"));
        if (metric) {
            const double maximum = rates ? db.MaxProjectRate : db.MaxLoss;
            const int decimals = rates ? 3 : 2;
            if (fromImperial) value = std::min(value * kMmPerMil, maximum);
            box->setMaximum(maximum);
            box->setDecimals(decimals);
            box->setText(FormatFixed(value, decimals));
        } else {
            const int decimals = rates ? 2 : 1;
            box->setMaximum(rates ? db.MaxProjectRateImperial : db.MaxLossMils);
            box->setDecimals(decimals);
            box->setText(FormatFixed(value / kMmPerMil, decimals));
        }
    }
}

} // namespace tarnello::ui
