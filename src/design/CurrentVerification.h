#pragma once
// The whole-state operations behind a change of input: the losses of thickness, the grade divisor, the
// properties of the current section and the verification of the design method in force with display.
// The window and the command-line tool run these, so that both compute the same way.

#include "design/AppState.h"

namespace tarnello {

// Properties of the current section (Selection.CurrentSection, or none) for Corrosion.LossTotal and the
// selected grade, with classification, into Verification. In imperial units it also refreshes
// Corrosion.LossTotalMils.
void ComputeSectionProperties(AppState& app);

// The verification of the design method in force for the current section, with display: EN 1993-5 or ASD
// into Verification, with the result texts.
void VerifyCurrentSection(AppState& app);

// The steel-grade divisor of the front loss, the rounding of the losses and LossTotal, then the properties
// of the current section and its verification with display.
void ApplyGradeReduction(AppState& app);

// The losses of both faces from the rate source in force (annex tables or project values), then
// ApplyGradeReduction.
void RecomputeLosses(AppState& app);

} // namespace tarnello
