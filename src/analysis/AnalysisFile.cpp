/*
 * Parses the JSON input of a wall analysis into a WallAnalysisInput, strictly. json::parse runs
 * with a ParsePath callback that tracks the key path of the value being read and refuses repeated
 * keys and nesting deeper than kMaxNesting, so even a parse error can name where it happened. The
 * finished tree is then walked by a Reader, whose helpers check each object's keys against an
 * allowed list, type and range each number and map words to enums, failing with an AnalysisError
 * that starts with the key path. ReadWall, ReadLayer, ReadStage and ReadSafety each read one part;
 * an absent or null value keeps a default or stays unset.
 */
#include "analysis/AnalysisFile.h"

#include "analysis/AnalysisError.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <cstdio>
#include <set>

namespace tarnello::analysis {

using nlohmann::json;

namespace {

// Depth as the parser callback counts it; deeper input fails during parsing, before the tree is
// built.
constexpr int kMaxNesting = 16;
// The largest magnitude of a level, m.
constexpr double kLevelLimit = 1e4;

// Every refusal in this file ends here: an empty path gives the bare problem, otherwise the
// message reads like "layers[1].phi: must be a number".
[[noreturn]] void Fail(const std::string& path, const std::string& problem) {
    throw AnalysisError((path.empty() ? "" : path + ": ") + problem);
}

// %g keeps the bounds in messages short: 1e4 shows as "10000", 0.01 as "0.01".
std::string Shown(double value) {
    char text[32];
    std::snprintf(text, sizeof text, "%g", value);
    return text;
}

// The key path of the value being parsed, kept up to date by the parser's callback, which also refuses
// repeated keys and deep nesting.
class ParsePath {
public:
    // The callback always returns true, so every parsed value is kept; it only records the path
    // and refuses. A container is counted as an element of its parent array before its own frame
    // is pushed, so the parent's index is right while the child is read.
    bool event(int depth, json::parse_event_t event, const json& parsed) {
        if (depth > kMaxNesting) Fail(where(), "nested too deep");
        switch (event) {
        case json::parse_event_t::object_start:
        case json::parse_event_t::array_start:
            countElement();
            // The index starts at -1, so the first counted element becomes 0.
            m_frames.push_back({event == json::parse_event_t::array_start, -1, {}, {}});
            break;
        case json::parse_event_t::object_end:
        case json::parse_event_t::array_end:
            if (!m_frames.empty()) m_frames.pop_back();
            break;
        case json::parse_event_t::key: {
            // Key events arrive only inside an object, whose start pushed a frame.
            Frame& f = m_frames.back();
            f.key = parsed.get<std::string>();
            // The seen set belongs to one object frame, so the same key in two sibling objects is
            // accepted; only a repeat within one object fails.
            if (!f.seen.insert(f.key).second) Fail(where(), "the key is given twice");
            break;
        }
        // Scalars are counted here and containers at their start, so each array element advances
        // the index exactly once.
        case json::parse_event_t::value:
            countElement();
            break;
        }
        return true;
    }

    // The path of the value that failed to parse: in an array, the element after the last one counted.
    std::string where(bool next = false) const {
        // With next, the innermost array reports the element after the last one counted, the one
        // the parser was on when it failed: in [1, 2, 1e999] the index stands at 1 when the third
        // number fails, so where(true) gives "[2]".
        std::string path;
        for (std::size_t i = 0; i < m_frames.size(); ++i) {
            const Frame& f = m_frames[i];
            // Arrays add "[i]" and objects their current key, joined by dots;
            // {"layers":[{"phi":…}]} gives "layers[0].phi". An object frame before its first key
            // adds nothing.
            if (f.array)
                path += "[" + std::to_string(f.index + (next && i + 1 == m_frames.size() ? 1 : 0)) + "]";
            else if (!f.key.empty())
                path += (path.empty() ? "" : ".") + f.key;
        }
        return path;
    }

private:
    // index is the last element counted (-1 before any), key the last key read, seen every key of
    // this object so far.
    struct Frame {
        bool array;
        long index;
        std::string key;
        std::set<std::string> seen;
    };
    void countElement() {
        if (!m_frames.empty() && m_frames.back().array) ++m_frames.back().index;
    }
    std::vector<Frame> m_frames;
};

std::string Join(const std::string& path, const std::string& key) {
    return path.empty() ? key : path + "." + key;
}

std::string Index(const std::string& path, std::size_t i) {
    return path + "[" + std::to_string(i) + "]";
}

struct Range {
    double low, high;
    bool lowOpen = false, highOpen = false;
};

// The helpers hold no state; each refusal carries a path built with Join or Index.
class Reader {
public:
    // Refuses keys of `o` outside `allowed`.
    void keys(const json& o, const std::string& path, std::initializer_list<const char*> allowed) {
        for (const auto& item : o.items()) {
            bool known = false;
            for (const char* k : allowed)
                known = known || item.key() == k;
            if (!known) Fail(Join(path, item.key()), "unknown key");
        }
    }

    // Absent and null both give nullptr, so "toe": null reads as omitted and a required value
    // given as null is reported as missing.
    const json* member(const json& o, const char* key) {
        auto it = o.find(key);
        return it == o.end() || it->is_null() ? nullptr : &*it;
    }

    const json& object(const json& value, const std::string& path) {
        if (!value.is_object()) Fail(path, "must be an object");
        return value;
    }

    const json& array(const json& o, const std::string& path, const char* key) {
        const json* value = member(o, key);
        if (!value) Fail(Join(path, key), "is missing");
        if (!value->is_array()) Fail(Join(path, key), "must be an array");
        // Empty arrays are refused, so a file read here has at least one layer and one stage.
        if (value->empty()) Fail(Join(path, key), "is empty");
        return *value;
    }

    std::optional<double> optionalNumber(const json& o, const std::string& path, const char* key, Range r) {
        const json* value = member(o, key);
        if (!value) return std::nullopt;
        const std::string where = Join(path, key);
        if (!value->is_number()) Fail(where, "must be a number");
        const double v = value->get<double>();
        if (!std::isfinite(v)) Fail(where, "is not a finite number");
        // The tests are negated so that a closed bound accepts its end and an open one does not:
        // for gamma's range {0, 100, open below}, 0 fails with "must be above 0 to 100" and 100
        // passes.
        const bool below = r.lowOpen ? !(v > r.low) : !(v >= r.low);
        const bool above = r.highOpen ? !(v < r.high) : !(v <= r.high);
        if (below || above)
            Fail(where, "must be " + std::string(r.lowOpen ? "above " : "from ") + Shown(r.low) +
                            (r.highOpen ? " and below " : " to ") + Shown(r.high));
        return v;
    }

    // A required number; Fail does not return, so the missing case needs no return value.
    double number(const json& o, const std::string& path, const char* key, Range r) {
        if (auto v = optionalNumber(o, path, key, r)) return *v;
        Fail(Join(path, key), "is missing");
    }

    // The fallback covers only an absent or null value; a value that is given must still lie in
    // the range.
    double number(const json& o, const std::string& path, const char* key, Range r, double fallback) {
        return optionalNumber(o, path, key, r).value_or(fallback);
    }

    std::optional<std::string> text(const json& o, const std::string& path, const char* key) {
        const json* value = member(o, key);
        if (!value) return std::nullopt;
        if (!value->is_string()) Fail(Join(path, key), "must be a text");
        return value->get<std::string>();
    }

    // Matching is exact and case-sensitive: "Rankine" for earth_pressure fails with "'Rankine' is
    // not one of "rankine", "coulomb"".
    template <typename E>
    E word(const json& o, const std::string& path, const char* key,
           std::initializer_list<std::pair<const char*, E>> words, E fallback) {
        const auto given = text(o, path, key);
        if (!given) return fallback;
        std::string list;
        for (const auto& [w, e] : words) {
            if (*given == w) return e;
            list += (list.empty() ? "\"" : ", \"") + std::string(w) + "\"";
        }
        Fail(Join(path, key), "'" + *given + "' is not one of " + list);
    }
};

// Levels, in m, lie from -1e4 to 1e4; safety factors from 1 to 10, both ends included.
const Range kLevel{-kLevelLimit, kLevelLimit};
const Range kFactor{1, 10};

// The wall object is required and top is required; toe must lie strictly below top, so equal
// levels are refused.
WallGeometry ReadWall(Reader& r, const json& root) {
    const json* value = r.member(root, "wall");
    if (!value) Fail("wall", "is missing");
    const json& o = r.object(*value, "wall");
    r.keys(o, "wall", {"top", "toe", "anchor", "head_load"});
    WallGeometry w;
    w.top = r.number(o, "wall", "top", kLevel);
    w.toe = r.optionalNumber(o, "wall", "toe", kLevel);
    if (w.toe && *w.toe >= w.top) Fail("wall.toe", "must be below the wall's top");
    w.headLoad = r.number(o, "wall", "head_load", {0, 1e5}, 0);
    // An anchor, when given, needs a level; its inclination lies from 0 to 80 and defaults to 0.
    if (const json* anchor = r.member(o, "anchor")) {
        const json& a = r.object(*anchor, "wall.anchor");
        r.keys(a, "wall.anchor", {"level", "inclination"});
        w.anchor = Anchor{r.number(a, "wall.anchor", "level", kLevel),
                          r.number(a, "wall.anchor", "inclination", {0, 80}, 0)};
    }
    return w;
}

SoilLayer ReadLayer(Reader& r, const json& value, const std::string& path) {
    const json& o = r.object(value, path);
    r.keys(o, path,
           {"name", "top", "gamma", "gamma_sat", "phi", "c", "delta_active", "delta_passive", "ka", "kp"});
    SoilLayer l;
    l.name = r.text(o, path, "name").value_or("");
    l.top = r.number(o, path, "top", kLevel);
    l.gamma = r.number(o, path, "gamma", {0, 100, true});
    l.gammaSat = r.optionalNumber(o, path, "gamma_sat", {0, 100, true});
    // phi may be 0 but not 60: the range is closed below and open above, so 60 fails with "must be
    // from 0 and below 60".
    l.phiDeg = r.number(o, path, "phi", {0, 60, false, true});
    l.c = r.number(o, path, "c", {0, 1e4}, 0);
    l.deltaActive = r.number(o, path, "delta_active", {0, 1}, 0);
    l.deltaPassive = r.number(o, path, "delta_passive", {0, 1}, 0);
    l.ka = r.optionalNumber(o, path, "ka", {0, 1e3, true});
    l.kp = r.optionalNumber(o, path, "kp", {0, 1e3, true});
    // ka and kp are given together or not at all; with only ka given, the message names kp as
    // missing.
    if (l.ka.has_value() != l.kp.has_value())
        Fail(Join(path, l.ka ? "kp" : "ka"), "is missing: ka and kp go together");
    return l;
}

Stage ReadStage(Reader& r, const json& value, const std::string& path) {
    const json& o = r.object(value, path);
    r.keys(o, path, {"name", "excavation", "water_retained", "water_excavated", "surcharge", "anchored"});
    Stage s;
    const auto name = r.text(o, path, "name");
    // A stage's name is required and may not be empty, unlike a layer's, which falls back to "".
    if (!name || name->empty()) Fail(Join(path, "name"), "is missing");
    s.name = *name;
    s.excavation = r.number(o, path, "excavation", kLevel);
    s.waterRetained = r.optionalNumber(o, path, "water_retained", kLevel);
    s.waterExcavated = r.optionalNumber(o, path, "water_excavated", kLevel);
    s.surcharge = r.number(o, path, "surcharge", {0, 1e4}, 0);
    // anchored is set only when given; otherwise the Stage's own default stays.
    if (const json* anchored = r.member(o, "anchored")) {
        if (!anchored->is_boolean()) Fail(Join(path, "anchored"), "must be true or false");
        s.anchored = anchored->get<bool>();
    }
    return s;
}

SafetyInputs ReadSafety(Reader& r, const json& root) {
    SafetyInputs s;
    const json* value = r.member(root, "safety");
    // Without a safety object every field keeps SafetyInputs' defaults.
    if (!value) return s;
    const std::string p = "safety";
    const json& o = r.object(*value, p);
    s.format = r.word<SafetyFormat>(o, p, "format",
                                    {{"passive", SafetyFormat::Passive},
                                     {"strength", SafetyFormat::Strength},
                                     {"ec7-da1", SafetyFormat::Ec7Da1},
                                     {"ec7-da2", SafetyFormat::Ec7Da2},
                                     {"ec7-da3", SafetyFormat::Ec7Da3}},
                                    SafetyFormat::Passive);
    // The factors of each format; a factor of another format is refused rather than ignored.
    std::set<std::string> own = {"format", "embedment_factor"};
    switch (s.format) {
    case SafetyFormat::Passive:
        own.insert({"passive_factor", "effects_factor"});
        break;
    case SafetyFormat::Strength:
        own.insert({"strength_factor_active", "strength_factor_passive", "effects_factor"});
        break;
    case SafetyFormat::Ec7Da1:
        own.insert({"gamma_G", "gamma_Q", "gamma_Q_A2", "gamma_phi", "overdig"});
        break;
    case SafetyFormat::Ec7Da2:
        own.insert({"gamma_G", "gamma_Q", "gamma_Re", "overdig"});
        break;
    case SafetyFormat::Ec7Da3:
        own.insert({"gamma_Q_A2", "gamma_phi", "overdig"});
        break;
    }
    // Keys are checked twice: first against every factor of any format, so a misspelt key is an
    // unknown key; then against the chosen format's own set, so gamma_Re under ec7-da1 fails as
    // not applying to that format.
    r.keys(o, p,
           {"format", "embedment_factor", "passive_factor", "effects_factor", "strength_factor_active",
            "strength_factor_passive", "gamma_G", "gamma_Q", "gamma_Q_A2", "gamma_phi", "gamma_Re",
            "overdig"});
    for (const auto& item : o.items())
        if (!own.count(item.key()))
            Fail(Join(p, item.key()),
                 std::string("does not apply to the format '") + FormatName(s.format) + "'");
    // Every factor is read whatever the format; keys of other formats were refused above, so those
    // fall back to the current values, and effects_factor, overdig and embedment_factor stay
    // unset.
    s.passiveFactor = r.number(o, p, "passive_factor", kFactor, s.passiveFactor);
    s.strengthFactorActive = r.number(o, p, "strength_factor_active", kFactor, s.strengthFactorActive);
    s.strengthFactorPassive = r.number(o, p, "strength_factor_passive", kFactor, s.strengthFactorPassive);
    s.effectsFactor = r.optionalNumber(o, p, "effects_factor", kFactor);
    s.gammaG = r.number(o, p, "gamma_G", kFactor, s.gammaG);
    s.gammaQ = r.number(o, p, "gamma_Q", kFactor, s.gammaQ);
    s.gammaQA2 = r.number(o, p, "gamma_Q_A2", kFactor, s.gammaQA2);
    s.gammaPhi = r.number(o, p, "gamma_phi", kFactor, s.gammaPhi);
    s.gammaRe = r.number(o, p, "gamma_Re", kFactor, s.gammaRe);
    s.overdig = r.optionalNumber(o, p, "overdig", {0, 10});
    s.embedmentFactor = r.optionalNumber(o, p, "embedment_factor", {1, 3});
    return s;
}

} // namespace

WallAnalysisInput ParseAnalysisFile(std::string_view text) {
    // The size is checked before parsing; the message shows the limit in whole MB, 4 * 1024 * 1024
    // / (1024 * 1024) = 4.
    if (text.size() > kAnalysisFileMaxBytes)
        Fail("", "is not an analysis file (larger than " +
                     std::to_string(kAnalysisFileMaxBytes / (1024 * 1024)) + " MB)");
    ParsePath path;
    json root;
    try {
        root = json::parse(text.begin(), text.end(),
                           [&path](int depth, json::parse_event_t event, json& parsed) {
                               return path.event(depth, event, parsed);
                           });
    } catch (const json::out_of_range&) {
        Fail(path.where(true), "is not a finite number");
    } catch (const json::exception& error) {
        std::string what = error.what();
        // Only a message that starts with the library's bracketed exception id loses that prefix,
        // so the one-line message keeps only the problem.
        if (auto end = what.find("] "); what.rfind("[json.exception", 0) == 0 && end != std::string::npos)
            what.erase(0, end + 2);
        Fail("", "is not valid JSON: " + what);
    }

    Reader r;
    if (!root.is_object()) Fail("", "is not an analysis file (not a JSON object)");
    r.keys(root, "",
           {"wall", "layers", "earth_pressure", "cantilever", "gamma_w", "safety", "step", "max_embedment",
            "stages"});
    WallAnalysisInput in;
    in.wall = ReadWall(r, root);
    // Layers are read before stages and both before the scalar settings, so the first refusal in
    // that order is the one reported.
    const json& layers = r.array(root, "", "layers");
    for (std::size_t i = 0; i < layers.size(); ++i)
        in.layers.push_back(ReadLayer(r, layers[i], Index("layers", i)));
    const json& stages = r.array(root, "", "stages");
    for (std::size_t i = 0; i < stages.size(); ++i)
        in.stages.push_back(ReadStage(r, stages[i], Index("stages", i)));
    in.earthPressure = r.word<EarthPressureTheory>(
        root, "", "earth_pressure",
        {{"rankine", EarthPressureTheory::Rankine}, {"coulomb", EarthPressureTheory::Coulomb}},
        EarthPressureTheory::Rankine);
    in.cantilever = r.word<CantileverMethod>(
        root, "", "cantilever",
        {{"full", CantileverMethod::Full}, {"simplified", CantileverMethod::Simplified}},
        CantileverMethod::Full);
    // Each top-level setting falls back to the default already in `in`.
    in.gammaW = r.number(root, "", "gamma_w", {0, 100, true}, in.gammaW);
    in.safety = ReadSafety(r, root);
    in.step = r.number(root, "", "step", {0.01, 100}, in.step);
    in.maxEmbedment = r.number(root, "", "max_embedment", {0, 200, true}, in.maxEmbedment);
    return in;
}

} // namespace tarnello::analysis
