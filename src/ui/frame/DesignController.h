#pragma once
// The one owner of the design on screen: its inputs (AppState::Design, metric) and the results of their
// last evaluation. Every edit of an input reaches it through a setter; evaluate() runs the core's design
// evaluation once for the section and grade in force, the same evaluation the command-line tool runs, and
// the presenters show what it returns. Nothing here touches a widget.

#include "design/DesignInputs.h"
#include "design/Evaluation.h"
#include "design/InputBounds.h"
#include "design/Wall.h"
#include "frame/FrameState.h"

#include <QObject>

namespace tarnello::ui {

class DesignController : public QObject {
    Q_OBJECT
public:
    explicit DesignController(FrameState& frame, QObject* parent = nullptr);

    const DesignInputs& inputs() const { return m_frame.app.Design; }
    // The results of the last evaluation (no section and no grade before the first).
    const DesignEvaluation& result() const { return m_result; }
    // The database, texts, unit system and decimal separator in force.
    DesignContext context() const;
    bool ec3() const { return inputs().method == DesignMethod::Ec3; }

    // ---- Setters, one per input; values are metric ------------------------------------------------
    void setMethod(DesignMethod method);
    // The action and length fields (M_Ed, V_Ed, N_Ed, w, l, M, N, e, wall and pile length).
    void setField(InputField field, double metricValue);
    double field(InputField field) const;
    void setGammaM0(double used);
    void setGammaM1(double used);
    // The factor in force is also the last typed one, restored with the free entry of the annex list.
    void rememberTypedGamma(bool m1);
    void setBetaB(double input);
    void setBetaD(double input);
    void setVerifyBuckling(bool on);
    void setInterlocksWelded(bool welded);
    void setReduceClass4Fy(bool reduce);
    void setExcludeClass4(bool exclude);
    void setSfMin(double sfMin);
    void setSfMax(double sfMax);
    void setCorrosion(const CorrosionInputs& corrosion);
    // The corrosion inputs one at a time (DesignControllerCorrosion.cpp). The service life also bounds
    // both protections; a project value is kept in mm and in mils, as the command-line tool keeps it.
    void setServiceLife(int years);
    void setProtection(int face, int years);
    void setRateSource(bool useTables, int maxServiceLife);
    void setAnnex(int annex, int maxServiceLife);
    void setExposure(int face, Exposure exposure, int detail);
    void setProjectKind(ProjectValueKind kind);
    void setProjectValue(int face, ProjectValueKind kind, double mm);
    // The one divisor of the front loss (none: the default of the grade's case). A divisor set here (or by
    // setCorrosion, a file's inputs) is the one the next evaluation takes; after that it holds while the case
    // of grade and exposure stays, and an edit that changes the case brings that case's default.
    void setReductionFactor(std::optional<int> factor);
    void setDescription(int face, const std::string& text);
    // The divisor the summary table applies to the A690 or the Tessivar grades.
    void setSummaryReductionChoice(bool tessivar, int factor);
    // The options of the summary table, and the loss (mm) at which the "M V,Rd" chart is drawn.
    void setSummaryTable(const SummaryTableOptions& options);
    void setChartLoss(double lossMm);
    // The section (database index, -1 for none) and grade (database index, -1 for none) to evaluate.
    void setSection(int section);
    void setGrade(int grade);

    // The wall of the design (points and zones of each face); none: a single design only. The wall is
    // evaluated by its own tab with the inputs above; setting it signals wallChanged.
    const std::optional<WallInputs>& wall() const { return m_wall; }
    void setWall(std::optional<WallInputs> wall);

    // Runs the evaluation of the inputs in force (EvaluateDesign, the evaluation of the CLI and the report):
    // the losses for the grade with the divisor in force, the properties and classes of the section, the
    // run of the design method with its result texts and the verdict. The divisor in force becomes the
    // chosen one, so that a saved file holds the divisor the window used.
    const DesignEvaluation& evaluate();
    // How many evaluations ran (a window test counts them per event and per file open).
    int evaluations() const { return m_evaluations; }

signals:
    // After every evaluation.
    void evaluated();
    // After every setWall.
    void wallChanged();

private:
    DesignInputs& edit() { return m_frame.app.Design; }

    FrameState& m_frame;
    DesignEvaluation m_result;
    ReductionCase m_divisorCase = ReductionCase::None; // the case the chosen divisor belongs to
    bool m_divisorSet = false;                         // set since the last evaluation: kept in any case
    int m_evaluations = 0;
    std::optional<WallInputs> m_wall;
};

} // namespace tarnello::ui
