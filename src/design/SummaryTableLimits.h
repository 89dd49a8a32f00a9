#pragma once
// The lower and upper safety-factor limits of the summary table as typed into their fields: bounds,
// refusals, the messages and captions that follow, and the lower bound of SfMax that moves with SfMin.
// The caller stores the limits, shows the texts and recomputes.

#include "base/LanguageTexts.h"
#include "base/NumberFormat.h"

#include <string>
#include <string_view>

namespace tarnello {

struct SfLimitChange {
    double SfMin = 1.0;
    double SfMax = 1.1;
    bool Refused = false;             // the typed value was out of bounds: the field shows FieldText
    std::string FieldText;            // text the changed field shows after a refusal
    std::string StatusText;           // Lbl_SB_1
    std::string ExpanderCaption;      // E_SafetyFactors_Asd: language text 333 and ": %1.2f" of SfMin
    double SfMaxLowerBound = 1.1;     // RoundToStep(SfMin * 1.1, 0.01)
    std::string SfMaxLowerBoundLabel; // Lbl_SFMax_3: " %2.2f ≤ "
    bool SfMaxReset = false;          // a raised SfMin pushed SfMax to 10.0
    std::string SfMaxFieldText;       // "%2.2f" of the reset SfMax
};

// NB_SFMin changed to `typed`: empty (or the separator alone) is 1.0; a number outside 1.0 .. 2.0, or text
// that is no number, is refused and replaced by 1.0 with a message (language texts 169 and 174). SfMax is
// set to 10.0 when it no longer exceeds the new lower bound.
SfLimitChange ChangeSfMin(std::string_view typed, double sfMax, const LanguageTexts& texts,
                          const DisplayFormat& format);

// NB_SFMax changed to `typed`: empty (or the separator alone) is 10.0. A number below the lower bound cut
// to as many characters as were typed ("1" is accepted while "1.15" is on its way against 1.1), above 10.0,
// or text that is no number, is refused and replaced by 10 with a message.
SfLimitChange ChangeSfMax(std::string_view typed, double sfMin, const LanguageTexts& texts,
                          const DisplayFormat& format);

// Lbl_SB_1 on entering the fields: the range and language text 175.
std::string SfMinEnterText(const LanguageTexts& texts, const DisplayFormat& format);
std::string SfMaxEnterText(double sfMin, const LanguageTexts& texts, const DisplayFormat& format);

// Leaving a field: its text rewritten "%2.2f", and for an empty field the default with the note
// " SfMin reset to %2.2f" / " SfMax reset to %2.2f".
struct SfLimitLeave {
    std::string FieldText;
    std::string StatusText;
};
SfLimitLeave LeaveSfMin(std::string_view typed, const DisplayFormat& format);
SfLimitLeave LeaveSfMax(std::string_view typed, const DisplayFormat& format);

} // namespace tarnello
