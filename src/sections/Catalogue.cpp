/*
 * Builds the section list that a family choice shows. FillSectionList scans the family's section
 * range and keeps the sections rolled in the selected grade that also pass an optional filter.
 * OrderListedSections then sorts them, keying each with SectionSortKey and placing it with
 * CountingOrder. The list turns each section into an entry text and picks the entry to select. The
 * remaining functions answer single questions about the list or a section: the current section,
 * its mark note, its sketch files, its family range, its reduction factors and its pile-length
 * checks. All of them read the database without changing it.
 */
#include "sections/Catalogue.h"

#include "base/Rounding.h"
#include "base/TextIds.h"
#include "base/Units.h"
#include "sections/CatalogueText.h"
#include "sections/SectionSketchName.h"

#include <algorithm>

namespace tarnello {

namespace {

// Any index outside the vector, negative ones included, reads as 0.0 instead of failing, so a
// short column yields a zero key or text value.
double at(const std::vector<double>& values, int index) {
    return index >= 0 && index < static_cast<int>(values.size()) ? values[static_cast<std::size_t>(index)]
                                                                 : 0.0;
}

// The first row of a per-loss-step table holds the values at the first loss step; an empty table
// gives 0.0.
double initial(const std::vector<std::vector<double>>& table, int section) {
    return table.empty() ? 0.0 : at(table.front(), section);
}

// Indices outside the availability table give code 0, so such a section counts as not rolled.
int availability(const SectionDatabase& db, int s, int g) {
    if (s < 0 || s >= static_cast<int>(db.GradeAvailability.size())) return 0;
    const auto& row = db.GradeAvailability[static_cast<std::size_t>(s)];
    return g >= 0 && g < static_cast<int>(row.size()) ? row[static_cast<std::size_t>(g)] : 0;
}

} // namespace

double SectionSortKey(const SectionDatabase& db, int section, SortCriterion criterion) {
    switch (criterion) {
    case SortCriterion::Catalogue:
        return section;
    case SortCriterion::Weight:
        // Mass per metre of wall: 100 kg/m over a 0.6 m pair width gives 166.666..., kept to two
        // decimals. Keys that differ only beyond that precision tie and keep catalogue order.
        return RoundToStep(at(db.PairMass, section) / at(db.PairWidth, section), 0.01);
    case SortCriterion::SectionModulus:
        return RoundToStep(initial(db.TabWel, section), 0.01);
    case SortCriterion::MomentInertia:
        return RoundToStep(initial(db.TabI, section), 0.01);
    }
    // Reached only for a value outside the four enum entries, which falls back to catalogue order.
    return section;
}

void CountingOrder(const std::vector<double>& keys, std::vector<int>& positions) {
    const std::size_t n = keys.size();
    positions.assign(n, -1);
    std::vector<bool> taken(n, false);
    for (std::size_t i = 0; i < n; ++i) {
        // Rank counts strictly smaller keys, so equal keys share a rank and the later ones slide
        // to the next free place. Keys {5, 3, 5} give ranks 1, 0, 1 and positions 1, 0, 2.
        std::size_t rank = 0;
        for (std::size_t j = 0; j < n; ++j)
            if (keys[j] < keys[i]) ++rank;
        std::size_t pos = rank;
        while (pos < n && taken[pos])
            ++pos;
        if (pos == n) { // only keys that do not compare can run out of places: take the first free one
            pos = 0;
            while (taken[pos])
                ++pos;
        }
        taken[pos] = true;
        positions[i] = static_cast<int>(pos);
    }
}

void OrderListedSections(const SectionDatabase& db, SortCriterion criterion,
                         std::vector<std::int32_t>& listed) {
    if (criterion == SortCriterion::Catalogue) return; // catalogue order is the order of the scan
    std::vector<double> keys(listed.size());
    for (std::size_t i = 0; i < listed.size(); ++i)
        keys[i] = SectionSortKey(db, listed[i], criterion);
    std::vector<int> positions;
    CountingOrder(keys, positions);
    std::vector<std::int32_t> ordered(listed.size());
    for (std::size_t i = 0; i < listed.size(); ++i)
        ordered[static_cast<std::size_t>(positions[i])] = listed[i];
    listed.swap(ordered);
}

std::string SectionEntryText(const SectionDatabase& db, int section, bool metricUnits,
                             const DisplayFormat& format) {
    const double wel = initial(db.TabWel, section);
    const std::string& name = db.SectionNames[static_cast<std::size_t>(section)];
    return metricUnits ? Format(format, "%0.0f %s %s", {wel, "\t", name})
                       : Format(format, "%0.1f %s %s", {wel / kCm3PerIn3PerFt, "\t", name});
}

SectionList FillSectionList(const SectionDatabase& db, const LanguageTexts& texts,
                            const SectionListInputs& in, const CandidateFilter* filter) {
    SectionList list;
    // A negative grade returns before Built is set, leaving an empty, unbuilt list.
    if (in.Grade < 0) return list;
    list.Built = true;

    // Clipping to the database means a range of (0, -1), or one lying past the catalogue, yields
    // no candidates.
    const int first = std::max(in.First, 0);
    const int last = std::min(in.Last, static_cast<int>(db.SectionNames.size()) - 1);
    if (last >= first) list.ListedSections.reserve(static_cast<std::size_t>(last - first + 1));
    for (int s = first; s <= last; ++s) {
        const int code = availability(db, s, in.Grade);
        // The note is set before the filter is considered, so it reports unrolled sections
        // whatever the filter would decide; a negative code neither lists a section nor sets the
        // note.
        if (code == 0) list.NotRolledNote = true;
        // The filter is called only for sections rolled in the grade.
        if (code > 0 && (filter == nullptr || (*filter)(s))) list.ListedSections.push_back(s);
    }
    OrderListedSections(db, in.Sort, list.ListedSections);

    // At least five slots are reserved, the number of explanatory lines an empty list receives.
    list.Entries.reserve(std::max<std::size_t>(list.ListedSections.size(), 5));
    for (const std::int32_t s : list.ListedSections)
        list.Entries.push_back(SectionEntryText(db, s, in.MetricUnits, in.Format));

    if (!list.ListedSections.empty()) {
        list.Enabled = true;
        list.SectionListNotEmpty = true;
        const auto found = std::find(list.Entries.begin(), list.Entries.end(), in.RememberedEntry);
        const auto same =
            std::find(list.ListedSections.begin(), list.ListedSections.end(), in.RememberedSection);
        // The remembered section index takes precedence over the remembered text. A unit change
        // that rewrites every entry text therefore keeps the selection; failing both, the first
        // entry is chosen.
        if (in.RememberedSection >= 0 && same != list.ListedSections.end())
            list.SelectedEntry = static_cast<int>(same - list.ListedSections.begin());
        else
            list.SelectedEntry = !in.RememberedEntry.empty() && found != list.Entries.end()
                                     ? static_cast<int>(found - list.Entries.begin())
                                     : 0;
    } else {
        // The empty case fills Entries with a caption-free set of five language texts while
        // Enabled stays false and SelectedEntry stays -1, so CurrentSectionOf returns -1.
        list.EmptySketchCaption = " " + texts.Text(kTextNoSection) + " ";
        for (const int number : {34, 49, 50, 51, 52})
            list.Entries.push_back(" " + texts.Text(number));
    }

    list.SteelGradesLabel = list.NotRolledNote ? texts.Text(kTextSomeSectionsNotRolled) : std::string();
    // The count shows the listed sections, 0 when the entries are only the explanatory lines.
    const std::size_t shown = list.Enabled ? list.ListedSections.size() : 0;
    list.GroupCaption = Format(in.Format, "  SSP: %5.0d        Wel,ini (%s)", {shown, in.ModulusUnit});
    return list;
}

// A disabled list or a selection outside the listed sections gives -1, so explanatory entries
// never map to a section.
int CurrentSectionOf(const SectionList& list) {
    if (!list.Enabled || list.SelectedEntry < 0 ||
        list.SelectedEntry >= static_cast<int>(list.ListedSections.size()))
        return -1;
    return list.ListedSections[static_cast<std::size_t>(list.SelectedEntry)];
}

int SectionMarkTextNumber(const std::string& sectionName) {
    // The double mark is tested first because every name containing "**" also contains "*".
    if (cattext::Contains(sectionName, "**")) return 189;
    if (cattext::Contains(sectionName, "*")) return 190;
    return 0;
}

std::filesystem::path SketchFile(const std::filesystem::path& sketchFolder, bool darkStyle,
                                 const std::string& sectionName, bool metricUnits) {
    // Style picks the subfolder and units pick the suffix: base name X in imperial units and dark
    // style gives folder/Branco/X-imp.png.
    return sketchFolder / (darkStyle ? "Branco" : "Preto") /
           (SectionSketchBaseName(sectionName) + (metricUnits ? ".png" : "-imp.png"));
}

std::filesystem::path FamilySketchFile(const std::filesystem::path& sketchFolder, bool darkStyle,
                                       bool uType) {
    return sketchFolder / (darkStyle ? "Branco" : "Preto") / (uType ? "U.png" : "Z.png");
}

std::pair<int, int> FamilyRange(const SectionDatabase& db, int familyIndex) {
    if (familyIndex < 0 || familyIndex >= static_cast<int>(db.FamilyRanges.size())) return {0, -1};
    const auto [first, last] = db.FamilyRanges[static_cast<std::size_t>(familyIndex)];
    // Both ends are clipped to the catalogue; a stored range lying past the end comes back with
    // last below first, which FillSectionList scans as empty.
    return {std::max<int>(first, 0), std::min<int>(last, static_cast<int>(db.SectionNames.size()) - 1)};
}

ReductionFactors ReductionFactorsInForce(bool currentIsUType, double userBetaB, double userBetaD) {
    // A Z-type section gets the default 1.0 factors whatever the user entered.
    if (!currentIsUType) return {};
    return {userBetaB, userBetaD};
}

PileLengthCheck CheckPileLength(double pileLengthM, double sectionMaxPileLengthM) {
    // The absolute limit is tested first, so a length above both limits reports AboveLimit.
    if (pileLengthM > kMaxPileLengthM) return PileLengthCheck::AboveLimit;
    if (pileLengthM > sectionMaxPileLengthM) return PileLengthCheck::AboveSectionMaximum;
    return PileLengthCheck::Accepted;
}

double MaxPileLengthFeet(const SectionDatabase& db, int section) {
    // MaxPileLength is stored in metres; a missing entry gives 0.0 feet.
    return RoundToStep(at(db.MaxPileLength, section) / kMetresPerFoot, 0.1);
}

} // namespace tarnello
