#pragma once
// The section list: the sections of a family rolled in the selected grade, optionally only those that pass
// the current verification, ordered by a criterion; the entry texts, the explanatory lines of an empty
// list, the group caption, the section marks, the section caption and its sketch file, and the reduction
// factors in force for the current section's type. Plain data in and out.

#include "base/LanguageTexts.h"
#include "base/NumberFormat.h"
#include "base/Units.h"
#include "sections/CatalogueCallback.h"
#include "sections/SectionDatabase.h"

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace tarnello {

// Entries of the sort choice CB_SSPSort.
enum class SortCriterion : int { Catalogue = 0, Weight = 1, SectionModulus = 2, MomentInertia = 3 };

// Ordering key of section s: its index (catalogue), its mass per wall area PairMass / PairWidth (kg/m2),
// its initial W_el or its initial I, the last three rounded to two decimals.
double SectionSortKey(const SectionDatabase& db, int section, SortCriterion criterion);

// Ranks by counting: for each item in the given order, its rank is the number of items with a strictly
// smaller key, and it takes the first free position at or after its rank. Ascending, equal keys keep their
// order. positions[i] receives the position of item i. Keys that do not compare (NaN) still get a place.
void CountingOrder(const std::vector<double>& keys, std::vector<int>& positions);

// Puts `listed` (section indices in catalogue order) into the order of the criterion.
void OrderListedSections(const SectionDatabase& db, SortCriterion criterion,
                         std::vector<std::int32_t>& listed);

// Entry text of a listed section: "%0.0f \t %s" of the initial W_el (cm3/m) and the name, or in imperial
// units "%0.1f \t %s" of W_el / 53.763147 (in3/ft).
std::string SectionEntryText(const SectionDatabase& db, int section, bool metricUnits,
                             const DisplayFormat& format);

struct SectionListInputs {
    int First = 0; // section range of the selected family (inclusive)
    int Last = -1;
    int Grade = -1; // database index of the selected grade; -1 when no grade is selected
    SortCriterion Sort = SortCriterion::Catalogue;
    bool MetricUnits = true;
    DisplayFormat Format;
    std::string RememberedEntry; // text of the entry selected before the rebuild; empty for none
    // Database index of the section selected before the rebuild (-1 for none). It is selected again when it
    // is still listed, even when its entry text changed with the unit system.
    int RememberedSection = -1;
    std::string ModulusUnit = "cm\xC2\xB3/m";
};

struct SectionList {
    // False when no grade is selected: the list stays empty and nothing else is to be updated.
    bool Built = false;
    std::vector<std::int32_t> ListedSections; // database index behind each entry, in display order
    // The entry texts; for an empty list the five explanatory lines (then Enabled is false).
    std::vector<std::string> Entries;
    bool Enabled = false;   // LB_SSP enabled: it lists sections
    int SelectedEntry = -1; // the entry to select, -1 for none
    bool SectionListNotEmpty = false;
    // A section of the range is not rolled in the grade: Lbl_SteelGrades shows language text 47.
    bool NotRolledNote = false;
    std::string SteelGradesLabel;
    std::string GroupCaption;       // GB_SSP: "  SSP: %5.0d        Wel,ini (%s)"
    std::string EmptySketchCaption; // GB_SketchSsp when the list is empty: " %s " of language text 48
};

// Decides for a candidate whether it is listed (the filter by results): computes the candidate's
// properties silently with its own section type and runs the silent verification of the current method.
using CandidateFilter = FunctionRef<bool(int section)>;

// Rebuilds the list for the sections first..last (clipped to the database). With a filter, only candidates
// for which it returns true are listed. The remembered entry is selected again when its text is still
// there, else the first entry.
SectionList FillSectionList(const SectionDatabase& db, const LanguageTexts& texts,
                            const SectionListInputs& in, const CandidateFilter* filter = nullptr);

// Section index behind the selected entry, -1 when none.
int CurrentSectionOf(const SectionList& list);

// Language text number of the note for a section name: 189 for "**" (rolled on request), 190 for "*"
// (no longer rolled), 0 for none.
int SectionMarkTextNumber(const std::string& sectionName);

// Sketch file of a section (caption and base name: SectionSketchName.h): folder / "Branco" (dark style) or
// "Preto" / base name + ".png" (metric) or
// "-imp.png" (imperial).
std::filesystem::path SketchFile(const std::filesystem::path& sketchFolder, bool darkStyle,
                                 const std::string& sectionName, bool metricUnits);
// Family sketch shown for an empty list: "U.png" or "Z.png" by the section type.
std::filesystem::path FamilySketchFile(const std::filesystem::path& sketchFolder, bool darkStyle, bool uType);

// Reduction factors in force: the user's U-type values for a U-type section, 1.0 otherwise.
struct ReductionFactors {
    double BetaB = 1.0;
    double BetaD = 1.0;
};
// Section range (first, last) of entry i of the family choice (0 all families), clipped to the catalogue;
// (0, -1) when the entry or its range does not exist.
std::pair<int, int> FamilyRange(const SectionDatabase& db, int familyIndex);

ReductionFactors ReductionFactorsInForce(bool currentIsUType, double userBetaB, double userBetaD);

// Pile length checks of the quantity estimate (metres).
enum class PileLengthCheck { Accepted, AboveSectionMaximum, AboveLimit };
PileLengthCheck CheckPileLength(double pileLengthM, double sectionMaxPileLengthM);

// The section's maximum pile length in feet, rounded to one decimal.
double MaxPileLengthFeet(const SectionDatabase& db, int section);

} // namespace tarnello
