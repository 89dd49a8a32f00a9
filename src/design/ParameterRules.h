#pragma once
// The rules of the verification parameter fields: what a typed text sets, the bounds, the fallback value
// of an empty entry and the message of a refused one. The window applies the result to its fields; the
// command-line tool uses the same rules for its options.

#include "base/LanguageTexts.h"
#include "base/NumberFormat.h"
#include "design/InputBounds.h"

#include <string>
#include <string_view>

namespace tarnello {

// What an entry into a parameter field leaves in force.
struct ParameterEntry {
    double Value = 0;     // the parameter in force after the entry (metric)
    bool Refused = false; // out of bounds: the window's field keeps the value it showed (Value is unused)
    std::string Message;  // for Lbl_SB_1; empty for none
    std::string Note;     // for Lbl_WaterComments (water pressure only); empty for none
};

// gamma_M0 (gammaM1 false) or gamma_M1: an empty text or the separator alone gives 2.0 without a message;
// a value outside 1.0 ... 2.0 (or no number) is refused with the range message.
ParameterEntry GammaEntry(std::string_view text, bool gammaM1, const DisplayFormat& format,
                          const LanguageTexts& texts);

// beta_B (betaD false) or beta_D: an empty text, "0", "0" with the separator or the separator alone gives
// 0.01 without a message; a value outside 0.1 ... 1.0 (or no number) is refused with the range message.
ParameterEntry BetaEntry(std::string_view text, bool betaD, const DisplayFormat& format,
                         const LanguageTexts& texts);

// Water-level difference w in m (imperial entry in feet): empty gives 0; above 20 m it is refused (the
// window's field keeps its value), with language text 129 and the note "> 20 m." ("> 65.6 ft.").
ParameterEntry WaterPressureEntry(std::string_view text, bool metricUnits, const DisplayFormat& format,
                                  const LanguageTexts& texts);

// Buckling length l in m (imperial entry in feet): empty or 0 gives 0; above 50 m (imperial: a typed
// number above 164.0425329479427 ft) it is refused (the window's field keeps its value), with language
// text 172.
ParameterEntry BucklingLengthEntry(std::string_view text, bool metricUnits, const DisplayFormat& format,
                                   const LanguageTexts& texts);

// The Z-interlock option is offered for water-level differences above 5 m.
inline bool ZInterlocksOptionEnabled(double waterPressureM) {
    return waterPressureM > kWaterPressureTreatedM;
}

// Captions of the expanders: language text 173 (partial factors) or 171 (reduction factors) followed by
// ": %1.2f | %1.2f" of the two values.
std::string PartialFactorsCaption(double gammaM0, double gammaM1, const DisplayFormat& format,
                                  const LanguageTexts& texts);
std::string ReductionFactorsCaption(double betaB, double betaD, const DisplayFormat& format,
                                    const LanguageTexts& texts);

} // namespace tarnello
