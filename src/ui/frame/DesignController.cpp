/*
 * Writes each design input straight into the shared FrameState's AppState::Design and runs the
 * core evaluation over it, keeping the result in m_result. No copy of the inputs is held: edit()
 * and inputs() both reach m_frame.app.Design. evaluate() also carries the front-loss divisor from
 * one run to the next. m_divisorCase and m_divisorSet decide whether a chosen divisor survives a
 * change of reduction case.
 */
#include "frame/DesignController.h"

#include "corrosion/LossModel.h"
#include "widgets/NumberBox.h"

namespace tarnello::ui {

DesignController::DesignController(FrameState& frame, QObject* parent) : QObject(parent), m_frame(frame) {}

DesignContext DesignController::context() const {
    DisplayFormat format = m_frame.app.Display.Format;
    // The separator is taken from NumberBox, not from the stored format, so result texts use the
    // separator the number fields show.
    format.DecimalSeparator = QString(NumberBox::decimalSeparator()).toStdString();
    return DesignContext{m_frame.app.Database, m_frame.app.Texts, m_frame.metricUnits(), format};
}

void DesignController::setMethod(DesignMethod method) {
    edit().method = method;
}

namespace {

// Maps each InputField to the DesignInputs member holding it. setField and field share this map,
// so a value written is the one read back; an unmapped enumerator yields null.
double* fieldValue(DesignInputs& d, InputField field) {
    switch (field) {
    case InputField::MEd:
        return &d.ec3Actions.MEd;
    case InputField::VEd:
        return &d.ec3Actions.VEd;
    case InputField::NEd:
        return &d.ec3Actions.NEd;
    case InputField::WaterPressure:
        return &d.ec3.WaterPressure;
    case InputField::BucklingLength:
        return &d.ec3.BucklingLength;
    case InputField::MAsd:
        return &d.asdActions.MAsd;
    case InputField::NAsd:
        return &d.asdActions.NAsd;
    case InputField::EccentricityAsd:
        return &d.asdActions.EAsd;
    case InputField::WallLength:
        return &d.quantities.WallLength;
    case InputField::SSPLength:
        return &d.quantities.PileLength;
    }
    return nullptr;
}

} // namespace

void DesignController::setField(InputField field, double metricValue) {
    // An unmapped field is ignored.
    if (double* value = fieldValue(edit(), field)) *value = metricValue;
}

double DesignController::field(InputField field) const {
    // The cast only lets the non-const map be reused; the pointer is only read. An unmapped field
    // reads as 0.
    const double* value = fieldValue(const_cast<DesignInputs&>(inputs()), field);
    return value ? *value : 0.0;
}

void DesignController::setGammaM0(double used) {
    edit().ec3.GammaM0Used = used;
}

void DesignController::setGammaM1(double used) {
    edit().ec3.GammaM1Used = used;
}

void DesignController::rememberTypedGamma(bool m1) {
    // m1 true copies gamma_M1 in force into its typed slot, false does the same for gamma_M0.
    Ec3Parameters& p = edit().ec3;
    (m1 ? p.GammaM1Typed : p.GammaM0Typed) = m1 ? p.GammaM1Used : p.GammaM0Used;
}

void DesignController::setSummaryTable(const SummaryTableOptions& options) {
    edit().summaryTable = options;
}

void DesignController::setChartLoss(double lossMm) {
    edit().chart.lossMm = lossMm;
}

void DesignController::setBetaB(double input) {
    edit().ec3.BetaBInput = input;
}

void DesignController::setBetaD(double input) {
    edit().ec3.BetaDInput = input;
}

void DesignController::setVerifyBuckling(bool on) {
    edit().ec3.VerifyBuckling = on;
}

void DesignController::setInterlocksWelded(bool welded) {
    edit().ec3.InterlocksWelded = welded;
}

void DesignController::setReduceClass4Fy(bool reduce) {
    edit().ec3.ReduceClass4Fy = reduce;
}

void DesignController::setExcludeClass4(bool exclude) {
    edit().asd.options.ExcludeClass4 = exclude;
}

void DesignController::setSfMin(double sfMin) {
    edit().asd.options.SfMin = sfMin;
}

void DesignController::setSfMax(double sfMax) {
    edit().asd.sfMax = sfMax;
}

void DesignController::setCorrosion(const CorrosionInputs& corrosion) {
    edit().corrosion = corrosion;
    // Marks the file's divisor as chosen, so the next evaluate() keeps it even if the reduction
    // case changed.
    m_divisorSet = true;
}

void DesignController::setSection(int section) {
    edit().choice.section = section;
}

void DesignController::setGrade(int grade) {
    edit().choice.grade = grade;
}

const DesignEvaluation& DesignController::evaluate() {
    const DesignContext ctx = context();
    DesignInputs& d = edit();
    const int grade = d.choice.grade;
    // A grade index outside the database's grade names gives an empty name to ReductionCaseOf.
    const bool gradeKnown = grade >= 0 && grade < int(ctx.database.GradeNames.size());
    const ReductionCase next =
        ReductionCaseOf(d.corrosion.state, gradeKnown ? ctx.database.GradeNames[std::size_t(grade)] : "");
    // The divisor is cleared when the case differs from the last evaluation's and nothing set a
    // divisor since. The evaluation then takes the new case's default. Example: a grade change
    // that moves to another case resets the divisor, unless setReductionFactor ran in between.
    if (next != m_divisorCase && !m_divisorSet) d.corrosion.reductionFactor.reset();
    // The flag holds for one evaluation only.
    m_divisorSet = false;
    // The window's texts show a missing number as a placeholder (LanguageTexts::ShowMissingTexts), so the
    // result sentences never stay blank.
    EvaluateDesign(ctx, d, m_result);
    ++m_evaluations;
    const CorrosionState& losses = d.corrosion.state;
    // The case and divisor this run used become the remembered choice. Without an active reduction
    // the divisor becomes none.
    m_divisorCase = losses.Case;
    d.corrosion.reductionFactor =
        losses.ReductionActive ? std::optional<int>(losses.ReductionFactor) : std::nullopt;
    // Emitted after the divisor is written back, so listeners read the final inputs.
    emit evaluated();
    return m_result;
}

void DesignController::setWall(std::optional<WallInputs> wall) {
    m_wall = std::move(wall);
    emit wallChanged();
}

} // namespace tarnello::ui
