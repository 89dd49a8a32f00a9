#pragma once
// The current selection of the application state: the family and sort choices, the filter switch, the
// grade list, the section list with the section behind its selected entry, the section type and the
// reduction factors in force, and the steel quantities of the current section.

#include "sections/Catalogue.h"
#include "sections/SteelGrades.h"
#include "sections/SteelQuantities.h"

namespace tarnello {

struct CatalogueSelection {
    int FamilyIndex = 0;                           // entry of CB_SSPType; 0 covers every family
    SortCriterion Sort = SortCriterion::Catalogue; // CB_SSPSort
    bool FilterByResults = false;                  // SW_SSP: list only the sections that pass
    bool ShowAllGrades = true;                     // ChB_SteelGradesAll
    GradeListState Grades;
    SectionList List;        // LB_SSP and ListedSections
    int CurrentSection = -1; // the section behind the selected entry, -1 for none
    bool CurrentIsUType = false;
    double BetaB = 1.0; // reduction factors in force: the user's U-type values, 1.0 for Z-type sections
    double BetaD = 1.0;
    SteelQuantities Quantities;
};

} // namespace tarnello
