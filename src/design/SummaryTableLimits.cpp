/*
 * Turns what the user types into the SfMin and SfMax fields into accepted limits or refusals, with
 * the texts to show. ChangeSfMin and ChangeSfMax run on each edit and return both limits. SfMax's
 * lower bound follows SfMin, so raising SfMin can reset SfMax. The Enter texts show the permitted
 * range, and the Leave functions rewrite a field to two decimals when it loses focus.
 */
#include "design/SummaryTableLimits.h"
#include "base/TextIds.h"

#include "base/Rounding.h"
#include "design/InputBounds.h"
#include "sections/CatalogueText.h"

namespace tarnello {

namespace {

const char* const kLessOrEqual = "\xE2\x89\xA4"; // ≤

// The decimal separator alone counts as empty, so an entry that starts with the separator is not
// refused.
bool isEmptyEntry(std::string_view typed, const DisplayFormat& format) {
    const std::string_view t = cattext::TrimView(typed);
    return t.empty() || t == format.DecimalSeparator;
}

// Derives the caption, the SfMax lower bound and its label from out.SfMin, so it must run once
// SfMin holds its final value.
void captions(SfLimitChange& out, const LanguageTexts& texts, const DisplayFormat& format) {
    out.ExpanderCaption = texts.Text(kTextMinimumSafetyFactor) + Format(format, ": %1.2f", {out.SfMin});
    out.SfMaxLowerBound = SfMaxLowerBound(out.SfMin);
    out.SfMaxLowerBoundLabel = Format(format, " %2.2f ", {out.SfMaxLowerBound}) + kLessOrEqual + " ";
}

std::string rangeMessage(const LanguageTexts& texts, const DisplayFormat& format, const char* name,
                         double low, double high) {
    // Builds " <out-of-range text>: low ≤ name ≤ high. <default-used text>" for the status line.
    return Format(format, " %s: %2.2f ", {texts.Text(kTextOutOfRange), low}) + kLessOrEqual + " " + name +
           " " + kLessOrEqual +
           Format(format, " %2.2f. %s", {high, texts.Text(kTextDefaultValueUsedUntilValid)});
}

} // namespace

SfLimitChange ChangeSfMin(std::string_view typed, double sfMax, const LanguageTexts& texts,
                          const DisplayFormat& format) {
    SfLimitChange out;
    out.SfMax = sfMax;
    // An empty entry keeps this default with no refusal and no message; only a typed value can be
    // refused.
    double value = kSfMinLowest;
    if (!isEmptyEntry(typed, format)) {
        const bool number = ParseDecimal(typed, format, value);
        if (!number || value < kSfMinLowest || value > kSfMinHighest) {
            value = kSfMinLowest;
            out.Refused = true;
            out.FieldText = FormatShortest(value, format);
            out.StatusText = rangeMessage(texts, format, "SfMin", kSfMinLowest, kSfMinHighest);
        }
    }
    out.SfMin = value;
    // When SfMax no longer lies above the new lower bound, it jumps to its highest value instead
    // of staying invalid.
    if (SfMaxLowerBound(out.SfMin) >= out.SfMax) {
        out.SfMax = kSfMaxHighest;
        out.SfMaxReset = true;
        out.SfMaxFieldText = Format(format, "%2.2f", {out.SfMax});
    }
    captions(out, texts, format);
    return out;
}

SfLimitChange ChangeSfMax(std::string_view typed, double sfMin, const LanguageTexts& texts,
                          const DisplayFormat& format) {
    SfLimitChange out;
    out.SfMin = sfMin;
    // The captions come first, from the unchanged SfMin, because the lower bound they set is what
    // the typed SfMax is checked against.
    captions(out, texts, format);
    double value = kSfMaxHighest;
    if (!isEmptyEntry(typed, format)) {
        const std::string_view t = cattext::TrimView(typed);
        // The bound as far as the user has typed: "1.1" cut to the length of the entry.
        const std::string boundText = cattext::Cut(FormatShortest(out.SfMaxLowerBound, format), t.size());
        // With a lower bound of 1.1, typing "1.0" cuts the bound to "1.1", and 1.0 is refused. A
        // cut text that does not parse falls back to the full bound.
        double bound = out.SfMaxLowerBound;
        if (!ParseDecimal(boundText, format, bound)) bound = out.SfMaxLowerBound;
        const bool number = ParseDecimal(t, format, value);
        if (!number || value < bound || value > kSfMaxHighest) {
            value = kSfMaxHighest;
            out.Refused = true;
            out.FieldText = FormatShortest(value, format);
            out.StatusText = rangeMessage(texts, format, "SfMax", out.SfMaxLowerBound, kSfMaxHighest);
        }
    }
    out.SfMax = value;
    return out;
}

std::string SfMinEnterText(const LanguageTexts& texts, const DisplayFormat& format) {
    return Format(format, " %2.2f ", {kSfMinLowest}) + kLessOrEqual + " SfMin " + kLessOrEqual +
           Format(format, " %2.2f. %s ", {kSfMinHighest, texts.Text(kTextPermittedRange)});
}

std::string SfMaxEnterText(double sfMin, const LanguageTexts& texts, const DisplayFormat& format) {
    return Format(format, " %2.2f ", {SfMaxLowerBound(sfMin)}) + kLessOrEqual + " SfMax " + kLessOrEqual +
           Format(format, " %2.2f. %s ", {kSfMaxHighest, texts.Text(kTextPermittedRange)});
}

namespace {

SfLimitLeave leave(std::string_view typed, const DisplayFormat& format, double fallback, const char* name) {
    SfLimitLeave out;
    double value = fallback;
    // Text that is not a number is silently rewritten to the fallback; only an empty field gets
    // the reset note.
    if (isEmptyEntry(typed, format) || !ParseDecimal(typed, format, value)) {
        value = fallback;
        if (isEmptyEntry(typed, format))
            out.StatusText = Format(format, " %s reset to %2.2f", {name, fallback});
    }
    out.FieldText = Format(format, "%2.2f", {value});
    return out;
}

} // namespace

SfLimitLeave LeaveSfMin(std::string_view typed, const DisplayFormat& format) {
    return leave(typed, format, kSfMinLowest, "SfMin");
}

SfLimitLeave LeaveSfMax(std::string_view typed, const DisplayFormat& format) {
    return leave(typed, format, kSfMaxHighest, "SfMax");
}

} // namespace tarnello
