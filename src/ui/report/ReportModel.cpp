#include "report/ReportModel.h"

#include "base/Rounding.h"
#include "base/TextIds.h"
#include "base/Units.h"
#include "design/AppState.h"
#include "design/ResultRows.h"
#include "sections/SectionProperties.h"
#include "sections/SectionSketchName.h"
#include "sections/SteelQuantities.h"
#include "verification/Ec3ResultDisplay.h"

#include <stdexcept>
#include <tuple>

namespace tarnello::ui {
namespace {

const QString kNone = QStringLiteral("= ...");
const QString kGe = QStringLiteral(" \u2265 ");
const QString kLt = QStringLiteral(" < ");
const QColor kOrangeRed = QColor::fromRgba(0xFFFF4500);

QString qs(const std::string& text) {
    return QString::fromStdString(text);
}

// A value label of the results tab without its "= " (or ": ") lead; other texts stay whole ("> 20").
QString valueOf(const QString& label) {
    if (label.startsWith(QLatin1String("= ")) || label.startsWith(QLatin1String(": "))) return label.mid(2);
    return label;
}

// "&&" of a caption shown as "&", a single "&" (a mnemonic) dropped.
QString captionText(QString caption) {
    caption.replace(QLatin1String("&&"), QStringLiteral("\x01"));
    caption.remove(QLatin1Char('&'));
    caption.replace(QLatin1Char('\x01'), QLatin1Char('&'));
    return caption.trimmed();
}

class Builder {
public:
    explicit Builder(const ReportSource& source)
        : s(source), t(*source.texts), db(*source.database), e(source.evaluation), in(source.inputs),
          units(source.units), metric(source.units != UnitChoice::Imperial),
          labels(UnitLabelsFor(metric, source.units != UnitChoice::MetricNmm2)) {}

    ReportModel build();

private:
    QString text(int number) const { return qs(t.Text(number)); }
    QString fixed(double value, int decimals) const { return qs(FormatFixed(value, decimals, s.format)); }
    QString unit(const std::string& label) const { return qs(label); }
    QString fieldText(const QString& given, InputField field, double metricValue) const;
    // " ≥ " or " < " of the resistance and the action, compared rounded to whole numbers.
    static QString sign(double resistance, double action) {
        return RoundHalfEven(resistance) >= RoundHalfEven(action) ? kGe : kLt;
    }
    ReportMark mark(const char* picture) const {
        const PictureShow shown = m_pictures.value(QLatin1String(picture));
        if (!shown.visible) return ReportMark::None;
        return shown.passed ? ReportMark::Passed : ReportMark::Failed;
    }
    QString label(const char* name) const { return m_display.labels.value(QLatin1String(name)).text; }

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
    ReportLine result(const QString& symbol, const QString& subscript, const char* valueLabel,
                      const QString& unitText, double resistance, double action, QChar actionSymbol,
                      const char* picture, const std::string& formula) const {
        ReportLine line = item(symbol, subscript, valueOf(label(valueLabel)), unitText);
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
    bool bending(ReportModel& m);
    void water(ReportModel& m);
    void bendingShear(ReportModel& m);
    void webShear(ReportModel& m);
    void axial(ReportModel& m);
    void bendingAxial(ReportModel& m);
    void bendingShearAxial(ReportModel& m);
    void quantities(ReportModel& m);
    void utilisation(ReportModel& m);

    const ReportSource& s;
    const LanguageTexts& t;
    const SectionDatabase& db;
    const DesignEvaluation& e;
    const DesignInputs& in;
    UnitChoice units;
    bool metric;
    UnitLabels labels;
    bool ec3 = true;
    Ec3Display m_display;
    QHash<QString, PictureShow> m_pictures;
    ResultSummary m_summary;
};

QString Builder::fieldText(const QString& given, InputField field, double metricValue) const {
    if (!given.isEmpty()) return given;
    const FieldFormat format = InputFieldFormat(field, metric, db);
    return qs(Format(s.format, format.format, {format.Shown(metricValue)}));
}

ReportModel Builder::build() {
    ReportModel m;
    ec3 = in.method == DesignMethod::Ec3;
    m.jobTitle = QStringLiteral(" Tarnello EC3-5 ");
    m.title = ec3 ? QStringLiteral("TARNELLO EC3-5") : QStringLiteral("TARNELLO");
    m.printFormulas = s.printFormulas;
    m.headerLeft = QStringLiteral("Ferrovane") + text(kTextReportHeader);
    m.headerRight = (s.versionText.isEmpty() ? QString::fromLatin1(kVersionText) : s.versionText).left(35);
    const QDateTime at = s.printedAt.isValid() ? s.printedAt : QDateTime::currentDateTime();
    m.footerLeft = QStringLiteral("Ferrovane | ") + text(kTextPrintedOn) + QLatin1Char(' ') +
                   at.toString(QStringLiteral("yyyy-MM-dd HH:mm"));
    m.footerPage = text(kTextPage) + QStringLiteral(" - %1 - ");
    if (!s.sectionListed || e.section < 0) {
        m.empty = true;
        return m;
    }
    m.comments = qs(in.comments).trimmed();

    // The presentation of the results, as the results tab shows it.
    const DisplayUnits shown(units);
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
        display.DecimalSeparator = separator.isEmpty() ? QLatin1Char('.') : separator.at(0);
        display.LengthUnit = unit(labels.LengthUnit);
        display.StressUnit = unit(labels.StressUnit);
        display.MEdText = fieldText(s.MEdText, InputField::MEd, in.ec3Actions.MEd);
        display.VEdText = fieldText(s.VEdText, InputField::VEd, in.ec3Actions.VEd);
        display.NEdText = fieldText(s.NEdText, InputField::NEd, in.ec3Actions.NEd);
        display.WaterPressureText =
            fieldText(s.WaterPressureText, InputField::WaterPressure, in.ec3.WaterPressure);
        m_display = BuildEc3Display(display);
        m_pictures = m_display.pictures;
    }

    m.sectionName = ReportSectionName(e.record.CurrentSectionName);
    m.gradeName = s.gradeText.trimmed();
    if (m.gradeName.isEmpty() && e.grade >= 0 && std::size_t(e.grade) < db.GradeNames.size())
        m.gradeName = qs(db.GradeNames[std::size_t(e.grade)]).trimmed();
    m.sketchPath =
        s.printSketchFolder + m.sectionName + (metric ? QStringLiteral(".png") : QStringLiteral("-imp.png"));

    head(m);
    grid(m);
    classification(m);
    if (!ec3) safetyFactors(m);
    if (ec3) {
        if (!bending(m)) return m; // a Class 4 section: the report ends after the bending block
        water(m);
        bendingShear(m);
        webShear(m);
        axial(m);
        bendingAxial(m);
        bendingShearAxial(m);
    }
    quantities(m);
    if (ec3) utilisation(m);
    return m;
}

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
        const bool buckling = a.NEd > 0 && p.BucklingLength > 0 && p.VerifyBuckling;
        if (buckling) {
            ReportLine line =
                item(QString(), QString(),
                     fieldText(s.BucklingLengthText, InputField::BucklingLength, p.BucklingLength),
                     unit(labels.LengthUnit));
            line.label = text(kTextBucklingLength);
            m.head.push_back(line);
        }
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
        auto sub = [this](int number) { return QStringLiteral("  (") + text(number) + QLatin1Char(')'); };
        m.head.push_back(item(QStringLiteral("M"), sub(kTextAsdBendingMoment),
                              fieldText(s.MAsdText, InputField::MAsd, a.MAsd), unit(labels.MomentUnit)));
        m.head.push_back(item(QStringLiteral("N"), sub(kTextAsdAxialCompression),
                              fieldText(s.NAsdText, InputField::NAsd, a.NAsd), unit(labels.AxialUnit)));
        if (a.NAsd > 0 && a.EAsd > 0)
            m.head.push_back(item(QStringLiteral("e"), sub(kTextAsdEccentricity),
                                  fieldText(s.EAsdText, InputField::EccentricityAsd, a.EAsd),
                                  unit(labels.SmallLengthUnit)));
    }

    // Service life and surface protection.
    if (c.ServiceLife >= 1) {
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
        auto loss = [this](double mm) { return metric ? fixed(mm, 2) : fixed(mm / kMmPerMil, 0); };
        ReportLine total;
        total.gapBefore = 0.5;
        total.label = text(kTextLossOfThicknessTitle) + QLatin1Char(' ') +
                      (metric ? fixed(c.LossTotal, 2) : fixed(c.LossTotalMils, 0)) + QLatin1Char(' ') +
                      unit(labels.ThicknessUnit);
        m.head.push_back(total);
        if ((c.GradeIsA690 || c.GradeIsTessivar) && !s.lossNote.isEmpty()) {
            ReportLine note;
            note.indent = 1;
            note.label = s.lossNote;
            m.head.push_back(note);
        }
        const std::tuple<int, double, QString> faces[] = {
            {kTextReportFrontFace, c.LossFront, s.frontLossNote},
            {kTextReportBackFace, c.LossBack, s.backLossNote}};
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
    const PropertyGridTexts grid = PropertyGrid(e.record, e.lossTotal, metric, s.format, t);
    // Cell (column 1, row 1) read as a number: the section has properties to print.
    bool ok = false;
    const double first = QString::fromStdString(grid.cells[1][1])
                             .trimmed()
                             .replace(QLatin1Char(','), QLatin1Char('.'))
                             .toDouble(&ok);
    m.gridPrinted = ok && first > 0;
    if (!m.gridPrinted) return;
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
    m.gridRowCount = 15;
    // Grid column 0 (labels), then the last (units), then columns 1 and 2; every grid row but the last.
    const int columns[] = {0, 3, 1, 2};
    for (int column : columns) {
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

void Builder::classification(ReportModel& m) {
    ReportBlock block;
    const CurrentSectionRecord& r = e.record;
    const ClassificationState& c = e.strengthAfterRun;
    ReportLine title;
    title.label = text(kTextReportClassification);
    title.bold = true;
    title.gapBefore = 1;
    block.lines.push_back(title);
    block.lines.push_back(item(QStringLiteral("f"), QStringLiteral("y"),
                               metric ? fixed(e.gradeFy, 0) : fixed(e.gradeFy / kMPaPerKsi, 1),
                               unit(labels.StressUnit)));
    if (ec3 || in.asd.options.ExcludeClass4) {
        block.lines.push_back(item(QStringLiteral("\u03b5"), QString(), fixed(e.gradeEpsilon, 3)));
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
            const bool shown = r.WelRed > 0 && r.WelRed != r.WelIni && c.ReducedClassShown;
            ratioLine(QStringLiteral("f,red"), r.RatioRed, shown, kTextClassReduced, c.TrueClassRed);
        }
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
    const ResultSummary summary = AsdResultSummary(t, e, in.asdActions);
    ReportLine verdict;
    verdict.gapBefore = 0.5;
    verdict.label = qs(summary.Joined(" "));
    verdict.colour = summary.passed ? QColor(Qt::black) : kOrangeRed;
    verdict.mark = summary.passed ? ReportMark::Passed : ReportMark::Failed;
    block.lines.push_back(verdict);
    m.blocks.push_back(block);
}

bool Builder::bending(ReportModel& m) {
    const Ec3Results& r = e.ec3;
    const Ec3Actions& a = in.ec3Actions;
    if (a.MEd <= 0) return true;
    ReportBlock block;
    block.reserve = 5.2;
    block.lines.push_back(heading(text(kTextBending)));
    ReportLine modulus =
        item(QStringLiteral("W"), label("Lbl_Wx_2"), valueOf(label("Lbl_Wx")), unit(labels.ModulusUnit));
    if (label("Lbl_Wx") == kNone || label("Lbl_Wx_2").isEmpty()) modulus.unit.clear();
    block.lines.push_back(modulus);
    block.lines.push_back(
        item(QStringLiteral("\u03b2"), QStringLiteral(" B"), valueOf(label("Lbl_betaB_a"))));
    block.lines.push_back(result(QStringLiteral("M"), QStringLiteral("c,Rd"), "Lbl_McRd",
                                 unit(labels.MomentUnit), r.McRd, a.MEd, QLatin1Char('M'), "TI_Bending_1",
                                 r.McRdFormulaText));
    m.blocks.push_back(block);
    // A Class 4 section (initial or reduced, also when verified with the yield strength reduced to reach
    // Class 3): nothing below bending is printed.
    const ClassificationState& c = e.strengthAfterRun;
    const bool reduced = e.lossTotal > 0 && e.record.WelRed > 0;
    return !(e.record.ClassIni == 4 || c.ClassInfoIni == 4 ||
             (reduced && (e.record.ClassRed == 4 || c.ClassInfoRed == 4)));
}

void Builder::water(ReportModel& m) {
    const Ec3Results& r = e.ec3;
    const Ec3Actions& a = in.ec3Actions;
    const Ec3Parameters& p = in.ec3;
    if (!(a.MEd > 0 && !e.isUType && p.WaterPressure > 0)) return;
    ReportBlock block;
    block.reserve = e.ec3.FyWater > 0 ? 6.4 : 2.4;
    const bool treated = RoundToStep(p.WaterPressure, 0.01) > kWaterPressureTreatedM && !p.InterlocksWelded;
    QString caption = m_display.waterGroupCaption.trimmed();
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
        if (r.RhoP != 0) {
            ReportLine rho =
                item(QStringLiteral("\u03c1"), QStringLiteral(" p"), valueOf(label("Lbl_rho_p")));
            rho.formula = qs(r.WaterCheckText);
            block.lines.push_back(rho);
        }
        ReportLine fy = item(QStringLiteral("f"), QStringLiteral("y,red"), valueOf(label("Lbl_fyredWater")),
                             unit(labels.StressUnit));
        fy.formula = text(kTextFyRedWaterHint);
        block.lines.push_back(fy);
        block.lines.push_back(result(QStringLiteral("M"), QStringLiteral("c,Rd,red"), "Lbl_McRdRedWater",
                                     unit(labels.MomentUnit), r.McRdWater, a.MEd, QLatin1Char('M'),
                                     "TI_Bending_2", r.McRdWaterFormulaText));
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
    ReportLine shear =
        result(QStringLiteral("V"), QStringLiteral(" pl,Rd "), "Lbl_VplRd", unit(labels.ShearUnit), r.VplRd,
               a.VEd, QLatin1Char('V'), "TI_Shear_1", std::string());
    shear.formula = text(kTextVplRdHint);
    block.lines.push_back(shear);
    if (a.MEd > 0) {
        if (RoundHalfEven(a.VEd) > RoundHalfEven(0.5 * r.VplRd)) {
            ReportLine rho = item(QStringLiteral("\u03c1"), QString(), valueOf(label("Lbl_rho")));
            rho.reserve = 3.4;
            rho.formula = QStringLiteral("\u03c1 = (2 * V_Ed / V_pl,Rd - 1)\u00b2");
            block.lines.push_back(rho);
            ReportLine mv =
                result(QStringLiteral("M"), QStringLiteral("V,Rd"), "Lbl_MVRd", unit(labels.MomentUnit),
                       std::min(r.MVRd, r.McRd), a.MEd, QLatin1Char('M'), "TI_Shear_2", std::string());
            mv.formula = text(kTextMVRdHint);
            block.lines.push_back(mv);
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
    ReportLine ratio = item(QStringLiteral("(c/t"), QStringLiteral(" w"), valueOf(label("Lbl_ctwepsilon")));
    ratio.label = QStringLiteral(")/\u03b5");
    block.lines.push_back(ratio);
    if (label("Lbl_VbRd") == kNone) {
        ReportLine none;
        none.label = text(kTextNoShearBucklingCheckNeeded);
        none.mark = mark("TI_WebShear_1");
        block.lines.push_back(none);
    } else {
        ReportLine lambda =
            item(QStringLiteral("\u03bb"), QStringLiteral(" w"), valueOf(label("Lbl_lambda_w")));
        lambda.formula = text(kTextLambdaWHint);
        block.lines.push_back(lambda);
        ReportLine fbv = item(QStringLiteral("f"), QStringLiteral("bv"), valueOf(label("Lbl_fbv")),
                              unit(labels.StressUnit));
        fbv.formula = qs(r.FbvFormulaText);
        block.lines.push_back(fbv);
        ReportLine vb =
            result(QStringLiteral("V"), QStringLiteral("b,Rd"), "Lbl_VbRd", unit(labels.ShearUnit), r.VbRd,
                   a.VEd, QLatin1Char('V'), "TI_WebShear_2", std::string());
        vb.formula = text(kTextVbRdHint);
        block.lines.push_back(vb);
    }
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
    ReportLine npl = result(QStringLiteral("N"), QStringLiteral("pl,Rd"), "Lbl_NplRd", unit(labels.AxialUnit),
                            r.NplRd, a.NEd, QLatin1Char('N'), "TI_Buckling_1", std::string());
    npl.formula = text(kTextAxialResistancesHint);
    block.lines.push_back(npl);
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
            lambda.formula = text(kTextLambdaHint);
            block.lines.push_back(lambda);
            block.lines.push_back(
                item(QStringLiteral("\u03a6"), QString(), valueOf(label("LbL_Psi")).trimmed()));
            ReportLine chi = item(QStringLiteral("\u03c7"), QString(), valueOf(label("Lbl_khi")).trimmed());
            chi.formula = text(kTextChiHint);
            block.lines.push_back(chi);
            ReportLine fraction;
            fraction.kind = ReportLine::Kind::Fraction;
            fraction.reserve = 3.4;
            fraction.trailing = QLatin1Char(' ') + label("Lbl_Buckling") + QLatin1Char(' ');
            block.lines.push_back(fraction);
            ReportLine gammas = item(QStringLiteral("\u03b3"), QStringLiteral("M0"), QString());
            gammas.label = QStringLiteral(" / \u03b3");
            gammas.comparisonSub = QStringLiteral("M1");
            gammas.trailing =
                QLatin1Char(' ') + label("Lbl_Buckling_a") + QStringLiteral(" , ") +
                text(r.BucklingPassed ? kTextFlexuralBucklingVerified : kTextFlexuralBucklingExceeded);
            gammas.mark = mark("TI_Buckling_2");
            block.lines.push_back(gammas);
        }
    }
    m.blocks.push_back(block);
}

void Builder::bendingAxial(ReportModel& m) {
    const Ec3Results& r = e.ec3;
    const Ec3Actions& a = in.ec3Actions;
    if (!(a.NEd > 0 && a.MEd > 0)) return;
    ReportBlock block;
    block.reserve = 4.3;
    block.lines.push_back(heading(text(kTextBendingAndAxialForce)));
    ReportLine limit = item(QStringLiteral("N"), QStringLiteral(" Ed "), QString());
    limit.label = QLatin1Char(' ') + label("Lbl_NplRd_ist_a") + QStringLiteral(" N");
    limit.comparisonSub = QStringLiteral(" pl,Rd ");
    limit.trailing = QLatin1Char(' ') + label("Lbl_NplRd_a") + QLatin1Char(' ') + unit(labels.AxialUnit) +
                     QLatin1Char(' ') + label("Lbl_Result_k");
    block.lines.push_back(limit);
    if (label("Lbl_MNRd") == kNone) {
        ReportLine none;
        none.label = QStringLiteral(". ") + text(kTextNotRequired) + QStringLiteral(". ");
        none.mark = mark("TI_BendingAxial_1");
        block.lines.push_back(none);
    } else {
        block.lines.push_back(result(QStringLiteral("M"), QStringLiteral(" N,Rd "), "Lbl_MNRd",
                                     unit(labels.MomentUnit), std::min(r.MNRd, r.McRd), a.MEd,
                                     QLatin1Char('M'), "TI_BendingAxial_2", r.InteractionFormulaText));
    }
    m.blocks.push_back(block);
}

void Builder::bendingShearAxial(ReportModel& m) {
    const Ec3Results& r = e.ec3;
    const Ec3Actions& a = in.ec3Actions;
    if (label("Lbl_MNRdRed") == kNone || label("Lbl_MNRdRed").isEmpty()) return;
    ReportBlock block;
    block.reserve = 5.4;
    block.lines.push_back(heading(text(kTextBendingShearAndAxialForce)));
    ReportLine fy = item(QStringLiteral("f"), QStringLiteral(" y,red"), valueOf(label("Lbl_fyred_shear")),
                         unit(labels.StressUnit));
    fy.formula = text(kTextFyRedShearHint);
    block.lines.push_back(fy);
    block.lines.push_back(result(QStringLiteral("M"), QStringLiteral("N,V,Rd"), "Lbl_MNRdRed",
                                 unit(labels.MomentUnit), std::min(r.MNVRd, r.McRd), a.MEd, QLatin1Char('M'),
                                 "TI_BendingShearAxial", r.FyShearFormulaText));
    m.blocks.push_back(block);
}

void Builder::quantities(ReportModel& m) {
    const int section = e.section;
    const double pairWidth = db.PairWidth[std::size_t(section)];
    const double pairMass = db.PairMass[std::size_t(section)];
    const SteelQuantities q =
        ComputeSteelQuantities(true, in.quantities.WallLength, in.quantities.PileLength, pairWidth, pairMass);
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

void Builder::utilisation(ReportModel& m) {
    ReportBlock block;
    block.reserve = 2.4;
    const double ratio = e.ec3.UtilisationRatio;
    // The ratio line only for a verified section; any other outcome prints the summary line in orange-red,
    // so that a failed check never reads as a ratio within its limit.
    if (m_summary.passed && ratio <= 1) {
        ReportLine line;
        line.gapBefore = 2;
        line.bold = true;
        line.label =
            text(kTextReportUtilisationRatio) + qs(Format(s.format, " = %1.2f \u2264 %1.1f", {ratio, 1.0}));
        block.lines.push_back(line);
    } else {
        bool first = true;
        for (const QString& part : qs(m_summary.Joined(" \n")).split(QLatin1Char('\n'))) {
            ReportLine line;
            line.gapBefore = first ? 2 : 0;
            line.bold = true;
            line.label = part.trimmed();
            line.colour = kOrangeRed;
            block.lines.push_back(line);
            first = false;
        }
    }
    m.blocks.push_back(block);
}

} // namespace

QString ReportSectionName(const std::string& sectionName) {
    return QString::fromStdString(SectionSketchBaseName(sectionName));
}

ReportModel BuildReportModel(const ReportSource& source) {
    if (!source.database || !source.texts) throw std::runtime_error("The report has no database or texts.");
    return Builder(source).build();
}

} // namespace tarnello::ui
