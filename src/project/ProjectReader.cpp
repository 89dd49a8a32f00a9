// The strict reader of project files.

#include "project/ProjectFile.h"
#include "project/ProjectNames.h"

#include "base/Units.h"
#include "design/InputBounds.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <sstream>

namespace tarnello {

using nlohmann::json;
using namespace project;

namespace {

// The longest service life of project-specific rates, as the window's bound in project mode.
constexpr int kMaxServiceLifeProjectRates = 150;
// Nesting deeper than this is no project file; refused before the parser builds it.
constexpr int kMaxNesting = 32;
// Imperial entries are checked in mm rounded to 0.001 mm; their metric value may lie this far above.
constexpr double kImperialRoundingMm = 0.0005;

// Up to 10 significant digits, for messages: 0.1 prints "0.1" and 1e300 prints "1e+300".
std::string Shortest(double value) {
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.10g", value);
    return buffer;
}

// Depth of [ and { outside strings; stops early once above the limit.
bool NestedTooDeep(std::string_view text) {
    // A backslash inside a string skips the next byte, so an escaped quote does not end the
    // string. Unbalanced text can make the depth drop below 0; the parser refuses such text later.
    // 33 opening brackets in a row give true.
    int depth = 0;
    bool inString = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (inString) {
            if (c == '\\')
                ++i;
            else if (c == '"')
                inString = false;
        } else if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            if (++depth > kMaxNesting) return true;
        } else if (c == ']' || c == '}') {
            --depth;
        }
    }
    return false;
}

// Follows the keys while parsing and stops at the first error: the key path of the value it found there.
struct KeyPathOfError : nlohmann::json_sax<json> {
    // An array's entry stays empty and where() skips it, so an error at wall.points[3].M reads
    // "wall.points.M", without the index.
    std::vector<std::string> keys; // one entry per open object or array
    std::string token;

    std::string where() const {
        std::string path;
        for (const std::string& k : keys)
            if (!k.empty()) path += (path.empty() ? "" : ".") + k;
        return path;
    }
    bool null() override { return true; }
    bool boolean(bool) override { return true; }
    bool number_integer(number_integer_t) override { return true; }
    bool number_unsigned(number_unsigned_t) override { return true; }
    bool number_float(number_float_t, const string_t&) override { return true; }
    bool string(string_t&) override { return true; }
    bool binary(binary_t&) override { return true; }
    bool start_object(std::size_t) override {
        keys.emplace_back();
        return true;
    }
    bool key(string_t& k) override {
        if (!keys.empty()) keys.back() = k;
        return true;
    }
    bool end_object() override {
        if (!keys.empty()) keys.pop_back();
        return true;
    }
    bool start_array(std::size_t) override {
        keys.emplace_back();
        return true;
    }
    bool end_array() override {
        if (!keys.empty()) keys.pop_back();
        return true;
    }
    // Keeps the last token read and returns false, so that parsing stops at the first error while
    // the keys leading to it are still open.
    bool parse_error(std::size_t, const std::string& last, const nlohmann::detail::exception&) override {
        token = last;
        return false;
    }
};

class Reader {
public:
    // The database must outlive the reader. m_units is set by read before any bound is checked,
    // and the notices gathered are moved out at the end of read.
    Reader(std::string fileName, const SectionDatabase& db) : m_file(std::move(fileName)), m_db(db) {}

    ProjectLoad read(std::string_view text);

private:
    // An empty key gives "file: problem", which is used for errors of the file as a whole.
    [[noreturn]] void fail(const std::string& key, const std::string& problem) const {
        throw ProjectFileError(m_file + ": " + (key.empty() ? "" : key + ": ") + problem);
    }

    // The object `key` of `parent` (an empty object when absent).
    const json& object(const json& parent, const std::string& key, const std::string& path) const;
    // A present null is returned like any other value; each caller decides whether null counts as
    // absent.
    const json* member(const json& object, const std::string& key) const {
        auto it = object.find(key);
        return it == object.end() ? nullptr : &*it;
    }

    double number(const json& o, const std::string& path, const std::string& key, double fallback, double low,
                  double high) const;
    int whole(const json& o, const std::string& path, const std::string& key, int fallback, int low,
              int high) const;
    bool flag(const json& o, const std::string& path, const std::string& key, bool fallback) const;
    std::optional<std::string> text(const json& o, const std::string& path, const std::string& key) const;
    template <std::size_t N>
    int word(const json& o, const std::string& path, const std::string& key,
             const std::array<const char*, N>& words, int fallback) const;
    // A value of an action or length field within its bound in the file's unit system.
    double field(const json& o, const std::string& path, const std::string& key, InputField which) const;
    int oneOf(const json& o, const std::string& path, const std::string& key,
              std::initializer_list<int> allowed, int fallback) const;
    // A name of `names`, or -1 with a notice when the database does not hold it; -1 for null or absent.
    int name(const json& o, const std::string& path, const std::string& key,
             const std::vector<std::string>& names, const char* what);

    void readSelection(const json& root, DesignInputs& in);
    void readEc3(const json& root, ProjectData& project);
    void readAsd(const json& root, DesignInputs& in);
    void readCorrosion(const json& root, DesignInputs& in);
    void readFace(const json& corrosion, const char* key, CorrosionState& s, bool annexKnown);
    void readWall(const json& root, ProjectData& project);
    // Refuses a member of `o` other than `keys` (the objects of a wall are read strictly).
    void onlyKeys(const json& o, const std::string& path, std::initializer_list<const char*> keys) const;
    // A value of an action or length field by magnitude within its bound (the sign is kept).
    double signedField(const json& o, const std::string& path, const std::string& key,
                       InputField which) const;
    void checkFieldBound(double v, const std::string& where, InputField which) const;

    std::string m_file;
    const SectionDatabase& m_db;
    UnitChoice m_units = UnitChoice::Metric;
    std::vector<std::string> m_notices;
};

std::string Join(const std::string& path, const std::string& key) {
    return path.empty() ? key : path + "." + key;
}

// An absent or null object reads as one shared empty object, so each of its members takes its
// fallback.
const json& Reader::object(const json& parent, const std::string& key, const std::string& path) const {
    static const json empty = json::object();
    const json* value = member(parent, key);
    if (!value || value->is_null()) return empty;
    if (!value->is_object()) fail(Join(path, key), "must be an object");
    return *value;
}

double Reader::number(const json& o, const std::string& path, const std::string& key, double fallback,
                      double low, double high) const {
    // An absent member gives the fallback, which is not checked against low and high. Integers
    // pass too, because any JSON number is read here as a double.
    const json* value = member(o, key);
    if (!value) return fallback;
    const std::string where = Join(path, key);
    if (!value->is_number()) fail(where, "must be a number");
    const double v = value->get<double>();
    if (!std::isfinite(v)) fail(where, "is not a finite number");
    if (v < low || v > high)
        fail(where, Shortest(v) + " is outside " + Shortest(low) + " to " + Shortest(high));
    return v;
}

int Reader::whole(const json& o, const std::string& path, const std::string& key, int fallback, int low,
                  int high) const {
    const json* value = member(o, key);
    if (!value) return fallback;
    const std::string where = Join(path, key);
    // 2.0 is refused: only an integer token counts as a whole number.
    if (!value->is_number_integer()) fail(where, "must be a whole number");
    // An unsigned value above high becomes high + 1 before the signed read, so a value beyond the
    // range of std::int64_t is still refused by the range check. The message then prints the
    // file's own text of that value.
    const bool tooLarge = value->is_number_unsigned() && value->get<std::uint64_t>() > std::uint64_t(high);
    const std::int64_t v = tooLarge ? std::int64_t(high) + 1 : value->get<std::int64_t>();
    if (v < low || v > high)
        fail(where, (tooLarge ? value->dump() : std::to_string(v)) + " is outside " + std::to_string(low) +
                        " to " + std::to_string(high));
    return static_cast<int>(v);
}

bool Reader::flag(const json& o, const std::string& path, const std::string& key, bool fallback) const {
    const json* value = member(o, key);
    if (!value) return fallback;
    if (!value->is_boolean()) fail(Join(path, key), "must be true or false");
    return value->get<bool>();
}

std::optional<std::string> Reader::text(const json& o, const std::string& path,
                                        const std::string& key) const {
    const json* value = member(o, key);
    // A null reads as absent.
    if (!value || value->is_null()) return std::nullopt;
    if (!value->is_string()) fail(Join(path, key), "must be a text");
    return value->get<std::string>();
}

template <std::size_t N>
int Reader::word(const json& o, const std::string& path, const std::string& key,
                 const std::array<const char*, N>& words, int fallback) const {
    const json* value = member(o, key);
    if (!value) return fallback;
    std::string allowed;
    // For three words the list reads "a", "b" or "c", each in quotes.
    for (std::size_t i = 0; i < N; ++i)
        allowed += (i == 0 ? "" : i + 1 == N ? " or " : ", ") + std::string("\"") + words[i] + "\"";
    if (!value->is_string()) fail(Join(path, key), "must be " + allowed);
    const std::string& given = value->get_ref<const std::string&>();
    for (std::size_t i = 0; i < N; ++i)
        if (given == words[i]) return static_cast<int>(i);
    // fail does not return, so no return statement is needed after it.
    fail(Join(path, key), "'" + given + "' is not " + allowed);
}

double Reader::field(const json& o, const std::string& path, const std::string& key, InputField which) const {
    // A field is never negative. Its upper bound is that of the input field, checked next.
    const double v = number(o, path, key, 0, 0, std::numeric_limits<double>::max());
    checkFieldBound(v, Join(path, key), which);
    return v;
}

void Reader::checkFieldBound(double v, const std::string& where, InputField which) const {
    // v is in the engine's metric units. Dividing it by the display format's factor gives the
    // number the window would show, which is compared with the field's maximum in the file's unit
    // system.
    const bool metric = m_units != UnitChoice::Imperial;
    const FieldFormat shown = InputFieldFormat(which, metric, m_db);
    const FieldFormat metricFormat = InputFieldFormat(which, true, m_db);
    // The window compares the typed number with the bound of the unit system in force; for the shear and
    // axial forces, the water pressure and the buckling length also with the metric bound.
    const bool metricBoundToo = which == InputField::VEd || which == InputField::NEd ||
                                which == InputField::WaterPressure || which == InputField::BucklingLength;
    // A margin of 1e-9 of the bound (at least 1e-9) keeps a value written from an exact maximum
    // from being refused by rounding. With a bound of 1000, 1000.0000005 passes and 1000.01 does
    // not.
    auto above = [](double value, double bound) { return value > bound + 1e-9 * std::max(1.0, bound); };
    // The bound named is the display bound in metric units, or the metric bound when that one is
    // lower; 1e300 stands for no metric bound.
    if (above(v / shown.factor, shown.maximum) || (metricBoundToo && above(v, metricFormat.maximum)))
        fail(where, Shortest(v) + " is above its bound of " +
                        Shortest(std::min(shown.maximum * shown.factor,
                                          metricBoundToo ? metricFormat.maximum : 1e300)));
}

double Reader::signedField(const json& o, const std::string& path, const std::string& key,
                           InputField which) const {
    const double v =
        number(o, path, key, 0, -std::numeric_limits<double>::max(), std::numeric_limits<double>::max());
    // The magnitude is checked and the sign kept: -250 is checked as 250 and read as -250.
    checkFieldBound(std::abs(v), Join(path, key), which);
    return v;
}

void Reader::onlyKeys(const json& o, const std::string& path, std::initializer_list<const char*> keys) const {
    // The first member not in the list fails, with its own key in the path.
    for (auto it = o.begin(); it != o.end(); ++it)
        if (std::none_of(keys.begin(), keys.end(), [&](const char* k) { return it.key() == k; }))
            fail(Join(path, it.key()), "is not a key of a wall");
}

void Reader::readWall(const json& root, ProjectData& project) {
    const json* given = member(root, "wall");
    // No wall, or a null one, leaves project.wall empty. An empty object still gives a wall, with
    // default values.
    if (!given || given->is_null()) return;
    const std::string p = "wall";
    if (!given->is_object()) fail(p, "must be an object");
    const json& o = *given;
    onlyKeys(o, p, {"topLevel", "byDepth", "zones", "points"});
    // Levels within 10 km of the datum: anything further is no wall.
    constexpr double kLevelBound = 10000;
    WallInputs wall;
    wall.topLevel = number(o, p, "topLevel", 0, -kLevelBound, kLevelBound);
    wall.byDepth = flag(o, p, "byDepth", false);
    const std::string zp = Join(p, "zones");
    const json& zones = object(o, "zones", p);
    onlyKeys(zones, zp, {"front", "back"});
    // The corrosion state is already read, because read() calls readCorrosion before readWall; the
    // bound of a zone's protection comes from it.
    const CorrosionState& s = project.inputs.corrosion.state;
    // A zone's value is a rate or a loss. It is bounded by the larger of the database's two
    // maxima, not below 0, plus the imperial rounding margin.
    const double valueBound =
        std::max(0.0, std::max(m_db.MaxProjectRate, m_db.MaxLoss)) + kImperialRoundingMm;
    for (auto [face, index] : {std::pair{"front", kFront}, std::pair{"back", kBack}}) {
        const json* list = member(zones, face);
        if (!list || list->is_null()) continue;
        const std::string fp = Join(zp, face);
        if (!list->is_array()) fail(fp, "must be a list of zones");
        // A list of more than 1000 zones is refused before any zone is read.
        if (list->size() > 1000) fail(fp, "more than 1000 zones");
        for (std::size_t i = 0; i < list->size(); ++i) {
            const std::string zpath = fp + "[" + std::to_string(i) + "]";
            const json& z = (*list)[i];
            if (!z.is_object()) fail(zpath, "must be an object");
            onlyKeys(z, zpath, {"top", "exposure", "environment", "value", "protection"});
            // Only top is required; the other keys of a zone take their fallbacks.
            if (!member(z, "top")) fail(Join(zpath, "top"), "is missing");
            WallZone zone;
            zone.top = number(z, zpath, "top", 0, -kLevelBound, kLevelBound);
            zone.exposure = static_cast<Exposure>(word(z, zpath, "exposure", kExposureWords, 0));
            // The environment is only kept non-negative here; it is not checked against the
            // annex's tables, as a face's environment is.
            zone.environment = whole(z, zpath, "environment", 0, 0, std::numeric_limits<int>::max());
            zone.value = number(z, zpath, "value", 0, 0, valueBound);
            if (const json* years = member(z, "protection"); years && !years->is_null())
                zone.protection = whole(z, zpath, "protection", 0, 0, std::max<int>(s.MaxServiceLife, 0));
            wall.zones[static_cast<std::size_t>(index)].push_back(zone);
        }
    }
    const std::string pp = Join(p, "points");
    const json* points = member(o, "points");
    if (points && !points->is_null()) {
        if (!points->is_array()) fail(pp, "must be a list of points");
        // The count is checked before reserve, so no reserve goes beyond the cap.
        if (points->size() > kProjectWallPointsMax)
            fail(pp, "more than " + std::to_string(kProjectWallPointsMax) + " points");
        wall.points.reserve(points->size());
        for (std::size_t i = 0; i < points->size(); ++i) {
            const std::string path = pp + "[" + std::to_string(i) + "]";
            const json& q = (*points)[i];
            if (!q.is_object()) fail(path, "must be an object");
            onlyKeys(q, path, {"level", "stage", "M", "V", "N", "w"});
            // level is required. A point's other keys fall back to 0, or to an empty stage.
            if (!member(q, "level")) fail(Join(path, "level"), "is missing");
            const bool ec3 = project.inputs.method == DesignMethod::Ec3;
            WallPoint point;
            // Rows count from 1 in file order, like the rows of a table.
            point.row = static_cast<int>(i) + 1;
            point.level = number(q, path, "level", 0, -kLevelBound, kLevelBound);
            point.stage = text(q, path, "stage").value_or(std::string());
            // The bound for M follows the method, while V always takes the bound of V_Ed. N goes
            // through field, so a negative N (a tension) is refused.
            point.m = signedField(q, path, "M", ec3 ? InputField::MEd : InputField::MAsd);
            point.v = signedField(q, path, "V", InputField::VEd);
            point.n = field(q, path, "N", ec3 ? InputField::NEd : InputField::NAsd);
            if (const json* w = member(q, "w"); w && !w->is_null()) {
                // A w under ASD fails the file even when its value is valid.
                if (!ec3) fail(Join(path, "w"), "the water level difference belongs to EN 1993-5");
                point.waterPressure = field(q, path, "w", InputField::WaterPressure);
            }
            wall.points.push_back(std::move(point));
        }
    }
    project.wall = std::move(wall);
}

int Reader::oneOf(const json& o, const std::string& path, const std::string& key,
                  std::initializer_list<int> allowed, int fallback) const {
    // Any int is read first, and it must then be one of allowed. An absent value gives the
    // fallback, which is held to the same list.
    const int v =
        whole(o, path, key, fallback, std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
    for (int a : allowed)
        if (v == a) return v;
    std::string list;
    for (int a : allowed)
        list += (list.empty() ? "" : ", ") + std::to_string(a);
    // For example: "4 is not one of 1, 2, 3, 5".
    fail(Join(path, key), std::to_string(v) + " is not one of " + list);
}

int Reader::name(const json& o, const std::string& path, const std::string& key,
                 const std::vector<std::string>& names, const char* what) {
    const auto given = text(o, path, key);
    // Absent or null gives -1 without a notice. An unknown name gives -1 with a notice, and the
    // reading goes on.
    if (!given) return -1;
    if (auto index = FindName(names, *given)) return *index;
    m_notices.push_back(std::string("the ") + what + " '" + *given + "' is not in the database");
    return -1;
}

void Reader::readSelection(const json& root, DesignInputs& in) {
    const std::string p = "selection";
    const json& o = object(root, p, "");
    SectionChoice& c = in.choice;
    // family may be anything from 0 to FamilyCount, both included, and sort anything from 0 to 3.
    c.family = whole(o, p, "family", 0, 0, m_db.FamilyCount);
    c.sort = whole(o, p, "sort", 0, 0, 3);
    c.filterByResults = flag(o, p, "filterByResults", false);
    // An unknown section or grade is -1 here, and CheckProjectDesign refuses such a project before
    // any evaluation.
    c.section = name(o, p, "section", m_db.SectionNames, "section");
    c.grade = name(o, p, "grade", m_db.GradeNames, "steel grade");
    c.showAllGrades = flag(o, p, "showAllGrades", false);
}

void Reader::readEc3(const json& root, ProjectData& project) {
    const std::string p = "ec3";
    const json& o = object(root, p, "");
    Ec3Parameters& e = project.inputs.ec3;
    // The fallbacks are the values Ec3Parameters already holds.
    e.GammaM0Used = number(o, p, "gammaM0", e.GammaM0Used, kGammaMin, kGammaMax);
    e.GammaM1Used = number(o, p, "gammaM1", e.GammaM1Used, kGammaMin, kGammaMax);
    // The last typed factors are 0 until a factor has been typed.
    for (auto [key, target] :
         {std::pair{"gammaM0Typed", &e.GammaM0Typed}, std::pair{"gammaM1Typed", &e.GammaM1Typed}}) {
        *target = number(o, p, key, *target, 0, kGammaMax);
        // 0 stands for a factor never typed and passes. Any other value below kGammaMin is
        // refused, with the same message as an out-of-range number.
        if (*target != 0 && *target < kGammaMin)
            fail(Join(p, key),
                 Shortest(*target) + " is outside " + Shortest(kGammaMin) + " to " + Shortest(kGammaMax));
    }
    // A reduction factor is within its bounds, or the value an empty or refused field stands for.
    for (auto [key, target] : {std::pair{"betaB", &e.BetaBInput}, std::pair{"betaD", &e.BetaDInput}}) {
        *target = number(o, p, key, *target, kBetaFallback, kBetaMax);
        // Only kBetaFallback itself, or a value from kBetaMin to kBetaMax, passes.
        if (*target != kBetaFallback && *target < kBetaMin)
            fail(Join(p, key),
                 Shortest(*target) + " is outside " + Shortest(kBetaMin) + " to " + Shortest(kBetaMax));
    }
    e.WaterPressure = field(o, p, "waterPressure", InputField::WaterPressure);
    e.InterlocksWelded = flag(o, p, "interlocksWelded", e.InterlocksWelded);
    e.VerifyBuckling = flag(o, p, "verifyBuckling", e.VerifyBuckling);
    e.BucklingLength = field(o, p, "bucklingLength", InputField::BucklingLength);
    e.ReduceClass4Fy = flag(o, p, "reduceClass4Fy", e.ReduceClass4Fy);
    Ec3Actions& a = project.inputs.ec3Actions;
    a.MEd = field(o, p, "MEd", InputField::MEd);
    a.VEd = field(o, p, "VEd", InputField::VEd);
    a.NEd = field(o, p, "NEd", InputField::NEd);

    // The set's factors must equal the file's exactly, and the index must lie within both factor
    // lists of the database; otherwise partialFactorSet stays none.
    const int set = name(o, p, "partialFactorSet", m_db.GammaAnnexNames, "partial-factor set");
    if (set >= 0 && static_cast<std::size_t>(set) < m_db.GammaM0.size() &&
        static_cast<std::size_t>(set) < m_db.GammaM1.size()) {
        const double m0 = m_db.GammaM0[static_cast<std::size_t>(set)];
        const double m1 = m_db.GammaM1[static_cast<std::size_t>(set)];
        if (m0 == e.GammaM0Used && m1 == e.GammaM1Used)
            project.partialFactorSet = set;
        else // the database's set has other factors now: the file's factors are kept as typed ones
            m_notices.push_back(
                "the partial-factor set '" + ShownName(m_db.GammaAnnexNames[std::size_t(set)]) +
                "' now has gamma_M0 = " + Shortest(m0) + " and gamma_M1 = " + Shortest(m1) + "; the file's " +
                Shortest(e.GammaM0Used) + " and " + Shortest(e.GammaM1Used) + " are kept");
    }
}

void Reader::readAsd(const json& root, DesignInputs& in) {
    const std::string p = "asd";
    const json& o = object(root, p, "");
    in.asd.options.ExcludeClass4 = flag(o, p, "excludeClass4", in.asd.options.ExcludeClass4);
    // sfMin must be read first: the lowest sfMax allowed depends on it, and sfMax falls back to
    // kSfMaxDefault raised to that lowest value.
    in.asd.options.SfMin = number(o, p, "sfMin", kSfMinLowest, kSfMinLowest, kSfMinHighest);
    const double lowestMax = SfMaxLowerBound(in.asd.options.SfMin);
    in.asd.sfMax = number(o, p, "sfMax", std::max(kSfMaxDefault, lowestMax), lowestMax, kSfMaxHighest);
    in.asdActions.MAsd = field(o, p, "M", InputField::MAsd);
    in.asdActions.NAsd = field(o, p, "N", InputField::NAsd);
    in.asdActions.EAsd = field(o, p, "e", InputField::EccentricityAsd);
}

void Reader::readFace(const json& corrosion, const char* key, CorrosionState& s, bool annexKnown) {
    const std::string p = Join("corrosion", key);
    const json& o = object(corrosion, key, "corrosion");
    // key is either "front" or "back"; any other key is read as the back face.
    const bool front = std::string(key) == "front";
    Exposure& exposure = front ? s.ExposureFront : s.ExposureBack;
    int& detail = front ? s.DetailFront : s.DetailBack;
    exposure = static_cast<Exposure>(word(o, p, "exposure", kExposureWords, 0));
    detail = whole(o, p, "environment", 0, 0, std::numeric_limits<int>::max());
    // Without annexes, the environment cannot be checked and is kept as read.
    if (m_db.Annexes.empty()) return;
    // AnnexIndex was set by readCorrosion: the file's annex, or 0 when that annex is unknown.
    const CorrosionAnnex& annex = m_db.Annexes[static_cast<std::size_t>(s.AnnexIndex)];
    const auto& captions = annex.tables[static_cast<std::size_t>(exposure)].captions;
    const std::string group = kExposureWords[static_cast<std::size_t>(exposure)];
    // An environment beyond the annex's captions is an error only when the file's annex is in the
    // database. When annex 0 is taken in its place, the environment becomes 0 with a notice.
    if (static_cast<std::size_t>(detail) >= captions.size()) {
        if (!annexKnown) { // the file's annex is missing: its environments cannot be taken over
            m_notices.push_back("the " + std::string(key) + " face's " + group + " environment " +
                                std::to_string(detail) + " is not in annex '" + ShownName(annex.AnnexName) +
                                "'; environment 0 is taken");
            detail = 0;
            return;
        }
        fail(Join(p, "environment"), std::to_string(detail) + " is outside 0 to " +
                                         std::to_string(static_cast<int>(captions.size()) - 1) + " (the " +
                                         group + " environments of annex '" + ShownName(annex.AnnexName) +
                                         "')");
    }
    // Compared with the database's own caption: the file may have been written in another language.
    const auto& fileCaptions = annex.tables[static_cast<std::size_t>(exposure)].fileCaptions;
    const auto caption = text(o, p, "caption");
    // The database's file caption is used when it has one for this environment; otherwise the
    // caption in the loaded language is used.
    const std::string now = ShownName(static_cast<std::size_t>(detail) < fileCaptions.size()
                                          ? fileCaptions[static_cast<std::size_t>(detail)]
                                          : captions[static_cast<std::size_t>(detail)]);
    // A differing caption only adds a notice, and the environment index stays as read. Both
    // captions are compared without their surrounding blanks.
    if (caption && ShownName(*caption) != now)
        m_notices.push_back("the " + std::string(key) + " face's " + group + " environment " +
                            std::to_string(detail) + " is '" + now +
                            "' in the database, the file names it '" + *caption + "'");
}

void Reader::readCorrosion(const json& root, DesignInputs& in) {
    const std::string p = "corrosion";
    const json& o = object(root, p, "");
    CorrosionState& s = in.corrosion.state;
    // Absent, or "tables", gives true.
    s.UseTables = word(o, p, "rateSource", std::array<const char*, 2>{"tables", "project"}, 0) == 0;

    bool annexKnown = true;
    s.AnnexIndex = 0;
    // When the file names no annex, index 0 is kept and the annex counts as known.
    if (auto annex = text(o, p, "annex")) {
        if (auto index = FindName(
                [this] {
                    std::vector<std::string> names;
                    for (const auto& a : m_db.Annexes)
                        names.push_back(a.AnnexName);
                    return names;
                }(),
                *annex))
            s.AnnexIndex = static_cast<std::int16_t>(*index);
        else {
            m_notices.push_back("the corrosion annex '" + *annex + "' is not in the database" +
                                (m_db.Annexes.empty()
                                     ? std::string()
                                     : "; annex '" + ShownName(m_db.Annexes[0].AnnexName) + "' is taken"));
            annexKnown = false;
        }
    }

    int maxServiceLife = kMaxServiceLifeProjectRates;
    // With the tables, the annex's last year bounds the service life; an annex with no years gives
    // 0, so only 0 passes. Project rates allow up to 150 years.
    if (s.UseTables)
        maxServiceLife = m_db.Annexes.empty() || m_db.Annexes[std::size_t(s.AnnexIndex)].AnnexYears.empty()
                             ? 0
                             : m_db.Annexes[std::size_t(s.AnnexIndex)].AnnexYears.back();
    s.ServiceLife = static_cast<std::int16_t>(whole(o, p, "serviceLife", 0, 0, maxServiceLife));
    s.ProtectionFront = static_cast<std::int16_t>(whole(o, p, "protectionFront", 0, 0, maxServiceLife));
    s.ProtectionBack = static_cast<std::int16_t>(whole(o, p, "protectionBack", 0, 0, maxServiceLife));
    s.MaxServiceLife = static_cast<std::int16_t>(maxServiceLife);
    // Each face's protection maximum is set to the service life just read.
    s.MaxProtectionFront = s.MaxProtectionBack = s.ServiceLife;

    readFace(o, "front", s, annexKnown);
    readFace(o, "back", s, annexKnown);

    s.ProjectKind = static_cast<ProjectValueKind>(word(o, p, "projectValues", kProjectKindWords, 0));
    // Each bound is raised by the imperial rounding margin. A value above it is reported against
    // the database's own bound, before number() could report the raised one.
    for (auto [key, values, bound] : {std::tuple{"projectRates", &s.ProjectRate, m_db.MaxProjectRate},
                                      std::tuple{"projectLosses", &s.ProjectLoss, m_db.MaxLoss}}) {
        const std::string path = Join(p, key);
        const json& faces = object(o, key, p);
        const double limit = std::max(0.0, bound) + kImperialRoundingMm;
        for (auto [face, index] : {std::pair{"front", kFront}, std::pair{"back", kBack}}) {
            ProjectValue& value = (*values)[static_cast<std::size_t>(index)];
            const json* given = member(faces, face);
            if (given && given->is_number() && std::isfinite(given->get<double>()) &&
                given->get<double>() > limit)
                fail(Join(path, face),
                     Shortest(given->get<double>()) + " is above its bound of " + Shortest(bound));
            value.mm = number(faces, path, face, 0, 0, limit);
            // The imperial value is derived from the metric one and is never read from the file.
            value.mils = value.mm / kMmPerMil;
        }
    }

    // The descriptions of the project values: texts of at most kCorrosionDescriptionLimit characters.
    if (const json* descriptions = member(o, "descriptions"); descriptions && !descriptions->is_null()) {
        const std::string path = Join(p, "descriptions");
        const json& faces = object(o, "descriptions", p);
        for (auto [face, index] : {std::pair{"front", kFront}, std::pair{"back", kBack}}) {
            std::string description = text(faces, path, face).value_or(std::string());
            // Counts UTF-8 characters by skipping continuation bytes (10xxxxxx): "é", which takes
            // two bytes, counts once.
            const auto characters = std::count_if(description.begin(), description.end(), [](char c) {
                return (static_cast<unsigned char>(c) & 0xC0) != 0x80;
            });
            // A description over the limit fails the file; it is not cut short.
            if (characters > kCorrosionDescriptionLimit)
                fail(Join(path, face), std::to_string(characters) + " characters: at most " +
                                           std::to_string(kCorrosionDescriptionLimit) + " are kept");
            in.corrosion.descriptions[static_cast<std::size_t>(index)] = std::move(description);
        }
    }

    const json* factor = member(o, "reductionFactor");
    // Absent or null keeps the default of DesignInputs.
    if (factor && !factor->is_null())
        in.corrosion.reductionFactor = oneOf(o, p, "reductionFactor", {1, 2, 3, 5}, 1);
}

ProjectLoad Reader::read(std::string_view bytes) {
    // The size is checked before anything else, and the nesting before the parser builds anything.
    if (bytes.size() > kProjectFileMaxBytes)
        fail("", "is not a project file (larger than " +
                     std::to_string(kProjectFileMaxBytes / (1024 * 1024)) + " MB)");
    if (NestedTooDeep(bytes))
        fail("", "is not a project file (nested more than " + std::to_string(kMaxNesting) + " deep)");
    json root;
    try {
        // nlohmann::json throws out_of_range for a number beyond a double. Because out_of_range
        // derives from json::exception, its handler must come before the general one.
        root = json::parse(bytes.begin(), bytes.end());
    } catch (const json::out_of_range&) {
        // A number too large for a double: the parser has no key for it, the second pass finds it.
        KeyPathOfError path;
        // A second pass with KeyPathOfError stops at the same place and gives the key path and
        // token for the message.
        json::sax_parse(bytes.begin(), bytes.end(), &path);
        fail(path.where(),
             (path.token.empty() ? std::string("a number") : path.token) + " is not a finite number");
    } catch (const json::exception& error) {
        std::string what = error.what();
        // "[json.exception.parse_error.101] parse error at line 1, column 2: ..." without the prefix.
        if (auto end = what.find("] "); what.rfind("[json.exception", 0) == 0 && end != std::string::npos)
            what.erase(0, end + 2);
        fail("", "is not valid JSON: " + what);
    }
    // Only an object can be a project file; a JSON array or a lone number ends here.
    if (!root.is_object()) fail("", "is not a project file (not a JSON object)");
    const json* format = member(root, "format");
    // format has no fallback: it must be present and exact.
    if (!format || !format->is_string() || format->get_ref<const std::string&>() != kProjectFormatName)
        fail("format",
             std::string("is not a project file (the format must be \"") + kProjectFormatName + "\")");
    const json* version = member(root, "version");
    if (!version || !version->is_number_integer() || version->get<std::int64_t>() < 1)
        fail("version", "must be a whole number from 1");
    // Unsigned and signed values are each compared in their own type.
    if (version->is_number_unsigned() ? version->get<std::uint64_t>() > kProjectFormatVersion
                                      : version->get<std::int64_t>() > kProjectFormatVersion)
        fail("version", "the file was written by a newer version of the program (format " + version->dump() +
                            "); this version reads format " + std::to_string(kProjectFormatVersion));

    ProjectLoad load;
    ProjectData& project = load.project;
    // method and units come first, because the bound of every later field depends on them;
    // checkFieldBound reads m_units.
    project.inputs.method =
        word(root, "", "method", kMethodWords, 0) == 0 ? DesignMethod::Ec3 : DesignMethod::Asd;
    m_units = static_cast<UnitChoice>(word(root, "", "units", kUnitWords, 0));
    project.units = m_units;
    // The sections are read in this order; readWall relies on readCorrosion having run before it.
    readSelection(root, project.inputs);
    readEc3(root, project);
    readAsd(root, project.inputs);
    readCorrosion(root, project.inputs);
    readWall(root, project);

    const json& table = object(root, "summaryTable", "");
    // Only the listed reductions pass; 3 and 5 are the fallbacks.
    project.inputs.summaryTable.ReductionChoiceA690 =
        oneOf(table, "summaryTable", "reductionA690", {3, 2, 1}, 3);
    project.inputs.summaryTable.ReductionChoiceTessivar =
        oneOf(table, "summaryTable", "reductionTessivar", {5, 3, 1}, 5);
    project.inputs.summaryTable.ReducedMode = flag(table, "summaryTable", "reduced", false);
    const json& chart = object(root, "chart", "");
    // The chart's loss is bounded by the database's largest loss, and by 0 when that is negative.
    project.inputs.chart.lossMm = number(chart, "chart", "loss", 0, 0, std::max(0.0, m_db.MaxLoss));
    const json& quantities = object(root, "quantities", "");
    project.inputs.quantities.WallLength =
        field(quantities, "quantities", "wallLength", InputField::WallLength);
    project.inputs.quantities.PileLength =
        field(quantities, "quantities", "pileLength", InputField::SSPLength);
    if (auto comments = text(root, "", "comments")) {
        // The length is measured in bytes; the message gives the limit in kB of 1024 bytes.
        if (comments->size() > kProjectCommentsMaxBytes)
            fail("comments", "is longer than " + std::to_string(kProjectCommentsMaxBytes / 1024) + " kB");
        project.inputs.comments = std::move(*comments);
    }
    load.notices = std::move(m_notices);
    return load;
}

} // namespace

ProjectLoad ParseProject(std::string_view text, const std::string& fileName,
                         const SectionDatabase& database) {
    // A new reader for each text, so no units or notices carry over from one read to the next.
    return Reader(fileName, database).read(text);
}

ProjectLoad ReadProjectFile(const std::filesystem::path& path, const SectionDatabase& database) {
    std::error_code error;
    // The size is checked before the file is read into memory; read() checks it again for text
    // that is passed in directly.
    const auto size = std::filesystem::file_size(path, error);
    if (error) throw ProjectFileError(path.string() + ": cannot open: " + error.message());
    if (size > kProjectFileMaxBytes)
        throw ProjectFileError(path.string() + ": is not a project file (larger than " +
                               std::to_string(kProjectFileMaxBytes / (1024 * 1024)) + " MB)");
    // Binary mode hands the bytes over as they are, line ends included.
    std::ifstream file(path, std::ios::binary);
    if (!file) throw ProjectFileError(path.string() + ": cannot open");
    std::ostringstream bytes;
    bytes << file.rdbuf();
    // bad() marks a failure of the stream itself; reaching the end of the file is not one.
    if (file.bad()) throw ProjectFileError(path.string() + ": cannot be read");
    return ParseProject(bytes.str(), path.string(), database);
}

} // namespace tarnello

namespace tarnello {

// Each failure gives none rather than an error. Only the format and method keys are looked at; the
// version is not checked.
std::optional<DesignMethod> ProjectFileMethod(const std::filesystem::path& path) {
    std::error_code error;
    const auto size = std::filesystem::file_size(path, error);
    if (error || size > kProjectFileMaxBytes) return std::nullopt;
    std::ifstream file(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << file.rdbuf();
    const std::string text = bytes.str();
    // is_open is checked after the read: a file that could not be opened leaves the text empty and
    // is refused here.
    if (!file.is_open() || NestedTooDeep(text)) return std::nullopt;
    // With exceptions turned off, text that is not JSON parses to a discarded value, which is no
    // object.
    const json root = json::parse(text, nullptr, false);
    if (!root.is_object()) return std::nullopt;
    const auto format = root.find("format");
    const auto method = root.find("method");
    if (format == root.end() || *format != kProjectFormatName) return std::nullopt;
    // An absent method reads as EC3, as it does in the reader. A method that is not text, or not a
    // known word, gives none.
    if (method == root.end()) return DesignMethod::Ec3;
    if (*method == kMethodWords[1]) return DesignMethod::Asd;
    if (*method == kMethodWords[0]) return DesignMethod::Ec3;
    return std::nullopt;
}

} // namespace tarnello
