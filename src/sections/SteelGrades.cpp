/*
 * Builds the list of steel grades offered for a section and keeps its selection. RefreshGradeList
 * derives GradeListMap, from list entry to grade index, out of the availability table of a
 * reference section. It compares the new map with the previous one to decide whether the entries
 * are refilled, and keeps the selected grade where it is still offered. Through SelectGradeEntry
 * it sets GradeFy in MPa, from which epsilon and the captions follow. The helpers return 0 outside
 * the tables; GradeEntryText does not check its index.
 */
#include "sections/SteelGrades.h"

#include "base/TextIds.h"
#include "sections/CatalogueText.h"

#include <algorithm>
#include <cmath>

namespace tarnello {

namespace {

int gradeCount(const SectionDatabase& db) {
    // A negative count becomes 0 and a count above the number of names is cut to it, so every
    // grade index below it has a name.
    return std::clamp(static_cast<int>(db.GradeCount), 0, static_cast<int>(db.GradeNames.size()));
}

// Availability code of grade g for section s; sections or grades outside the tables count as not rolled.
int availability(const SectionDatabase& db, int s, int g) {
    if (s < 0 || s >= static_cast<int>(db.GradeAvailability.size())) return 0;
    const auto& row = db.GradeAvailability[static_cast<std::size_t>(s)];
    if (g < 0 || g >= static_cast<int>(row.size())) return 0;
    return row[static_cast<std::size_t>(g)];
}

double valueAt(const std::vector<double>& values, int index) {
    return index >= 0 && index < static_cast<int>(values.size()) ? values[static_cast<std::size_t>(index)]
                                                                 : 0.0;
}

} // namespace

double GradeYieldStrength(const SectionDatabase& db, int grade, bool metricUnits) {
    // Both branches return MPa; the ksi value is converted.
    return metricUnits ? valueAt(db.GradeFyMPa, grade) : valueAt(db.GradeFyKsi, grade) * kMPaPerKsi;
}

double EpsilonOf(double fyMPa) {
    // Example: 355 MPa gives sqrt(0.662) = 0.814.
    return fyMPa > 0 ? std::sqrt(235.0 / fyMPa) : 0.0;
}

std::string GradeEntryText(const SectionDatabase& db, int grade, bool metricUnits,
                           const DisplayFormat& format) {
    // grade is not checked; callers pass values from GradeListMap, all below gradeCount.
    const std::string& name = db.GradeNames[static_cast<std::size_t>(grade)];
    return metricUnits ? Format(format, " %-25s%s %-11.0f", {name, "\t", valueAt(db.GradeFyMPa, grade)})
                       : Format(format, " %-25s%s %-11.1f", {name, "\t", valueAt(db.GradeFyKsi, grade)});
}

int SelectedGrade(const GradeListState& state) {
    if (state.SelectedEntry < 0 || state.SelectedEntry >= state.GradeListCount) return -1;
    return state.GradeListMap[static_cast<std::size_t>(state.SelectedEntry)];
}

void SelectGradeEntry(const SectionDatabase& db, bool metricUnits, int entry, GradeListState& state) {
    if (entry < 0 || entry >= state.GradeListCount) {
        state.SelectedEntry = -1;
        state.GradeFy = 0;
        return;
    }
    state.SelectedEntry = entry;
    state.GradeFy = GradeYieldStrength(db, state.GradeListMap[static_cast<std::size_t>(entry)], metricUnits);
}

GradeListRefresh RefreshGradeList(const SectionDatabase& db, const LanguageTexts& texts,
                                  const GradeListInputs& in, GradeListState& state) {
    GradeListRefresh out;
    const int count = gradeCount(db);
    if (count == 0) return out;
    const int sectionCount = static_cast<int>(db.SectionNames.size());
    state.GradeListMap.resize(static_cast<std::size_t>(count), 0);
    state.GradeUsedInFamily.resize(static_cast<std::size_t>(count), false);

    // Reference section: the selected list entry's, else the family's first.
    int reference = in.ReferenceSection;
    // The fallback is not checked; an out-of-range family start makes availability 0 for every
    // grade, so only ShowAll then offers any.
    if (reference < 0 || reference >= sectionCount) reference = in.FamilyFirst;

    // Offered grades, in database order.
    const std::vector<std::int8_t> previous = state.GradeListMap;
    int offered = 0;
    for (int g = 0; g < count; ++g)
        if (in.ShowAll || availability(db, reference, g) > 0)
            state.GradeListMap[static_cast<std::size_t>(offered++)] = static_cast<std::int8_t>(g);
    // The unused tail is zeroed so that stale entries past offered do not count as a change.
    std::fill(state.GradeListMap.begin() + offered, state.GradeListMap.end(), std::int8_t{0});
    state.GradeListCount = offered;

    // Family statistics for the summary table.
    std::fill(state.GradeUsedInFamily.begin(), state.GradeUsedInFamily.end(), false);
    state.GradeColumnCount = 0;
    const int first = std::max(in.FamilyFirst, 0);
    const int last = std::min(in.FamilyLast, sectionCount - 1);
    // GradeColumnCount becomes the most grades rolled by any one section of the family; the loop
    // stops once it reaches count, the largest possible value.
    for (int s = first; s <= last && state.GradeColumnCount < count; ++s) {
        int rolled = 0;
        for (int g = 0; g < count; ++g) {
            if (availability(db, s, g) > 0) {
                ++rolled;
                state.GradeUsedInFamily[static_cast<std::size_t>(g)] = true;
            }
        }
        state.GradeColumnCount = std::max(state.GradeColumnCount, rolled);
    }

    out.SetChanged = previous != state.GradeListMap;

    // A selection of -1 starts from entry 0.
    int position = state.SelectedEntry > 0 ? state.SelectedEntry : 0;
    if (state.Entries.empty() || out.SetChanged || in.ForceRefill) {
        state.Entries.clear();
        // Example: previous map {0, 2, 5} with entry 2 (grade 5) selected, new map {0, 5, 0}: the
        // grades at entry 2 differ, grade 5 is found at entry 1 and entry 1 is selected; a grade
        // no longer offered falls back to entry 0.
        if (out.SetChanged && position < static_cast<int>(previous.size()) &&
            previous[static_cast<std::size_t>(position)] !=
                state.GradeListMap[static_cast<std::size_t>(position)]) {
            // Keep the grade selected before when it is still offered.
            const std::int8_t kept = previous[static_cast<std::size_t>(position)];
            const auto begin = state.GradeListMap.begin();
            const auto found = std::find(begin, begin + offered, kept);
            position = found != begin + offered ? static_cast<int>(found - begin) : 0;
        }
        for (int e = 0; e < offered; ++e)
            state.Entries.push_back(GradeEntryText(db, state.GradeListMap[static_cast<std::size_t>(e)],
                                                   in.MetricUnits, in.Format));
        out.Refilled = true;
        if (position >= offered) position = 0;
        SelectGradeEntry(db, in.MetricUnits, offered > 0 ? position : -1, state);
    } else if (position >= offered) {
        SelectGradeEntry(db, in.MetricUnits, offered > 0 ? 0 : -1, state);
    } else {
        state.SelectedEntry = position;
    }

    // Availability remark of the selected grade for the reference section.
    const int grade = SelectedGrade(state);
    const int code = grade >= 0 ? availability(db, reference, grade) : 0;
    // Only codes 2 and 3 add a remark to the status.
    if (code == 2 || code == 3) {
        out.RemarkCode = code;
        out.StatusText =
            texts.Text(kTextAvailabilityInGrade) + db.GradeRemarkText[static_cast<std::size_t>(code)];
    }

    out.RebuildSectionList = out.SetChanged;

    state.SelectedGradeText =
        state.SelectedEntry >= 0
            ? cattext::Cut(state.Entries[static_cast<std::size_t>(state.SelectedEntry)], kString18MaxLength)
            : std::string();
    // GradeFy is in MPa in both unit systems, so epsilon needs no conversion.
    state.GradeEpsilon = EpsilonOf(state.GradeFy);
    out.EpsilonText = Format(in.Format, "%0.3f", {state.GradeEpsilon});

    // Not every grade is offered: say so once.
    if (state.GradeListCount < count) {
        const std::string note = " " + texts.Text(kTextOnlySectionGradesListed);
        if (!cattext::Contains(out.StatusText, note)) {
            if (!cattext::Trim(out.StatusText).empty())
                out.StatusText += " |" + note;
            else
                out.StatusText = note;
        }
    }

    const std::string name = cattext::Trim(state.SelectedGradeText);
    const DisplayFormat& f = in.Format;
    if (in.MetricUnits) {
        out.GroupCaption = " " + texts.Text(kTextSteelGrades) +
                           Format(f, ": %2d  |      fy (%s) ", {state.GradeListCount, in.StressUnit});
        out.ExpanderCaption = texts.Text(kTextSteelGrade) + ": " + name +
                              Format(f, " | fy = %0.0f %s", {state.GradeFy, in.StressUnit});
    } else {
        out.GroupCaption =
            texts.Text(kTextSteelGrades) + Format(f, "%2d  |", {state.GradeListCount}) + "      fy (ksi) ";
        out.ExpanderCaption = texts.Text(kTextSteelGrade) + ": " + name +
                              Format(f, " | fy = %0.1f %s", {state.GradeFy / kMPaPerKsi, in.StressUnit});
    }
    return out;
}

} // namespace tarnello
