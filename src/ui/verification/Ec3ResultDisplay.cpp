/*
 * Turns one EC3 verification run into what the result panel shows. BuildEc3Display collects the
 * label texts and colours, keyed by widget name, plus group states, the water-pressure group and
 * the verdict, into an Ec3Display without touching any widget; ApplyEc3Display later writes that
 * through a WidgetWriter. The write steps share one Writer and run in a fixed order, and later
 * steps read or overwrite labels set earlier. The water step copies Lbl_McRd and replaces the
 * bending sentence, and the shear step copies Lbl_MEd_a. Ec3CheckPictures decides the pictures
 * from the finished labels, so it runs last.
 */
#include "verification/Ec3ResultDisplay.h"
#include "base/TextIds.h"

#include "base/NumberFormat.h"
#include "base/Rounding.h"
#include "base/Units.h"
#include "verification/WidgetWriter.h"
#include "verification/ec3/Ec3Limits.h"

#include <QGroupBox>

#include <algorithm>

namespace tarnello::ui {
namespace {

// Ec3CheckPictures compares labels with this text to hide pictures, so a label that should hide
// its picture must hold exactly kNone.
const QString kNone = QStringLiteral("= ...");
const QString kDots = QStringLiteral("...");
const QString kLe = QStringLiteral("\u2264");

bool present(double action, const CurrentSectionRecord& s) {
    return RoundHalfEven(action) >= 1 && s.WelRed > 0;
}

// Gathers label texts into the Ec3Display; a later set of the same name replaces the earlier text
// and colour.
class Writer {
public:
    Writer(const Ec3DisplayInputs& in, Ec3Display& out) : m_in(in), m_out(out) {}

    // The core's number format (ties to even, no "-0"), as the report and the command-line tool write.
    QString num(double v, int decimals) const {
        // Only the decimal separator is taken from the inputs; the other format fields keep their
        // defaults.
        DisplayFormat format;
        format.DecimalSeparator = QString(m_in.DecimalSeparator).toStdString();
        return QString::fromStdString(FormatFixed(v, decimals, format));
    }
    QString eq(double v, int decimals) const { return QStringLiteral("= ") + num(v, decimals); }
    // A quantity shown with `metricDecimals` in metric units, or divided by `factor` with `imperialDecimals`.
    QString eqUnit(double v, int metricDecimals, double factor, int imperialDecimals) const {
        // Imperial values are the metric value divided by `factor`, written with
        // `imperialDecimals`.
        return m_in.MetricUnits ? eq(v, metricDecimals) : eq(v / factor, imperialDecimals);
    }
    // Forces are divided by kKNPerKipPerFt and written with one decimal in imperial units.
    QString force(double v, int metricDecimals) const { return eqUnit(v, metricDecimals, kKNPerKipPerFt, 1); }
    QString text(int number) const { return QString::fromStdString(m_in.Texts.Text(number)); }
    // An intermediate value of check `id` as the view of the checks writes it ("" without one), and the same
    // after "= " ("= ..." without one).
    QString bare(const char* id, const char* symbol) const {
        // Without a check view, or without check `id` in it, the result is empty.
        const CheckView* check = m_in.Checks ? FindCheck(*m_in.Checks, id) : nullptr;
        return check ? QString::fromStdString(check->value(symbol)) : QString();
    }
    QString value(const char* id, const char* symbol) const {
        const QString text = bare(id, symbol);
        return text.isEmpty() ? QStringLiteral("= ...") : QStringLiteral("= ") + text;
    }
    // "= " and the resistance of check `id` as the view of the checks writes it; `otherwise` where the check
    // compared none (N_pl,Rd is shown also without an axial force).
    QString resistance(const char* id, const QString& otherwise = QStringLiteral("= ...")) const {
        const CheckView* check = m_in.Checks ? FindCheck(*m_in.Checks, id) : nullptr;
        return check && !check->resistanceText.empty()
                   ? QStringLiteral("= ") + QString::fromStdString(check->resistanceText)
                   : otherwise;
    }

    // Without a colour argument, the label is stored with an invalid QColor.
    void set(const char* name, const QString& text, const QColor& colour = QColor()) {
        m_out.labels.insert(QLatin1String(name), LabelShow{text, colour});
    }
    // A label not yet set reads as empty, so a step that copies a label must run after the step
    // that sets it.
    QString get(const char* name) const { return m_out.labels.value(QLatin1String(name)).text; }
    // The result sentence of check `id` from the presentation of the results: green on a pass,
    // orange-red on a failure, "..." in grey when the check does not apply, grey when it was not asked for.
    void result(const char* name, const char* id) {
        // A check without a result row counts as not applicable. Any outcome other than those
        // tested here is coloured as a pass.
        const ResultRow* row = FindRow(m_in.Rows, id);
        const std::string outcome = row ? row->outcome : std::string("not_applicable");
        const QString sentence = row ? QString::fromStdString(row->text) : kDots;
        if (outcome == "not_applicable")
            set(name, kDots, kNotApplicableColour);
        else if (outcome == "not_asked")
            set(name, sentence, kNotApplicableColour);
        else if (outcome == "failed" || outcome == "missing_input")
            set(name, sentence, kFailColour);
        else
            set(name, sentence, kPassColour);
    }

private:
    const Ec3DisplayInputs& m_in;
    Ec3Display& m_out;
};

// Indexed by the enum's value.
CheckOutcome outcomeOf(const Ec3Results& r, Ec3Check check) {
    return r.Outcome[static_cast<int>(check)];
}
// Only a pass or a failure comes with a comparison to show; NotNeeded and NotApplicable do not.
bool computed(CheckOutcome o) {
    return o == CheckOutcome::Passed || o == CheckOutcome::Failed;
}
QString comparison(CheckOutcome o) {
    // Every outcome but a failure shows ≤.
    return o == CheckOutcome::Failed ? QStringLiteral(">") : kLe;
}

void writeActions(const Ec3DisplayInputs& in, Writer& w) {
    const QString m = QStringLiteral("= ") + in.MEdText;
    // The same moment text goes on all four bending lines; later steps may blank or recopy some of
    // them.
    for (const char* name : {"Lbl_MEd_a", "Lbl_MEd_b", "Lbl_MEd_c", "Lbl_MEd_d"})
        w.set(name, m);
    w.set("Lbl_VEd_b", QStringLiteral("= ") + in.VEdText);
    w.set("Lbl_VEd_a", QStringLiteral("= ") + in.VEdText);
    w.set("Lbl_NEd", QStringLiteral("= ") + in.NEdText);
    w.set("Lbl_NEd_a", QStringLiteral("= ") + in.NEdText);
}

void writeClasses(const Ec3DisplayInputs& in, Writer& w) {
    const CurrentSectionRecord& s = in.Section;
    const ClassificationState& c = in.Strength;
    // Without an initial section, the ratio and the class show dots.
    if (s.WelIni <= 0) {
        w.set("Lbl_btfEpsilon", kDots);
        w.set("Lbl_ClassIni", kDots);
    } else {
        w.set("Lbl_btfEpsilon", w.num(s.RatioIni, 0));
        w.set("Lbl_ClassIni", QString::number(c.TrueClassIni));
    }
    // While the chart tab is active, the reduced-class labels are not put in the map at all, so
    // ApplyEc3Display leaves their widgets as they were.
    if (!in.ChartTabActive) {
        // A reduced section equal to the initial one, a missing one, or a hidden reduced class
        // shows dots.
        if (s.WelRed == s.WelIni || s.WelRed <= 0 || !c.ReducedClassShown) {
            w.set("Lbl_btfEpsilonRed", kDots);
            w.set("Lbl_ClassRed", kDots);
        } else {
            w.set("Lbl_btfEpsilonRed", w.num(s.RatioRed, 0));
            w.set("Lbl_ClassRed", QString::number(c.TrueClassRed));
        }
    }
    if (c.FyClass3 > 0) {
        // In imperial units the stress is the MPa value divided by kMPaPerKsi.
        const double fy = in.MetricUnits ? c.FyClass3 : c.FyClass3 / kMPaPerKsi;
        w.set("Lbl_f_ymaxClass3", w.num(fy, 1) + QLatin1Char(' ') + in.StressUnit);
        w.set("Lbl_Epsilon_c", w.num(c.EpsInForce, 3));
    } else {
        w.set("Lbl_f_ymaxClass3", kDots);
        w.set("Lbl_Epsilon_c", kDots);
    }
}

void writeBending(const Ec3DisplayInputs& in, Writer& w) {
    const Ec3Results& r = in.Results;
    const CheckOutcome o = outcomeOf(r, Ec3Check::Bending);
    w.set("Lbl_betaB_a", w.value("bending", "beta_B"));
    if (o == CheckOutcome::NotApplicable) {
        for (const char* name : {"Lbl_Wx", "Lbl_McRd"})
            w.set(name, kNone);
        w.set("Lbl_Wx_2", kDots);
        w.set("Lbl_McRd_ist", QString());
    } else {
        // Class 2 shows the modulus with "pl", class 3 with "el"; any other modulus class shows
        // the class-4 text and no subscript.
        if (r.ModulusClass == 2 || r.ModulusClass == 3) {
            w.set("Lbl_Wx", w.value("bending", "W"));
            w.set("Lbl_Wx_2", r.ModulusClass == 2 ? QStringLiteral("pl") : QStringLiteral("el"));
        } else {
            w.set("Lbl_Wx", QStringLiteral("= ") + w.text(kTextClass4));
            w.set("Lbl_Wx_2", QString());
        }
        // M_c,Rd in force after the run: the water-pressure reduction replaces it with M_c,Rd,red, so the
        // bending line shows the resistance every later check uses (and the command-line tool prints).
        w.set("Lbl_McRd", w.resistance("bending"));
        w.set("Lbl_McRd_ist", comparison(o));
    }
    w.result("Lbl_Result_McRd", "bending");
}

void writeWater(const Ec3DisplayInputs& in, Writer& w) {
    const Ec3Results& r = in.Results;
    switch (r.Water) {
    // Without a water run, all four water lines read "= ..." and the bending sentence is kept.
    case WaterLookup::NotRun:
        for (const char* name : {"Lbl_btminEpsilon", "Lbl_fyredWater", "Lbl_McRdRedWater", "Lbl_rho_p"})
            w.set(name, kNone);
        return;
    // With welded interlocks, the ratio reads NA and ρ_p 1.0, and the reduced resistance repeats
    // the bending line. writeBending must have run first, or this copy would be empty.
    case WaterLookup::Welded:
        w.set("Lbl_btminEpsilon", QStringLiteral("= NA"));
        w.set("Lbl_fyredWater", w.eqUnit(r.FyWater, 0, kMPaPerKsi, 1));
        w.set("Lbl_McRdRedWater", w.get("Lbl_McRd"));
        w.set("Lbl_rho_p", QStringLiteral("= 1.0"));
        return;
    default:
        break;
    }
    QString ratio = w.value("water_pressure", "(b / t_min) * epsilon");
    // The warning suffix is added when the ratio reaches RhoP[0][4].
    if (r.WaterRatio >= in.RhoP[0][4]) ratio += QStringLiteral(" > 50!");
    w.set("Lbl_btminEpsilon", ratio);
    w.set("Lbl_fyredWater", w.value("water_pressure", "f_y,red"));
    w.set("Lbl_McRdRedWater", w.resistance("water_pressure"));
    w.set("Lbl_rho_p", w.value("water_pressure", "rho_p"));
    // The water-pressure verdict replaces the bending sentence.
    w.result("Lbl_Result_McRd", "water_pressure");
}

void writeShear(const Ec3DisplayInputs& in, Writer& w) {
    const Ec3Results& r = in.Results;
    // Shear buckling of the web.
    const CheckOutcome ob = outcomeOf(r, Ec3Check::ShearBuckling);
    if (ob == CheckOutcome::NotApplicable) {
        for (const char* name : {"Lbl_ctwepsilon", "Lbl_lambda_w", "Lbl_fbv", "Lbl_VbRd"})
            w.set(name, kNone);
        w.set("Lbl_VbRd_ist", QString());
    } else {
        // The run decided: a stocky web needs no shear buckling check.
        const bool slender = ob != CheckOutcome::NotNeeded;
        // Gives "= value > limit" for a slender web or "= value ≤ limit" for a stocky one, with
        // the limit written without decimals.
        w.set("Lbl_ctwepsilon",
              w.value("shear_buckling", "c / t_w / epsilon") +
                  (slender ? QStringLiteral(" > ") : QStringLiteral(" ") + kLe + QStringLiteral(" ")) +
                  w.num(kWebSlendernessLimit, 0));
        if (!slender) {
            // A stocky web also blanks Lbl_VEd_a, replacing the shear action that writeActions put
            // there.
            for (const char* name : {"Lbl_lambda_w", "Lbl_fbv", "Lbl_VbRd", "Lbl_VEd_a"})
                w.set(name, kNone);
            w.set("Lbl_VbRd_ist", QString());
        } else {
            w.set("Lbl_lambda_w", w.value("shear_buckling", "lambda_w"));
            w.set("Lbl_fbv", w.value("shear_buckling", "f_bv"));
            w.set("Lbl_VbRd", w.resistance("shear_buckling"));
            w.set("Lbl_VbRd_ist", comparison(ob));
        }
    }
    w.result("Lbl_Result_VbRd", "shear_buckling");

    // Plastic shear resistance.
    const CheckOutcome os = outcomeOf(r, Ec3Check::Shear);
    if (os == CheckOutcome::NotApplicable) {
        w.set("Lbl_VplRd", kNone);
        w.set("Lbl_VplRd_ist", QString());
    } else {
        w.set("Lbl_VplRd", w.resistance("shear"));
        w.set("Lbl_VplRd_ist", comparison(os));
    }
    w.result("Lbl_Result_VplRd", "shear");

    // Bending with shear.
    const CheckOutcome om = outcomeOf(r, Ec3Check::BendingShear);
    if (computed(om)) {
        w.set("Lbl_rho", w.value("bending_shear", "rho"));
        w.set("Lbl_MVRd", w.resistance("bending_shear"));
        // Re-copies the moment from Lbl_MEd_a, since a check that is not needed blanks this line.
        w.set("Lbl_MEd_b", w.get("Lbl_MEd_a"));
        w.set("Lbl_MVRd_ist", comparison(om));
    } else {
        w.set("Lbl_rho", kNone);
        w.set("Lbl_MVRd", kNone);
        // Only NotNeeded blanks the moment; NotApplicable keeps the text writeActions set.
        if (om == CheckOutcome::NotNeeded) w.set("Lbl_MEd_b", kNone);
        w.set("Lbl_MVRd_ist", QString());
    }
    w.result("Lbl_Result_MVRd_2", "bending_shear");
}

void writeAxial(const Ec3DisplayInputs& in, Writer& w) {
    const Ec3Results& r = in.Results;
    const CheckOutcome oa = outcomeOf(r, Ec3Check::Axial);
    // Without a resistance from the check, the run's N_pl,Rd is formatted as a force.
    w.set("Lbl_NplRd", w.resistance("axial", w.force(r.NplRd, 0)));
    w.set("Lbl_NplRd_ist", oa == CheckOutcome::Failed ? QStringLiteral(">") : kLe);
    w.result("Lbl_Result_NplRd", "axial");

    // Flexural buckling.
    const CheckOutcome ob = outcomeOf(r, Ec3Check::Buckling);
    w.set("Lbl_betaD_a", w.eq(r.BetaD, 2));
    // N_cr counts as computed also when buckling was not needed; in both cases the water comment
    // is cleared below.
    const bool ncrComputed = computed(ob) || ob == CheckOutcome::NotNeeded;
    w.set("Lbl_Ncr", w.value("buckling", "N_cr"));
    w.set("Lbl_Ncr_a", w.value("buckling", "0.04 * N_cr"));
    if (computed(ob)) {
        w.set("Lbl_lambda", w.value("buckling", "lambda"));
        w.set("Lbl_khi", w.value("buckling", "chi"));
        w.set("LbL_Psi", w.value("buckling", "Phi"));
        w.set("Lbl_Buckling",
              w.value("buckling", "interaction") +
                  (ob == CheckOutcome::Passed ? QStringLiteral(" ") + kLe : QStringLiteral(" >")));
        w.set("Lbl_Buckling_a", w.value("buckling", "limit"));
    } else {
        for (const char* name : {"Lbl_lambda", "Lbl_khi", "LbL_Psi", "Lbl_Buckling", "Lbl_Buckling_a"})
            w.set(name, kNone);
    }
    w.result("Lbl_Result_buckling", "buckling");
    if (ncrComputed) w.set("Lbl_WaterComments", QString());

    // Bending with axial force.
    const CheckOutcome on = outcomeOf(r, Ec3Check::BendingAxial);
    const QString kText = w.text(kTextWith);
    if (on == CheckOutcome::NotApplicable) {
        w.set("Lbl_NplRd_a", kNone);
        w.set("Lbl_Result_k", kText + QStringLiteral(" k = ..."));
        w.set("Lbl_NplRd_ist_a", QString());
        w.set("Lbl_MNRd", kNone);
        w.set("Lbl_MNRd_ist", QString());
    } else {
        w.set("Lbl_NplRd_a", w.value("bending_axial", "k * N_pl,Rd"));
        w.set("Lbl_Result_k", kText + QStringLiteral(" k = ") + w.bare("bending_axial", "k"));
        // NotNeeded means the axial force stays within k·N_pl,Rd, so there is no reduced moment to
        // compare; the moment line is blanked too.
        if (on == CheckOutcome::NotNeeded) {
            w.set("Lbl_NplRd_ist_a", kLe + QStringLiteral(" k *"));
            w.set("Lbl_MNRd", kNone);
            w.set("Lbl_MEd_c", kNone);
            w.set("Lbl_MNRd_ist", QString());
        } else {
            w.set("Lbl_NplRd_ist_a", QStringLiteral("> k * "));
            w.set("Lbl_MNRd", w.resistance("bending_axial"));
            w.set("Lbl_MNRd_ist", on == CheckOutcome::Failed ? QStringLiteral("> ") : kLe + QLatin1Char(' '));
        }
    }
    w.result("Lbl_Result_MNRd", "bending_axial");

    // Bending with axial force and shear.
    const CheckOutcome ov = outcomeOf(r, Ec3Check::BendingAxialShear);
    if (computed(ov)) {
        const double fy = in.MetricUnits ? r.FyInForceForShear : r.FyInForceForShear / kMPaPerKsi;
        const double fyRed = in.MetricUnits ? r.FyShear : r.FyShear / kMPaPerKsi;
        QString text;
        // Metric output, with ρ 0.2, f_y 355 and FyShear 284, reads "= (1- 0.200)*(355.0) =
        // 284.0". A reduced stress of 0 or less ends in "≤ 0" instead of a result. The space after
        // "1-" sits on the other side in the two unit systems.
        if (r.FyShear > 0)
            text = (in.MetricUnits ? QStringLiteral("= (1- %1)*(%2) = %3")
                                   : QStringLiteral("= (1-%1)*(%2) = %3"))
                       .arg(w.num(r.RhoShear, 3), w.num(fy, 1), w.num(fyRed, 1));
        else
            text = (in.MetricUnits ? QStringLiteral("= (1-%1)*(%2) ") : QStringLiteral("= (1- %1)*(%2) "))
                       .arg(w.num(r.RhoShear, 3), w.num(fy, 1)) +
                   kLe + QStringLiteral(" 0");
        w.set("Lbl_fyred_shear", text);
        w.set("Lbl_MNRdRed", w.resistance("bending_axial_shear"));
        w.set("Lbl_MNRd_ist_a", ov == CheckOutcome::Failed ? QStringLiteral("> ") : kLe + QLatin1Char(' '));
    } else {
        w.set("Lbl_fyred_shear", kNone);
        w.set("Lbl_MNRdRed", kNone);
        // The comparison line shows dots here, not an empty text.
        w.set("Lbl_MNRd_ist_a", kDots);
    }
    w.result("Lbl_Result_MNRdRed", "bending_axial_shear");
}

void writeGroups(const Ec3DisplayInputs& in, Writer& w, Ec3Display& out) {
    const CurrentSectionRecord& s = in.Section;
    const Ec3Actions& a = in.Actions;
    const Ec3Results& r = in.Results;
    const bool m = present(a.MEd, s);
    const bool v = present(a.VEd, s);
    const bool n = present(a.NEd, s);
    out.groupsEnabled.insert(QStringLiteral("GB_Bending"), m);
    out.groupsEnabled.insert(QStringLiteral("GB_WebShear"), v);
    out.groupsEnabled.insert(QStringLiteral("GB_BendingShear"), v);
    out.groupsEnabled.insert(QStringLiteral("GB_BendingAxial"), m && n);
    out.groupsEnabled.insert(QStringLiteral("GB_Buckling"), n);
    out.buckleLinesBlack = n;
    // Needs moment, shear and axial force, with N_Ed above k·N_pl,Rd after rounding. A product of
    // 120.4 rounds to 120, so an N_Ed of 121 enables the group.
    out.groupsEnabled.insert(QStringLiteral("GB_BendingShearAxial"),
                             m && v && n && RoundHalfEven(r.AxialLimitK * r.NplRd) < RoundHalfEven(a.NEd));

    // Only non-U sections with a positive moment and a reduced section show the water group; a
    // pressure above 5 enables it.
    out.waterGroupVisible = !in.IsUType && a.MEd > 0 && s.WelRed > 0;
    out.waterGroupEnabled = out.waterGroupVisible && in.Parameters.WaterPressure > 5;
    if (out.waterGroupVisible) {
        // Above 5, the caption names the interlock text (44 welded, 45 otherwise). At 5 or less,
        // it states the bound ("5" metric, "16.4" imperial) and "Ok.".
        if (in.Parameters.WaterPressure > 5)
            out.waterGroupCaption = QStringLiteral(" %1: w = %2 %3. %4 ")
                                        .arg(w.text(kTextWaterPressureOnZPiles), in.WaterPressureText,
                                             in.LengthUnit, w.text(in.Parameters.InterlocksWelded ? 44 : 45));
        else
            out.waterGroupCaption =
                QStringLiteral(" %1: w = %2 %3 %4 %5. Ok.")
                    .arg(w.text(kTextWaterPressureOnZPiles), in.WaterPressureText, kLe,
                         in.MetricUnits ? QStringLiteral("5") : QStringLiteral("16.4"), in.LengthUnit);
        // The hint is set only when the group is shown.
        out.betaBHint = w.text(kTextZTypeLocalWaterPressure);
    }
}

// The summary line and the verdict of the presentation of the results, on two lines.
void writeSummary(const Ec3DisplayInputs& in, Writer& w, Ec3Display& out) {
    // Without a selected section, the notes label is emptied.
    if (!in.SectionSelected) w.set("Lbl_NotesSSP", QString());
    out.summary = QString::fromStdString(in.Summary.Joined(" \n"));
    out.verdictPassed = in.Summary.passed;
    out.verdictShown = !in.Summary.awaitingActions;
    // Grey while actions are awaited, otherwise the pass or fail colour by the verdict.
    out.summaryColour = in.Summary.awaitingActions ? kNotApplicableColour
                        : out.verdictPassed        ? kPassSummaryColour
                                                   : kFailColour;
    // The same summary text and colour go on both summary labels.
    w.set("Lbl_Summary_0", out.summary, out.summaryColour);
    w.set("Lbl_Summary_1", out.summary, out.summaryColour);
}

} // namespace

Ec3Display BuildEc3Display(const Ec3DisplayInputs& in) {
    Ec3Display out;
    Writer w(in, out);
    writeActions(in, w);
    writeClasses(in, w);
    // Without a reduced section and with an initial class below 4, the class-3 limit reverts to
    // dots, overriding writeClasses. The write steps below depend on their order: water after
    // bending, shear after the actions, and the pictures after every label.
    if (in.Section.WelRed <= 0) {
        if (in.Strength.ClassInfoIni < 4) {
            w.set("Lbl_f_ymaxClass3", kDots);
            w.set("Lbl_Epsilon_c", kDots);
        }
    }
    writeBending(in, w);
    writeWater(in, w);
    writeShear(in, w);
    writeAxial(in, w);
    writeGroups(in, w, out);
    writeSummary(in, w, out);
    out.pictures = Ec3CheckPictures(in, out);
    return out;
}

QHash<QString, PictureShow> Ec3CheckPictures(const Ec3DisplayInputs& in, const Ec3Display& shown) {
    const CurrentSectionRecord& s = in.Section;
    const Ec3Results& r = in.Results;
    const Ec3Actions& a = in.Actions;
    // A label not in the map reads as empty, which differs from kNone and so counts as shown.
    auto label = [&](const char* name) { return shown.labels.value(QLatin1String(name)).text; };
    auto compare = [](double resistance, double action) {
        // Both sides are rounded ties to even before comparing: 99.6 against 100.4 is 100 against
        // 100 and passes.
        return RoundHalfEven(resistance) >= RoundHalfEven(action);
    };
    const bool section = s.WelRed > 0;
    QHash<QString, PictureShow> p;
    // The bending picture needs a nonzero moment; a negative one still shows it.
    p.insert(QStringLiteral("TI_Bending_1"), {a.MEd != 0 && section, compare(r.McRd, a.MEd)});
    p.insert(QStringLiteral("TI_Bending_2"),
             {label("Lbl_McRdRedWater") != kNone, compare(r.McRdWater, a.MEd)});
    const bool shear = present(a.VEd, s);
    p.insert(QStringLiteral("TI_Shear_1"), {shear, compare(r.VplRd, a.VEd)});
    p.insert(QStringLiteral("TI_Shear_2"),
             {shear && label("Lbl_MVRd") != kNone && present(a.MEd, s), compare(r.MVRd, a.MEd)});
    const bool web = label("Lbl_ctwepsilon") != kNone && section;
    const bool buckles = label("Lbl_VbRd") != kNone;
    p.insert(QStringLiteral("TI_WebShear_2"), {web && buckles, compare(r.VbRd, a.VEd)});
    // The stocky-web picture shows no comparison and always passes.
    p.insert(QStringLiteral("TI_WebShear_1"), {web && !buckles, true});
    const bool axial = present(a.NEd, s) && a.NEd > 0;
    p.insert(QStringLiteral("TI_Buckling_1"), {axial, compare(r.NplRd, a.NEd)});
    // Above the rounded share of N_cr, the picture takes the run's buckling verdict; at or below
    // it, the picture passes whenever results are available.
    const bool bucklingOk = RoundHalfEven(a.NEd) > RoundHalfEven(kBucklingNcrShare * r.Ncr)
                                ? r.BucklingPassed
                                : r.ResultsAvailable;
    p.insert(QStringLiteral("TI_Buckling_2"), {axial && in.Parameters.VerifyBuckling, bucklingOk});
    const bool both = a.NEd > 0 && a.MEd > 0;
    // The picture without a reduced moment (check not needed or not applicable) always passes.
    p.insert(QStringLiteral("TI_BendingAxial_1"), {both && label("Lbl_MNRd") == kNone, true});
    p.insert(QStringLiteral("TI_BendingAxial_2"),
             {both && label("Lbl_MNRd") != kNone, compare(r.MNRd, a.MEd)});
    p.insert(QStringLiteral("TI_BendingShearAxial"),
             {label("Lbl_MNRdRed") != kNone && section && both && a.VEd > 0, compare(r.MNVRd, a.MEd)});
    // Any class-4 section, initial or reduced, fails every picture, and forces the web-shear and
    // bending-shear-axial pictures visible when their groups are enabled.
    if (s.ClassIni == 4 || s.ClassRed == 4) {
        for (auto it = p.begin(); it != p.end(); ++it)
            it->passed = false;
        if (shown.groupsEnabled.value(QStringLiteral("GB_WebShear")))
            p[QStringLiteral("TI_WebShear_1")].visible = true;
        if (shown.groupsEnabled.value(QStringLiteral("GB_BendingShearAxial")))
            p[QStringLiteral("TI_BendingShearAxial")].visible = true;
    }
    return p;
}

void ApplyEc3Display(const Ec3Display& display, WidgetWriter& writer) {
    // Only the names in the map are written; other labels keep their widgets' text.
    for (auto it = display.labels.cbegin(); it != display.labels.cend(); ++it)
        writer.setText(it.key(), it->text, it->colour);
    for (auto it = display.groupsEnabled.cbegin(); it != display.groupsEnabled.cend(); ++it)
        writer.setEnabled(it.key(), it.value());
    writer.setVisible(QStringLiteral("GB_ZPilesWater"), display.waterGroupVisible);
    writer.setEnabled(QStringLiteral("GB_ZPilesWater"), display.waterGroupEnabled);
    // qobject_cast gives null for a missing widget or one that is not a group box; then the title
    // is left alone. A hidden group keeps its old title.
    if (auto* water = qobject_cast<QGroupBox*>(writer.widget(QStringLiteral("GB_ZPilesWater"))))
        if (display.waterGroupVisible) water->setTitle(display.waterGroupCaption);
    // The verdict picture follows the summary's verdict; the check pictures follow
    // Ec3CheckPictures.
    writer.setVerdictVisible(QStringLiteral("TI_SSPSel"), display.verdictShown, display.verdictPassed);
    for (auto it = display.pictures.cbegin(); it != display.pictures.cend(); ++it)
        writer.setVerdictVisible(it.key(), it->visible, it->passed);
}

} // namespace tarnello::ui
