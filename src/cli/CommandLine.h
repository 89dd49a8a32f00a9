#pragma once
// Parsing of the command line: global options, the command and its options.
//
//   tarnello-cli [--db FILE] [--lang CODE] [--units metric|metric-nmm2|imperial] [--format text|json|csv]
//                COMMAND [options]
//
// Options take their value as the next argument or after "=" ("--med 250", "--med=250"). Global options
// may also follow the command. Every mistake is a UsageError with one clear line.

#include "base/DisplayUnits.h"

#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace tarnello::cli {

enum class OutputFormat { Text, Json, Csv };

struct GlobalOptions {
    std::optional<std::string> databasePath;  // --db; default: the program folder's database
    std::string languageCode = "EN";          // --lang
    UnitChoice units = UnitChoice::Metric;    // --units
    bool unitsGiven = false;                  // --units was given (it overrides a project file's)
    OutputFormat format = OutputFormat::Text; // --format
};

// The options given to a command: values by option name (without the leading dashes) and flags.
class CommandOptions {
public:
    void setValue(const std::string& name, std::string value) { m_values[name] = std::move(value); }
    // A value of an option that may be given more than once; value() gives the first.
    void addValue(const std::string& name, std::string value);
    void remove(const std::string& name);
    void setFlag(const std::string& name) { m_flags.insert(name); }

    bool has(const std::string& name) const { return m_values.count(name) != 0 || m_flags.count(name) != 0; }
    bool flag(const std::string& name) const { return m_flags.count(name) != 0; }
    std::optional<std::string> value(const std::string& name) const;
    // Every value of an option in the order given (one at most for an option that cannot repeat).
    std::vector<std::string> values(const std::string& name) const;
    // The value of an option the command cannot do without; a UsageError names it when missing.
    const std::string& required(const std::string& name) const;

private:
    std::map<std::string, std::string> m_values;
    std::map<std::string, std::vector<std::string>> m_repeated;
    std::set<std::string> m_flags;
};

struct CommandLine {
    GlobalOptions global;
    std::string command; // empty with --help or --version alone
    CommandOptions options;
    bool help = false;
    bool version = false; // --version: the program's name and version
};

// Description of one option a command accepts.
struct OptionSpec {
    std::string_view name; // without dashes
    bool takesValue;
    bool repeatable = false; // may be given more than once (select --grade)
};

// The options accepted by `command`; a UsageError for an unknown command.
const std::vector<OptionSpec>& OptionsOfCommand(std::string_view command);

// Parses argv (argv[0] is the program). Throws UsageError.
CommandLine ParseCommandLine(const std::vector<std::string>& arguments);

// The language code of --lang in capitals; a UsageError for a code the program has no language for.
std::string LanguageCodeOf(const std::string& value);

// The usage text printed by --help; the manual page tarnello-cli(1) is made from it at build time.
std::string UsageText();

// The commands (in alphabetical order) and the options that precede or follow any command
// (without dashes): what the shell completion offers.
std::vector<std::string_view> CommandNames();
std::vector<std::string_view> GlobalOptionNames();

} // namespace tarnello::cli
