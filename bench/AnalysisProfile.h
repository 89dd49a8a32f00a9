#pragma once
// The wall of the analysis benchmarks: 20 layers (sand and clay with c', water on both sides), 5 stages
// (a cantilever stage, then four anchored ones) under ec7-da1, as the text of an analysis file. The
// surcharge of the anchored stages (kPa) is a parameter: with 10 kPa the deepest stage's design moment is
// just above what a single design accepts (3,000 kNm/m), which the wall check refuses.

#include <string>

namespace tarnello::bench {

inline std::string TwentyLayerWall(const std::string& surcharge = "10") {
    std::string layers;
    for (int i = 0; i < 20; ++i) {
        const bool clay = i % 2 == 1;
        layers += std::string(i ? ", " : "") + "{\"name\": \"layer " + std::to_string(i) +
                  "\", \"top\": " + std::to_string(-1.5 * i) + ", \"gamma\": " + (clay ? "19" : "18") +
                  ", \"gamma_sat\": " + (clay ? "20" : "20.5") +
                  ", \"phi\": " + std::to_string(clay ? 24 + i % 3 : 30 + i % 5) +
                  ", \"c\": " + (clay ? "5" : "0") + "}";
    }
    std::string stages =
        R"({"name": "cantilever", "excavation": -2.5, "anchored": false, "water_retained": -1.5})";
    for (int i = 1; i < 5; ++i)
        stages += ", {\"name\": \"stage " + std::to_string(i) +
                  "\", \"excavation\": " + std::to_string(-3.0 - 1.5 * i) +
                  ", \"water_retained\": -1.5, \"water_excavated\": " + std::to_string(-3.5 - 1.5 * i) +
                  ", \"surcharge\": " + surcharge + "}";
    return R"({"wall": {"top": 0.5, "anchor": {"level": -1, "inclination": 15}, "head_load": 10},
 "layers": [)" +
           layers + R"(], "safety": {"format": "ec7-da1"}, "stages": [)" + stages + "]}";
}

} // namespace tarnello::bench
