/*
 * Fills the results tab and its two memos from the design controller's latest evaluation. The
 * constructor builds the check-group rows once; refresh then takes the EC3 or the ASD path and
 * always rewrites the input summary. The EC3 path gathers the evaluation, inputs, display units,
 * action-box texts and tab state into Ec3DisplayInputs, builds the display and writes it through
 * the window writer. It then sets the hover hints, which read the beta_B hint slot the display has
 * just stored. The ASD path writes its safety factors, verdict and summary lines directly. The
 * memos pad labels in a fixed-pitch font to align their values.
 */
#include "verification/ResultsPresenter.h"
#include "base/TextIds.h"

#include "verification/ResultsLayout.h"

#include "base/Units.h"
#include "design/ResultView.h"
#include "frame/AppController.h"
#include "frame/DesignController.h"
#include "frame/FrameState.h"
#include "frame/HintPresenter.h"
#include "frame/NumberText.h"
#include "pages/FramePages.h"
#include "pages/InputPage.h"
#include "verification/Ec3ResultDisplay.h"
#include "verification/asd/VerifyASD.h"
#include "verification/ec3/VerifyEC3.h"
#include "widgets/NumberBox.h"
#include "windows/MainWindow.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QFontDatabase>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTabWidget>

namespace tarnello::ui {
namespace {

QString qs(const std::string& text) {
    return QString::fromStdString(text);
}

// A line edit that is not found gives an empty string.
QString boxText(MainWindow& window, const char* name) {
    auto* box = window.findChild<QLineEdit*>(QLatin1String(name));
    return box ? box->text() : QString();
}

// The memos align their columns with tabs after labels padded to 15 characters: a fixed-pitch font keeps
// them in line.
void fixedPitch(QPlainTextEdit* memo) {
    // The property marks a memo whose font is already set, so later calls return without replacing
    // the font.
    if (memo->property("fixedPitch").toBool()) return;
    QFont font = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    // The window's font is sized in pixels (it follows the scale); the memo keeps that size.
    if (memo->font().pixelSize() > 0)
        font.setPixelSize(memo->font().pixelSize());
    else if (memo->font().pointSizeF() > 0)
        font.setPointSizeF(memo->font().pointSizeF());
    memo->setFont(font);
    memo->setProperty("fixedPitch", true);
}

using MemoLines = QList<std::pair<QString, QString>>;

// One line of a memo: its label and its value.
std::pair<QString, QString> summaryPair(const QString& label, const QString& value) {
    return {label, value};
}

// Lines of a memo in two columns: a blank, the label padded with blanks to the longest label of the memo
// and two more, then the value. The memo's font has a fixed pitch, so the values align in every language
// and at every size (tab stops measured in one font do not follow the size the window's scale sets).
QString twoColumns(const MemoLines& lines) {
    // With the labels "fy" and "epsilon", width is 7 and each label is padded to 9. The line " fy"
    // followed by seven blanks puts every value after 10 characters. An empty list gives an empty
    // string.
    qsizetype width = 0;
    for (const auto& line : lines)
        width = std::max(width, line.first.size());
    QStringList out;
    for (const auto& [label, value] : lines)
        out << QLatin1Char(' ') + label.leftJustified(width + 2) + value;
    return out.join(QLatin1Char('\n'));
}

// Shows `text` unwrapped in `memo` and keeps the memo at least as wide as its longest line.
void showUnwrapped(QPlainTextEdit* memo, const QString& text) {
    memo->setLineWrapMode(QPlainTextEdit::NoWrap);
    // The text is replaced only when it differs, so an unchanged memo keeps its cursor and scroll
    // position.
    if (memo->toPlainText() != text) memo->setPlainText(text);
    // Polishing first lets a style sheet settle the font before it is measured.
    memo->ensurePolished();
    const QFontMetrics metrics(memo->font());
    int widest = 0;
    for (const QString& line : text.split(QLatin1Char('\n')))
        widest = std::max(widest, metrics.horizontalAdvance(line));
    const int margins = 2 * memo->frameWidth() + 2 * int(memo->document()->documentMargin());
    // The minimum width is the widest line plus the frame and document margins on both sides and
    // two average characters of slack.
    memo->setMinimumWidth(widest + margins + 2 * metrics.averageCharWidth());
}

} // namespace

ResultsPresenter::ResultsPresenter(AppController& controller, MainWindow& window,
                                   std::function<SelectionView()> selection)
    : QObject(&window), m_controller(controller), m_design(controller.design()), m_window(window),
      m_frame(controller.state()), m_writer(&window), m_selection(std::move(selection)) {
    // The rows are built once, before any refresh writes to their object names.
    BuildResultsContents(window.resultsPage());
}

const DesignEvaluation& ResultsPresenter::result() const {
    return m_design.result();
}

const DesignInputs& ResultsPresenter::inputs() const {
    return m_design.inputs();
}

DisplayUnits ResultsPresenter::displayUnits() const {
    // Imperial units follow the frame's metric flag; in metric, the stress setting chooses between
    // MPa and N/mm².
    if (!m_frame.metricUnits()) return DisplayUnits(UnitChoice::Imperial);
    return DisplayUnits(m_frame.app.Units.MetricStressMPa ? UnitChoice::Metric : UnitChoice::MetricNmm2);
}

void ResultsPresenter::refresh() {
    if (m_design.ec3())
        showEc3Results();
    else
        showAsdResults();
    // The input summary restates the inputs of this run: it follows every evaluation.
    showInputSummary();
}

// The display inputs hold references to these locals, and in.Checks points at the local checks, so
// `in` must not outlive this call.
void ResultsPresenter::showEc3Results() {
    const SectionDatabase& db = m_frame.app.Database;
    const DesignEvaluation& e = result();
    const Ec3Results& r = e.ec3;
    const DesignContext context = m_design.context();
    const std::vector<ResultRow> rows = Ec3ResultRows(e, inputs(), displayUnits(), context.format);
    const bool sectionSelected = m_selection().sectionSelected;
    // The summary depends on whether a section is selected, and the same flag goes into the
    // display inputs.
    const ResultSummary summary =
        Ec3ResultSummary(m_frame.app.Texts, context.format, e, inputs().ec3Actions, sectionSelected);
    Ec3DisplayInputs in(e.record, e.strengthAfterRun, r, inputs().ec3Actions, inputs().ec3, db.Ec3Table,
                        m_frame.app.Texts, rows, summary);
    const std::vector<CheckView> checks =
        Ec3CheckViews(e, inputs(), m_frame.app.Texts, displayUnits(), context.format);
    in.Checks = &checks;
    in.IsUType = e.isUType;
    in.GradeFy = e.gradeFy;
    in.LossTotal = result().lossTotal;
    in.MetricUnits = m_frame.metricUnits();
    in.DecimalSeparator = NumberBox::decimalSeparator();
    in.LengthUnit = Q(m_frame.app.Units.Labels.LengthUnit);
    in.StressUnit = Q(m_frame.app.Units.Labels.StressUnit);
    in.MEdText = boxText(m_window, "NB_MEd");
    in.VEdText = boxText(m_window, "NB_VEd");
    in.NEdText = boxText(m_window, "NB_NEd");
    in.WaterPressureText = boxText(m_window, "NB_WaterPressure");
    in.SectionSelected = sectionSelected;
    // The chart tab's state is read now and passed in, so the display can tell which tab is
    // showing.
    in.ChartTabActive = m_window.tabs()->currentWidget() == m_window.chartsPage();
    const Ec3Display display = BuildEc3Display(in);
    ApplyEc3Display(display, m_writer);
    // The beta_B hint must be stored before showFormulaHints, which reads m_betaBHint.
    m_betaBHint = display.betaBHint;
    showFormulaHints();

    // The results tab needs available results that the strength state does not block; the
    // safety-factor table tab needs only available results.
    const bool available = r.ResultsAvailable && !e.strengthAfterRun.ResultsBlocked;
    m_window.setTabEnabled("TabSheetResults", available);
    m_window.setTabEnabled("TabSheetSFTable", r.ResultsAvailable);
    if (QAction* print = m_window.action("MenuBarPrint"))
        print->setEnabled(m_selection().listNotEmpty); // a report of any outcome, from any tab
}

// The hover hints that carry the run's formulas and values.
void ResultsPresenter::showFormulaHints() {
    // Without a hint presenter no hint is set.
    HintPresenter* hints = m_controller.hints();
    if (!hints) return;
    const Ec3Results& r = result().ec3;
    auto set = [hints](std::initializer_list<const char*> controls, const std::string& text) {
        // An empty text sets nothing, so the control keeps the hint it already had.
        if (text.empty()) return;
        for (const char* control : controls)
            hints->setHint(QLatin1String(control), Q(text));
    };
    // The formulas written out with the quantities the run used (f_y,red, f_y of Class 3, beta_B, the
    // reduced properties), as the report and the command-line tool print them.
    const std::vector<CheckView> checks = Ec3CheckViews(result(), inputs(), m_frame.app.Texts);
    // Finds the check by id and its formula by symbol and formats it with the display format. When
    // either is missing it returns the fallback: the run's own formula text or an empty string,
    // which set then skips.
    auto worked = [&](const char* id, const char* symbol, const std::string& otherwise) {
        if (const CheckView* check = FindCheck(checks, id))
            for (const WorkedFormula& formula : check->formulas)
                if (formula.symbol == symbol) return formula.Text(m_frame.app.Display.Format);
        return otherwise;
    };
    set({"Lbl_McRd", "Lbl_McRd_1", "Lbl_McRd_2"}, worked("bending", "M_c,Rd", r.McRdFormulaText));
    set({"Lbl_McRdRedWater", "Lbl_McRdRedWater_1", "Lbl_McRdRedWater_2"},
        worked("water_pressure", "M_c,Rd,red", r.McRdWaterFormulaText));
    set({"Lbl_fyredWater"}, worked("water_pressure", "f_y,red", std::string()));
    set({"Lbl_rho_p", "Lbl_rho_p_1", "Lbl_rho_p_2"}, r.WaterCheckText);
    set({"Lbl_fbv", "Lbl_fbv_1", "Lbl_fbv_2"}, worked("shear_buckling", "f_bv", r.FbvFormulaText));
    set({"Lbl_VbRd"}, worked("shear_buckling", "V_b,Rd", std::string()));
    set({"Lbl_VplRd"}, worked("shear", "V_pl,Rd", std::string()));
    set({"Lbl_MVRd"}, worked("bending_shear", "M_V,Rd", std::string()));
    set({"Lbl_NplRd"}, worked("axial", "N_pl,Rd", std::string()));
    set({"Lbl_Ncr"}, worked("buckling", "N_cr", std::string()));
    set({"Lbl_Result_k"}, r.AxialLimitHintText);
    set({"Lbl_Buckling", "Lbl_Buckling_1"}, worked("buckling", "interaction", r.InteractionFormulaText));
    set({"Lbl_MNRd"}, worked("bending_axial", "M_N,Rd", std::string()));
    set({"Lbl_MNRdRed"}, worked("bending_axial_shear", "M_N,V,Rd", std::string()));
    // The water group has its own hint slot on Lbl_betaB_a while it is shown; beta_B's hint otherwise.
    const QString beta = m_betaBHint.isEmpty() ? m_controller.text(kTextBetaBHint) : m_betaBHint;
    for (const char* control : {"Lbl_betaB_a", "Lbl_betaB_a1", "Lbl_betaB_a2"})
        hints->setHint(QLatin1String(control), beta);
}

void ResultsPresenter::showAsdResults() {
    const AsdActions& actions = inputs().asdActions;
    const std::vector<ResultRow> rows = AsdResultRows(result(), inputs());
    m_writer.setText(QStringLiteral("Lbl_Result_SF_Ini"), qs(FindRow(rows, "sf_initial")->text));
    m_writer.setText(QStringLiteral("Lbl_Result_SF_Red"), qs(FindRow(rows, "sf_reduced")->text));
    const bool chartActive = m_window.tabs()->currentWidget() == m_window.chartsPage();
    // Without a reduced section modulus, the reduced ratio and class show "..."; while the chart
    // tab is active they are left as they are.
    if (result().record.WelRed <= 0 && !chartActive) {
        m_writer.setText(QStringLiteral("Lbl_btfEpsilonRed"), QStringLiteral("..."));
        m_writer.setText(QStringLiteral("Lbl_ClassRed"), QStringLiteral("..."));
    }
    if (QAction* print = m_window.action("MenuBarPrint")) print->setEnabled(m_selection().listNotEmpty);
    // The summary and verdict of the presentation of the results, on one line.
    const ResultSummary verdict = AsdResultSummary(m_frame.app.Texts, result(), actions);
    // The verdict picture is hidden while the summary waits for actions; otherwise it shows pass
    // or fail.
    m_writer.setVerdictVisible(QStringLiteral("TI_SSPSel"), !verdict.awaitingActions, verdict.passed);
    const QString summary = qs(verdict.Joined(" "));
    // Grey while actions are awaited, the pass summary colour on a pass, the fail colour
    // otherwise.
    const QColor colour = verdict.awaitingActions ? kNotApplicableColour
                          : verdict.passed        ? kPassSummaryColour
                                                  : kFailColour;
    m_writer.setText(QStringLiteral("Lbl_Summary_0"), summary, colour);
    // Both summary lines get the same text and colour.
    m_writer.setText(QStringLiteral("Lbl_Summary_1"), summary, colour);
    // The safety-factor table tab needs a nonzero ASD moment or axial force.
    m_window.setTabEnabled("TabSheetSFTable", actions.MAsd != 0 || actions.NAsd != 0);
}

void ResultsPresenter::showClassLabels() {
    const CurrentSectionRecord& s = result().record;
    const ClassificationState& c = result().strengthAfterRun;
    const bool chartActive = m_window.tabs()->currentWidget() == m_window.chartsPage();
    const QString dots = QStringLiteral("...");
    auto number = [](double v, int decimals) { return FormatFixed(v, decimals); };
    // The initial ratio and class are written only when the initial section modulus is positive;
    // otherwise they keep their previous text.
    if (s.WelIni > 0) {
        m_writer.setText(QStringLiteral("Lbl_btfEpsilon"), number(s.RatioIni, 0));
        m_writer.setText(QStringLiteral("Lbl_ClassIni"), QString::number(c.TrueClassIni));
    }
    if (!chartActive) {
        // The reduced values need the reduced class flag, a positive reduced modulus and some
        // thickness loss. While the chart tab is active the reduced labels are not touched.
        const bool shown = c.ReducedClassShown && s.WelRed > 0 && result().lossTotal > 0;
        m_writer.setText(QStringLiteral("Lbl_btfEpsilonRed"), shown ? number(s.RatioRed, 0) : dots);
        m_writer.setText(QStringLiteral("Lbl_ClassRed"), shown ? QString::number(c.TrueClassRed) : dots);
    }
    if (c.FyClass3 > 0) {
        // The Class 3 yield strength is stored in MPa and divided by kMPaPerKsi for imperial
        // display.
        const double fy = m_frame.metricUnits() ? c.FyClass3 : c.FyClass3 / kMPaPerKsi;
        m_writer.setText(QStringLiteral("Lbl_f_ymaxClass3"),
                         number(fy, 1) + QLatin1Char(' ') + Q(m_frame.app.Units.Labels.StressUnit));
        m_writer.setText(QStringLiteral("Lbl_Epsilon_c"), number(c.EpsInForce, 3));
    } else {
        m_writer.setText(QStringLiteral("Lbl_f_ymaxClass3"), dots);
        m_writer.setText(QStringLiteral("Lbl_Epsilon_c"), dots);
    }
    // The labels that have a value to show are enabled.
    m_writer.setEnabled(QStringLiteral("Lbl_ClassIni"), s.WelIni > 0);
    m_writer.setEnabled(QStringLiteral("Lbl_ClassRed"), result().lossTotal > 0 && s.WelRed > 0);
    m_writer.setEnabled(QStringLiteral("Lbl_f_ymaxClass3"), c.FyClass3 > 0);
    // The ASD class note is visible only when EC3 is not the design method.
    m_writer.setVisible(QStringLiteral("Lbl_ASD_Info_Class"), !m_frame.designMethodEC3());
}

void ResultsPresenter::showInputSummary() {
    const CurrentSectionRecord& s = result().record;
    const ClassificationState& c = result().strengthAfterRun;
    const Ec3Parameters& params = inputs().ec3;
    const Ec3Actions& actions = inputs().ec3Actions;
    const UnitLabels& u = m_frame.app.Units.Labels;
    const bool metric = m_frame.metricUnits();
    MemoLines lines;
    // Without a positive initial section modulus the memo gets no lines and is cleared.
    if (s.WelIni > 0) {
        const double loss = result().lossTotal;
        auto text = [this](int n) { return m_controller.text(n); };
        lines << summaryPair(text(kTextSection), qs(s.CurrentSectionName).trimmed());
        lines << summaryPair(text(kTextSteelGrade), qs(m_selection().gradeText).trimmed());
        lines << summaryPair(QStringLiteral("fy"), (metric ? FormatFixed(result().gradeFy, 0)
                                                           : FormatFixed(result().gradeFy / kMPaPerKsi, 1)) +
                                                       QLatin1Char(' ') + Q(u.StressUnit));
        lines << summaryPair(QStringLiteral("epsilon"), FormatFixed(result().gradeEpsilon, 3));
        const QString classIni = QString::number(c.ClassInfoIni);
        // With no thickness loss a single class line is written. With loss, the memo lists the
        // initial class, the service life, the loss and, when the reduced modulus is positive, the
        // reduced class.
        if (loss <= 0) {
            lines << summaryPair(text(kTextClass), classIni);
        } else {
            lines << summaryPair(text(kTextClassInitial), classIni);
            const QString life = m_window.inputPage()->controls().serviceLife->currentText().trimmed();
            lines << summaryPair(text(kTextServiceLife), life + QLatin1Char(' ') + text(kTextYears));
            lines << summaryPair(text(kTextLossOfThickness),
                                 (metric ? FormatFixed(loss, 3) : FormatFixed(loss / kMmPerMil, 0)) +
                                     QLatin1Char(' ') + Q(u.ThicknessUnit));
            if (s.WelRed > 0) lines << summaryPair(text(kTextClassReduced), QString::number(c.ClassInfoRed));
        }
        if (c.FyClass3 > 0) {
            const double fy = metric ? c.FyClass3 : c.FyClass3 / kMPaPerKsi;
            lines << summaryPair(text(kTextClass3) + QStringLiteral(": fy,red"),
                                 FormatFixed(fy, 1) + QLatin1Char(' ') + Q(u.StressUnit));
            lines << summaryPair(text(kTextReduced) + QStringLiteral(" epsilon"),
                                 FormatFixed(c.EpsInForce, 3));
        }
        lines << summaryPair(QStringLiteral("gamma_M0"), FormatFixed(params.GammaM0Used, 2));
        // gamma_M1 and the buckling length appear only when the axial force, moment and buckling
        // length are all positive and buckling is verified.
        if (actions.NEd > 0 && actions.MEd > 0 && params.BucklingLength > 0 && params.VerifyBuckling) {
            lines << summaryPair(QStringLiteral("gamma_M1"), FormatFixed(params.GammaM1Used, 2));
            const double l = metric ? params.BucklingLength : params.BucklingLength / kMetresPerFoot;
            lines << summaryPair(text(kTextBucklingLength),
                                 FormatFixed(l, 1) + QLatin1Char(' ') + Q(u.LengthUnit));
        }
    }
    if (auto* memo = m_window.findChild<QPlainTextEdit*>(QStringLiteral("Memo_Summary"))) {
        fixedPitch(memo);
        const QString text = twoColumns(lines);
        if (memo->toPlainText() != text) memo->setPlainText(text);
        memo->setStyleSheet(QStringLiteral("color: %1;").arg(kFailColour.name()));
    }

    MemoLines notes;
    notes << summaryPair(QStringLiteral("M"), Q(u.MomentUnit))
          << summaryPair(QStringLiteral("V"), Q(u.ShearUnit))
          << summaryPair(QStringLiteral("N"), Q(u.AxialUnit))
          << summaryPair(QStringLiteral("Wel, Wpl"), Q(u.ModulusUnit))
          << summaryPair(QStringLiteral("fy, fbv"), Q(u.StressUnit))
          << summaryPair(m_controller.text(kTextAllValues), m_controller.text(kTextPerUnitLengthOfWall));
    // The units memo of the results tab (the summary tab has a notes memo of its own).
    QWidget* results = m_window.resultsPage();
    // Only the results page is searched; Memo_Notes is preferred and Memo_Units is the fallback.
    QPlainTextEdit* units = results->findChild<QPlainTextEdit*>(QStringLiteral("Memo_Notes"));
    if (!units) units = results->findChild<QPlainTextEdit*>(QStringLiteral("Memo_Units"));
    if (units) {
        fixedPitch(units);
        // The units memo is unwrapped and widened to its longest line, unlike the summary memo.
        showUnwrapped(units, twoColumns(notes));
    }
}

} // namespace tarnello::ui
