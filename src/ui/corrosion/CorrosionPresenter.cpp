/*
 * Ties the corrosion inputs of the input page and the rates page to the DesignController: each
 * handler reads the boxes, writes the chosen values into the design and asks for a loss recompute.
 * Recomputes are batched through Scope. recompute() only marks one as pending, and the last open
 * Scope to close runs it once on the VerificationSession. The controller's sequence signals fill
 * the annex list, then the year and environment lists, then set the start choices. applyInputs
 * replays a stored set of inputs in the order in which the lists depend on each other.
 * Out-of-range years and project values are refused with a status-line message, and the box keeps
 * its last accepted value.
 */
#include "corrosion/CorrosionPresenter.h"

#include "base/Rounding.h"
#include "base/TextIds.h"
#include "base/Units.h"
#include "corrosion/CorrosionTablesWindow.h"
#include "frame/AppController.h"
#include "frame/DesignController.h"
#include "frame/HintPresenter.h"
#include "frame/InputFieldsPresenter.h"
#include "frame/NumberText.h"
#include "frame/TextFormat.h"
#include "pages/FramePages.h"
#include "pages/InputPage.h"
#include "verification/VerificationSession.h"
#include "widgets/Expander.h"
#include "widgets/IntegerComboBox.h"
#include "widgets/NumberBox.h"
#include "widgets/StatusLine.h"
#include "windows/MainWindow.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QSignalBlocker>
#include <QTabWidget>

#include <cmath>
#include <optional>

namespace tarnello::ui {

namespace {

// Descriptions of an environment: at most this many characters.
constexpr int kDescriptionLimit = kCorrosionDescriptionLimit;
// An environment caption this long or longer does not fit its list and is shown in full below it.
constexpr int kLongCaption = 76;

// A text of digits (blanks around allowed) as a whole number.
std::optional<int> WholeNumber(const QString& text) {
    // One to nine digits always fit an int, so toInt cannot overflow. Examples: " 25 " gives 25,
    // while "2.5", "-3" and "" give nullopt.
    static const QRegularExpression digits(QStringLiteral("^\\s*([0-9]{1,9})\\s*$"));
    const QRegularExpressionMatch match = digits.match(text);
    if (!match.hasMatch()) return std::nullopt;
    return match.captured(1).toInt();
}

// The list item of a number of years: a blank and the number.
QString YearsItem(int years) {
    // List items carry a leading blank, so 25 becomes " 25". A typed "25" is therefore not a list
    // item, which the year handlers rely on when they decide whether to rewrite the edit text.
    return QLatin1Char(' ') + QString::number(years);
}

bool IsListItem(const QComboBox* box, const QString& text) {
    return box->findText(text, Qt::MatchExactly) >= 0;
}

} // namespace

// When the count of open scopes drops to zero and a recompute was requested, the pending flag is
// cleared and the losses are recomputed once. Nested handlers therefore produce a single
// recomputation.
CorrosionPresenter::Scope::~Scope() {
    if (--m_p.m_scopes == 0 && m_p.m_pending) {
        m_p.m_pending = false;
        // While the window is torn down (a focused box loses its focus) the frame's presenters are gone.
        if (!m_p.m_controller.inputFields()) return;
        // There is no recompute when the window holds no VerificationSession.
        if (VerificationSession* s = m_p.session()) s->recomputeLosses();
    }
}

// Every control is looked up on its page by object name. The arrays index faces as 0 and 1
// (kFront/kBack), and each exposure row holds the three radio buttons of one face.
CorrosionPresenter::CorrosionPresenter(AppController& controller, MainWindow& window)
    : QObject(&window), m_controller(controller), m_design(controller.design()), m_window(window),
      m_status(window.statusLine()) {
    InputPage* input = window.inputPage();
    RatesPage* rates = window.ratesPage();
    m_serviceLife = input->control<IntegerComboBox>("CE_ServiceLife");
    m_protection = {input->control<IntegerComboBox>("CE_ProtectionFront"),
                    input->control<IntegerComboBox>("CE_ProtectionBack")};
    m_serviceLifeGroup = input->control<QGroupBox>("GB_ServiceLife");
    m_protectionGroup = input->control<QGroupBox>("GB_SurfaceProtection");
    m_serviceLifeExpander = input->expander("E_ServiceLife");
    m_reductionGroup = input->control<QGroupBox>("GB_A690");
    m_reduction = {input->control<QRadioButton>("RB_A690_0"), input->control<QRadioButton>("RB_A690_1"),
                   input->control<QRadioButton>("RB_A690_2")};
    m_lossNote = input->control<QLabel>("Lbl_Loss_Note");
    m_lossSummary = input->control<QGroupBox>("GB_Loss_Summary");
    m_lossFace = {input->control<QGroupBox>("GB_Loss_Front"), input->control<QGroupBox>("GB_Loss_Back")};
    m_faceSummary = {input->control<QLabel>("Lbl_Summary_Front4"),
                     input->control<QLabel>("Lbl_Summary_Back4")};

    m_rateSwitch = rates->control<QCheckBox>("SW_EC3_5");
    m_rateSwitchLabel = rates->control<QLabel>("Lbl_SW_EC3_5");
    m_ec3Group = rates->control<QGroupBox>("GB_EC3");
    m_annex = rates->control<QComboBox>("CB_EC3NAD");
    m_annexNote = rates->control<QLabel>("Lbl_NAD");
    m_tablesButton = rates->control<QPushButton>("B_EC3Tables");
    const char* exposures[2][3] = {{"RB_Front_0", "RB_Front_1", "RB_Front_2"},
                                   {"RB_Back_0", "RB_Back_1", "RB_Back_2"}};
    for (int face = 0; face < 2; ++face)
        for (int g = 0; g < 3; ++g)
            m_exposure[face][g] = rates->control<QRadioButton>(exposures[face][g]);
    m_detailGroup = {rates->control<QGroupBox>("GB_Front_Detail"),
                     rates->control<QGroupBox>("GB_Back_Detail")};
    m_detail = {rates->control<QComboBox>("CB_Front_Detail"), rates->control<QComboBox>("CB_Back_Detail")};
    m_longCaption = {rates->control<QLabel>("Lbl_EC3Front"), rates->control<QLabel>("Lbl_EC3Back")};
    m_projectGroup = rates->control<QGroupBox>("GB_Project_Rates");
    m_projectRates = rates->controls().projectRates;
    m_projectLosses = rates->controls().projectLosses;
    m_value = {rates->control<NumberBox>("NB_Front"), rates->control<NumberBox>("NB_Back")};
    m_valueUnit = {rates->controls().frontUnit, rates->controls().backUnit};
    m_description = {rates->control<QLineEdit>("Edit_Front_Descr"),
                     rates->control<QLineEdit>("Edit_Back_Descr")};

    // Start state before the database: the annex tables, atmospheric faces, project rates.
    m_rateSwitch->setChecked(true);
    // The annex tables are on, so the project-value group starts disabled.
    m_projectRates->setChecked(true);
    for (int face = 0; face < 2; ++face) {
        m_exposure[face][0]->setChecked(true);
        m_description[face]->setMaxLength(kDescriptionLimit); // typed and pasted alike
    }
    m_projectGroup->setEnabled(false);

    // ---- Service life and protections --------------------------------------------------------------
    connect(m_serviceLife, &QComboBox::editTextChanged, this, [this] {
        // Handlers skip their work while m_writing is set, so programmatic writes are not taken as
        // user input.
        if (!m_writing) serviceLifeChanged();
    });
    // A pick from the list and a typed digit tell rebuildProtectionLists and annexChosen whether
    // to keep the position in the list or the typed text.
    connect(m_serviceLife, &QComboBox::activated, this, [this] { m_serviceLifePicked = true; });
    connect(m_serviceLife, &IntegerComboBox::digitTyped, this, [this] { m_serviceLifePicked = false; });
    for (int face = 0; face < 2; ++face) {
        connect(m_protection[face], &QComboBox::editTextChanged, this, [this, face] {
            if (!m_writing) protectionChanged(face);
        });
        connect(m_protection[face], &QComboBox::activated, this,
                [this, face] { m_protectionPicked[face] = true; });
        connect(m_protection[face], &IntegerComboBox::digitTyped, this,
                [this, face] { m_protectionPicked[face] = false; });
    }

    // ---- Rates tab ------------------------------------------------------------------------------------
    connect(m_rateSwitch, &QCheckBox::toggled, this, [this] {
        if (!m_writing) rateSourceSwitched();
    });
    connect(m_annex, &QComboBox::currentIndexChanged, this, [this](int index) {
        // An index of -1 comes from clearing the list and is ignored.
        if (!m_writing && index >= 0) annexChosen(index);
    });
    for (int face = 0; face < 2; ++face) {
        for (QRadioButton* button : m_exposure[face])
            connect(button, &QRadioButton::toggled, this, [this, face](bool on) {
                // Only the button that becomes checked reacts, so a group change runs
                // exposureChosen once and not once more for the button that is unchecked.
                if (on && !m_writing) exposureChosen(face);
            });
        connect(m_detail[face], &QComboBox::currentIndexChanged, this, [this, face] {
            if (!m_writing) environmentChosen(face);
        });
        connect(m_value[face], &NumberBox::entered, this, [this, face] { projectValueEntered(face); });
        connect(m_value[face], &NumberBox::textChanged, this, [this, face] {
            if (!m_writing) projectValueChanged(face);
        });
        connect(m_value[face], &NumberBox::left, this, [this, face] { projectValueLeft(face); });
        connect(m_description[face], &QLineEdit::textChanged, this, [this, face](const QString& text) {
            // Each edit, typed or set by applyInputs, is written to the design at once, with no
            // range check beyond the box's maximum length.
            m_design.setDescription(face, text.toStdString());
            showFaceSummaries();
        });
    }
    for (QRadioButton* button : {m_projectRates, m_projectLosses})
        connect(button, &QRadioButton::toggled, this, [this](bool on) {
            if (on && !m_writing) projectKindChosen();
        });
    for (int i = 0; i < 3; ++i)
        connect(m_reduction[i], &QRadioButton::toggled, this, [this, i](bool on) {
            if (on && !m_writing) reductionChosen(i);
        });
    connect(m_tablesButton, &QPushButton::clicked, this, [this] { showTables(); });
    connect(window.tabs(), &QTabWidget::currentChanged, this, [this] {
        // Only a switch to the rates page clears the bounds hint and shows the loss line.
        if (m_window.tabs()->currentWidget() != m_window.ratesPage()) return;
        m_status->setBounds(QString());
        showLossLine();
    });

    // ---- The window's sequences -----------------------------------------------------------------------
    connect(&controller, &AppController::databaseLoaded, this, [this] {
        // Signals are blocked so that filling the list does not run annexChosen for each item
        // added.
        const QSignalBlocker block(m_annex);
        m_annex->clear();
        for (const CorrosionAnnex& annex : m_controller.state().app.Database.Annexes)
            m_annex->addItem(QString::fromStdString(annex.AnnexName));
        m_annex->setCurrentIndex(m_annex->count() > 0 ? 0 : -1);
        m_annexNote->clear();
        // With the first annex selected, its last table year bounds the service life; the bound is
        // 0 when there is no annex.
        m_design.setAnnex(0, annexLastYears());
    });
    connect(&controller, &AppController::fillLists, this, [this] {
        // A single Scope makes the refills below request one recompute between them.
        const Scope scope(*this);
        fillServiceLifeList();
        for (int face = 0; face < 2; ++face)
            refillEnvironmentList(face);
        applyServiceLife();
    });
    connect(&controller, &AppController::listsLaidOut, this, [this] {
        const Scope scope(*this);
        // m_started is set first, so rateSourceSwitched already moves the focus to the front
        // environment list.
        m_started = true;
        rateSourceSwitched(); // the switch is on: the annex tables
        for (int face = 0; face < 2; ++face) {
            // The first environment is selected silently and then taken by hand, which keeps the
            // recompute inside this scope.
            const QSignalBlocker block(m_detail[face]);
            m_detail[face]->setCurrentIndex(m_detail[face]->count() > 0 ? 0 : -1);
            takeEnvironment(face);
        }
        projectKindChosen();
    });
    connect(&controller, &AppController::languageLoaded, this, [this](bool withDatabase) {
        // Labels are rewritten only when the language arrives together with a database.
        if (withDatabase) relabel();
    });
    connect(&controller, &AppController::unitsApplied, this, [this] { unitsApplied(); });
    connect(&m_design, &DesignController::evaluated, this, [this] { refresh(); });
}

// ---- Helpers ----------------------------------------------------------------------------------------

VerificationSession* CorrosionPresenter::session() {
    // The session is searched for among the window's children on every call, and the result may be
    // null.
    return m_window.findChild<VerificationSession*>();
}

void CorrosionPresenter::recompute() {
    // The flag is set inside a Scope of its own: when no outer scope is open, the recompute runs
    // as soon as this one closes.
    const Scope scope(*this);
    m_pending = true;
}

const CorrosionState& CorrosionPresenter::state() const {
    return m_design.inputs().corrosion.state;
}

bool CorrosionPresenter::metric() const {
    return m_controller.state().app.Units.MetricUnits;
}

QString CorrosionPresenter::text(int number) const {
    return m_controller.text(number);
}

bool CorrosionPresenter::offersAnnexes() const {
    return !m_controller.state().app.Database.Annexes.empty();
}

int CorrosionPresenter::annexLastYears() const {
    const auto& annexes = m_controller.state().app.Database.Annexes;
    // An annex index of -1 (an empty list) is read as annex 0.
    const int index = std::max(0, m_annex->currentIndex());
    // The result is 0 when there is no such annex or it lists no years. Otherwise it is the last
    // entry of AnnexYears, for example 50 for years {10, 25, 50}.
    if (index >= int(annexes.size()) || annexes[std::size_t(index)].AnnexYears.empty()) return 0;
    return annexes[std::size_t(index)].AnnexYears.back();
}

// ---- A whole set of inputs --------------------------------------------------------------------------

void CorrosionPresenter::applyInputs(const CorrosionInputs& inputs) {
    // The whole replay runs in one Scope, so the many handlers it triggers end in one recompute.
    const Scope scope(*this);
    const CorrosionState& wanted = inputs.state;
    // The rate source and the annex first: they refill the lists the other choices pick from.
    if (m_rateSwitch->isChecked() != wanted.UseTables) m_rateSwitch->setChecked(wanted.UseTables);
    // Changing the index fires annexChosen, which trims the service-life list and refills both
    // environment lists. Out-of-range indices are skipped and the present annex stays.
    if (wanted.AnnexIndex >= 0 && wanted.AnnexIndex < m_annex->count() &&
        m_annex->currentIndex() != wanted.AnnexIndex)
        m_annex->setCurrentIndex(wanted.AnnexIndex);
    for (int face = 0; face < 2; ++face) {
        // A negative exposure value wraps to a huge size_t and fails the size check below, so it
        // leaves the face's exposure unchanged.
        const auto group =
            static_cast<std::size_t>(face == kFront ? wanted.ExposureFront : wanted.ExposureBack);
        // Checking a button fires exposureChosen and refills this face's environment list before
        // the detail index is applied to it.
        if (group < m_exposure[face].size() && !m_exposure[face][group]->isChecked())
            m_exposure[face][group]->setChecked(true);
        const int detail = face == kFront ? wanted.DetailFront : wanted.DetailBack;
        if (detail >= 0 && detail < m_detail[face]->count() && m_detail[face]->currentIndex() != detail)
            m_detail[face]->setCurrentIndex(detail);
    }
    // The kind of project value before the service life: with losses the life is not asked for.
    QRadioButton* kind = wanted.ProjectKind == ProjectValueKind::Rates ? m_projectRates : m_projectLosses;
    // The check fires projectKindChosen, which enables or disables the year boxes before the years
    // are written.
    if (!kind->isChecked()) kind->setChecked(true);
    // The lambda picks the matching list item when one exists and otherwise puts the number in the
    // edit field. It returns whether an item was found, which becomes the box's picked flag.
    // Signals are blocked, so the change handlers are called by hand below.
    const auto choose = [](IntegerComboBox* box, int years) {
        const QSignalBlocker block(box);
        const int item = box->findText(YearsItem(years));
        if (item >= 0)
            box->setCurrentIndex(item);
        else
            box->setEditText(QString::number(years));
        return item >= 0;
    };
    m_serviceLifePicked = choose(m_serviceLife, wanted.ServiceLife);
    // The service life comes before the protections because it rebuilds their lists and limits
    // them to its years.
    serviceLifeChanged();
    for (int face = 0; face < 2; ++face) {
        const int years = face == kFront ? wanted.ProtectionFront : wanted.ProtectionBack;
        m_protectionPicked[face] = choose(m_protection[face], years);
        protectionChanged(face);
    }
    // The project values as the file holds them (in mm), shown in the units of the window.
    for (int face = 0; face < 2; ++face) {
        // Both kinds are stored, so a later switch between rates and losses shows the value read
        // from the file for each.
        m_design.setProjectValue(face, ProjectValueKind::Rates, wanted.ProjectRate[std::size_t(face)].mm);
        m_design.setProjectValue(face, ProjectValueKind::Losses, wanted.ProjectLoss[std::size_t(face)].mm);
    }
    // Each box's setText runs projectValueChanged, which converts the shown value and stores it
    // again.
    showProjectValues();
    for (int face = 0; face < 2; ++face)
        m_description[face]->setText(QString::fromStdString(inputs.descriptions[std::size_t(face)]));
    // The factor goes straight to the design; the reduction radio buttons are not checked here.
    m_design.setReductionFactor(inputs.reductionFactor);
    showReductionGroup(true);
    recompute();
}

// ---- Service life and protections -------------------------------------------------------------------

void CorrosionPresenter::fillServiceLifeList() {
    // The list is the blank 0-year item followed by the database's years in their stored order,
    // and item 0 is selected.
    const auto& years = m_controller.state().app.Database.ServiceLifeYears;
    {
        const QSignalBlocker block(m_serviceLife);
        m_serviceLife->clear();
        m_serviceLife->addItem(YearsItem(0));
        for (const auto y : years)
            m_serviceLife->addItem(YearsItem(y));
        m_serviceLife->setCurrentIndex(0);
    }
    m_serviceLifePicked = true;
    // The bound given is the last offered year, or 0 when the database offers none.
    m_design.setRateSource(state().UseTables, years.empty() ? 0 : years.back());
}

void CorrosionPresenter::serviceLifeChanged() {
    const Scope scope(*this);
    // A lone blank clears the bounds text while keeping the line's space.
    m_status->setBounds(QStringLiteral(" "));
    const QString typed = m_serviceLife->currentText();
    int years = 0;
    // Text that is not a whole number, an empty edit included, leaves the service life at 0.
    if (const std::optional<int> n = WholeNumber(typed)) {
        // Example: with a maximum of 100, typing "120" empties the box and shows "<caption> ≤ 100
        // !!", and the life stays 0.
        if (*n > state().MaxServiceLife) {
            {
                const QSignalBlocker block(m_serviceLife);
                m_serviceLife->setEditText(QString());
            }
            m_status->setMessage(
                FillFormat(QStringLiteral(" %s ≤ %s !!"),
                           {m_serviceLifeGroup->title().trimmed(), QString::number(state().MaxServiceLife)}));
        } else {
            years = *n;
            // A number typed in a form other than its plain digits is rewritten, so " 030" becomes
            // "30". List items such as " 25" are left as they are.
            if (!IsListItem(m_serviceLife, typed) && typed != QString::number(years)) {
                const QSignalBlocker block(m_serviceLife);
                m_serviceLife->setEditText(QString::number(years));
            }
        }
    }
    m_design.setServiceLife(years);
    // The protection lists are rebuilt to offer only years up to the new service life.
    rebuildProtectionLists(years);
    // Protections stay disabled at 0 years, and also when project losses replace the annex tables.
    for (IntegerComboBox* protection : m_protection)
        protection->setEnabled(years != 0 &&
                               !(!state().UseTables && state().ProjectKind == ProjectValueKind::Losses));
    recompute();
    // Any change of the life clears the annex reset note. annexChosen and rateSourceSwitched
    // therefore set that note only after their call to applyServiceLife.
    if (!m_annexNote->text().isEmpty()) m_annexNote->clear();
}

void CorrosionPresenter::applyServiceLife() {
    serviceLifeChanged();
}

void CorrosionPresenter::rebuildProtectionLists(int years) {
    const auto& offered = m_controller.state().app.Database.ProtectionYears;
    for (int face = 0; face < 2; ++face) {
        IntegerComboBox* box = m_protection[face];
        const QString before = box->currentText();
        const int position = box->currentIndex();
        const QSignalBlocker block(box);
        box->clear();
        box->addItem(YearsItem(0));
        for (const auto y : offered)
            if (y <= years) box->addItem(YearsItem(y));
        // A box last set from its list keeps its position, clamped to the new count. Example:
        // index 4 in a list that now has 3 items becomes index 2.
        if (m_protectionPicked[face]) {
            box->setCurrentIndex(std::clamp(position, 0, box->count() - 1));
        } else {
            // Typed text is kept, but a typed number above the service life is lowered to it. With
            // a life of 25, "40" becomes "25", while text that is not a number stays as typed.
            const std::optional<int> n = WholeNumber(before);
            box->setCurrentIndex(-1);
            box->setEditText(n && *n > years ? QString::number(years) : before);
        }
        const std::optional<int> taken = WholeNumber(box->currentText());
        // The design takes the number now shown, or 0 when the text is not a number.
        m_design.setProtection(face, taken ? *taken : 0);
    }
}

void CorrosionPresenter::protectionChanged(int face) {
    const Scope scope(*this);
    m_status->setBounds(QStringLiteral(" "));
    IntegerComboBox* box = m_protection[face];
    const QString typed = box->currentText();
    // Each face has its own upper bound from the state, and the refusal message below uses the
    // same format as for the service life.
    const int bound = face == kFront ? state().MaxProtectionFront : state().MaxProtectionBack;
    int years = 0;
    if (const std::optional<int> n = WholeNumber(typed)) {
        const QString caption = m_protectionGroup->title().trimmed();
        if (*n > bound) {
            {
                const QSignalBlocker block(box);
                box->setEditText(QString());
            }
            m_status->setMessage(
                FillFormat(QStringLiteral(" %s ≤ %s !!"), {caption, QString::number(bound)}));
        } else {
            years = *n;
            if (!IsListItem(box, typed) && typed != QString::number(years)) {
                const QSignalBlocker block(box);
                box->setEditText(QString::number(years));
            }
            // An accepted value clears a status message that names the protection group's caption,
            // the same caption for both faces.
            if (m_status->messageText().contains(caption)) m_status->setMessage(QString());
        }
    }
    m_design.setProtection(face, years);
    recompute();
}

// ---- Rate source and annex --------------------------------------------------------------------------

void CorrosionPresenter::rateSourceSwitched() {
    const Scope scope(*this);
    const bool on = m_rateSwitch->isChecked();
    // The label shows the tables' name and the switch's state, such as " <tables> - <on>".
    m_rateSwitchLabel->setText(
        FillFormat(QStringLiteral(" %s - %s"), {text(kTextEn1993Tables), text(on ? kTextOn : kTextOff)}));
    m_ec3Group->setEnabled(on);
    // The tables button also needs at least one annex in the database.
    m_tablesButton->setEnabled(on && offersAnnexes());
    m_projectGroup->setEnabled(!on);
    if (on) {
        m_design.setRateSource(true, annexLastYears());
        // A disabled front protection means the project-losses choice had switched off the year
        // boxes, and the annex tables ask for them again.
        if (!m_protection[kFront]->isEnabled()) {
            for (IntegerComboBox* box : m_protection)
                box->setEnabled(true);
            m_serviceLife->setEnabled(true);
        }
        // Each face's environment is handed to the design again, because the design now reads its
        // rates from the tables.
        for (int face = 0; face < 2; ++face)
            takeEnvironment(face);
        // A service life longer than the annex's last row is not looked up beyond the tables: it starts
        // again from 0 years, as after the choice of a shorter annex.
        if (state().ServiceLife > state().MaxServiceLife) {
            {
                const QSignalBlocker block(m_serviceLife);
                // The blank 0-year item is selected silently and then applied by hand; the note is
                // set after that call, which clears the note.
                m_serviceLife->setCurrentIndex(0);
            }
            m_serviceLifePicked = true;
            applyServiceLife();
            m_annexNote->setText(QLatin1Char(' ') + text(kTextServiceLifeReset));
        }
        // The focus moves only after listsLaidOut, so the start sequence does not steal it before
        // the window is laid out.
        if (m_started) m_detail[kFront]->setFocus();
    } else {
        // Without the tables, the service life is bounded by kMaxServiceLifeProjectRates.
        m_design.setRateSource(false, kMaxServiceLifeProjectRates);
        // Project losses need no years, so the year boxes are disabled for that kind.
        if (m_projectLosses->isChecked()) {
            for (IntegerComboBox* box : m_protection)
                box->setEnabled(false);
            m_serviceLife->setEnabled(false);
        }
        if (m_started) m_value[kFront]->setFocus();
    }
    recompute();
}

void CorrosionPresenter::annexChosen(int index) {
    const Scope scope(*this);
    const auto& annexes = m_controller.state().app.Database.Annexes;
    // An index beyond the database's annexes changes nothing and requests no recompute.
    if (index >= int(annexes.size())) return;
    // The last year is read from the combo box's current annex, which is already `index` when this
    // runs from the index-change signal.
    const int last = annexLastYears();
    m_design.setAnnex(index, last);
    const QString selected = m_serviceLife->currentText();
    // A typed life is always reset when the annex changes; a picked one is reset only when its
    // item disappears.
    bool reset = !m_serviceLifePicked;
    {
        const QSignalBlocker block(m_serviceLife);
        // Annex years above 100 that the list lacks are appended at its end.
        for (const auto y : annexes[std::size_t(index)].AnnexYears)
            if (y > 100 && m_serviceLife->findText(YearsItem(y)) < 0) m_serviceLife->addItem(YearsItem(y));
        // Going backwards keeps the indices still to be visited valid while items are removed. The
        // 0-year item is never removed, since `last` is never negative.
        for (int i = m_serviceLife->count() - 1; i >= 0; --i) {
            const std::optional<int> n = WholeNumber(m_serviceLife->itemText(i));
            if (n && *n > last) m_serviceLife->removeItem(i);
        }
        reset = reset || m_serviceLife->findText(selected, Qt::MatchExactly) < 0;
        // The kept entry is selected again by its text, because removals may have shifted its
        // position. Example: a selected " 50" survives a new annex whose last year is 100, but
        // with a last year of 25 it is removed and the life resets to 0 with the note.
        if (!reset) m_serviceLife->setCurrentIndex(m_serviceLife->findText(selected, Qt::MatchExactly));
    }
    if (reset) {
        {
            const QSignalBlocker block(m_serviceLife);
            m_serviceLife->setCurrentIndex(0);
        }
        m_serviceLifePicked = true;
        applyServiceLife();
        m_annexNote->setText(QLatin1Char(' ') + text(kTextServiceLifeReset));
    } else {
        m_annexNote->clear();
    }
    // The environment lists follow the annex, whose tables hold the captions.
    for (int face = 0; face < 2; ++face)
        refillEnvironmentList(face);
    recompute();
}

// ---- Exposure and environment of each face ----------------------------------------------------------

void CorrosionPresenter::exposureChosen(int face) {
    // The chosen exposure group decides which table's captions the face's list shows.
    refillEnvironmentList(face);
}

void CorrosionPresenter::refillEnvironmentList(int face) {
    const Scope scope(*this);
    int group = 0;
    // The face's exposure group is the index of its checked radio button, or 0 when none is
    // checked.
    for (int g = 0; g < 3; ++g)
        if (m_exposure[face][g]->isChecked()) group = g;
    for (QRadioButton* button : m_exposure[face]) {
        // The checked exposure is shown in bold and the other two in normal weight.
        QFont font = button->font();
        font.setBold(button->isChecked());
        button->setFont(font);
    }
    QComboBox* list = m_detail[face];
    const int count = list->count();
    const int selected = list->currentIndex();
    {
        const QSignalBlocker block(list);
        list->clear();
        const auto& annexes = m_controller.state().app.Database.Annexes;
        const int annex = std::max(0, m_annex->currentIndex());
        if (annex < int(annexes.size()))
            for (const std::string& caption : annexes[std::size_t(annex)].tables[std::size_t(group)].captions)
                list->addItem(QString::fromStdString(caption));
        // The selection is kept only when the new list has as many entries as the old one. For
        // example, 12 entries before and after keep index 5, while 12 before and 9 after select
        // index 0, and an empty list selects -1.
        list->setCurrentIndex(list->count() == 0 ? -1 : (list->count() == count ? selected : 0));
    }
    // Title text ids are read as consecutive from kTextAtmosphericEnvironment, one per exposure
    // group.
    m_detailGroup[face]->setTitle(
        FillFormat(QStringLiteral(" %s "), text(kTextAtmosphericEnvironment + group)));
    // The list's signals were blocked, so the new selection is handed on by hand.
    environmentChosen(face);
}

void CorrosionPresenter::takeEnvironment(int face) {
    int group = 0;
    for (int g = 0; g < 3; ++g)
        if (m_exposure[face][g]->isChecked()) group = g;
    const QString caption = m_detail[face]->currentText();
    // The full caption is stored whether or not it fits the list.
    m_fullCaption[face] = caption;
    // Captions of 76 characters or more are also shown in full in the label below the list;
    // shorter ones clear that label.
    m_longCaption[face]->setText(caption.size() < kLongCaption ? QString() : caption);
    m_detail[face]->setToolTip(caption);
    if (HintPresenter* hints = m_controller.hints()) {
        hints->setHint(m_detailGroup[face]->objectName(), caption);
        hints->setHint(m_detail[face]->objectName(), caption);
    }
    // An empty list (index -1) is passed to the design as detail 0.
    m_design.setExposure(face, static_cast<Exposure>(group), std::max(0, m_detail[face]->currentIndex()));
}

void CorrosionPresenter::environmentChosen(int face) {
    const Scope scope(*this);
    m_status->setBounds(QString());
    takeEnvironment(face);
    recompute();
}

// ---- Project values ---------------------------------------------------------------------------------

void CorrosionPresenter::projectKindChosen() {
    const Scope scope(*this);
    const bool rates = m_projectRates->isChecked();
    m_design.setProjectKind(rates ? ProjectValueKind::Rates : ProjectValueKind::Losses);
    // The service life is needed for rates and with the annex tables, and only project losses
    // without tables drop it.
    const bool enableLife = rates || state().UseTables;
    m_serviceLife->setEnabled(enableLife);
    for (IntegerComboBox* box : m_protection)
        box->setEnabled(enableLife && state().ServiceLife != 0);
    showProjectValues();
}

void CorrosionPresenter::showProjectValues() {
    const Scope scope(*this);
    const bool rates = m_projectRates->isChecked();
    const SectionDatabase& db = m_controller.state().app.Database;
    const bool m = metric();
    const auto& stored = rates ? state().ProjectRate : state().ProjectLoss;
    for (int face = 0; face < 2; ++face) {
        NumberBox* box = m_value[face];
        if (rates) {
            // Metric rates are entered in mm/year with 3 decimals. Imperial rates use mils/year
            // with 2 decimals, and losses use 2 decimals in mm or 0 in mils.
            box->setDecimals(m ? 3 : 2);
            box->setSteps(m ? 0.005 : 0.05, m ? 0.01 : 0.5);
            box->setMaximum(m ? db.MaxProjectRate : db.MaxProjectRateImperial);
        } else {
            box->setDecimals(m ? 2 : 0);
            box->setSteps(m ? 0.1 : 1, m ? 1 : 10);
            box->setMaximum(m ? db.MaxLoss : db.MaxLossMils);
        }
        const ProjectValue& value = stored[std::size_t(face)];
        // The shown text uses 3 decimals only for metric rates. Losses in mils are shown with 2
        // decimals here and are normalised to 1 decimal when the box is left.
        const char* format = rates && m ? "%1.3f" : "%1.2f";
        box->setText(FormatText(format, {m ? value.mm : value.mils})); // runs the entry handling
    }
    // Rates show a per-year unit, and losses show the window's thickness unit.
    const QString unit = rates ? text(m ? kTextMmPerYear : kTextMilsPerYear)
                               : QString::fromStdString(m_controller.state().app.Units.Labels.ThicknessUnit);
    for (QLabel* label : m_valueUnit)
        label->setText(unit);
}

void CorrosionPresenter::projectValueEntered(int face) {
    (void)face;
    // The status line shows the upper bound of the value being entered, in the window's units.
    const SectionDatabase& db = m_controller.state().app.Database;
    const bool m = metric();
    if (m_projectRates->isChecked()) {
        m_status->setBounds(
            text(kTextMaximumCorrosionRateBounds) + QStringLiteral(" = ") +
            (m ? FormatText("%1.3f %s", {db.MaxProjectRate, text(kTextMmPerYear).toStdString()})
               : FormatText("%1.2f %s", {db.MaxProjectRateImperial, text(kTextMilsPerYear).toStdString()})));
    } else {
        // The imperial loss bound is the metric MaxLoss converted to mils with 1 decimal, not a
        // separate imperial value.
        m_status->setBounds(
            QLatin1Char(' ') + text(kTextMaximumLossOfThicknessBounds) + QStringLiteral(" = ") +
            (m ? FormatText("%1.2f mm", {db.MaxLoss}) : FormatText("%1.1f mils", {db.MaxLoss / kMmPerMil})));
    }
}

void CorrosionPresenter::storeProjectValue(int face, double typed) {
    const ProjectValueKind kind =
        m_projectRates->isChecked() ? ProjectValueKind::Rates : ProjectValueKind::Losses;
    // The design always holds mm, so values typed in mils, rates as well as losses, are multiplied
    // by kMmPerMil.
    m_design.setProjectValue(face, kind, metric() ? typed : typed * kMmPerMil);
}

void CorrosionPresenter::projectValueChanged(int face) {
    const SectionDatabase& db = m_controller.state().app.Database;
    // Nothing is checked or stored while the database lists no LossSteps.
    if (db.LossSteps.empty()) return;
    const Scope scope(*this);
    NumberBox* box = m_value[face];
    m_status->setBounds(QString());
    const std::optional<double> number = ParseNumber(box->text());
    const QString trimmed = box->text().trimmed();
    // An empty box, or one holding only the decimal separator, counts as 0. Example: clearing the
    // box stores 0 and marks the face unset.
    if (!number && (trimmed.isEmpty() || trimmed == NumberBox::decimalSeparator())) {
        // Empty (or the separator that starts a number): counts as 0, and the face's caption shows no number
        // until the next evaluation.
        box->setValue(0);
        storeProjectValue(face, 0);
        m_unsetValue[face] = true;
        m_lossLineDue = true;
        m_valueText[face] = box->text();
        refuseProjectValue(face, QString());
        recompute();
        return;
    }
    if (!number) {
        // Text that is no number (written by a program or assistive technology): refused.
        QChar bad = trimmed.back();
        // The first character that is neither a digit nor the separator is named in the message.
        // Example: "12a3" names 'a'. The text is not empty here, so the fallback to its last
        // character is valid.
        for (const QChar c : trimmed)
            if (!(c >= QLatin1Char('0') && c <= QLatin1Char('9')) && c != NumberBox::decimalSeparator()) {
                bad = c;
                break;
            }
        refuseProjectValue(face, text(kTextCharacterRefused) + bad);
        return;
    }
    m_unsetValue[face] = false;
    const bool m = metric();
    // A value in mils is converted to mm, rounded to 0.001 mm, and then compared with the metric
    // bounds for both kinds.
    const double mm = m ? *number : RoundToStep(*number * kMmPerMil, 0.001);
    const bool rates = m_projectRates->isChecked();
    const std::string thickness = m_controller.state().app.Units.Labels.ThicknessUnit;
    QString refused;
    // For imperial rates, the message shows the imperial bound even though the metric bound
    // decided the refusal.
    if (rates && mm > db.MaxProjectRate) {
        const std::string prefix =
            FillFormat(QStringLiteral("%s = "), text(kTextMaximumCorrosionRate)).toStdString();
        refused =
            m ? FormatText("%s %1.3f %s", {prefix, db.MaxProjectRate, text(kTextMmPerYear).toStdString()})
              : FormatText("%s %1.2f %s",
                           {prefix, db.MaxProjectRateImperial, text(kTextMilsPerYear).toStdString()});
    } else if (!rates && mm > db.MaxLoss) {
        const std::string prefix = (text(kTextOutOfRange) + QStringLiteral(": ") +
                                    text(kTextMaximumLossOfThickness) + QStringLiteral(" = "))
                                       .toStdString();
        refused = m ? FormatText("%s %1.2f %s", {prefix, db.MaxLoss, thickness})
                    : FormatText("%s %1.1f %s", {prefix, db.MaxLoss / kMmPerMil, thickness});
    }
    // The refused text is replaced by m_valueText, the last accepted text of this face.
    if (!refused.isEmpty()) {
        // Refused: the box keeps the value it showed, which stays in force; nothing is evaluated.
        refuseProjectValue(face, refused);
        return;
    }
    // The accepted text is remembered before the refusal flag is cleared, and later refusals
    // restore it.
    m_valueText[face] = box->text();
    refuseProjectValue(face, QString());
    // The box's value is set only after the text passed every check.
    box->setValue(*number);
    storeProjectValue(face, *number);
    recompute();
}

void CorrosionPresenter::refuseProjectValue(int face, const QString& message) {
    NumberBox* box = m_value[face];
    if (message.isEmpty()) {
        // Clearing does anything only when the box was marked refused, so accepted input does not
        // wipe a bounds hint shown by another box.
        if (box->property("refused").toBool()) {
            box->setProperty("refused", false);
            box->setToolTip(QString());
            m_status->setBounds(QString());
        }
        return;
    }
    {
        // Signals are blocked so that restoring the text does not run projectValueChanged again.
        const QSignalBlocker block(box);
        box->setText(m_valueText[face]);
    }
    box->setProperty("refused", true);
    box->setToolTip(message.trimmed());
    m_status->setBounds(message);
}

void CorrosionPresenter::projectValueLeft(int face) {
    const Scope scope(*this);
    const SectionDatabase& db = m_controller.state().app.Database;
    NumberBox* box = m_value[face];
    const std::optional<double> number = ParseNumber(box->text());
    // Text that is not a number normalises to 0, for example "" becomes "0.00" in metric losses.
    double value = number.value_or(0);
    const bool m = metric();
    const char* format = "%1.2f";
    if (m_projectRates->isChecked()) {
        if (m) {
            format = "%1.3f";
        } else {
            // Imperial rates are capped at the bound truncated to one decimal. Example: a bound of
            // 7.87 gives trunc(78.7)/10 = 7.8, so typing 9 becomes "7.80".
            value = std::min(value, std::trunc(db.MaxProjectRateImperial * 10) / 10);
        }
    } else if (!m) {
        format = "%1.1f";
        // Imperial losses are shown with 1 decimal and capped at the whole mils below the MaxLoss
        // bound.
        value = std::min(value, std::trunc(db.MaxLoss / kMmPerMil));
    }
    const QString normalised = FormatText(format, {value});
    // Text that is already normalised is left alone, so leaving the box does not evaluate it
    // again.
    if (normalised != box->text()) box->setText(normalised); // runs the entry handling
}

// ---- Divisor of the front loss ----------------------------------------------------------------------

void CorrosionPresenter::reductionChosen(int button) {
    const Scope scope(*this);
    // A button without a positive "factor" property changes nothing.
    const int factor = m_reduction[button]->property("factor").toInt();
    if (factor <= 0) return;
    m_design.setReductionFactor(factor);
    // The summary table's choice follows the choice made beside the grade.
    if (m_window.tabs()->currentWidget() == m_window.inputPage()) {
        // The summary's reduction choice follows only when the input page is current. A690 cases
        // pass false and any other case except None passes true.
        if (state().Case == ReductionCase::A690)
            m_design.setSummaryReductionChoice(false, factor);
        else if (state().Case != ReductionCase::None)
            m_design.setSummaryReductionChoice(true, factor);
    }
    recompute();
}

CorrosionTablesWindow* CorrosionPresenter::showTables() {
    // The window is parented to the main window and returned to the caller; each call opens a new
    // one.
    auto* tables = new CorrosionTablesWindow(m_controller, &m_window);
    tables->showCentred();
    return tables;
}

} // namespace tarnello::ui
