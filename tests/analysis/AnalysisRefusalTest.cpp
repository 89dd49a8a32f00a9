// Every refusal of the analysis, by fixture: the reader's (key path first) and the analysis's (naming the
// stage, the layer or the key), each one line.

#include "analysis/AnalysisError.h"
#include "analysis/AnalysisFile.h"
#include "analysis/WallAnalysis.h"

#include <gtest/gtest.h>

#include <string>

namespace tarnello::analysis {
namespace {

// The accepted fixture that every case changes: a wall anchored at -1 m, a fill layer over a clay
// layer with c', the passive safety format, an unanchored stage S1 dug to -2 m and a stage S2 dug
// to -5 m with water on both sides. The replacements in the cases match its exact spacing and
// punctuation, so reformatting it breaks them.
const std::string kBase = R"({"wall": {"top": 0, "anchor": {"level": -1}},
 "layers": [{"name": "fill", "top": 0, "gamma": 18, "gamma_sat": 20, "phi": 30},
            {"name": "clay", "top": -3, "gamma": 19, "gamma_sat": 20, "phi": 25, "c": 5}],
 "safety": {"format": "passive"},
 "stages": [{"name": "S1", "excavation": -2, "anchored": false, "water_retained": -1},
            {"name": "S2", "excavation": -5, "water_retained": -1, "water_excavated": -5}]})";

// kBase with each `from` replaced by the `to` after it (each must occur).
std::string With(std::initializer_list<std::pair<std::string, std::string>> changes) {
    // Pairs apply in order, each replacing only the first occurrence of `from` in the text so far.
    // In the gamma_sat case the first pair adds "gamma_sat": null to clay, and the second then
    // drops clay's "gamma_sat": 20, since fill's reads "phi": 30.
    std::string text = kBase;
    for (const auto& [from, to] : changes) {
        const auto at = text.find(from);
        // Throwing here, while the cases array is built, stops the test outright instead of
        // running an unchanged kBase that would only show up as a confusing mismatch.
        if (at == std::string::npos) throw std::logic_error("fixture text not found: " + from);
        text.replace(at, from.size(), to);
    }
    return text;
}

// Returns the text of the first AnalysisError thrown by parsing or by the analysis, or
// "(accepted)" when both succeed; any other exception type leaves this function and fails the
// test.
std::string Refusal(const std::string& json) {
    try {
        AnalyseWall(ParseAnalysisFile(json));
    } catch (const AnalysisError& error) {
        return error.what();
    }
    return "(accepted)";
}

// The cases run through the reader's refusals, then the analysis's, then the stages without
// equilibrium; the "unused" case turns the rest of the stages array into an unknown key after an
// empty "stages".
TEST(AnalysisRefusals, EachNamesItsStageLayerOrKey) {
    // The unchanged fixture must pass, so every refusal below is caused by its own replacement;
    // ASSERT stops the test if not.
    ASSERT_EQ(Refusal(kBase), "(accepted)");
    struct Case {
        std::string json;
        // Compared as a substring of the refusal, so a message may stop before a bound, as "must
        // be from 0 to" does.
        std::string message;
    };
    // clang-format off
    const Case cases[] = {
        // The reader.
        {"[1, 2]", "is not an analysis file (not a JSON object)"},
        {"{\"wall\": ", "is not valid JSON"},
        {With({{R"("safety")", R"("colour": 1, "safety")"}}), "colour: unknown key"},
        {With({{R"("phi": 30})", R"("phi": 30, "friction": 0.5})"}}), "layers[0].friction: unknown key"},
        {With({{R"("phi": 25,)", R"("phi": "25",)"}}), "layers[1].phi: must be a number"},
        {With({{R"("phi": 25,)", R"("phi": 1e999,)"}}), "layers[1].phi: is not a finite number"},
        {With({{R"("excavation": -5,)", R"("excavation": -5e999,)"}}), "stages[1].excavation: is not a finite number"},
        {With({{R"("phi": 25,)", R"("phi": 60,)"}}), "layers[1].phi: must be from 0 and below 60"},
        {With({{R"("c": 5)", R"("c": -1)"}}), "layers[1].c: must be from 0 to"},
        {With({{R"("gamma": 18,)", R"("gamma": 18, "gamma": 19,)"}}), "layers[0].gamma: the key is given twice"},
        {With({{R"("phi": 30})", R"("phi": 30, "ka": 0.3})"}}), "layers[0].kp: is missing: ka and kp go together"},
        {With({{R"("format": "passive")", R"("format": "ec7-da1", "effects_factor": 1.2)"}}),
         "safety.effects_factor: does not apply to the format 'ec7-da1'"},
        {With({{R"("format": "passive")", R"("format": "passive", "gamma_phi": 1.2)"}}),
         "safety.gamma_phi: does not apply to the format 'passive'"},
        {With({{R"("format": "passive")", R"("format": "lrfd")"}}), "safety.format: 'lrfd' is not one of"},
        {With({{R"("anchored": false,)", R"("anchored": 0,)"}}), "stages[0].anchored: must be true or false"},
        {With({{R"({"name": "S1", )", R"({)"}}), "stages[0].name: is missing"},
        {With({{R"("wall": {"top": 0,)", R"("wall": {"top": 0, "toe": 1,)"}}), "wall.toe: must be below the wall's top"},
        {With({{R"("safety")", R"("step": 0.001, "safety")"}}), "step: must be from 0.01"},
        {With({{R"("stages": [{"name": "S1", "excavation": -2, "anchored": false, "water_retained": -1},)", R"("stages": [], "unused": [)"}}), "unused: unknown key"},
        {R"({"wall": {"top": 0}, "layers": [{"top": 0, "gamma": 18, "phi": 30}], "stages": []})", "stages: is empty"},
        // The analysis.
        {With({{R"("top": -3,)", R"("top": 0,)"}}), "layers[1].top: the layers must descend strictly (layer 'clay')"},
        {With({{R"("name": "fill", "top": 0,)", R"("name": "fill", "top": 0.5,)"}}), "layers[0].top: the retained ground is above the wall's top"},
        {With({{R"("excavation": -2,)", R"("excavation": 0,)"}}), "stage 'S1': the excavation is at or above the retained ground"},
        {With({{R"("anchor": {"level": -1})", R"("anchor": {"level": -6})"}}), "stage 'S2': the anchor is not between the wall's top and the excavation"},
        {With({{R"("anchor": {"level": -1})", R"("anchor": {"level": 0.5})"}}), "wall.anchor.level: the anchor is above the wall's top"},
        {With({{R"("wall": {"top": 0, "anchor": {"level": -1}})", R"("wall": {"top": 0})"}, {R"({"name": "S2", )", R"({"name": "S2", "anchored": true, )"}}),
         "stage 'S2': anchored, but the wall has no anchor"},
        {With({{R"("water_retained": -1},)", R"("water_retained": 1},)"}}), "stage 'S1': water_retained is above the wall's top"},
        {With({{R"("phi": 25, "c": 5)", R"("phi": 25, "c": 5, "gamma_sat": null)"}, {R"("gamma_sat": 20, "phi": 25)", R"("phi": 25)"}}),
         "stage 'S1': layer 'clay' lies below water_retained and has no gamma_sat"},
        {With({{R"("gamma_sat": 20, "phi": 25)", R"("gamma_sat": 9, "phi": 25)"}}), "layers[1].gamma_sat: layer 'clay' is lighter than water"},
        {With({{R"("phi": 30})", R"("phi": 30, "delta_active": 0.5})"}}),
         "layer 'fill': wall friction (delta_active, delta_passive) needs Coulomb earth pressure"},
        {With({{R"("safety")", R"("earth_pressure": "coulomb", "safety")"}, {R"("phi": 30})", R"("phi": 30, "delta_passive": 0.5})"}}),
         "layer 'fill': delta_passive above a third of phi' overestimates the passive pressure"},
        {With({{R"("format": "passive")", R"("format": "strength")"}, {R"("phi": 30})", R"("phi": 30, "ka": 0.3, "kp": 3.1})"}}),
         "layer 'fill': the safety format 'strength' divides the strength, which cannot apply to the layer's own ka and kp"},
        {With({{R"("name": "S2")", R"("name": "S1")"}}), "stages[1].name: stage 'S1' is given twice"},
        // No equilibrium.
        {With({{R"("phi": 25, "c": 5)", R"("phi": 25, "c": 200)"}, {R"("gamma": 18, "gamma_sat": 20, "phi": 30)", R"("gamma": 18, "gamma_sat": 20, "phi": 30, "c": 200)"}, {R"("water_retained": -1},)", R"("water_excavated": -2},)"}}),
         "stage 'S1': nothing to retain"},
        {With({{R"("safety")", R"("max_embedment": 0.5, "safety")"}}), "stage 'S1': no equilibrium within 0.5 m below the excavation"},
        {With({{R"("water_excavated": -5})", R"("water_excavated": 0})"}}), "stage 'S2': the anchor would be in compression"},
        {With({{R"("anchor": {"level": -1})", R"("anchor": {"level": -4.5})"}}),
         "stage 'S2': the net pressure turns the wall about the anchor toward the retained side: free earth support does not apply"},
    };
    // clang-format on
    for (const Case& c : cases) {
        // A failing case does not stop the loop: each EXPECT reports its own mismatch with both
        // texts.
        const std::string message = Refusal(c.json);
        EXPECT_NE(message.find(c.message), std::string::npos)
            << "expected: " << c.message << "\ngot: " << message;
        // Each refusal must fit on one line, whatever stage, layer or key it names.
        EXPECT_EQ(message.find('\n'), std::string::npos) << message;
    }
}

} // namespace
} // namespace tarnello::analysis
