#pragma once
// A small but complete catalogue source shared by the tool tests: two families (Z and U), three
// sections, two grades, two partial-factor sets, one annex with all three tables. Every limit has a value
// of its own so that a mix-up between two limits shows.

#include <string>

namespace tarnello::test {

inline const std::string kSmallCatalogue = R"(# a test catalogue
loss-steps 0 1 2 4
service-lives 5 25 50
protection-durations 5 10
rho-p-grid 20 30 40 50
rho-p  5 1.00 1.00 1.00 1.00
rho-p 10 1.00 0.99 0.98 0.96
rho-p 15 1.00 0.98 0.97 0.94
rho-p 20 1.00 0.98 0.96 0.92
limit MaxMEd 1001
limit MaxVEd 1002
limit MaxNEd 1003
limit MaxWallLength 1004
limit MaxProjectRate 0.5
limit MaxMAsd 1006
limit MaxNAsd 1007
limit MaxEccentricityAsd 1008
partial-factors "EN 1993-5" 1.00 1.10
partial-factors "Other set" 1.05 1.15
grade "S355GP" 355
grade "ASTM A 328" 270 39
family "Z wide" Z
section Z700-420-12.0 700 420 380 12 10 30 12
section "Z 18 characters **" 700 460 390 15 12 26 30
family "U narrow" U
section U600-360-10.0 600 360 270 10 9 28 01
annex "Test annex"
years 0 5 25 50
table atmospheric "test values"
environment "Normal atmosphere" 0.00 0.05 0.25 0.50
table soil "test values"
environment "Böden, natürlich" 0.00 0.00 0.30 0.60
environment "Fills" 0.00 0.18 0.70 1.20
table water "test values"
environment "Sea water" 0.00 0.55 1.90 3.75
)";

} // namespace tarnello::test
