#pragma once
// The corrosion inputs of the window and the texts that report the losses: the service life and the
// protections (E_ServiceLife), the corrosion-rates tab (rate source, annex, exposure and environment of
// each face, project rates or losses with their descriptions), the divisor of the front loss (GB_A690),
// the loss summary (GB_Loss_Summary), the service-life caption and the loss line of the status bar.
// Every input goes to the design controller's setters and ends in one evaluation of the design; every loss
// shown is read back from the inputs that evaluation used.

#include "corrosion/CorrosionState.h"
#include "design/DesignInputs.h"
#include "frame/Presenter.h"

#include <QObject>
#include <QString>

#include <array>

class QAbstractButton;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace tarnello::ui {

class AppController;
class CorrosionTablesWindow;
class DesignController;
class Expander;
class IntegerComboBox;
class MainWindow;
class NumberBox;
class StatusLine;
class VerificationSession;

class CorrosionPresenter : public QObject, public Presenter {
    Q_OBJECT
public:
    CorrosionPresenter(AppController& controller, MainWindow& window);

    // Shows the losses of the design controller's last evaluation.
    void refresh() override;

    // The loss line in Lbl_SB_1 (also asked for by the grade list and the summary table).
    void showLossLine();
    // Opens the corrosion tables of the current annex in a window of their own.
    CorrosionTablesWindow* showTables();
    // Sets every corrosion control to `wanted` (a design read from a file) through the controls' own
    // handlers, in the order a user would choose them, so that controls and design inputs agree.
    void applyInputs(const CorrosionInputs& inputs);

private:
    // Handlers of the inputs; each ends in one evaluation.
    void serviceLifeChanged();
    void protectionChanged(int face);
    void rateSourceSwitched();
    void annexChosen(int index);
    void exposureChosen(int face);
    void environmentChosen(int face);
    void projectKindChosen();
    void projectValueEntered(int face);
    void projectValueChanged(int face);
    void projectValueLeft(int face);
    void reductionChosen(int button);

    // Steps shared by the handlers.
    void fillServiceLifeList();
    void applyServiceLife();
    void rebuildProtectionLists(int years);
    void refillEnvironmentList(int face);
    void takeEnvironment(int face);
    void showProjectValues();
    void storeProjectValue(int face, double typed);
    // A refused project value: the box goes back to the text it showed and says why (empty: no refusal).
    void refuseProjectValue(int face, const QString& message);
    int annexLastYears() const;
    bool offersAnnexes() const;

    // The texts of the losses.
    void showLossSummary();
    void showServiceLifeCaption();
    void showReductionGroup(bool force);
    void showFaceSummaries();
    void relabel();
    void unitsApplied();

    // One evaluation per event: handlers open a scope; the evaluation runs when the outermost one ends.
    class Scope {
    public:
        explicit Scope(CorrosionPresenter& p) : m_p(p) { ++m_p.m_scopes; }
        ~Scope();
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;

    private:
        CorrosionPresenter& m_p;
    };
    void recompute();
    VerificationSession* session();

    const CorrosionState& state() const;
    bool metric() const;
    QString text(int number) const;

    AppController& m_controller;
    DesignController& m_design;
    MainWindow& m_window;
    StatusLine* m_status;

    IntegerComboBox* m_serviceLife;
    std::array<IntegerComboBox*, 2> m_protection;
    QGroupBox* m_serviceLifeGroup;
    QGroupBox* m_protectionGroup;
    Expander* m_serviceLifeExpander;
    QCheckBox* m_rateSwitch;
    QLabel* m_rateSwitchLabel;
    QGroupBox* m_ec3Group;
    QComboBox* m_annex;
    QLabel* m_annexNote;
    QPushButton* m_tablesButton;
    std::array<std::array<QRadioButton*, 3>, 2> m_exposure;
    std::array<QGroupBox*, 2> m_detailGroup;
    std::array<QComboBox*, 2> m_detail;
    std::array<QLabel*, 2> m_longCaption;
    QGroupBox* m_projectGroup;
    QRadioButton* m_projectRates;
    QRadioButton* m_projectLosses;
    std::array<NumberBox*, 2> m_value;
    std::array<QLabel*, 2> m_valueUnit;
    std::array<QLineEdit*, 2> m_description;
    QGroupBox* m_reductionGroup;
    std::array<QRadioButton*, 3> m_reduction;
    QLabel* m_lossNote;
    QGroupBox* m_lossSummary;
    std::array<QGroupBox*, 2> m_lossFace;
    std::array<QLabel*, 2> m_faceSummary;

    std::array<QString, 2> m_fullCaption; // the whole caption of each face's environment (hover hint)
    std::array<bool, 2> m_protectionPicked{true, true}; // picked from the list (" 0" at start), not typed
    std::array<bool, 2> m_unsetValue{};                 // the project value of the face is not a number
    std::array<QString, 2> m_valueText;                 // the text of each face's value last accepted
    bool m_lossLineDue = false; // a project value that is not a number shows the loss line once
    bool m_serviceLifePicked = true;
    ReductionCase m_shownCase = ReductionCase::None;
    bool m_reductionConfigured = false;
    int m_reductionHintText = -1; // language text of ReductionHint; -1 until a case is configured
    int m_scopes = 0;
    bool m_pending = false;
    bool m_writing = false; // the presenter is writing its own controls: their handlers stay quiet
    bool m_started = false;
};

} // namespace tarnello::ui
