// tarnello-completion OUTPUT: writes the bash completion of tarnello-cli. The commands and the options of
// each command come from the command-line parser itself (cli/CommandLine.h), so the completion offers
// exactly what the program accepts; the names of sections, grades, families, annexes and environments are
// asked from tarnello-cli when completing, from the database it reads.

#include "cli/CommandLine.h"

#include <fstream>
#include <iostream>
#include <set>
#include <string>

namespace {

constexpr const char* kScript = R"BASH(
# The names that tarnello-cli lists from its database: CSV column COLUMN of COMMAND (FIELD2 joins a second
# column with ":"), asked from the program being completed, with the --db given on its line.
_tarnello_cli_names() {
    local command=$1 column=$2 field2=${3:-0} i
    local -a global=()
    for ((i = 1; i < ${#words[@]}; i++)); do
        case ${words[i]} in
        --db) global+=(--db "${words[i + 1]}") ;;
        --db=*) global+=("${words[i]}") ;;
        esac
    done
    "${words[0]}" "${global[@]}" --format csv "$command" 2>/dev/null |
        awk -F, -v c="$column" -v d="$field2" \
            'NR > 1 { v = d ? $c ":" $d : $c; if (!seen[v]++) print v }'
}

# Offers the lines of standard input that start with the word being completed (as the shell reads it: a
# name with blanks typed with backslashes or after a quote), quoted for the shell.
_tarnello_cli_offer() {
    local line typed
    typed=$(dequote "${cur#[\"\']}")
    while IFS= read -r line; do
        [[ $line == "$typed"* ]] && COMPREPLY+=("$(printf '%q' "$line")")
    done
}

_tarnello_cli() {
    local cur prev words cword split
    _init_completion -s -n : || return

    # The command: the first word that is neither an option nor an option's value.
    local command="" i word
    for ((i = 1; i < cword; i++)); do
        word=${words[i]}
        if [[ $word == --* ]]; then
            [[ $word != *=* && " $_tarnello_cli_flags --help --version " != *" $word "* ]] && ((i++))
        elif [[ -z $command ]]; then
            command=$word
        fi
    done

    case $prev in
    --section) _tarnello_cli_offer < <(_tarnello_cli_names catalogue 2); return ;;
    --grade) _tarnello_cli_offer < <(_tarnello_cli_names grades 2); return ;;
    --family) _tarnello_cli_offer < <(_tarnello_cli_names catalogue 3); return ;;
    --annex) _tarnello_cli_offer < <(_tarnello_cli_names annexes 2); return ;;
    --front | --back)
        _tarnello_cli_offer < <(_tarnello_cli_names annexes 3 4)
        __ltrim_colon_completions "$cur"
        return ;;
    --gamma-set) return ;;
    --lang) _tarnello_cli_offer < <(printf '%s\n' EN FR DE ES PL IT PT RU); return ;;
    --units) _tarnello_cli_offer < <(printf '%s\n' metric metric-nmm2 imperial); return ;;
    --format) _tarnello_cli_offer < <(printf '%s\n' text json csv); return ;;
    --method) _tarnello_cli_offer < <(printf '%s\n' ec3 asd); return ;;
    --db | --cases) _filedir; return ;;
    --project | --save-project) _filedir tarnello; return ;;
    esac
    # Another option that takes a value (a number): nothing to offer.
    if [[ $prev == --* && " $_tarnello_cli_flags --help --version " != *" $prev "* ]]; then
        [[ " $_tarnello_cli_global $(_tarnello_cli_options "$command") " == *" $prev "* ]] && return
    fi
    [[ $split == true ]] && return

    if [[ $cur == -* ]]; then
        mapfile -t COMPREPLY < <(compgen -W "$_tarnello_cli_global $(_tarnello_cli_options "$command")" -- "$cur")
    elif [[ -z $command ]]; then
        mapfile -t COMPREPLY < <(compgen -W "$_tarnello_cli_commands" -- "$cur")
    fi
}
complete -F _tarnello_cli tarnello-cli
)BASH";

std::string Joined(const std::set<std::string>& words) {
    std::string out;
    for (const std::string& word : words)
        out += (out.empty() ? "" : " ") + word;
    return out;
}

} // namespace

int main(int argc, char* argv[]) {
    if (argc != 2) {
        std::cerr << "usage: tarnello-completion OUTPUT\n";
        return 2;
    }
    using namespace tarnello::cli;
    std::set<std::string> commands, flags, global = {"--help", "--version"};
    for (std::string_view name : GlobalOptionNames())
        global.insert("--" + std::string(name));
    std::string cases;
    for (std::string_view command : CommandNames()) {
        commands.insert(std::string(command));
        std::set<std::string> options;
        for (const OptionSpec& option : OptionsOfCommand(command)) {
            options.insert("--" + std::string(option.name));
            if (!option.takesValue) flags.insert("--" + std::string(option.name));
        }
        cases += "    " + std::string(command) + ") echo \"" + Joined(options) + "\" ;;\n";
    }

    std::ofstream out(argv[1], std::ios::binary | std::ios::trunc);
    out << "# bash completion for tarnello-cli. Generated at build time by tools/completion from the "
           "program's\n"
           "# own command table: do not edit.\n\n"
        << "_tarnello_cli_commands=\"" << Joined(commands) << "\"\n"
        << "_tarnello_cli_global=\"" << Joined(global) << "\"\n"
        << "_tarnello_cli_flags=\"" << Joined(flags) << "\"\n\n"
        << "# The options of a command (none before the command).\n"
        << "_tarnello_cli_options() {\n    case $1 in\n"
        << cases << "    esac\n}\n"
        << kScript;
    out.close();
    if (!out) {
        std::cerr << "tarnello-completion: cannot write " << argv[1] << '\n';
        return 3;
    }
    return 0;
}
