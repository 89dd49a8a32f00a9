/*
 * Turns the text typed in the verification-parameter fields into a ParameterEntry, which holds the
 * value in force, whether the text was refused, and a message in the language of the texts. The
 * partial factors and the beta factors fall back to fixed values for an empty field. The water
 * pressure and the buckling length are converted from feet when imperial and checked in metres.
 * The captions print the values in force with two decimals.
 */
#include "design/ParameterRules.h"
#include "base/TextIds.h"

#include "base/Units.h"

namespace tarnello {

namespace {

bool IsSeparatorAlone(std::string_view text, const DisplayFormat& format) {
    return text == format.DecimalSeparator;
}

} // namespace

ParameterEntry GammaEntry(std::string_view text, bool gammaM1, const DisplayFormat& format,
                          const LanguageTexts& texts) {
    ParameterEntry entry;
    entry.Value = kGammaMax;
    // An empty field, or one holding only the decimal separator, is not refused; kGammaMax is in
    // force.
    if (text.empty() || IsSeparatorAlone(text, format)) return entry;
    double value = 0;
    if (ParseDecimal(text, format, value) && value >= kGammaMin && value <= kGammaMax) {
        entry.Value = value;
        return entry;
    }
    // Text that does not parse, or a value outside kGammaMin to kGammaMax, ends up here.
    entry.Refused = true;
    // The field refuses the value and keeps the one it showed, which stays in force.
    entry.Message = Format(
        format, gammaM1 ? " %s: 1.0 \u2264 gamma_M1 \u2264 %2.1f." : " %s: 1.0 \u2264 gamma_M0 \u2264 %2.1f.",
        {texts.Text(kTextOutOfRange), kGammaMax});
    return entry;
}

ParameterEntry BetaEntry(std::string_view text, bool betaD, const DisplayFormat& format,
                         const LanguageTexts& texts) {
    ParameterEntry entry;
    entry.Value = kBetaFallback;
    const std::string zeroWithSeparator = "0" + format.DecimalSeparator;
    // These texts count as an unset beta and give kBetaFallback without refusal. With a "."
    // separator, "0.5" is parsed and kept, while "0.05" falls below kBetaMin and is refused.
    if (text.empty() || text == "0" || text == zeroWithSeparator || IsSeparatorAlone(text, format))
        return entry;
    double value = 0;
    if (ParseDecimal(text, format, value) && value >= kBetaMin && value <= kBetaMax) {
        entry.Value = value;
        return entry;
    }
    entry.Refused = true;
    entry.Message =
        Format(format, betaD ? " %s: 0.1 \u2264 beta_D \u2264 1.0 ." : " %s: 0.1 \u2264 beta_B \u2264 1.0 .",
               {texts.Text(kTextOutOfRange)});
    return entry;
}

ParameterEntry WaterPressureEntry(std::string_view text, bool metricUnits, const DisplayFormat& format,
                                  const LanguageTexts& texts) {
    ParameterEntry entry;
    // An empty field is not refused and leaves Value at the ParameterEntry default.
    if (text.empty()) return entry;
    double value = 0;
    const bool parsed = ParseDecimal(text, format, value);
    // Imperial text is converted to metres before the single bound check, so both systems are held
    // to the metric limit. A failed parse is refused whatever value holds.
    const double metres = metricUnits ? value : value * kMetresPerFoot;
    if (parsed && metres <= kMaxWaterPressureM) {
        entry.Value = metres;
        return entry;
    }
    entry.Refused = true;
    entry.Message = texts.Text(kTextWaterLevelDifferenceRefused);
    entry.Note = texts.Text(kTextWaterLevelDifferenceNote) + (metricUnits ? "> 20 m." : "> 65.6 ft.");
    return entry;
}

ParameterEntry BucklingLengthEntry(std::string_view text, bool metricUnits, const DisplayFormat& format,
                                   const LanguageTexts& texts) {
    ParameterEntry entry;
    if (text.empty()) return entry;
    double value = 0;
    const bool parsed = ParseDecimal(text, format, value);
    const double metres = metricUnits ? value : value * kMetresPerFoot;
    // In imperial the typed feet are also compared with kMaxLengthFtTyped, and the value is
    // refused if either comparison finds it too long.
    const bool tooLong = metres > kMaxBucklingLengthM || (!metricUnits && value > kMaxLengthFtTyped);
    if (parsed && !tooLong) {
        entry.Value = metres;
        return entry;
    }
    entry.Refused = true;
    entry.Message = " " + texts.Text(kTextBucklingLengthRefused);
    return entry;
}

std::string PartialFactorsCaption(double gammaM0, double gammaM1, const DisplayFormat& format,
                                  const LanguageTexts& texts) {
    return texts.Text(kTextPartialFactors) + Format(format, ": %1.2f | %1.2f", {gammaM0, gammaM1});
}

std::string ReductionFactorsCaption(double betaB, double betaD, const DisplayFormat& format,
                                    const LanguageTexts& texts) {
    return texts.Text(kTextReductionFactors) + Format(format, ": %1.2f | %1.2f", {betaB, betaD});
}

} // namespace tarnello
