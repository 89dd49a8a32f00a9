/*
 * Reads the command-line inputs of a wall and lays them over a project file's wall: the zones of
 * each face, the points with their actions, and the design inputs. ReadWallSetup refuses the
 * single-design action and face options, splits each face's zone text with SplitZones, and settles
 * one rate source for the whole wall. It then fills placeholder face options so ReadDesignInputs
 * can read the rest, and checks the zones against the annex or project-value bounds. Points come
 * from a CSV read by ReadBytes and ParseWallPoints, or from an analysis whose actions are bounded
 * in metric units. ZonesText writes zones back in the form SplitZones reads.
 */
#include "cli/WallInput.h"

#include "analysis/AnalysisError.h"
#include "base/TextEncoding.h"
#include "base/TextTrim.h"
#include "cli/AnalysisInput.h"
#include "cli/CasesFile.h"
#include "cli/CliErrors.h"
#include "cli/DataLookup.h"
#include "cli/DesignSetup.h"
#include "cli/Inputs.h"
#include "cli/NumberInput.h"
#include "cli/TextFormat.h"
#include "design/WallTable.h"
#include "project/WallAnalysisPoints.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace tarnello::cli {

namespace {

// A points file of 100,000 rows is a few megabytes; larger files are refused before they are read.
constexpr std::uintmax_t kPointsFileMaxBytes = 64 * 1024 * 1024;

// A number that may carry a sign (levels, depths, moments and shear forces of a diagram).
double ParseSigned(std::string_view text, const std::string& what) {
    // The leading '-' is removed here and the rest goes to ParseNonNegative; a second sign after
    // it is refused, so "--1" and "-+1" are not numbers.
    std::string_view t = TrimSpace(text);
    const bool negative = !t.empty() && t.front() == '-';
    if (negative) {
        t.remove_prefix(1);
        if (!t.empty() && (t.front() == '-' || t.front() == '+'))
            throw UsageError(what + ": '" + std::string(text) + "' is not a number");
    }
    // For a lone "-" the original text is passed instead of an empty view, so ParseNonNegative
    // sees and reports what was written.
    const double value = ParseNonNegative(t.empty() && negative ? text : t, what);
    // A zero keeps a plus sign: "-0" returns 0, not -0.0, so a zero level is not written back as
    // "-0.000".
    return negative && value != 0 ? -value : value;
}

// One entry of --front-zones before the rate source and the annex are known.
struct ZoneText {
    // The trimmed entry, used to name the zone in error messages.
    std::string text;
    double top = 0; // in the unit system in force
    // Decides which fields below are filled: group and index for kind 0, value for kinds 1 and 2.
    int kind = 0;   // 0 annex environment, 1 project rate, 2 project loss
    Exposure group = Exposure::Atmospheric;
    int index = 0;
    double value = 0;
    // Set only when the entry ends in "/YEARS".
    std::optional<int> years;
};

// Names a kind in the message refusing two rate sources on one wall.
const char* KindName(int kind) {
    return kind == 0 ? "an annex environment" : kind == 1 ? "a project rate" : "a project loss";
}

// Splits a comma-separated list of TOP=GROUP:INDEX, TOP=rate:VALUE or TOP=loss:VALUE, each
// optionally followed by /YEARS; empty text or "none" gives no zones. For example
// "+0.5=water:2/10" gives top 0.5, group Water, index 2, years 10. Environment indices are not
// checked against the annex here, since the annex is not yet known.
std::vector<ZoneText> SplitZones(const std::string& zonesText, const std::string& option) {
    std::vector<ZoneText> zones;
    if (TrimSpace(zonesText).empty() || Lowercase(TrimSpace(zonesText)) == "none") return zones;
    std::size_t start = 0;
    // The test uses <= and the loop leaves through the break below, so a trailing comma yields an
    // empty last entry, which then fails for lack of '='.
    while (start <= zonesText.size()) {
        std::size_t end = zonesText.find(',', start);
        if (end == std::string::npos) end = zonesText.size();
        ZoneText z;
        z.text = std::string(TrimSpace(std::string_view(zonesText).substr(start, end - start)));
        start = end + 1;
        // Zones are numbered from 1 in messages, the count of entries parsed so far plus one.
        const std::string what = option + " zone " + std::to_string(zones.size() + 1) + " '" + z.text + "'";
        const auto equals = z.text.find('=');
        if (equals == std::string::npos)
            throw UsageError(what + ": write TOP=GROUP:INDEX, TOP=rate:VALUE or TOP=loss:VALUE, for "
                                    "example +0.5=water:2");
        z.top = ParseSigned(z.text.substr(0, equals), what + ", top");
        std::string rest = z.text.substr(equals + 1);
        // The years suffix is cut off before the colon is searched, so "/10" never reaches the
        // index or value text.
        if (auto slash = rest.find('/'); slash != std::string::npos) {
            z.years = ParseWholeNumber(rest.substr(slash + 1), what + ", protection years");
            rest.resize(slash);
        }
        const auto colon = rest.find(':');
        if (colon == std::string::npos)
            throw UsageError(what + ": write GROUP:INDEX, rate:VALUE or loss:VALUE after '='");
        const std::string head = Lowercase(TrimSpace(rest.substr(0, colon)));
        const std::string tail = rest.substr(colon + 1);
        // Heads are compared after lowercasing, so "Water:2" is accepted.
        if (head == "atmospheric" || head == "soil" || head == "water") {
            z.group = head == "atmospheric" ? Exposure::Atmospheric
                      : head == "soil"      ? Exposure::Soil
                                            : Exposure::Water;
            z.index = ParseWholeNumber(tail, what + ", index");
        } else if (head == "rate" || head == "loss") {
            z.kind = head == "rate" ? 1 : 2;
            z.value = ParseNonNegative(tail, what + ", " + head);
        } else {
            throw UsageError(what + ": '" + head + "' is not atmospheric, soil, water, rate or loss");
        }
        zones.push_back(std::move(z));
        if (end == zonesText.size()) break;
    }
    return zones;
}

// Codes a project's rate source the same way as ZoneText::kind, so project zones and option zones
// can be compared.
int KindOf(const CorrosionState& state) {
    return state.UseTables ? 0 : state.ProjectKind == ProjectValueKind::Rates ? 1 : 2;
}

// The size is checked before any byte is read, so an oversized file is refused without loading it;
// the message shows the limit in MB (64 MB >> 20 gives 64).
std::vector<char> ReadBytes(const std::string& path) {
    std::error_code error;
    const auto size = std::filesystem::file_size(path, error);
    if (error) throw DataFileError("cannot read the points file " + path);
    if (size > kPointsFileMaxBytes)
        throw UsageError(path + ": the file is larger than " + std::to_string(kPointsFileMaxBytes >> 20) +
                         " MB; a points file holds at most " + std::to_string(kWallPointsMax) + " points");
    std::ifstream in(path, std::ios::binary);
    if (!in) throw DataFileError("cannot read the points file " + path);
    std::vector<char> bytes(static_cast<std::size_t>(size));
    in.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    // Comparing gcount with the size found earlier catches a read that stopped short, such as a
    // file that shrank in between.
    if (in.bad() || static_cast<std::uintmax_t>(in.gcount()) != size)
        throw DataFileError("cannot read the points file " + path);
    return bytes;
}

} // namespace

// byDepth is an output: true when the header has a depth column. Blank lines are skipped anywhere
// and do not count as rows.
std::vector<WallPoint> ParseWallPoints(std::string_view content, const std::string& path, DesignMethod method,
                                       const SectionDatabase& db, const DisplayUnits& units, double topLevel,
                                       bool& byDepth) {
    // A UTF-8 byte order mark at the start is dropped so it does not stick to the first column
    // name.
    if (content.substr(0, 3) == "\xEF\xBB\xBF") content.remove_prefix(3);
    const std::string expected = method == DesignMethod::Ec3
                                     ? "level or depth, MEd, VEd, NEd and optionally stage, w"
                                     : "level or depth, M, N and optionally stage";
    // The cells of a row are read by the table rules of the core, as the window reads its grid.
    const WallTableUnits read{db, units, topLevel, '.'};
    std::vector<WallColumn> columns;
    std::vector<WallPoint> points;
    std::vector<std::string> fields;
    bool headerSeen = false;
    bool unitRowPossible = false;
    char separator = ',';
    std::size_t start = 0;
    // Lines are split on LF; a CR left before it is removed just after, so CR LF files read the
    // same.
    while (start < content.size()) {
        std::size_t end = content.find('\n', start);
        if (end == std::string_view::npos) end = content.size();
        std::string_view line = content.substr(start, end - start);
        start = end + 1;
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        if (TrimSpace(line).empty()) continue;

        if (!headerSeen) {
            headerSeen = true;
            // The separator is chosen from the header alone and kept for every row: ';' only when
            // the header has a semicolon and no comma. For example "level;MEd;VEd;NEd" gives ';'.
            const bool semicolons = line.find(';') != std::string_view::npos;
            separator = semicolons && line.find(',') == std::string_view::npos ? ';' : ',';
            if (!SplitCsvLine(line, fields, separator))
                throw UsageError(path + " header: a quoted field is not closed");
            std::optional<std::vector<WallColumn>> header;
            try {
                // A disengaged result means the row is not a header at all; a WallTableError with
                // column 0 names no column, so none is printed.
                header = WallTableHeader(fields, method);
            } catch (const WallTableError& error) {
                throw UsageError(path + " header" +
                                 (error.column() > 0 ? ", column " + std::to_string(error.column()) : "") +
                                 ": " + error.detail());
            }
            if (!header)
                throw UsageError(path + " header: the first row names the columns (" + expected + ")");
            columns = *header;
            byDepth = std::find(columns.begin(), columns.end(), WallColumn::Depth) != columns.end();
            unitRowPossible = true;
            continue;
        }

        // Numbered from the points read so far, so the unit row and blank lines do not move the
        // numbering: the first data row is row 1.
        const int rowNumber = static_cast<int>(points.size()) + 1;
        if (!SplitCsvLine(line, fields, separator))
            throw UsageError(path + " row " + std::to_string(rowNumber) + ": a quoted field is not closed");

        // A unit row directly under the header: its level cell is no number.
        if (unitRowPossible) {
            // Only the first non-blank line under the header may be a unit row; later lines are
            // always data.
            unitRowPossible = false;
            const auto levelAt = std::find_if(columns.begin(), columns.end(), [](WallColumn c) {
                return c == WallColumn::Level || c == WallColumn::Depth;
            });
            const auto levelIndex = static_cast<std::size_t>(levelAt - columns.begin());
            const std::string_view levelCell =
                levelIndex < fields.size() ? TrimSpace(fields[levelIndex]) : std::string_view();
            // A level cell starting with a digit, a sign or '.' is taken as data; anything else,
            // including an empty cell, makes the line a unit row.
            const bool number =
                !levelCell.empty() &&
                (std::isdigit(static_cast<unsigned char>(levelCell.front())) || levelCell.front() == '-' ||
                 levelCell.front() == '+' || levelCell.front() == '.');
            if (!number) {
                if (fields.size() != columns.size())
                    throw UsageError(path + " unit row: " + std::to_string(fields.size()) +
                                     " fields where the header has " + std::to_string(columns.size()));
                // Each cell must match the label of the display units, without regard to case;
                // columns with no unit, such as stage, must be left empty.
                for (std::size_t c = 0; c < columns.size(); ++c) {
                    const WallColumn column = columns[c];
                    std::string unit;
                    if (column == WallColumn::Level || column == WallColumn::Depth || column == WallColumn::W)
                        unit = units.label(Quantity::Length);
                    else if (column == WallColumn::MEd || column == WallColumn::M)
                        unit = units.label(Quantity::Moment);
                    else if (column == WallColumn::VEd)
                        unit = units.label(Quantity::Shear);
                    else if (column == WallColumn::NEd || column == WallColumn::N)
                        unit = units.label(Quantity::Axial);
                    const std::string given(TrimSpace(fields[c]));
                    if (Lowercase(given) != Lowercase(unit))
                        throw UsageError(path + " unit row, column " + WallColumnName(column) + ": '" +
                                         given + "' is not " + (unit.empty() ? std::string("empty") : unit));
                }
                continue;
            }
        }

        const std::string row = path + " row " + std::to_string(rowNumber);
        if (fields.size() != columns.size())
            throw UsageError(row + ": " + std::to_string(fields.size()) + " fields where the header has " +
                             std::to_string(columns.size()));
        // Checked before the row is added, so exactly kWallPointsMax rows pass and the next one is
        // refused.
        if (points.size() >= kWallPointsMax)
            throw UsageError(path + ": more than " + std::to_string(kWallPointsMax) + " points");
        try {
            points.push_back(WallPointFromCells(columns, fields, rowNumber, method, read));
        } catch (const WallTableError& error) {
            // error.column() counts from 1; a column of 0 wraps to a huge index and falls to the
            // numeric branch, so the message shows the number instead of a name.
            const auto column = static_cast<std::size_t>(error.column() - 1);
            throw UsageError(row + ", column " +
                             (column < columns.size() ? WallColumnName(columns[column])
                                                      : std::to_string(error.column()).c_str()) +
                             ": " + error.detail());
        }
    }
    // A file of only blank lines never sets headerSeen and is reported as empty, not as having no
    // points.
    if (!headerSeen) throw UsageError(path + ": the file is empty (expected a header: " + expected + ")");
    if (points.empty()) throw UsageError(path + ": no points (at least one row under the header)");
    return points;
}

// I/O failures surface as DataFileError from ReadBytes; an oversized file or bad content as
// UsageError.
std::vector<WallPoint> ReadWallPointsFile(const std::string& path, DesignMethod method,
                                          const SectionDatabase& db, const DisplayUnits& units,
                                          double topLevel, bool& byDepth) {
    const std::vector<char> bytes = ReadBytes(path);
    return ParseWallPoints(std::string_view(bytes.data(), bytes.size()), path, method, db, units, topLevel,
                           byDepth);
}

// The steps run in order: options are refused, zones are split, one rate source is fixed, design
// inputs are read with that source, zones are converted and checked, then points are read.
WallSetup ReadWallSetup(const CliContext& context, const CommandOptions& options, bool forLife) {
    const SectionDatabase& db = context.database();
    const DisplayUnits units(context.global.units);
    // The project file's wall, or null; values the options leave out are kept from it.
    const WallInputs* base = context.project && context.project->wall ? &*context.project->wall : nullptr;
    for (const char* name : {"med", "ved", "ned", "m", "n"})
        if (options.has(name))
            throw UsageError(std::string("--") + name +
                             ": the actions of a wall come from its points (--points)");
    for (const char* name : {"front", "back", "front-rate", "back-rate", "front-loss", "back-loss"})
        if (options.has(name))
            throw UsageError(
                std::string("--") + name +
                ": the zones of a wall give the exposures of its faces (--front-zones, --back-zones)");

    // The zones of each face: the option's, else the project file's (in the file's rate source).
    std::array<std::vector<ZoneText>, 2> texts;
    // A face counts as given even for "none", which then clears the project's zones of that face.
    std::array<bool, 2> given{false, false};
    for (int face : {kFront, kBack}) {
        const std::string option = face == kFront ? "front-zones" : "back-zones";
        if (auto zonesText = options.value(option)) {
            texts[std::size_t(face)] = SplitZones(*zonesText, "--" + option);
            given[std::size_t(face)] = true;
        }
    }
    // One rate source for the whole wall: every zone's, given or kept from the project file, is the same.
    const int projectKind = context.project ? KindOf(context.project->inputs.corrosion.state) : 0;
    int kind = projectKind;
    std::string kindFrom;
    // The first zone, or project face, met fixes the kind; any later zone of another kind throws.
    // For example "--front-zones +0=rate:0.01 --back-zones +0=loss:1" throws at back zone 1. With
    // no zones at all the project's kind stays.
    auto sameSource = [&](int zoneKind, const std::string& name) {
        if (kindFrom.empty()) {
            kind = zoneKind;
            kindFrom = name;
        } else if (zoneKind != kind) {
            throw UsageError(name + " gives " + KindName(zoneKind) + " where " + kindFrom + " gives " +
                             KindName(kind) + ": one rate source for the whole wall");
        }
    };
    for (int face : {kFront, kBack}) {
        const char* option = face == kFront ? "--front-zones" : "--back-zones";
        // A face not given keeps the project file's zones, and these count with the project's own
        // kind.
        if (!given[std::size_t(face)]) {
            if (base && !base->zones[std::size_t(face)].empty())
                sameSource(projectKind, std::string("the project file's ") +
                                            (face == kFront ? "front" : "back") + " zones");
            continue;
        }
        const auto& faceZones = texts[std::size_t(face)];
        for (std::size_t i = 0; i < faceZones.size(); ++i)
            sameSource(faceZones[i].kind, std::string(option) + " zone " + std::to_string(i + 1) + " '" +
                                              faceZones[i].text + "'");
    }

    // The design inputs of the wall, read by the single-design readers with the rate source of the zones.
    CommandOptions wallOptions = options;
    // For life the service life and the protections are read by the command itself; with rates a
    // service life of 0 is set in their place.
    if (forLife) {
        for (const char* name : {"service-life", "protection-front", "protection-back"})
            wallOptions.remove(name);
        if (kind == 1) wallOptions.setValue("service-life", "0");
    }
    const char* faceOptions[3][2] = {
        {"front", "back"}, {"front-rate", "back-rate"}, {"front-loss", "back-loss"}};
    // The face options of the chosen source get placeholders, for kind 0 "atmospheric:0" on both
    // faces, so the single-design reader finds them; user values for these were refused above, and
    // the real exposures are in the zones.
    for (const char* name : faceOptions[kind])
        wallOptions.setValue(name, kind == 0 ? "atmospheric:0" : "0");
    WallSetup setup;
    setup.inputs = ReadDesignInputs(context, wallOptions, true);
    const CorrosionState& state = setup.inputs.corrosion.state;

    WallInputs& wall = setup.wall;
    // Starts from the project's wall, so top level, points and zones of faces not given carry
    // over.
    if (base) wall = *base;
    for (int face : {kFront, kBack}) {
        if (!given[std::size_t(face)]) continue;
        auto& zones = wall.zones[std::size_t(face)];
        zones.clear();
        for (const ZoneText& text : texts[std::size_t(face)]) {
            const std::string what = std::string(face == kFront ? "--front-zones" : "--back-zones") +
                                     " zone " + std::to_string(zones.size() + 1) + " '" + text.text + "'";
            WallZone zone;
            // Tops are stored in metres, converted from the unit system in force.
            zone.top = units.metric(text.top, Quantity::Length);
            zone.protection = text.years;
            if (kind == 0) {
                // The annex is the one just read into state; the index must be below the number of
                // environments in the group's table, e.g. 4 captions allow 0 to 3.
                const CorrosionAnnex& annex = db.Annexes[static_cast<std::size_t>(state.AnnexIndex)];
                const auto count = annex.tables[static_cast<std::size_t>(text.group)].captions.size();
                if (text.index >= static_cast<int>(count))
                    throw UsageError(what + ": the environments of this group in annex '" +
                                     DisplayName(annex.AnnexName) + "' are 0 to " +
                                     std::to_string(static_cast<int>(count) - 1));
                zone.exposure = text.group;
                zone.environment = text.index;
            } else {
                // The value is checked and converted as a loss when kind is 2, as a rate
                // otherwise.
                zone.value = CheckedProjectValue(kind == 2, text.value, db, units, what);
            }
            zones.push_back(zone);
        }
    }

    // Read before the points, so depths in a points file are measured from the new top level.
    if (auto text = options.value("top-level"))
        wall.topLevel = units.metric(ParseSigned(*text, "--top-level"), Quantity::Length);
    if (options.has("points") && options.has("analysis"))
        throw UsageError("--points and --analysis: the points come from one of them");
    if (auto path = options.value("points")) {
        wall.points = ReadWallPointsFile(*path, setup.inputs.method, db, units, wall.topLevel, wall.byDepth);
        // Clearing the analysis makes a saved project keep the points read here.
        wall.analysis.clear();
    } else if (auto path = options.value("analysis")) {
        // The analysis's levels are metres whatever the display units.
        const std::string text = ReadAnalysisText(*path);
        try {
            wall.points = WallPointsOfAnalysis(ParseAnalysisText(text, *path), setup.inputs.method);
        } catch (const analysis::AnalysisError& error) {
            throw UsageError(*path + ": " + error.what());
        }
        wall.analysis = text; // a project file saved from this wall keeps the analysis, not its points
        // The limit is checked only after the whole analysis is parsed, unlike a points file.
        if (wall.points.size() > kWallPointsMax)
            throw UsageError(*path + ": more than " + std::to_string(kWallPointsMax) + " points");
        // The same bounds as the fields of a points file, in metres and kN whatever the display units.
        const DisplayUnits metric(UnitChoice::Metric);
        const bool ec3 = setup.inputs.method == DesignMethod::Ec3;
        for (WallPoint& point : wall.points) {
            const std::string what = *path + " point " + std::to_string(point.row) + " (stage '" +
                                     point.stage + "', level " + ShortNumber(point.level) + "), ";
            // CheckedField bounds the magnitude only; the sign is put back, so an M of -120 is
            // checked as 120 and stays negative.
            auto bounded = [&](double value, InputField field, const char* name) {
                const double magnitude = CheckedField(field, std::abs(value), db, metric, what + name + ":");
                return value < 0 ? -magnitude : magnitude;
            };
            point.m = bounded(point.m, ec3 ? InputField::MEd : InputField::MAsd, ec3 ? "MEd" : "M");
            if (ec3) point.v = bounded(point.v, InputField::VEd, "VEd");
            point.n = bounded(point.n, ec3 ? InputField::NEd : InputField::NAsd, ec3 ? "NEd" : "N");
        }
        // An analysis gives levels, never depths.
        wall.byDepth = false;
    } else if (!base || base->points.empty()) {
        throw UsageError(context.project ? "missing option --points (the project file holds no wall points)"
                                         : "missing option --points (or --analysis)");
    }
    return setup;
}

// Writes zones as --front-zones reads them, with "none" for an empty face. A top of 0.5 m with
// water environment 2 and 10 protection years, in metric display, gives "+0.500=water:2/10".
std::string ZonesText(const std::vector<WallZone>& zones, bool useTables, ProjectValueKind kind,
                      const DisplayUnits& units) {
    if (zones.empty()) return "none";
    // Indexed by the Exposure value, 0 to 2, in the order of that enum.
    static const char* groups[] = {"atmospheric", "soil", "water"};
    std::string zonesText;
    for (const WallZone& z : zones) {
        if (!zonesText.empty()) zonesText += ",";
        const double top = units.shown(z.top, Quantity::Length);
        zonesText += (top >= 0 ? "+" : "") + Fixed(top, 3) + "=";
        if (useTables)
            zonesText +=
                std::string(groups[static_cast<int>(z.exposure)]) + ":" + std::to_string(z.environment);
        else
            zonesText += (kind == ProjectValueKind::Rates ? "rate:" : "loss:") +
                         ShortNumber(units.shown(z.value, Quantity::Thickness));
        if (z.protection) zonesText += "/" + std::to_string(*z.protection);
    }
    return zonesText;
}

} // namespace tarnello::cli
