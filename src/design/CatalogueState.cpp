/*
 * Keeps the catalogue choices in AppState consistent: the family, the grade list, the section list
 * and the current section. Each handler changes one choice and then refreshes the lists that
 * depend on it in a fixed order. When the grade refresh reports RebuildSectionList, the section
 * list is built again. Making a section current sets its section type, the BetaB/BetaD factors
 * taken from the EC3 inputs, and the steel quantities. PassesSilently gathers the current loss,
 * grade and actions for the silent check that filters the section list.
 */
#include "design/CatalogueState.h"

#include "verification/SilentVerification.h"

#include <algorithm>

namespace tarnello {

namespace {

// A bounds-checked lookup, so an index of -1 or one past the end reads as not U-type.
bool isUType(const SectionDatabase& db, int s) {
    return s >= 0 && s < static_cast<int>(db.IsUType.size()) && db.IsUType[static_cast<std::size_t>(s)];
}

// Out-of-range sections read as 0.0, so with no current section (-1) the widths and masses are
// zero.
double at(const std::vector<double>& values, int s) {
    return s >= 0 && s < static_cast<int>(values.size()) ? values[static_cast<std::size_t>(s)] : 0.0;
}

// The reduction factors depend on the section type, so they are recomputed whenever the type is
// set.
void setSectionType(AppState& app, bool uType) {
    CatalogueSelection& sel = app.Selection;
    sel.CurrentIsUType = uType;
    const ReductionFactors f =
        ReductionFactorsInForce(uType, app.Design.ec3.BetaBInput, app.Design.ec3.BetaDInput);
    sel.BetaB = f.BetaB;
    sel.BetaD = f.BetaD;
}

} // namespace

// For example, a stored range (10, 500) in a catalogue of 120 sections gives (10, 119). A
// resulting last below first means an empty family.
std::pair<int, int> FamilyRange(const SectionDatabase& db, int familyIndex) {
    if (familyIndex < 0 || familyIndex >= static_cast<int>(db.FamilyRanges.size())) return {0, -1};
    const auto [first, last] = db.FamilyRanges[static_cast<std::size_t>(familyIndex)];
    return {std::max<int>(first, 0), std::min<int>(last, static_cast<int>(db.SectionNames.size()) - 1)};
}

// The grade list in sel.Grades is refreshed in place, with the current section as reference.
GradeListRefresh RefreshGradeList(AppState& app, bool forceRefill) {
    CatalogueSelection& sel = app.Selection;
    const auto [first, last] = FamilyRange(app.Database, sel.FamilyIndex);
    GradeListInputs in;
    in.ShowAll = sel.ShowAllGrades;
    in.ForceRefill = forceRefill;
    in.MetricUnits = app.Units.MetricUnits;
    in.ReferenceSection = sel.CurrentSection;
    in.FamilyFirst = first;
    in.FamilyLast = last;
    in.StressUnit = app.Units.Labels.StressUnit;
    in.Format = app.Display.Format;
    return RefreshGradeList(app.Database, app.Texts, in, sel.Grades);
}

const SectionList& FillSectionList(AppState& app, const CandidateFilter* filter) {
    CatalogueSelection& sel = app.Selection;
    const auto [first, last] = FamilyRange(app.Database, sel.FamilyIndex);
    SectionListInputs in;
    in.First = first;
    in.Last = last;
    in.Grade = SelectedGrade(sel.Grades);
    in.Sort = sel.Sort;
    in.MetricUnits = app.Units.MetricUnits;
    in.Format = app.Display.Format;
    in.ModulusUnit = app.Units.Labels.ModulusUnit;
    // The selected entry's text is remembered only while the list is enabled and the entry is
    // valid, so the rebuilt list can select the same text again.
    if (sel.List.SelectedEntry >= 0 && sel.List.Enabled &&
        sel.List.SelectedEntry < static_cast<int>(sel.List.Entries.size()))
        in.RememberedEntry = sel.List.Entries[static_cast<std::size_t>(sel.List.SelectedEntry)];

    // The filter is consulted only while FilterByResults is on; otherwise every candidate is
    // listed.
    SectionList list = FillSectionList(app.Database, app.Texts, in, sel.FilterByResults ? filter : nullptr);
    if (!list.Built) { // no grade: the list stays empty, nothing else changes
        sel.List = SectionList{};
        sel.CurrentSection = -1;
        return sel.List;
    }
    sel.List = std::move(list);
    // The rebuild chooses SelectedEntry, and MakeSectionCurrent checks it and updates the type,
    // factors and quantities.
    MakeSectionCurrent(app, sel.List.SelectedEntry);
    // A disabled list clears the verification's current-section record.
    if (!sel.List.Enabled) app.Verification.Section = CurrentSectionRecord{};
    return sel.List;
}

void ChangeFamily(AppState& app, int familyIndex, const CandidateFilter* filter) {
    CatalogueSelection& sel = app.Selection;
    sel.FamilyIndex = familyIndex;
    const auto [first, last] = FamilyRange(app.Database, familyIndex);
    // The type of the family's first section is set before the list is built, so an empty list
    // still shows that type. An empty range gives not U-type.
    setSectionType(app, last >= first && isUType(app.Database, first));
    FillSectionList(app, filter);
    // The grade list uses the current section chosen by the first fill as reference. If the
    // offered grades change, the list is filled once more.
    if (RefreshGradeList(app, false).RebuildSectionList) FillSectionList(app, filter);
}

GradeListRefresh SelectSection(AppState& app, int entry, const CandidateFilter* filter) {
    // The section must be current first, because RefreshGradeList takes CurrentSection as its
    // reference.
    MakeSectionCurrent(app, entry);
    GradeListRefresh out = RefreshGradeList(app, false);
    if (out.RebuildSectionList) FillSectionList(app, filter);
    return out;
}

GradeListRefresh ChangeGrade(AppState& app, int entry, const CandidateFilter* filter) {
    // Applies the newly picked grade entry before the grade list is refreshed.
    SelectGradeEntry(app.Database, app.Units.MetricUnits, entry, app.Selection.Grades);
    GradeListRefresh out = RefreshGradeList(app, false);
    // The section list is always rebuilt, whatever the grade refresh reports, since the grade
    // decides which sections are listed.
    FillSectionList(app, filter);
    return out;
}

GradeListRefresh ShowAllGrades(AppState& app, bool showAll, const CandidateFilter* filter) {
    app.Selection.ShowAllGrades = showAll;
    GradeListRefresh out = RefreshGradeList(app, false);
    if (out.RebuildSectionList) FillSectionList(app, filter);
    return out;
}

void MakeSectionCurrent(AppState& app, int entry) {
    CatalogueSelection& sel = app.Selection;
    // Any entry outside ListedSections becomes -1, which leaves no section current.
    sel.List.SelectedEntry =
        entry >= 0 && entry < static_cast<int>(sel.List.ListedSections.size()) ? entry : -1;
    sel.CurrentSection = CurrentSectionOf(sel.List);
    // An empty list keeps the type of the family's first section for its sketch.
    if (sel.CurrentSection >= 0) setSectionType(app, isUType(app.Database, sel.CurrentSection));
    // Runs even without a section, which then gives zero quantities.
    UpdateSteelQuantities(app);
}

// Metric lengths come straight from MaxPileLength. Imperial lengths come from MaxPileLengthFeet.
std::string MaxPileLengthText(const AppState& app) {
    const int s = app.Selection.CurrentSection;
    if (s < 0) return {};
    const double length =
        app.Units.MetricUnits ? at(app.Database.MaxPileLength, s) : MaxPileLengthFeet(app.Database, s);
    // For example, a length of 18.04 prints as "<text 119> = 18.0 <unit>".
    return Format(app.Display.Format, "%s = %1.1f %s",
                  {app.Texts.Text(119), length, app.Units.Labels.LengthUnit});
}

std::string FilterSwitchCaption(const AppState& app) {
    return app.Selection.FilterByResults ? app.Texts.Text(185) + " " + app.Texts.Text(186)
                                         : app.Texts.Text(187);
}

// Without a selected section, the pair width and mass read as 0.
SteelQuantityTexts UpdateSteelQuantities(AppState& app) {
    CatalogueSelection& sel = app.Selection;
    const int s = sel.CurrentSection;
    const bool selected = s >= 0;
    sel.Quantities =
        ComputeSteelQuantities(selected, app.Design.quantities.WallLength, app.Design.quantities.PileLength,
                               at(app.Database.PairWidth, s), at(app.Database.PairMass, s));
    return SteelQuantityTextsOf(app.Texts, selected, sel.Quantities, app.Design.quantities.PileLength,
                                app.Units.MetricUnits, app.Units.Labels.LengthUnit, app.Units.Labels.MassUnit,
                                app.Display.Format);
}

} // namespace tarnello

namespace tarnello {

// Collects the method, total loss, grade and pointers to the design actions and options. The check
// runs in app.CandidateRuns, so the current section's verification record is not written.
bool PassesSilently(AppState& app, int section) {
    CandidateInputs in;
    in.DesignMethodEC3 = app.Disclaimer.DesignMethodEC3;
    in.LossTotal = app.Design.corrosion.state.LossTotal;
    in.GradeFy = app.Selection.Grades.GradeFy;
    in.GradeEpsilon = app.Selection.Grades.GradeEpsilon;
    in.Ec3Params = &app.Design.ec3;
    in.Ec3Act = &app.Design.ec3Actions;
    in.AsdAct = &app.Design.asdActions;
    in.AsdOpt = &app.Design.asd.options;
    return VerifyCandidateSilently(app.Database, section, in, app.CandidateRuns);
}

} // namespace tarnello
