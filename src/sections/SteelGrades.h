#pragma once
// The steel grade list: which grades are offered for the reference section (or all of them), which entry
// stays selected when the offered set changes, the yield strength in force and epsilon, the entry texts,
// captions and remarks, and the family statistics the summary table lays its columns out from.
// Plain data in and out; the window shows the texts and calls the recomputations the result asks for.

#include "base/LanguageTexts.h"
#include "base/NumberFormat.h"
#include "base/Units.h"
#include "sections/SectionDatabase.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace tarnello {

// What the grade list holds between refreshes.
struct GradeListState {
    // Database grade index of each entry of the list; entries GradeListCount.. are 0.
    std::vector<std::int8_t> GradeListMap;
    int GradeListCount = 0;
    // Grade g is rolled (code > 0) for at least one section of the selected family.
    std::vector<bool> GradeUsedInFamily;
    // The largest number of grades rolled for one section of the family.
    int GradeColumnCount = 0;
    double GradeFy = 0;      // MPa; 0 when no grade is selected
    double GradeEpsilon = 0; // sqrt(235 / GradeFy); 0 when no grade is selected
    String18 SelectedGradeText;
    // The selected entry, -1 when the list is empty or nothing is selected.
    int SelectedEntry = -1;
    // The entry texts, one per offered grade.
    std::vector<std::string> Entries;
};

struct GradeListInputs {
    bool ShowAll = true;      // "Show all" checked
    bool ForceRefill = false; // the unit switch rewrites every entry
    bool MetricUnits = true;
    int ReferenceSection = -1; // section behind the selected list entry; -1 for none
    int FamilyFirst = 0;       // range of the family selected in the family choice
    int FamilyLast = -1;
    std::string StressUnit = "MPa";
    DisplayFormat Format;
};

// What a refresh found and what its caller must do next.
struct GradeListRefresh {
    bool SetChanged = false; // the offered grades differ from before
    bool Refilled = false;   // the entries were rewritten (the caller then runs the grade reduction)
    // The section list must be rebuilt for the selected family: the offered set changed. This holds in
    // either unit system, so that the section list always follows the grade set.
    bool RebuildSectionList = false;
    int RemarkCode = 0;          // 2 or 3 when the selected grade carries a remark for the reference section
    std::string StatusText;      // Lbl_SB_1 after the refresh (emptied at its start)
    std::string GroupCaption;    // GB_SteelGrades
    std::string ExpanderCaption; // E_SteelGrades
    std::string EpsilonText;     // Lbl_Epsilon_b, "%0.3f"
};

// Rebuilds the offered grades when needed and updates everything derived from the chosen grade.
// Does nothing (and returns an empty result) when the database holds no grade.
GradeListRefresh RefreshGradeList(const SectionDatabase& db, const LanguageTexts& texts,
                                  const GradeListInputs& in, GradeListState& state);

// A new entry picked in the list (CB_SteelGradesChange): sets SelectedEntry and GradeFy (0 when the
// entry does not exist). The caller then runs RefreshGradeList and rebuilds the section list.
void SelectGradeEntry(const SectionDatabase& db, bool metricUnits, int entry, GradeListState& state);

// Database grade index behind the selected entry, -1 when none.
int SelectedGrade(const GradeListState& state);

// Yield strength of database grade g in force in the unit system (MPa): the MPa column in metric units,
// the ksi column times 6.89714 in imperial units.
double GradeYieldStrength(const SectionDatabase& db, int grade, bool metricUnits);

// sqrt(235 / fy), or 0 for no yield strength (fy <= 0).
double EpsilonOf(double fyMPa);

// Entry text of grade g: " %-25s\t %-11.0f" of the name and the MPa value (metric) or " %-25s\t %-11.1f"
// of the name and the ksi value (imperial).
std::string GradeEntryText(const SectionDatabase& db, int grade, bool metricUnits,
                           const DisplayFormat& format);

} // namespace tarnello
