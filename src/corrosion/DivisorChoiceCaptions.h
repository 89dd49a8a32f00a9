#pragma once
// Captions of the divisor choices that Tessivar grades offer with project-specific rates or losses: the
// divisor followed by the zone of the annex's sea-water entries it belongs to. LWZ: low water and splash
// zones (divisor 5); IZ: intertidal zone (divisor 3). The zone of permanent immersion takes no divisor.
// The captions are the same in every language; each language's hint text explains both abbreviations.
// The factor is read from the first two characters, so the number leads.

namespace tarnello {

inline constexpr char kTessivarLowWaterChoiceCaption[] = " 5 (LWZ) ";
inline constexpr char kTessivarIntertidalChoiceCaption[] = " 3 (IZ) ";
inline constexpr char kLowWaterZoneAbbreviation[] = "(LWZ)";
inline constexpr char kIntertidalZoneAbbreviation[] = "(IZ)";

} // namespace tarnello
