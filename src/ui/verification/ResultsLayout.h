#pragma once
// The contents of the results tab's check groups: for each check the name, value and comparison labels,
// the result sentence and the check pictures, with the object names the verification display writes to.

class QWidget;

namespace tarnello::ui {

// Fills the empty check groups (GB_Bending ... GB_BendingShearAxial, GB_SectionProperties) found under
// `page`; adds the water-pressure group GB_ZPilesWater inside GB_Bending.
void BuildResultsContents(QWidget* page);

} // namespace tarnello::ui
