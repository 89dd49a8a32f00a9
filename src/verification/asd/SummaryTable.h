#pragma once
// The summary table: every section of a family (rows, catalogue order) in every relevant steel grade
// (columns), each cell the utilisation ratio (EN 1993-5) or the safety factor (ASD) of a silent
// verification of that section in that grade, for the initial or the reduced section, with the marks of
// availability and limits, the family losses of the two corrosion-resistant grade families, the legend and
// the progress. The verification itself is passed in as an evaluator, so that this code decides only
// what to evaluate and how to write it.

#include "base/LanguageTexts.h"
#include "base/NumberFormat.h"
#include "sections/CatalogueCallback.h"
#include "sections/SectionDatabase.h"

#include <string>
#include <string_view>
#include <vector>

namespace tarnello {

struct SummaryColumn {
    int Grade = 0;      // database grade index
    std::string Header; // " name " without "Tessivar"
};

// Columns: every grade with the family choice "all" (familyIndex 0), otherwise every grade rolled for at
// least one section of the family (gradeUsedInFamily), in database order. Each column keeps the grade it
// was made from.
std::vector<SummaryColumn> BuildSummaryColumns(const SectionDatabase& db, int familyIndex,
                                               const std::vector<bool>& gradeUsedInFamily);
// The same into `columns`, reusing its storage.
void BuildSummaryColumns(const SectionDatabase& db, int familyIndex,
                         const std::vector<bool>& gradeUsedInFamily, std::vector<SummaryColumn>& columns);

// What a cell asks the verification for: section s in grade g with its own section type, f_y in force
// (MPa), epsilon and the loss of thickness (mm).
struct SummaryCellInput {
    int Section = 0;
    int Grade = 0;
    double FyMPa = 0;
    double Epsilon = 0;
    double LossMm = 0;
    bool IsUType = false;
};

// What the silent verification of a cell gives back.
struct SummaryCellResult {
    bool Passed = false;            // the verdict of the run (verification/RunVerdict.h)
    double UtilisationRatio = 0;    // EN 1993-5
    double SfIni = 0, SfRed = 0;    // ASD
    int ClassIni = 0, ClassRed = 0; // class codes used for the initial and the reduced section
};

using SummaryEvaluator = FunctionRef<SummaryCellResult(const SummaryCellInput&)>;

// Progress of the build, called before each row: value = row index, maximum = rows - 1; repaintWindow
// every ten per cent (never for a one-section family, which has no range to divide by).
using SummaryProgress = FunctionRef<void(int value, int maximum, bool repaintWindow)>;

struct SummaryOptions {
    bool DesignMethodEC3 = true;
    bool ReducedMode = false; // "Reduced" checked, else "Initial"
    bool MetricUnits = true;
    DisplayFormat Format;
    std::string ThicknessUnit = "mm";
    // Actions.
    double MEd = 0, VEd = 0, NEd = 0; // EN 1993-5
    double MAsd = 0, NAsd = 0;        // ASD
    // ASD limits and exclusion.
    double SfMin = 1.0, SfMax = 1.1;
    bool ExcludeClass4 = false;
    // Front-loss divisors of the two grade families in the table.
    int A690TableFactor = 3;
    int TessivarTableFactor = 5;
    // Losses (mm): the total as set with a neutral input divisor, and both faces.
    double LossTotal = 0, LossFront = 0, LossBack = 0;
    double LossTotalMils = 0; // shown in imperial units
};

struct SummaryTable {
    std::vector<SummaryColumn> Columns;
    std::vector<int> RowSections;      // database section of each row
    std::vector<std::string> RowNames; // column 0: " " + name
    // Row-major, rows x columns: the value text, the text drawn (with availability marks) and the text of
    // the cell's editing control.
    std::vector<std::string> Values;
    std::vector<std::string> Shown;
    std::vector<std::string> Edited;
    int BoldColumn = -1;                 // the column of the grade selected on the input tab
    std::vector<bool> GradeUsedInFamily; // per grade: a section of the family is rolled in it (columns)

    // Family losses (single precision, as the table works them out) and their group.
    float A690TableLoss = 0;
    float TessivarTableLoss = 0;
    bool LossGroupsShown = false;
    std::string LossLabel, TessivarLossLabel, A690LossLabel;

    std::string Legend;          // Lbl_SfTableGrades
    std::string NotesCaption;    // GB_Notes after the build: " %s " of language text 55
    std::string ProgressCaption; // GB_Notes during the build: language text 54

    const std::string& ShownCell(int row, int column) const {
        return Shown[static_cast<std::size_t>(row) * Columns.size() + static_cast<std::size_t>(column)];
    }
};

// Fills `table` for the sections first..last (clipped to the database) and the given columns (which may be
// table.Columns itself). The table's vectors and texts are reused, so that a rebuild of the same shape
// does not allocate. selectedGrade is the grade of
// the input tab (for the bold column), -1 for none.
void BuildSummaryTable(const SectionDatabase& db, const LanguageTexts& texts, const SummaryOptions& options,
                       int first, int last, const std::vector<SummaryColumn>& columns, int selectedGrade,
                       SummaryEvaluator evaluate, SummaryTable& table,
                       const SummaryProgress* progress = nullptr);

// Cell text by the method's rules (without availability marks).
std::string SummaryCellTextEC3(const SummaryCellResult& r, const DisplayFormat& format);
std::string SummaryCellTextASD(const SummaryCellResult& r, const SummaryOptions& options);

// Availability marks by the code of the cell's section in the column's grade: the drawn text and the text
// of the editing control.
std::string SummaryShownText(const std::string& value, int availabilityCode);
std::string SummaryEditText(const std::string& value, int availabilityCode);

// Loss of thickness (mm) a cell is verified with.
double SummaryCellLossEC3(const std::string& gradeName, const SummaryOptions& options,
                          const SummaryTable& table);
double SummaryCellLossASD(const std::string& gradeName, const SummaryOptions& options);

// "Reduced" is offered only for a reduced section that differs from the initial one within the tables.
bool SummaryReducedModeOffered(double welIni, double welRed, double lossTotal, double lastLossStep);

// Texts of a selected row (SFListSelectCell): GB_Notes " %s " of language text 137 and Lbl_Notes " %s " of
// the row's section name; both empty for a row outside the table.
struct SummaryRowNotes {
    std::string NotesCaption;
    std::string Notes;
};
SummaryRowNotes SummarySelectedRowNotes(const SummaryTable& table, int row, const LanguageTexts& texts);

// Caption of GB_SafetyMargin with ASD: " %2.2f ≤ Sf ≤ %2.2f ".
std::string SummarySafetyMarginCaption(double sfMin, double sfMax, const DisplayFormat& format);

} // namespace tarnello
