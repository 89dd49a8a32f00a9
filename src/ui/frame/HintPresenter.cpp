/*
 * Keeps one hover hint per control object name and shows it on the main window's status line while
 * the pointer is over that control. The texts come from a fixed table of groups, each filling its
 * format with one language text, and rebuild() reruns on every languageLoaded signal. A control
 * gets the event filter once, at the first setHint for its name; later calls only replace the
 * stored text.
 */
#include "frame/HintPresenter.h"

#include "base/TextIds.h"
#include "frame/AppController.h"
#include "frame/TextFormat.h"
#include "widgets/StatusLine.h"
#include "windows/MainWindow.h"

#include <QEvent>
#include <QWidget>

namespace tarnello::ui {

namespace {

// One hint shared by several object names: the language text id and a format whose %s takes that
// text.
struct HintGroup {
    QStringList controls;
    int text;
    const char* format;
};

const QList<HintGroup>& hintGroups() {
    // A function-local static, built once on first use.
    static const QList<HintGroup> groups = {
        {{"NB_MEd", "Lbl_MEd_1", "Lbl_MEd_2"}, kTextMEdHint, "%s"},
        {{"NB_VEd", "Lbl_VEd_1", "Lbl_VEd_2"}, kTextVEdHint, "%s"},
        {{"NB_NEd", "Lbl_NEd_1", "Lbl_NEd_2"}, kTextNEdHint, "%s"},
        {{"NB_BucklingLength", "Lbl_BucklingLength"}, kTextBucklingLengthHint, "%s fig. 5.2 & 5.3"},
        {{"NB_WaterPressure", "Lbl_WaterPressure"}, kTextWaterLevelDifferenceHint, "%s"},
        {{"CB_ZInterlocks"}, kTextInterlocksWeldedHint, "%s, rho_p = 1.0."},
        {{"E_RedBeta"}, kTextReductionFactors, "%s"},
        {{"NB_betaB", "Lbl_betaB_1", "Lbl_betaB_2"}, kTextBetaBHint, "%s"},
        {{"NB_betaD", "Lbl_betaD_1", "Lbl_betaD_2"}, kTextBetaDHint, "%s"},
        {{"GB_SteelGrades"}, kTextSteelGradeGroupHint, "%s"},
        {{"CB_SteelGrades", "CB_SteelGrades_Graph"}, kTextSteelGradeListHint, "%s"},
        {{"ChB_SteelGradesAll"}, kTextShowAllHint, "%s"},
        {{"GB_Class4", "ChB_Class4_Red_fy"}, kTextClass4Hint, "%s"},
        {{"GB_A690"}, kTextFrontLossDivisorHint, "%s"},
        {{"CB_gamma_NAD"}, kTextPartialFactorAnnexHint, "%s"},
        {{"GB_SurfaceProtection", "CE_ProtectionFront", "CE_ProtectionBack"},
         kTextSurfaceProtectionHint,
         "%s"},
        {{"Lbl_ClassIni_1", "Lbl_ClassIni"}, kTextInitialClassHint, "%s"},
        {{"Lbl_ClassRed_1", "Lbl_ClassRed", "Lbl_ASD_Info_Class"}, kTextReducedClassHint, "%s"},
        {{"Lbl_f_ymaxClass3", "Lbl_f_ymaxClass3_1", "Lbl_f_ymaxClass3_2"}, kTextFyClass3Hint, "%s"},
        {{"GB_ListLoss"}, kTextLossUsedHint, "%s"},
        {{"ChB_LossT"}, kTextFixedScaleHint, "%s"},
        {{"ChB_Wel"}, kTextShowElasticModulusHint, "%s"},
        {{"ChB_Wpl"}, kTextShowPlasticModulusHint, "%s"},
        {{"NB_M_asd", "Lbl_M_asd_1", "Lbl_M_asd_2"}, kTextAsdBendingMoment, "%s"},
        {{"NB_N_asd", "Lbl_N_asd_1", "Lbl_N_asd_2"}, kTextAsdAxialCompression, "%s"},
        {{"NB_e_asd", "Lbl_e_asd_1", "Lbl_e_asd_2"}, kTextAsdEccentricity, "%s"},
    };
    return groups;
}

} // namespace

HintPresenter::HintPresenter(AppController& controller, MainWindow& window)
    : m_controller(controller), m_window(window) {
    connect(&controller, &AppController::languageLoaded, this, &HintPresenter::rebuild);
}

void HintPresenter::rebuild() {
    for (const HintGroup& group : hintGroups()) {
        // FillFormat puts the language text into the format; for example, "%s fig. 5.2 & 5.3"
        // appends a fixed reference to the buckling-length text.
        const QString text = FillFormat(QString::fromUtf8(group.format), m_controller.text(group.text));
        for (const QString& control : group.controls)
            setHint(control, text);
    }
}

void HintPresenter::setHint(const QString& control, const QString& text) {
    // The text is always stored, but hover handling is set up only for a name not seen before.
    const bool known = m_hints.contains(control);
    m_hints.insert(control, text);
    if (known) return;
    // A name with no matching child at its first call keeps its text but never gets the filter,
    // since later calls return early.
    if (QWidget* widget = m_window.findChild<QWidget*>(control)) {
        widget->setAttribute(Qt::WA_Hover);
        widget->installEventFilter(this);
    }
}

bool HintPresenter::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::Enter) {
        // The text is looked up by the watched object's name at each enter, so a hint replaced
        // later is shown on the next enter.
        m_window.statusLine()->setHint(m_hints.value(watched->objectName()));
    } else if (event->type() == QEvent::Leave) {
        m_window.statusLine()->setHint(QString()); // AnyHintLeave
    }
    // Events are passed on, never consumed.
    return QObject::eventFilter(watched, event);
}

} // namespace tarnello::ui
