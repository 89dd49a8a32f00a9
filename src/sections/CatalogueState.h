#pragma once
// The catalogue operations over the application state: the grade list, the section list of the selected
// family and the section made current, as the window and the command-line tool run them. The reduced
// properties and the verification with display that follow a change are the caller's next step.

#include "app/AppState.h"
#include "sections/Catalogue.h"
#include "sections/SteelGrades.h"
#include "sections/SteelQuantities.h"

#include <utility>

namespace tarnello {

// Section range (first, last) of entry i of the family choice, clipped to the catalogue; (0, -1) when the
// entry or its range does not exist.
std::pair<int, int> FamilyRange(const SectionDatabase& db, int familyIndex);

// RefreshGradeList for the selected family and the current section as reference.
GradeListRefresh RefreshGradeList(AppState& app, bool forceRefill);

// Rebuilds the section list of the selected family (FillSectionList) with the sort order, the grade and the
// unit system in force, keeps the selected entry when its text is unchanged, makes its section current and
// updates the steel quantities. With the filter switch on, `filter` decides for each candidate.
const SectionList& FillSectionList(AppState& app, const CandidateFilter* filter = nullptr);

// A change of the family or sort choice (CB_SSPTypeChange): the section type of the family's first section,
// the section list, then the grade list; a changed grade set rebuilds the section list once more.
void ChangeFamily(AppState& app, int familyIndex, const CandidateFilter* filter = nullptr);

// Makes the section behind list entry `entry` current (LB_SSPChange): section type, reduction factors and
// steel quantities. An entry outside the list leaves no section current.
void MakeSectionCurrent(AppState& app, int entry);

// Recomputes the steel quantities of the current section and returns their texts.
SteelQuantityTexts UpdateSteelQuantities(AppState& app);

} // namespace tarnello
