#pragma once
// The catalogue operations over the application state: the grade list, the section list of the selected
// family and the section made current, as the window and the command-line tool run them. The reduced
// properties and the verification with display that follow a change are the caller's next step.

#include "design/AppState.h"
#include "sections/Catalogue.h"
#include "sections/SteelGrades.h"
#include "sections/SteelQuantities.h"

#include <utility>

namespace tarnello {

// Section range (first, last) of entry i of the family choice, clipped to the catalogue; (0, -1) when the
// entry or its range does not exist.
std::pair<int, int> FamilyRange(const SectionDatabase& db, int familyIndex);

// The section-list filter: computes section s for the current loss and grade with its own section type and
// verifies it silently by the method in force, in the state's scratch. Returns whether it passes.
bool PassesSilently(AppState& app, int section);

// RefreshGradeList for the selected family and the current section as reference.
GradeListRefresh RefreshGradeList(AppState& app, bool forceRefill);

// Rebuilds the section list of the selected family (FillSectionList) with the sort order, the grade and the
// unit system in force, keeps the selected entry when its text is unchanged, makes its section current and
// updates the steel quantities. With the filter switch on, `filter` decides for each candidate. An empty
// list clears the current-section record, so that every result shows as not available.
const SectionList& FillSectionList(AppState& app, const CandidateFilter* filter = nullptr);

// A change of the family or sort choice (CB_SSPTypeChange): the section type of the family's first section,
// the section list, then the grade list; a changed grade set rebuilds the section list once more.
void ChangeFamily(AppState& app, int familyIndex, const CandidateFilter* filter = nullptr);

// A section picked in the list (LB_SSPChange): made current, then the grade list refreshed for it; when
// that changes the offered grades, the section list is rebuilt as well.
GradeListRefresh SelectSection(AppState& app, int entry, const CandidateFilter* filter = nullptr);

// Another entry picked in the grade list (CB_SteelGradesChange): the yield strength of the new entry, the
// grade list refreshed, then the section list rebuilt, since other sections are rolled in the new grade.
GradeListRefresh ChangeGrade(AppState& app, int entry, const CandidateFilter* filter = nullptr);

// "Show all" of the grade list switched (ChB_SteelGradesAllChange); a changed grade set rebuilds the section
// list, in either unit system.
GradeListRefresh ShowAllGrades(AppState& app, bool showAll, const CandidateFilter* filter = nullptr);

// Makes the section behind list entry `entry` current (LB_SSPChange): section type, reduction factors and
// steel quantities. An entry outside the list leaves no section current.
void MakeSectionCurrent(AppState& app, int entry);

// The status text of a section made current while the input tab is shown: "%s = %1.1f %s" of language text
// 119, the section's maximum pile length (m, or ft to 0.1) and the length unit. Empty without a section.
std::string MaxPileLengthText(const AppState& app);

// Caption of Lbl_SW_SSP: language texts 185 and 186 with the filter on, language text 187 with it off.
std::string FilterSwitchCaption(const AppState& app);

// Recomputes the steel quantities of the current section and returns their texts.
SteelQuantityTexts UpdateSteelQuantities(AppState& app);

} // namespace tarnello
