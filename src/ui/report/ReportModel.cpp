/*
 * Builds a layout-free ReportModel from a ReportSource: header and footer texts, a head of actions
 * and corrosion, the section property grid, and blocks of lines for the design inputs,
 * classification, each EC3 check or the ASD safety factors, the steel quantities and the verdict.
 * Builder::build first derives the results tab's presentation (display labels, picture marks,
 * check views, summary, verdict) into member state; the section methods then read only that state
 * and the source, so they must run after it is filled. Most printed values come from those labels
 * and check texts, so the report shows the tab's own wording; numbers from the evaluation mostly
 * pick signs and decide which lines appear.
 */
#include "report/ReportModel.h"

#include "base/Rounding.h"
#include "base/TextIds.h"
#include "base/Units.h"
#include "design/AppState.h"
#include "design/ResultRows.h"
#include "design/ResultView.h"
#include "project/ProjectFile.h"
#include "sections/SectionProperties.h"
#include "sections/SectionSketchName.h"
#include "sections/SteelQuantities.h"
#include "verification/Ec3ResultDisplay.h"

#include <stdexcept>
#include <tuple>

namespace tarnello::ui {
namespace {

// Display labels equal to this text mean a value that was not computed; several check blocks
// compare against it to print a "not required" line in place of the value.
const QString kNone = QStringLiteral("= ...");
// The comparison signs carry their own spaces, so the symbol of the action can follow them
// directly.
const QString kGe = QStringLiteral(" \u2265 ");
const QString kLt = QStringLiteral(" < ");
const QColor kOrangeRed = QColor::fromRgba(0xFFFF4500);

QString qs(const std::string& text) {
    return QString::fromStdString(text);
}

// A value label of the results tab without its "= " (or ": ") lead; other texts stay whole ("> 20").
QString valueOf(const QString& label) {
    // For example "= 12.3" gives "12.3" and ": yes" gives "yes"; a label without either lead, such
    // as "> 20", is returned whole.
    if (label.startsWith(QLatin1String("= ")) || label.startsWith(QLatin1String(": "))) return label.mid(2);
    return label;
}

// "&&" of a caption shown as "&", a single "&" (a mnemonic) dropped.
QString captionText(QString caption) {
    // A doubled ampersand is parked as \x01 while single ones are removed, then restored: "Walls
    // && piles" gives "Walls & piles", "&Length" gives "Length".
    caption.replace(QLatin1String("&&"), QStringLiteral("\x01"));
    caption.remove(QLatin1Char('&'));
    caption.replace(QLatin1Char('\x01'), QLatin1Char('&'));
    return caption.trimmed();
}

// Gathers one report from one source; the reference members point into the source, so the source
// must outlive the builder, which BuildReportModel keeps as a temporary. build fills the m_
// members that every section method reads, so a Builder is meant to run build once.
class Builder {
public:
    // UnitLabelsFor receives the metric flag and whether the units are other than MetricNmm2; both
    // come from the same unit choice as `units`.
    explicit Builder(const ReportSource& source)
        : s(source), t(*source.texts), db(*source.database), e(source.evaluation), in(source.inputs),
          units(source.units), metric(source.units != UnitChoice::Imperial),
          labels(UnitLabelsFor(metric, source.units != UnitChoice::MetricNmm2)) {}

    ReportModel build();

private:
    QString text(int number) const { return qs(t.Text(number)); }
    QString fixed(double value, int decimals) const { return qs(FormatFixed(value, decimals, s.format)); }
    QString unit(const std::string& label) const { return qs(label); }
    // Prefers the text as the user typed it; only an empty text is replaced by the value formatted
    // with the field's own format.
    QString fieldText(const QString& given, InputField field, double metricValue) const;
    // " ≥ " or " < " of the resistance and the action, compared rounded to whole numbers.
    static QString sign(double resistance, double action) {
        // Both sides are rounded before comparing, so 99.6 against 100.4 rounds to 100 and 100 and
        // prints " ≥ ", although the raw resistance is smaller.
        return RoundHalfEven(resistance) >= RoundHalfEven(action) ? kGe : kLt;
    }
    // A picture the results tab hides gives no mark; a visible one gives Passed or Failed by its
    // `passed` flag. A name absent from the hash yields a default-constructed PictureShow.
    ReportMark mark(const char* picture) const {
        const PictureShow shown = m_pictures.value(QLatin1String(picture));
        if (!shown.visible) return ReportMark::None;
        return shown.passed ? ReportMark::Passed : ReportMark::Failed;
    }
    // A name absent from the display labels yields the text of a default-constructed label, since
    // QHash::value returns a default value.
    QString label(const char* name) const { return m_display.labels.value(QLatin1String(name)).text; }

    // Captions pass through captionText, so mnemonic ampersands never reach the page.
    static ReportLine heading(const QString& caption) {
        ReportLine line;
        line.kind = ReportLine::Kind::Heading;
        line.label = captionText(caption);
        line.bold = true;
        line.gapBefore = 0.5;
        return line;
    }
    static ReportLine item(const QString& symbol, const QString& subscript, const QString& value,
                           const QString& unit = QString()) {
        ReportLine line;
        line.symbol = symbol;
        line.subscript = subscript;
        line.value = value;
        line.unit = unit;
        return line;
    }
    // A result line: symbol, value from a result label, unit, the comparison with the action, the mark.
    ReportLine result(const QString& symbol, const QString& subscript, const char* checkId,
                      const char* valueLabel, const QString& unitText, double resistance, double action,
                      QChar actionSymbol, const char* picture, const std::string& formula) const {
        // The resistance as the view of the checks writes it (the results tab shows the same text).
        const CheckView* check = FindCheck(m_checks, checkId);
        // The check view's resistance text wins; the display label is only the fallback when the
        // check is missing or its text is empty.
        ReportLine line = item(symbol, subscript,
                               check && !check->resistanceText.empty() ? qs(check->resistanceText)
                                                                       : valueOf(label(valueLabel)),
                               unitText);
        // For example a resistance that rounds to at least the action and the symbol 'M' give " ≥
        // M", with " Ed " as its subscript.
        line.comparison = sign(resistance, action) + actionSymbol;
        line.comparisonSub = QStringLiteral(" Ed ");
        line.mark = mark(picture);
        line.formula = qs(formula);
        return line;
    }

    void head(ReportModel& m);
    void grid(ReportModel& m);
    void classification(ReportModel& m);
    void safetyFactors(ReportModel& m);
    void inputs(ReportModel& m);
    // The worked formulas of check `id` as formula lines of `block`.
    void formulas(ReportBlock& block, const char* id) const;
    // A check whose actions are there but that cannot be computed: its one line saying why; true then.
    bool notComputed(ReportBlock& block, const char* id) const;
    void bending(ReportModel& m);
    void water(ReportModel& m);
    void bendingShear(ReportModel& m);
    void webShear(ReportModel& m);
    void axial(ReportModel& m);
    void bendingAxial(ReportModel& m);
    void bendingShearAxial(ReportModel& m);
    void quantities(ReportModel& m);
    void verdict(ReportModel& m);

    const ReportSource& s;
    const LanguageTexts& t;
    const SectionDatabase& db;
    const DesignEvaluation& e;
    const DesignInputs& in;
    UnitChoice units;
    bool metric;
    UnitLabels labels;
    // Overwritten at the start of build from the design method; the default only matters before
    // build.
    bool ec3 = true;
    Ec3Display m_display;
    // Copied from the display in the EC3 path; in the ASD path it stays empty, so every mark is
    // None there.
    QHash<QString, PictureShow> m_pictures;
    ResultSummary m_summary;
    // Filled before its address is handed to the display, and kept as a member so that address
    // stays valid for the whole build.
    std::vector<CheckView> m_checks;
    VerdictView m_verdict;
};

// A check that is missing adds nothing. Each worked formula becomes one Formula line written with
// the source's number format.
void Builder::formulas(ReportBlock& block, const char* id) const {
    const CheckView* check = FindCheck(m_checks, id);
    if (!check) return;
    for (const WorkedFormula& worked : check->formulas) {
        ReportLine line;
        line.kind = ReportLine::Kind::Formula;
        line.formula = qs(worked.Text(s.format));
        block.lines.push_back(line);
    }
    // A computed resistance that its formula gives above M_c,Rd: the limit that replaced it.
    if ((check->outcome == "passed" || check->outcome == "failed") && !check->note.empty()) {
        ReportLine line;
        line.kind = ReportLine::Kind::Formula;
        line.formula = qs(check->note);
        block.lines.push_back(line);
    }
}

// Needs a listed check with outcome "not_applicable" and a non-empty note; otherwise nothing is
// added and the caller prints the check normally.
bool Builder::notComputed(ReportBlock& block, const char* id) const {
    const CheckView* check = FindCheck(m_checks, id);
    if (!check || !check->listed || check->outcome != "not_applicable" || check->note.empty()) return false;
    ReportLine line;
    line.label = qs(check->name) + QStringLiteral(": ") + qs(check->note);
    line.colour = kOrangeRed;
    line.mark = ReportMark::Failed;
    // The line is coloured and marked as failed, and the calling block then stops after its
    // heading.
    block.lines.push_back(line);
    return true;
}

QString Builder::fieldText(const QString& given, InputField field, double metricValue) const {
    if (!given.isEmpty()) return given;
    const FieldFormat format = InputFieldFormat(field, metric, db);
    return qs(Format(s.format, format.format, {format.Shown(metricValue)}));
}

// Returns a model whose `empty` flag is set when there is no section to report; otherwise fills
// the presentation state first and then appends the sections in printing order.
ReportModel Builder::build() {
    ReportModel m;
    ec3 = in.method == DesignMethod::Ec3;
    m.jobTitle = QStringLiteral(" Tarnello EC3-5 ");
    m.title = ec3 ? QStringLiteral("TARNELLO EC3-5") : QStringLiteral("TARNELLO");
    m.printFormulas = s.printFormulas;
    m.headerLeft = QStringLiteral("Ferrovane") + text(kTextReportHeader);
    // The version shown in the header is cut to 35 characters; the full text appears in the inputs
    // block.
    m.headerRight = (s.versionText.isEmpty() ? QString::fromLatin1(kVersionText) : s.versionText).left(35);
    // A source may fix the printing time; without a valid one the current time is used.
    const QDateTime at = s.printedAt.isValid() ? s.printedAt : QDateTime::currentDateTime();
    m.footerLeft = QStringLiteral("Ferrovane | ") + text(kTextPrintedOn) + QLatin1Char(' ') +
                   at.toString(QStringLiteral("yyyy-MM-dd HH:mm"));
    // The two page placeholders are left unfilled here.
    m.footerPage = text(kTextPage) + QStringLiteral(" - %1 / %2 - ");
    // An unlisted section or an evaluation without a section stops here, so only the header and
    // footer texts are set and no block reads the section tables.
    if (!s.sectionListed || e.section < 0) {
        m.empty = true;
        return m;
    }
    m.comments = qs(in.comments).trimmed();

    // The presentation of the results, as the results tab shows it.
    const DisplayUnits shown(units);
    // The EC3 path fills the display, picture marks and check views; the ASD path fills only the
    // summary and verdict, and later never calls the check blocks that read the others.
    if (ec3) {
        const std::vector<ResultRow> rows = Ec3ResultRows(e, in, shown, s.format);
        m_summary = Ec3ResultSummary(t, s.format, e, in.ec3Actions, true);
        Ec3DisplayInputs display(e.record, e.strengthAfterRun, e.ec3, in.ec3Actions, in.ec3, db.Ec3Table, t,
                                 rows, m_summary);
        display.IsUType = e.isUType;
        display.GradeFy = e.gradeFy;
        display.LossTotal = e.lossTotal;
        display.MetricUnits = metric;
        const QString separator = qs(s.format.DecimalSeparator);
        // Only the first character of the separator is used; an empty separator falls back to '.'.
        display.DecimalSeparator = separator.isEmpty() ? QLatin1Char('.') : separator.at(0);
        display.LengthUnit = unit(labels.LengthUnit);
        display.StressUnit = unit(labels.StressUnit);
        // The display gets the same typed-or-formatted action texts as the head, so both print the
        // actions alike.
        display.MEdText = fieldText(s.MEdText, InputField::MEd, in.ec3Actions.MEd);
        display.VEdText = fieldText(s.VEdText, InputField::VEd, in.ec3Actions.VEd);
        display.NEdText = fieldText(s.NEdText, InputField::NEd, in.ec3Actions.NEd);
        display.WaterPressureText =
            fieldText(s.WaterPressureText, InputField::WaterPressure, in.ec3.WaterPressure);
        m_checks = Ec3CheckViews(e, in, t, shown, s.format);
        display.Checks = &m_checks;
        m_display = BuildEc3Display(display);
        m_pictures = m_display.pictures;
        m_verdict = Ec3Verdict(e, in, m_summary, s.format);
    } else {
        m_summary = AsdResultSummary(t, e, in.asdActions);
        m_verdict = AsdVerdict(e, in, m_summary, s.format);
    }

    m.sectionName = ReportSectionName(e.record.CurrentSectionName);
    m.gradeName = s.gradeText.trimmed();
    // The grade falls back to the database name only when no grade text was given and the
    // evaluated grade index lies inside the name list.
    if (m.gradeName.isEmpty() && e.grade >= 0 && std::size_t(e.grade) < db.GradeNames.size())
        m.gradeName = qs(db.GradeNames[std::size_t(e.grade)]).trimmed();
    // A section named S gives S.png for metric units and S-imp.png for imperial, inside the sketch
    // folder.
    m.sketchPath =
        s.printSketchFolder + m.sectionName + (metric ? QStringLiteral(".png") : QStringLiteral("-imp.png"));

    // The call order is the order on the page: head, grid, inputs, classification, then ASD
    // factors or the EC3 checks, quantities and verdict.
    head(m);
    grid(m);
    inputs(m);
    classification(m);
    if (!ec3) safetyFactors(m);
    if (ec3) {
        // Every check of the run, also for a Class 4 section and for a section that fails: the report is
        // filed with the design and checked by hand, so it never ends early.
        bending(m);
        water(m);
        bendingShear(m);
        webShear(m);
        axial(m);
        bendingAxial(m);
        bendingShearAxial(m);
    }
    quantities(m);
    verdict(m);
    return m;
}

// Adds one head line per action, then service life and losses; optional lines appear only when the
// values that make them relevant are positive.
void Builder::head(ReportModel& m) {
    const CorrosionState& c = in.corrosion.state;
    if (ec3) {
        const Ec3Actions& a = in.ec3Actions;
        const Ec3Parameters& p = in.ec3;
        m.head.push_back(item(QStringLiteral("M"), QStringLiteral("Ed"),
                              fieldText(s.MEdText, InputField::MEd, a.MEd), unit(labels.MomentUnit)));
        m.head.push_back(item(QStringLiteral("V"), QStringLiteral("Ed"),
                              fieldText(s.VEdText, InputField::VEd, a.VEd), unit(labels.ShearUnit)));
        m.head.push_back(item(QStringLiteral("N"), QStringLiteral("Ed"),
                              fieldText(s.NEdText, InputField::NEd, a.NEd), unit(labels.AxialUnit)));
        // The same condition adds the buckling length line and the γM1 line, so γM1 appears only
        // when flexural buckling is in play.
        const bool buckling = a.NEd > 0 && p.BucklingLength > 0 && p.VerifyBuckling;
        if (buckling) {
            ReportLine line =
                item(QString(), QString(),
                     fieldText(s.BucklingLengthText, InputField::BucklingLength, p.BucklingLength),
                     unit(labels.LengthUnit));
            line.label = text(kTextBucklingLength);
            m.head.push_back(line);
        }
        // The water level difference is listed only for a section that is not U-type, with a
        // positive difference and a positive moment, the same condition as the water block.
        if (!e.isUType && p.WaterPressure > 0 && a.MEd > 0) {
            ReportLine line = item(QString(), QString(),
                                   fieldText(s.WaterPressureText, InputField::WaterPressure, p.WaterPressure),
                                   unit(labels.LengthUnit));
            line.label = text(kTextWaterLevelDifference);
            m.head.push_back(line);
        }
        m.head.push_back(item(QStringLiteral("\u03b3"), QStringLiteral("M0"), fixed(p.GammaM0Used, 2)));
        if (buckling)
            m.head.push_back(item(QStringLiteral("\u03b3"), QStringLiteral("M1"), fixed(p.GammaM1Used, 2)));
    } else {
        const AsdActions& a = in.asdActions;
        // The ASD actions carry their name in brackets as the subscript, two spaces after the
        // symbol.
        auto sub = [this](int number) { return QStringLiteral("  (") + text(number) + QLatin1Char(')'); };
        m.head.push_back(item(QStringLiteral("M"), sub(kTextAsdBendingMoment),
                              fieldText(s.MAsdText, InputField::MAsd, a.MAsd), unit(labels.MomentUnit)));
        m.head.push_back(item(QStringLiteral("N"), sub(kTextAsdAxialCompression),
                              fieldText(s.NAsdText, InputField::NAsd, a.NAsd), unit(labels.AxialUnit)));
        // The eccentricity matters only with an axial force, so it is listed only when both are
        // positive.
        if (a.NAsd > 0 && a.EAsd > 0)
            m.head.push_back(item(QStringLiteral("e"), sub(kTextAsdEccentricity),
                                  fieldText(s.EAsdText, InputField::EccentricityAsd, a.EAsd),
                                  unit(labels.SmallLengthUnit)));
    }

    // Service life and surface protection.
    if (c.ServiceLife >= 1) {
        // Service life and protection lines need at least one year; a face with less than one year
        // of protection gets no line.
        ReportLine life;
        life.gapBefore = 0.5;
        life.label = text(kTextServiceLife) + QLatin1Char(' ') + QString::number(c.ServiceLife) +
                     QLatin1Char(' ') + text(kTextYears);
        m.head.push_back(life);
        const std::pair<int, int> protection[] = {{kTextSurfaceProtectionFrontFace, c.ProtectionFront},
                                                  {kTextSurfaceProtectionBackFace, c.ProtectionBack}};
        for (const auto& [number, years] : protection) {
            if (years < 1) continue;
            ReportLine line;
            line.indent = 1;
            line.label = text(number) + QLatin1Char(' ') + QString::number(years) + QLatin1Char(' ') +
                         text(kTextYears);
            m.head.push_back(line);
        }
    }

    // Losses of thickness.
    if (c.LossTotal > 0) {
        // Face losses show two decimals in metric units, or whole mils converted by kMmPerMil; the
        // total takes its mils from LossTotalMils instead of converting.
        auto loss = [this](double mm) { return metric ? fixed(mm, 2) : fixed(mm / kMmPerMil, 0); };
        ReportLine total;
        total.gapBefore = 0.5;
        total.label = text(kTextLossOfThicknessTitle) + QLatin1Char(' ') +
                      (metric ? fixed(c.LossTotal, 2) : fixed(c.LossTotalMils, 0)) + QLatin1Char(' ') +
                      unit(labels.ThicknessUnit);
        m.head.push_back(total);
        // The divisor note stands only for the grades flagged in the corrosion state and only when
        // the caller built the note.
        if ((c.GradeIsA690 || c.GradeIsTessivar) && !s.lossNote.isEmpty()) {
            ReportLine note;
            note.indent = 1;
            note.label = s.lossNote;
            m.head.push_back(note);
        }
        const std::tuple<int, double, QString> faces[] = {
            {kTextReportFrontFace, c.LossFront, s.frontLossNote},
            {kTextReportBackFace, c.LossBack, s.backLossNote}};
        // Each face line is followed by its environment note, italic and one level deeper, when
        // the caller filled it.
        for (const auto& [number, mm, note] : faces) {
            ReportLine line;
            line.indent = 1;
            line.label = QStringLiteral("- ") + text(number) + QLatin1Char(' ') + loss(mm) +
                         QLatin1Char(' ') + unit(labels.ThicknessUnit);
            m.head.push_back(line);
            if (!note.isEmpty()) {
                ReportLine detail;
                detail.indent = 2;
                detail.italic = true;
                detail.label = note;
                m.head.push_back(detail);
            }
        }
    }
}

void Builder::grid(ReportModel& m) {
    // PropertyGrid is computed before deciding whether the grid prints; without an initial elastic
    // modulus it is then unused.
    const PropertyGridTexts grid = PropertyGrid(e.record, e.lossTotal, metric, s.format, t);
    // The section has properties to print (the grid shows its initial elastic modulus).
    m.gridPrinted = e.record.SectionIndex >= 0 && e.record.WelIni > 0;
    if (!m.gridPrinted) return;
    // One unit per grid row, in row order; row 8 carries a degree sign instead of a label unit.
    const QString gridUnits[15] = {QString(),
                                   unit(labels.ModulusUnit),
                                   unit(labels.ModulusUnit),
                                   unit(labels.InertiaUnit),
                                   unit(labels.AreaUnit),
                                   unit(labels.SmallLengthUnit),
                                   unit(labels.SmallLengthUnit),
                                   unit(labels.SmallLengthUnit),
                                   QStringLiteral("\u00b0"),
                                   unit(labels.SmallLengthUnit),
                                   unit(labels.SmallLengthUnit),
                                   unit(labels.AreaUnit),
                                   unit(labels.ModulusUnit),
                                   unit(labels.SmallLengthUnit),
                                   unit(labels.MassPerAreaUnit)};
    // The count announces 15 rows while each column below holds 14 entries.
    m.gridRowCount = 15;
    // Grid column 0 (labels), then the last (units), then columns 1 and 2; every grid row but the last.
    const int columns[] = {0, 3, 1, 2};
    for (int column : columns) {
        // Column 2 is left out when there is no loss of thickness, so gridRows then holds three
        // columns instead of four.
        if (column == 2 && e.lossTotal <= 0) continue;
        QStringList printed;
        for (int row = 0; row < 14; ++row) {
            QString cell =
                column == 3 ? gridUnits[row] : qs(grid.cells[std::size_t(row)][std::size_t(column)]);
            printed << cell.trimmed();
        }
        m.gridRows.push_back(printed);
    }
}

// The heading, the yield strength and, where used, the width-to-thickness ratios with their
// classes, form one block.
void Builder::classification(ReportModel& m) {
    ReportBlock block;
    const CurrentSectionRecord& r = e.record;
    const ClassificationState& c = e.strengthAfterRun;
    ReportLine title;
    title.label = text(kTextReportClassification);
    title.bold = true;
    title.gapBefore = 1;
    block.lines.push_back(title);
    // The yield strength prints as whole MPa in metric units, or converted by kMPaPerKsi with one
    // decimal.
    block.lines.push_back(item(QStringLiteral("f"), QStringLiteral("y"),
                               metric ? fixed(e.gradeFy, 0) : fixed(e.gradeFy / kMPaPerKsi, 1),
                               unit(labels.StressUnit)));
    // The slenderness lines are printed for every EC3 design, and for ASD only when Class 4
    // sections are excluded.
    if (ec3 || in.asd.options.ExcludeClass4) {
        block.lines.push_back(item(QStringLiteral("\u03b5"), QString(), fixed(e.gradeEpsilon, 3)));
        // Each ratio line reads "(b/t" with its subscript, ")/ε", the ratio, then the class; a
        // value not shown prints as "..." in both places.
        auto ratioLine = [&](const QString& sub, double ratio, bool shown, int classText, int cls) {
            ReportLine line =
                item(QStringLiteral("(b/t"), sub, shown ? fixed(ratio, 0) : QStringLiteral("..."));
            line.label = QStringLiteral(")/\u03b5");
            line.unit = text(classText) + QStringLiteral(": ") +
                        (shown ? QString::number(cls) : QStringLiteral("..."));
            block.lines.push_back(line);
        };
        ratioLine(QStringLiteral("f"), r.RatioIni, r.WelIni > 0, kTextClassInitial, c.TrueClassIni);
        if (e.lossTotal > 0) {
            // The reduced ratio is shown only with a reduced modulus that exists and differs from
            // the initial one, and when the evaluation allows the reduced class to be shown.
            const bool shown = r.WelRed > 0 && r.WelRed != r.WelIni && c.ReducedClassShown;
            ratioLine(QStringLiteral("f,red"), r.RatioRed, shown, kTextClassReduced, c.TrueClassRed);
        }
        // A positive Class 3 yield strength adds it and the ε in force.
        if (c.FyClass3 > 0) {
            ReportLine fy = item(
                QStringLiteral("f"), QStringLiteral("y (") + text(kTextClass3) + QLatin1Char(')'),
                metric ? fixed(c.FyClass3, 1) : fixed(c.FyClass3 / kMPaPerKsi, 1), unit(labels.StressUnit));
            block.lines.push_back(fy);
            ReportLine eps = item(QStringLiteral("\u03b5"), QString(), fixed(c.EpsInForce, 3));
            eps.label = QLatin1Char(' ') + text(kTextClass3);
            block.lines.push_back(eps);
        }
    }
    m.blocks.push_back(block);
}

void Builder::safetyFactors(ReportModel& m) {
    ReportBlock block;
    const AsdResults& r = e.asd;
    ReportLine ini = item(QStringLiteral("S"), QStringLiteral("f,ini"), valueOf(qs(r.SfIniText)));
    ini.gapBefore = 0.5;
    block.lines.push_back(ini);
    // The reduced section when it has a result (or was excluded as Class 4).
    if (e.lossTotal > 0 && (r.SfRed > 0 || r.RedExcludedClass4))
        block.lines.push_back(item(QStringLiteral("S"), QStringLiteral("f,red"), valueOf(qs(r.SfRedText))));
    m.blocks.push_back(block); // the verdict follows at the end of the report
}

void Builder::bending(ReportModel& m) {
    const Ec3Results& r = e.ec3;
    const Ec3Actions& a = in.ec3Actions;
    // No bending block without a positive design moment.
    if (a.MEd <= 0) return;
    ReportBlock block;
    block.reserve = 5.2;
    block.lines.push_back(heading(text(kTextBending)));
    if (notComputed(block, "bending")) {
        m.blocks.push_back(block);
        return;
    }
    ReportLine modulus =
        item(QStringLiteral("W"), label("Lbl_Wx_2"), valueOf(label("Lbl_Wx")), unit(labels.ModulusUnit));
    // With the modulus missing, or no subscript to name it, the unit is dropped so it does not
    // follow "...".
    if (label("Lbl_Wx") == kNone || label("Lbl_Wx_2").isEmpty()) modulus.unit.clear();
    block.lines.push_back(modulus);
    block.lines.push_back(
        item(QStringLiteral("\u03b2"), QStringLiteral(" B"), valueOf(label("Lbl_betaB_a"))));
    const CheckView* check = FindCheck(m_checks, "bending");
    // A Class 4 section without a resistance says so where the formula would stand.
    const std::string formula = check && check->formulas.empty() ? r.McRdFormulaText : std::string();
    block.lines.push_back(result(QStringLiteral("M"), QStringLiteral("c,Rd"), "bending", "Lbl_McRd",
                                 unit(labels.MomentUnit), r.McRd, a.MEd, QLatin1Char('M'), "TI_Bending_1",
                                 formula));
    formulas(block, "bending");
    m.blocks.push_back(block);
}

void Builder::water(ReportModel& m) {
    const Ec3Results& r = e.ec3;
    const Ec3Actions& a = in.ec3Actions;
    const Ec3Parameters& p = in.ec3;
    // Printed only under the same condition that adds the water level line to the head.
    if (!(a.MEd > 0 && !e.isUType && p.WaterPressure > 0)) return;
    ReportBlock block;
    block.reserve = e.ec3.FyWater > 0 ? 6.4 : 2.4;
    // The pressure is rounded to 0.01 before the comparison, so a value just above the threshold
    // by less than half a step does not count as treated; welded interlocks never need the
    // reduction.
    const bool treated = RoundToStep(p.WaterPressure, 0.01) > kWaterPressureTreatedM && !p.InterlocksWelded;
    QString caption = m_display.waterGroupCaption.trimmed();
    // Without treatment the heading itself says "not required!" and the block holds one marked
    // line.
    if (!treated) caption += QLatin1Char(' ') + text(kTextNotRequired) + QLatin1Char('!');
    block.lines.push_back(heading(caption));
    if (treated) {
        ReportLine b =
            item(QStringLiteral("b"), QString(), metric ? fixed(r.BUsed, 2) : fixed(r.BUsed / kMmPerInch, 3),
                 unit(labels.SmallLengthUnit));
        b.formula = QStringLiteral("Table 5.2: b = max(b_flange ; c/SQRT(2))");
        block.lines.push_back(b);
        ReportLine ratio =
            item(QStringLiteral("(b/t"), QStringLiteral(" min"), valueOf(label("Lbl_btminEpsilon")));
        ratio.label = QStringLiteral(")*\u03b5");
        block.lines.push_back(ratio);
        // ρp is listed only when the evaluation gave it a non-zero value; its line carries the
        // water check text.
        if (r.RhoP != 0) {
            ReportLine rho =
                item(QStringLiteral("\u03c1"), QStringLiteral(" p"), valueOf(label("Lbl_rho_p")));
            rho.formula = qs(r.WaterCheckText);
            block.lines.push_back(rho);
        }
        block.lines.push_back(item(QStringLiteral("f"), QStringLiteral("y,red"),
                                   valueOf(label("Lbl_fyredWater")), unit(labels.StressUnit)));
        block.lines.push_back(result(QStringLiteral("M"), QStringLiteral("c,Rd,red"), "water_pressure",
                                     "Lbl_McRdRedWater", unit(labels.MomentUnit), r.McRdWater, a.MEd,
                                     QLatin1Char('M'), "TI_Bending_2", std::string()));
        formulas(block, "water_pressure");
    } else {
        ReportLine none;
        none.label = text(kTextNoWaterPressureReduction);
        none.mark = mark("TI_Bending_2");
        block.lines.push_back(none);
    }
    m.blocks.push_back(block);
}

void Builder::bendingShear(ReportModel& m) {
    const Ec3Results& r = e.ec3;
    const Ec3Actions& a = in.ec3Actions;
    if (a.VEd <= 0) return;
    ReportBlock block;
    block.reserve = 3.4;
    block.lines.push_back(heading(text(kTextBendingAndShear)));
    // If shear could not be computed, the combined bending and shear check is reported the same
    // way and the block ends there.
    if (notComputed(block, "shear")) {
        notComputed(block, "bending_shear");
        m.blocks.push_back(block);
        return;
    }
    block.lines.push_back(result(QStringLiteral("V"), QStringLiteral(" pl,Rd "), "shear", "Lbl_VplRd",
                                 unit(labels.ShearUnit), r.VplRd, a.VEd, QLatin1Char('V'), "TI_Shear_1",
                                 std::string()));
    formulas(block, "shear");
    if (a.MEd > 0) {
        // With VplRd 100, VEd 60 rounds above 50 and prints ρ and the reduced moment; VEd 40 is
        // below 50, so the line saying no reduction is needed is printed instead.
        if (RoundHalfEven(a.VEd) > RoundHalfEven(0.5 * r.VplRd)) {
            ReportLine rho = item(QStringLiteral("\u03c1"), QString(), valueOf(label("Lbl_rho")));
            rho.reserve = 3.4;
            block.lines.push_back(rho);
            block.lines.push_back(result(QStringLiteral("M"), QStringLiteral("V,Rd"), "bending_shear",
                                         "Lbl_MVRd", unit(labels.MomentUnit), std::min(r.MVRd, r.McRd), a.MEd,
                                         QLatin1Char('M'), "TI_Shear_2", std::string()));
            formulas(block, "bending_shear");
        } else if (RoundHalfEven(a.VEd) < RoundHalfEven(r.VplRd)) {
            ReportLine low = item(QStringLiteral("V"), QStringLiteral(" Ed "), QString());
            low.label = QStringLiteral(" \u2264 0.5 * V");
            low.comparisonSub = QStringLiteral(" pl,Rd ");
            low.trailing = QStringLiteral(": ") + text(kTextNoReductionForShear);
            low.reserve = 1.4;
            low.mark = mark("TI_Shear_1");
            block.lines.push_back(low);
        }
    }
    m.blocks.push_back(block);
}

void Builder::webShear(ReportModel& m) {
    const Ec3Results& r = e.ec3;
    const Ec3Actions& a = in.ec3Actions;
    if (a.VEd <= 0) return;
    ReportBlock block;
    block.reserve = 5.4;
    block.lines.push_back(heading(text(kTextShearBucklingOfWeb)));
    if (notComputed(block, "shear_buckling")) {
        m.blocks.push_back(block);
        return;
    }
    ReportLine ratio = item(QStringLiteral("(c/t"), QStringLiteral(" w"), valueOf(label("Lbl_ctwepsilon")));
    ratio.label = QStringLiteral(")/\u03b5");
    block.lines.push_back(ratio);
    // A placeholder buckling resistance means the web needs no shear buckling check; a single
    // marked line replaces λw, fbv and VbRd.
    if (label("Lbl_VbRd") == kNone) {
        ReportLine none;
        none.label = text(kTextNoShearBucklingCheckNeeded);
        none.mark = mark("TI_WebShear_1");
        block.lines.push_back(none);
    } else {
        block.lines.push_back(
            item(QStringLiteral("\u03bb"), QStringLiteral(" w"), valueOf(label("Lbl_lambda_w"))));
        block.lines.push_back(item(QStringLiteral("f"), QStringLiteral("bv"), valueOf(label("Lbl_fbv")),
                                   unit(labels.StressUnit)));
        block.lines.push_back(result(QStringLiteral("V"), QStringLiteral("b,Rd"), "shear_buckling",
                                     "Lbl_VbRd", unit(labels.ShearUnit), r.VbRd, a.VEd, QLatin1Char('V'),
                                     "TI_WebShear_2", std::string()));
    }
    // Formulas are added in both branches; without a check view nothing is added.
    formulas(block, "shear_buckling");
    m.blocks.push_back(block);
}

void Builder::axial(ReportModel& m) {
    const Ec3Results& r = e.ec3;
    const Ec3Actions& a = in.ec3Actions;
    const Ec3Parameters& p = in.ec3;
    if (a.NEd <= 0) return;
    ReportBlock block;
    block.reserve = 3.4;
    block.lines.push_back(heading(text(kTextAxialForceAndBuckling)));
    // If the axial resistance could not be computed, the buckling check gets its own reason line
    // and the block ends.
    if (notComputed(block, "axial")) {
        notComputed(block, "buckling");
        m.blocks.push_back(block);
        return;
    }
    block.lines.push_back(result(QStringLiteral("N"), QStringLiteral("pl,Rd"), "axial", "Lbl_NplRd",
                                 unit(labels.AxialUnit), r.NplRd, a.NEd, QLatin1Char('N'), "TI_Buckling_1",
                                 std::string()));
    formulas(block, "axial");
    // Flexural buckling asked for without a buckling length fails; not asked for, it says so.
    const CheckView* buckling = FindCheck(m_checks, "buckling");
    if (buckling && (buckling->outcome == "missing_input" || buckling->outcome == "not_asked")) {
        ReportLine line;
        line.label = qs(buckling->name) + QStringLiteral(": ") + qs(buckling->note);
        const bool missing = buckling->outcome == "missing_input";
        line.colour = missing ? kOrangeRed : QColor(Qt::black);
        line.mark = missing ? ReportMark::Failed : ReportMark::None;
        block.lines.push_back(line);
    }
    // Flexural buckling is checked when asked for with a buckling length (CB_VerifyEq5_13 enabled).
    if (p.BucklingLength > 0 && p.VerifyBuckling) {
        ReportLine beta = item(QStringLiteral("\u03b2"), QStringLiteral(" D"), valueOf(label("Lbl_betaD_a")));
        beta.reserve = 2.4;
        block.lines.push_back(beta);
        block.lines.push_back(item(QStringLiteral("N"), QStringLiteral(" cr "), valueOf(label("Lbl_Ncr")),
                                   unit(labels.AxialUnit)));
        ReportLine ncr = item(QStringLiteral("0.04*N"), QStringLiteral("cr "), valueOf(label("Lbl_Ncr_a")),
                              unit(labels.AxialUnit));
        ncr.reserve = 1.4;
        // With Ncr 2000 the limit is 80: NEd 100 rounds above it, so buckling is checked; NEd 50
        // prints "not required" and takes the mark.
        const bool checked = RoundHalfEven(0.04 * r.Ncr) < RoundHalfEven(a.NEd);
        ncr.comparison = checked ? QStringLiteral(" < N") : QStringLiteral(" \u2265 N");
        ncr.comparisonSub = QStringLiteral(" Ed ");
        if (!checked) {
            ncr.trailing = QStringLiteral(". ") + text(kTextNotRequired) + QStringLiteral(". ");
            ncr.mark = mark("TI_Buckling_2");
        }
        block.lines.push_back(ncr);
        if (checked) {
            ReportLine lambda =
                item(QStringLiteral("\u03bb"), QString(), valueOf(label("Lbl_lambda")).trimmed());
            lambda.reserve = 3.4;
            block.lines.push_back(lambda);
            block.lines.push_back(
                item(QStringLiteral("\u03a6"), QString(), valueOf(label("LbL_Psi")).trimmed()));
            block.lines.push_back(
                item(QStringLiteral("\u03c7"), QString(), valueOf(label("Lbl_khi")).trimmed()));
            ReportLine fraction;
            fraction.kind = ReportLine::Kind::Fraction;
            fraction.reserve = 3.4;
            // The fraction line carries no symbol or value here, only the buckling label after it.
            fraction.trailing = QLatin1Char(' ') + label("Lbl_Buckling") + QLatin1Char(' ');
            block.lines.push_back(fraction);
            ReportLine gammas = item(QStringLiteral("\u03b3"), QStringLiteral("M0"), QString());
            gammas.label = QStringLiteral(" / \u03b3");
            gammas.comparisonSub = QStringLiteral("M1");
            // The γM0/γM1 line ends with the buckling ratio label and a verified or exceeded text
            // chosen by BucklingPassed.
            gammas.trailing =
                QLatin1Char(' ') + label("Lbl_Buckling_a") + QStringLiteral(" , ") +
                text(r.BucklingPassed ? kTextFlexuralBucklingVerified : kTextFlexuralBucklingExceeded);
            gammas.mark = mark("TI_Buckling_2");
            block.lines.push_back(gammas);
        }
        formulas(block, "buckling");
    }
    m.blocks.push_back(block);
}

void Builder::bendingAxial(ReportModel& m) {
    const Ec3Results& r = e.ec3;
    const Ec3Actions& a = in.ec3Actions;
    // Interaction needs both an axial force and a moment.
    if (!(a.NEd > 0 && a.MEd > 0)) return;
    ReportBlock block;
    block.reserve = 4.3;
    block.lines.push_back(heading(text(kTextBendingAndAxialForce)));
    if (notComputed(block, "bending_axial")) {
        m.blocks.push_back(block);
        return;
    }
    ReportLine limit = item(QStringLiteral("N"), QStringLiteral(" Ed "), QString());
    // The line reads NEd, the comparison label and N pl,Rd, followed by the limit value, its unit
    // and the result label.
    limit.label = QLatin1Char(' ') + label("Lbl_NplRd_ist_a") + QStringLiteral(" N");
    limit.comparisonSub = QStringLiteral(" pl,Rd ");
    limit.trailing = QLatin1Char(' ') + label("Lbl_NplRd_a") + QLatin1Char(' ') + unit(labels.AxialUnit) +
                     QLatin1Char(' ') + label("Lbl_Result_k");
    block.lines.push_back(limit);
    // A placeholder MN,Rd means the interaction reduction is not required.
    if (label("Lbl_MNRd") == kNone) {
        ReportLine none;
        none.label = QStringLiteral(". ") + text(kTextNotRequired) + QStringLiteral(". ");
        none.mark = mark("TI_BendingAxial_1");
        block.lines.push_back(none);
    } else {
        block.lines.push_back(result(QStringLiteral("M"), QStringLiteral(" N,Rd "), "bending_axial",
                                     "Lbl_MNRd", unit(labels.MomentUnit), std::min(r.MNRd, r.McRd), a.MEd,
                                     QLatin1Char('M'), "TI_BendingAxial_2", r.InteractionFormulaText));
        formulas(block, "bending_axial");
    }
    m.blocks.push_back(block);
}

void Builder::bendingShearAxial(ReportModel& m) {
    const Ec3Results& r = e.ec3;
    const Ec3Actions& a = in.ec3Actions;
    const CheckView* check = FindCheck(m_checks, "bending_axial_shear");
    // This block follows the check view's listed flag rather than testing the actions itself.
    if (!check || !check->listed) return;
    ReportBlock block;
    block.reserve = 5.4;
    block.lines.push_back(heading(text(kTextBendingShearAndAxialForce)));
    // A placeholder or empty reduced moment means the shear is small; the check's note is
    // preferred over the stored result text for the single line.
    if (label("Lbl_MNRdRed") == kNone || label("Lbl_MNRdRed").isEmpty()) {
        // Not needed (small shear): the one line of the results tab.
        ReportLine none;
        none.label = qs(check->note.empty() ? r.MNVRdResultText : check->note);
        block.lines.push_back(none);
        m.blocks.push_back(block);
        return;
    }
    block.lines.push_back(item(QStringLiteral("f"), QStringLiteral(" y,red"),
                               valueOf(label("Lbl_fyred_shear")), unit(labels.StressUnit)));
    block.lines.push_back(result(QStringLiteral("M"), QStringLiteral("N,V,Rd"), "bending_axial_shear",
                                 "Lbl_MNRdRed", unit(labels.MomentUnit), std::min(r.MNVRd, r.McRd), a.MEd,
                                 QLatin1Char('M'), "TI_BendingShearAxial", r.FyShearFormulaText));
    formulas(block, "bending_axial_shear");
    m.blocks.push_back(block);
}

void Builder::quantities(ReportModel& m) {
    const int section = e.section;
    // build stops before this when e.section is negative, so the index is not negative; its upper
    // bound is not checked here.
    const double pairWidth = db.PairWidth[std::size_t(section)];
    const double pairMass = db.PairMass[std::size_t(section)];
    const SteelQuantities q =
        ComputeSteelQuantities(true, in.quantities.WallLength, in.quantities.PileLength, pairWidth, pairMass);
    // A total mass of zero or less leaves the block out.
    if (q.TotalMass <= 0) return;
    const SteelQuantityTexts texts = SteelQuantityTextsOf(t, true, q, in.quantities.PileLength, metric,
                                                          labels.LengthUnit, labels.MassUnit, s.format);
    ReportBlock block;
    block.reserve = 5.4;
    block.lines.push_back(heading(text(kTextSteelQuantities)));
    ReportLine pile;
    pile.label = captionText(text(kTextSheetPileLength));
    pile.value = fieldText(s.PileLengthText, InputField::SSPLength, in.quantities.PileLength);
    pile.unit = unit(labels.LengthUnit);
    // The pile length note from the source follows the value on the same line.
    if (!s.pileLengthNote.isEmpty()) pile.trailing = QLatin1Char(' ') + s.pileLengthNote;
    block.lines.push_back(pile);
    ReportLine pairs;
    pairs.label = text(kTextDoublePiles);
    pairs.value = qs(texts.Pairs).trimmed();
    block.lines.push_back(pairs);
    ReportLine wall;
    wall.label = captionText(text(kTextWallLength));
    wall.value = qs(texts.WallLength).trimmed();
    wall.unit = unit(labels.LengthUnit);
    block.lines.push_back(wall);
    ReportLine total;
    total.label = text(kTextTotal);
    total.value = qs(texts.Total).trimmed();
    total.unit = unit(labels.MassUnit);
    block.lines.push_back(total);
    m.blocks.push_back(block);
}

// The verdict: passed or not, the utilisation ratio (ASD: the safety factors) and the check that governs,
// by name and clause, for a section that fails as for one that passes.
void Builder::verdict(ReportModel& m) {
    ReportBlock block;
    block.reserve = 4.4;
    // Passed prints in black and failed in orange-red; every line of the verdict shares that
    // colour.
    const QColor colour = m_verdict.passed ? QColor(Qt::black) : kOrangeRed;
    ReportLine head;
    head.gapBefore = 2;
    head.bold = true;
    head.label = qs(m_verdict.head);
    head.colour = colour;
    head.mark = m_verdict.passed ? ReportMark::Passed : ReportMark::Failed;
    block.lines.push_back(head);
    // EC3 prints the utilisation ratio after its label, ASD the verdict's own Ratio text; without
    // a ratio the summary's detail line stands in.
    if (!m_verdict.ratio.empty()) {
        ReportLine ratio;
        ratio.bold = true;
        ratio.colour = colour;
        ratio.label = ec3 ? text(kTextReportUtilisationRatio) + QStringLiteral(" = ") + qs(m_verdict.ratio)
                          : qs(m_verdict.Ratio());
        block.lines.push_back(ratio);
    } else if (!m_summary.detail.empty()) {
        ReportLine detail;
        detail.colour = colour;
        detail.label = qs(m_summary.detail);
        block.lines.push_back(detail);
    }
    if (!m_verdict.governing().empty()) {
        ReportLine governing;
        governing.colour = colour;
        // The governing check is listed whenever the verdict names one, whatever the outcome.
        governing.label = QStringLiteral("Governing check: ") + qs(m_verdict.governing());
        block.lines.push_back(governing);
    }
    m.blocks.push_back(block);
}

// Every input of the design that the head does not show: method and partial factors, the parameters of
// the method, the corrosion inputs with the environment of each face and the divisor in force, and where
// the design comes from.
void Builder::inputs(ReportModel& m) {
    ReportBlock block;
    block.reserve = 4.4;
    // Adds a plain line with only a label and an indent.
    auto add = [&block](const QString& label, int indent = 0) {
        ReportLine line;
        line.label = label;
        line.indent = indent;
        block.lines.push_back(line);
    };
    ReportLine title;
    title.label = QStringLiteral("Design inputs");
    title.bold = true;
    title.gapBefore = 1;
    block.lines.push_back(title);
    auto yesNo = [](bool value) { return value ? QStringLiteral("yes") : QStringLiteral("no"); };
    if (ec3) {
        const Ec3Parameters& p = in.ec3;
        add(QStringLiteral("Method: EN 1993-5"));
        // The set stored in the project wins; otherwise the one matching the factors is searched.
        // No set, or an index outside the names, prints "typed values".
        const std::optional<int> set =
            s.partialFactorSet ? s.partialFactorSet : MatchingPartialFactorSet(p, db);
        const QString setName = set && *set >= 0 && std::size_t(*set) < db.GammaAnnexNames.size()
                                    ? qs(db.GammaAnnexNames[std::size_t(*set)]).trimmed()
                                    : QStringLiteral("typed values");
        add(QStringLiteral("Partial factors (%1): \u03b3M0 = %2, \u03b3M1 = %3")
                .arg(setName, fixed(p.GammaM0Used, 2), fixed(p.GammaM1Used, 2)));
        add(QStringLiteral("Buckling length l = %1 %2, flexural buckling (eq. 5.13) checked: %3")
                .arg(fieldText(s.BucklingLengthText, InputField::BucklingLength, p.BucklingLength),
                     unit(labels.LengthUnit), yesNo(p.VerifyBuckling)));
        // U-type sections print the βB and βD inputs; others print the water level difference and
        // the interlock choice.
        if (e.isUType)
            add(QStringLiteral("\u03b2B = %1, \u03b2D = %2")
                    .arg(fixed(p.BetaBInput, 2), fixed(p.BetaDInput, 2)));
        else
            add(QStringLiteral("Water level difference w = %1 %2, interlocks welded or crimped: %3")
                    .arg(fieldText(s.WaterPressureText, InputField::WaterPressure, p.WaterPressure),
                         unit(labels.LengthUnit), yesNo(p.InterlocksWelded)));
        add(QStringLiteral("Class 4 sections: f_y reduced to reach Class 3: %1")
                .arg(yesNo(p.ReduceClass4Fy)));
    } else {
        add(QStringLiteral(
                "Method: ASD (allowable stress design), S_f,min = %1, Class 4 sections excluded: %2")
                .arg(fixed(in.asd.options.SfMin, 2), yesNo(in.asd.options.ExcludeClass4)));
    }
    const CorrosionState& c = in.corrosion.state;
    // Under one year of service life the corrosion inputs are summed up as none.
    if (c.ServiceLife < 1) {
        add(QStringLiteral("Corrosion: none (service life 0 years)"));
    } else if (c.UseTables) {
        // An annex index outside the database prints "?" as its name and leaves each face's
        // caption empty.
        const bool annexKnown = c.AnnexIndex >= 0 && std::size_t(c.AnnexIndex) < db.Annexes.size();
        add(QStringLiteral("Corrosion: rates of the annex tables, %1; service life %2 %3")
                .arg(annexKnown ? qs(db.Annexes[std::size_t(c.AnnexIndex)].AnnexName).trimmed()
                                : QStringLiteral("?"),
                     QString::number(c.ServiceLife), text(kTextYears)));
        const char* groups[] = {"atmosphere", "soil", "water"};
        // One line per face: its exposure group, the caption of its detail and its protection
        // years.
        for (int face : {kFront, kBack}) {
            const Exposure exposure = face == kFront ? c.ExposureFront : c.ExposureBack;
            const int detail = face == kFront ? c.DetailFront : c.DetailBack;
            QString caption;
            if (annexKnown) {
                const auto& captions =
                    db.Annexes[std::size_t(c.AnnexIndex)].tables[std::size_t(exposure)].captions;
                if (detail >= 0 && std::size_t(detail) < captions.size())
                    caption = qs(captions[std::size_t(detail)]).trimmed();
            }
            add(QStringLiteral("%1: %2, %3; protection %4 %5")
                    .arg(text(face == kFront ? kTextFrontFace : kTextBackFace),
                         QLatin1String(groups[std::clamp(int(exposure), 0, 2)]), caption,
                         QString::number(face == kFront ? c.ProtectionFront : c.ProtectionBack),
                         text(kTextYears)),
                1);
        }
    } else {
        // Project values are either rates or losses; for rates the unit gains "/year" and the rate
        // of each face is printed instead of its loss.
        const bool rates = c.ProjectKind == ProjectValueKind::Rates;
        add(QStringLiteral("Corrosion: project-specific %1; service life %2 %3")
                .arg(rates ? QStringLiteral("rates") : QStringLiteral("losses"),
                     QString::number(c.ServiceLife), text(kTextYears)));
        const QString valueUnit = unit(labels.ThicknessUnit) + (rates ? QStringLiteral("/year") : QString());
        for (int face : {kFront, kBack}) {
            const ProjectValue& value =
                rates ? c.ProjectRate[std::size_t(face)] : c.ProjectLoss[std::size_t(face)];
            // The shortest text of the value is printed, in mm for metric units and in mils
            // otherwise.
            const QString shown =
                metric ? qs(FormatShortest(value.mm, s.format)) : qs(FormatShortest(value.mils, s.format));
            QString line = QStringLiteral("%1: %2 %3; protection %4 %5")
                               .arg(text(face == kFront ? kTextFrontFace : kTextBackFace), shown, valueUnit,
                                    QString::number(face == kFront ? c.ProtectionFront : c.ProtectionBack),
                                    text(kTextYears));
            const std::string& description = in.corrosion.descriptions[std::size_t(face)];
            // The typed description of the face follows in brackets when there is one.
            if (!description.empty()) line += QStringLiteral(" (") + qs(description) + QLatin1Char(')');
            add(line, 1);
        }
    }
    // For example a front loss of 2.00 mm with divisor 2 prints "front loss 2.00 / 2 = 1.00" plus
    // the unit, with both losses taken from the corrosion state.
    if (c.ReductionActive) {
        auto loss = [this](double mm) { return metric ? fixed(mm, 2) : fixed(mm / kMmPerMil, 0); };
        add(QStringLiteral("Divisor of the front loss in force: %1 (%2); front loss %3 / %1 = %4 %5")
                .arg(QString::number(c.ReductionFactor),
                     c.Case == ReductionCase::A690 ? QStringLiteral("A 690") : QStringLiteral("Tessivar"),
                     loss(c.LossFront), loss(c.LossFrontReduced), unit(labels.ThicknessUnit)),
            1);
    }
    // The project file line is added only when the source names one.
    if (!s.projectFile.isEmpty()) add(QStringLiteral("Project file: ") + s.projectFile);
    add(QStringLiteral("Program: Tarnello, ") +
        (s.versionText.isEmpty() ? QString::fromLatin1(kVersionText) : s.versionText));
    m.blocks.push_back(block);
}

} // namespace

// The same base name is used for the section title and for the sketch file name built in build.
QString ReportSectionName(const std::string& sectionName) {
    return QString::fromStdString(SectionSketchBaseName(sectionName));
}

ReportModel BuildReportModel(const ReportSource& source) {
    // The builder dereferences both pointers in its constructor, so a missing one is refused with
    // an exception before that happens.
    if (!source.database || !source.texts) throw std::runtime_error("The report has no database or texts.");
    return Builder(source).build();
}

} // namespace tarnello::ui
