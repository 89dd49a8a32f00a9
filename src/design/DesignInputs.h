#pragma once
// The complete inputs of one design, in the metric units of the engine: the section choice, the method,
// the actions of both methods, the verification parameters and options, the corrosion inputs, the options
// of the summary table and the charts, the wall and pile length and the comments. The window and the
// command-line tool fill this one value; one evaluation (design/Evaluation.h) turns it into results.

#include "corrosion/CorrosionState.h"
#include "design/InputBounds.h"
#include "verification/asd/VerifyASD.h"
#include "verification/ec3/Ec3Types.h"

#include <array>
#include <optional>
#include <stdexcept>
#include <string>

namespace tarnello {

enum class DesignMethod { Ec3, Asd };

struct AsdParameters {
    AsdOptions options;           // the Class 4 exclusion and SfMin, the pass limit of a section
    double sfMax = kSfMaxDefault; // upper limit of the summary table
};

// The corrosion inputs as the loss model takes them, and the divisor of the front loss chosen for the
// grades that offer one (checked against the grade's choices once the grade is known).
struct CorrosionInputs {
    CorrosionState state;
    std::optional<int> reductionFactor;
    // What the project-specific value of each face ([kFront], [kBack]) describes, as the engineer typed
    // it; printed with the losses. At most kCorrosionDescriptionLimit characters.
    std::array<std::string, 2> descriptions;
};
inline constexpr int kCorrosionDescriptionLimit = 71;

// Which section and grade: indices into the database (-1 for none) and how the lists are built.
struct SectionChoice {
    int family = 0;               // 0 all families, 1 onwards in catalogue order
    int sort = 0;                 // entry of the sort list
    bool filterByResults = false; // the section list shows only the sections that pass
    int section = -1;
    int grade = -1;
    bool showAllGrades = false;
};

struct SummaryTableOptions {
    int ReductionChoiceA690 = 3;
    int ReductionChoiceTessivar = 5;
    bool ReducedMode = false; // the table of the reduced section ("Reduced"), else of the initial one
};

// Steel-quantity inputs, metric.
struct SteelQuantityInputs {
    double WallLength = 0; // m
    double PileLength = 0; // m
};

struct ChartChoices {
    double lossMm = 0; // the loss of the "M V,Rd" chart
};

struct DesignInputs {
    SectionChoice choice;
    DesignMethod method = DesignMethod::Ec3;
    Ec3Parameters ec3;
    Ec3Actions ec3Actions;
    AsdActions asdActions;
    AsdParameters asd;
    CorrosionInputs corrosion;
    SummaryTableOptions summaryTable;
    ChartChoices chart;
    SteelQuantityInputs quantities;
    std::string comments;
};

// An input that the design cannot take (a divisor the grade does not offer, for example). The message is
// one line in English.
class DesignInputError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

} // namespace tarnello
