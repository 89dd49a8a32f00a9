#pragma once
// Limits of the EN 1993-5 run that the presentation of its results also names: the web buckles in shear
// above this c / t_w / epsilon, and flexural buckling is checked above this share of N_cr. The run, the
// result rows and the results tab take them from here.

namespace tarnello {

inline constexpr double kWebSlendernessLimit = 72;
inline constexpr double kBucklingNcrShare = 0.04;

} // namespace tarnello
