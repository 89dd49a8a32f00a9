/*
 * Turns the program's arguments into a CommandLine. A table built once maps each command to the
 * options it accepts, assembled from shared groups. ParseCommandLine walks the arguments once: the
 * first bare word names the command, and each --name or --name=value is checked against the four
 * global options or that command's table, then stored in the global settings or in CommandOptions.
 * Command options are therefore accepted only after the command, global ones anywhere.
 * CommandOptions keeps the first value of each option for value() and required(), and every value
 * of a repeatable one for values().
 */
#include "cli/CommandLine.h"

#include "cli/CliErrors.h"
#include "program/ProgramInputs.h"

#include <algorithm>
#include <array>

namespace tarnello::cli {

namespace {

using Specs = std::vector<OptionSpec>;

// Each entry gives the option's name and whether it takes a value; a third true, as on --grade of
// select, lets it be repeated.
const Specs kMethodOptions = {{"method", true}};

const Specs kEc3ParameterOptions = {{"buckling-length", true}, {"no-buckling-check", false},
                                    {"water-pressure", true},  {"welded-interlocks", false},
                                    {"gamma-set", true},       {"gamma-m0", true},
                                    {"gamma-m1", true},        {"beta-b", true},
                                    {"beta-d", true},          {"no-class4-reduction", false}};

const Specs kEc3ActionOptions = {{"med", true}, {"ved", true}, {"ned", true}};

const Specs kAsdParameterOptions = {{"exclude-class4", false}, {"sf-min", true}, {"sf-max", true}};

const Specs kAsdActionOptions = {{"m", true}, {"n", true}, {"e", true}};

const Specs kCorrosionOptions = {
    {"service-life", true},     {"annex", true},           {"front", true},           {"back", true},
    {"protection-front", true}, {"protection-back", true}, {"front-rate", true},      {"back-rate", true},
    {"front-loss", true},       {"back-loss", true},       {"reduction-factor", true}};

// The wall's points and zones (wall, select --points, life --points).
const Specs kWallOptions = {
    {"points", true}, {"analysis", true}, {"front-zones", true}, {"back-zones", true}, {"top-level", true}};

// The corrosion options of a wall: its zones replace the exposures and project values of the faces.
const Specs kWallCorrosionOptions = {{"service-life", true},
                                     {"annex", true},
                                     {"protection-front", true},
                                     {"protection-back", true},
                                     {"reduction-factor", true}};

// The command's own options come first, so if a name also appeared in a group, the first-match
// lookup in ParseCommandLine would use the command's entry.
Specs Join(std::initializer_list<const Specs*> groups, Specs own) {
    for (const Specs* group : groups)
        own.insert(own.end(), group->begin(), group->end());
    return own;
}

// Built on the first call and kept for the program's life, so the string_view keys of literals
// stay valid; the map orders the commands alphabetically for CommandNames.
const std::map<std::string_view, Specs>& CommandTable() {
    // wall takes kWallCorrosionOptions instead of kCorrosionOptions, so --front, --back and the
    // face rates and losses are unknown options there; batch has no action options, and select's
    // --grade is the only repeatable entry.
    static const std::map<std::string_view, Specs> table = {
        {"catalogue", {{"family", true}, {"grade", true}}},
        {"grades", {{"section", true}}},
        {"annexes", {}},
        {"dump", {}},
        {"losses", Join({&kCorrosionOptions}, {{"grade", true}})},
        {"verify", Join({&kMethodOptions, &kEc3ParameterOptions, &kEc3ActionOptions, &kAsdParameterOptions,
                         &kAsdActionOptions, &kCorrosionOptions},
                        {{"section", true}, {"grade", true}, {"project", true}, {"save-project", true}})},
        {"rank", Join({&kMethodOptions, &kEc3ParameterOptions, &kEc3ActionOptions, &kAsdParameterOptions,
                       &kAsdActionOptions, &kCorrosionOptions},
                      {{"family", true},
                       {"reduced", false},
                       {"a690-factor", true},
                       {"tessivar-factor", true},
                       {"project", true}})},
        {"batch", Join({&kMethodOptions, &kEc3ParameterOptions, &kAsdParameterOptions, &kCorrosionOptions},
                       {{"section", true}, {"grade", true}, {"cases", true}, {"project", true}})},
        {"select", Join({&kMethodOptions, &kEc3ParameterOptions, &kEc3ActionOptions, &kAsdParameterOptions,
                         &kAsdActionOptions, &kCorrosionOptions, &kWallOptions},
                        {{"family", true}, {"grade", true, true}, {"top", true}})},
        {"life", Join({&kMethodOptions, &kEc3ParameterOptions, &kEc3ActionOptions, &kAsdParameterOptions,
                       &kAsdActionOptions, &kCorrosionOptions, &kWallOptions},
                      {{"section", true}, {"grade", true}})},
        {"wall",
         Join({&kMethodOptions, &kEc3ParameterOptions, &kAsdParameterOptions, &kWallCorrosionOptions,
               &kWallOptions},
              {{"section", true}, {"grade", true}, {"e", true}, {"project", true}, {"save-project", true}})},
        {"analyse", {{"wall", true}, {"step", true}, {"points-out", true}}},
    };
    return table;
}

// Global names are tested before the command's table, so a command option with one of these names
// would never be reached.
const std::array<std::string_view, 4> kGlobalOptions = {"db", "lang", "units", "format"};
// Options whose value names a file: an empty value is a mistake of usage, not a file that cannot be opened.
const std::array<std::string_view, 4> kFileOptions = {"db", "project", "save-project", "cases"};
// Called only with names from kGlobalOptions, so any other name does nothing; --units and --format
// accept exactly the lowercase words listed and throw for anything else, while --lang goes through
// LanguageCodeOf.
void SetGlobal(GlobalOptions& global, std::string_view name, const std::string& value) {
    if (name == "db") {
        global.databasePath = value;
    } else if (name == "lang") {
        global.languageCode = LanguageCodeOf(value);
    } else if (name == "units") {
        global.unitsGiven = true;
        if (value == "metric")
            global.units = UnitChoice::Metric;
        else if (value == "metric-nmm2")
            global.units = UnitChoice::MetricNmm2;
        else if (value == "imperial")
            global.units = UnitChoice::Imperial;
        else
            throw UsageError("--units '" + value +
                             "' is not a unit system: use metric, metric-nmm2 or imperial");
    } else if (name == "format") {
        if (value == "text")
            global.format = OutputFormat::Text;
        else if (value == "json")
            global.format = OutputFormat::Json;
        else if (value == "csv")
            global.format = OutputFormat::Csv;
        else
            throw UsageError("--format '" + value + "' is not an output format: use text, json or csv");
    }
}

} // namespace

std::string LanguageCodeOf(const std::string& value) {
    // ProgramLanguageCode gives no value for an unknown language, and the refusal text comes from
    // LanguageCodeRefusal.
    if (auto code = ProgramLanguageCode(value)) return *code;
    throw UsageError(LanguageCodeRefusal(value));
}

// Returns a copy; for a repeatable option it is the first value given.
std::optional<std::string> CommandOptions::value(const std::string& name) const {
    auto found = m_values.find(name);
    if (found == m_values.end()) return std::nullopt;
    return found->second;
}

// Unlike value(), this throws a UsageError for an absent option and returns a reference into the
// stored values.
const std::string& CommandOptions::required(const std::string& name) const {
    auto found = m_values.find(name);
    if (found == m_values.end()) throw UsageError("missing option --" + name);
    return found->second;
}

void CommandOptions::addValue(const std::string& name, std::string value) {
    // try_emplace leaves an existing entry alone, so m_values keeps the first value; it also
    // copies value before the next line moves from it, so the two lines cannot swap.
    m_values.try_emplace(name, value);
    m_repeated[name].push_back(std::move(value));
}

// Clears the option from values, repeats and flags alike, so afterwards it reads as never given.
void CommandOptions::remove(const std::string& name) {
    m_values.erase(name);
    m_repeated.erase(name);
    m_flags.erase(name);
}

// A repeatable option gives all its values in order, one stored only in m_values gives a single
// element, and an absent one gives none.
std::vector<std::string> CommandOptions::values(const std::string& name) const {
    if (auto found = m_repeated.find(name); found != m_repeated.end()) return found->second;
    if (auto found = m_values.find(name); found != m_values.end()) return {found->second};
    return {};
}

// Throws for an unknown command, listing the known ones.
const std::vector<OptionSpec>& OptionsOfCommand(std::string_view command) {
    const auto& table = CommandTable();
    auto found = table.find(command);
    if (found == table.end())
        throw UsageError("unknown command '" + std::string(command) +
                         "': use catalogue, grades, annexes, dump, losses, verify, rank, batch, select, "
                         "life, wall or analyse");
    return found->second;
}

CommandLine ParseCommandLine(const std::vector<std::string>& arguments) {
    CommandLine line;
    std::set<std::string> seen;
    const std::vector<OptionSpec>* commandSpecs = nullptr;

    // arguments[0] is never parsed, as in an argv list where it names the program.
    for (std::size_t i = 1; i < arguments.size(); ++i) {
        const std::string& argument = arguments[i];
        // --help and -h count anywhere, but the word help only before the command; after it, help
        // is an unexpected argument.
        if (argument == "--help" || argument == "-h" || (line.command.empty() && argument == "help")) {
            line.help = true;
            continue;
        }
        if (argument == "--version") {
            line.version = true;
            continue;
        }
        // Anything shorter than three characters or not starting with -- is a bare word, so -x and
        // even -- land here and are refused: as unknown options before the command, as unexpected
        // arguments after it.
        if (argument.size() < 3 || argument.compare(0, 2, "--") != 0) {
            if (!line.command.empty())
                throw UsageError("unexpected argument '" + argument + "' (options start with --)");
            if (!argument.empty() && argument[0] == '-')
                throw UsageError("unknown option '" + argument + "'");
            commandSpecs = &OptionsOfCommand(argument);
            line.command = argument;
            continue;
        }

        std::string name = argument.substr(2);
        std::optional<std::string> inlineValue;
        // Only the first = splits, so --points=a=b gives the value a=b, and --med= gives an empty
        // inline value.
        if (auto equals = name.find('='); equals != std::string::npos) {
            inlineValue = name.substr(equals + 1);
            name.resize(equals);
        }

        bool isGlobal = std::find(kGlobalOptions.begin(), kGlobalOptions.end(), name) != kGlobalOptions.end();
        bool takesValue = true;
        bool repeatable = false;
        if (!isGlobal) {
            // A command option before the command is refused, since the specs to check it against
            // are not known yet.
            if (commandSpecs == nullptr)
                throw UsageError("unknown option '--" + name + "' before the command");
            auto option = std::find_if(commandSpecs->begin(), commandSpecs->end(),
                                       [&](const OptionSpec& s) { return s.name == name; });
            if (option == commandSpecs->end())
                throw UsageError("unknown option '--" + name + "' for the command " + line.command);
            takesValue = option->takesValue;
            repeatable = option->repeatable;
        }
        // Global options are never repeatable, so each may appear once; this check comes before
        // the value is read, so a repeat is refused even when its value would also be bad.
        if (!seen.insert(name).second && !repeatable)
            throw UsageError("option --" + name + " is given twice");

        if (!takesValue) {
            // A flag refuses --flag=value but never takes the next argument, so a word after it is
            // read as a bare word.
            if (inlineValue) throw UsageError("option --" + name + " takes no value");
            line.options.setFlag(name);
            continue;
        }
        std::string value;
        if (inlineValue) {
            value = *inlineValue;
        } else {
            // Only a leading -- stops the value, so negative numbers pass: --ned -50 gives -50,
            // while --med --ned leaves --med without a value.
            if (i + 1 >= arguments.size() || arguments[i + 1].rfind("--", 0) == 0)
                throw UsageError("option --" + name + " needs a value");
            value = arguments[++i];
        }
        // Other options accept an empty value here and leave it to the command's own checks.
        if (value.empty() && std::find(kFileOptions.begin(), kFileOptions.end(), name) != kFileOptions.end())
            throw UsageError("option --" + name + " needs a file name");
        // A repeatable option goes through addValue so that every value is kept; any other is
        // stored once.
        if (isGlobal)
            SetGlobal(line.global, name, value);
        else if (repeatable)
            line.options.addValue(name, value);
        else
            line.options.setValue(name, value);
    }

    // Help or version alone needs no command.
    if (line.command.empty() && !line.help && !line.version)
        throw UsageError("no command given: use catalogue, grades, annexes, dump, losses, verify, rank, "
                         "batch, select, life, wall or analyse (--help for the usage)");
    return line;
}

// The raw string keeps its line breaks and indentation exactly as printed.
std::string UsageText() {
    return R"(Usage: tarnello-cli [--db FILE] [--lang EN|FR|DE|ES|PL|IT|PT|RU]
                    [--units metric|metric-nmm2|imperial] [--format text|json|csv] COMMAND [options]
       tarnello-cli --help | --version

Commands:
  catalogue [--family NAME|INDEX] [--grade NAME]   sections with W_el,ini, kg/m2 and the grades rolled
  grades [--section NAME]                          steel grades, f_y and availability
  annexes                                          corrosion annexes and their environments
  dump                                             the whole database as text
  losses [corrosion options] [--grade NAME]        loss of thickness of each face and the total
  verify --section NAME --grade NAME [method, action, parameter and corrosion options]
         [--save-project FILE]                     also writes the inputs it ran with to a project file
  rank --family NAME|INDEX [--reduced] [--a690-factor 3|2|1] [--tessivar-factor 5|3|1] [options as verify]
  batch --section NAME --grade NAME --cases FILE [method, parameter and corrosion options]
  select [--family NAME|INDEX] [--grade NAME]... [--top N] [options as verify]
                                                   the lightest passing sections and grades
  life --section NAME --grade NAME [options as verify, corrosion by exposures or rates]
                                                   the longest service life the section passes
  wall --section NAME --grade NAME --points FILE.csv [--front-zones ZONES] [--back-zones ZONES]
       [--top-level LEVEL] [--save-project FILE] [method, parameter, protection and divisor options]
                                                   every point of the wall with its own actions and zones
  select --points FILE.csv ..., life --points FILE.csv ...   the same searches for the whole wall
  wall|select|life --analysis FILE.json ...        the same with the points of a wall analysis (analyse)
  analyse --wall FILE.json [--step M] [--points-out FILE.csv]
                                                   limit-equilibrium analysis of a cantilever or
                                                   single-anchored wall: embedment, anchor force and the
                                                   diagrams of every stage; --points-out writes the points
                                                   (level, stage, MEd, VEd, NEd) for the wall check

Method:      --method ec3|asd (default ec3)
EN 1993-5:   --med --ved --ned --buckling-length --no-buckling-check --water-pressure --welded-interlocks
             --gamma-set NAME | --gamma-m0 --gamma-m1   --beta-b --beta-d --no-class4-reduction
ASD:         --m --n --e --exclude-class4 --sf-min --sf-max
Corrosion:   --service-life YEARS [--annex NAME|INDEX] --front GROUP:INDEX --back GROUP:INDEX
             [--protection-front YEARS] [--protection-back YEARS]   (GROUP: atmospheric, soil or water)
             or --front-rate --back-rate (per year, with --service-life) or --front-loss --back-loss
             --reduction-factor N (A690 and Tessivar grades)

Project:     --project FILE.tarnello (verify, rank, batch, wall) takes every input, the units, the section and
             the grade from a project file; options given on the command line replace the file's values

Wall:        --points FILE.csv: a header naming level (or depth below --top-level), MEd,VEd,NEd (ASD: M,N)
             and optionally stage, w; --front-zones and --back-zones: TOP=GROUP:INDEX, TOP=rate:VALUE or
             TOP=loss:VALUE from the top down, comma-separated, an optional /YEARS of protection per zone

Families: INDEX 0 is all families, 1 onwards the families in catalogue order. Environments: GROUP:INDEX
as the command annexes lists them, from 0. Numbers use "." as decimal separator and are read in the
units of --units.
Exit status: 0 done (verify: the section passes), 1 verify: the section fails, select: no pair passes,
life: the section fails at --service-life (0 without it), analyse: a stage needs a deeper toe than
the file's wall.toe, 2 bad usage or input (analyse: also a stage without equilibrium),
3 a data file could not be read (or the project or points file not written).
)";
}

// The names follow map order, so they come sorted rather than in the order of the usage text.
std::vector<std::string_view> CommandNames() {
    std::vector<std::string_view> names;
    for (const auto& command : CommandTable())
        names.push_back(command.first);
    return names;
}

// Copies the four names of kGlobalOptions into a vector.
std::vector<std::string_view> GlobalOptionNames() {
    return {kGlobalOptions.begin(), kGlobalOptions.end()};
}

} // namespace tarnello::cli
