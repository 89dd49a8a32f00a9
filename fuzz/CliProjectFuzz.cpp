// A project file from arbitrary bytes, run through the commands that take one (verify, rank, batch) with
// JSON output, as `tarnello-cli --format json COMMAND --project FILE` runs them. A file the reader takes
// may still be refused by a command (a UsageError); whatever a command writes must be valid JSON in valid
// UTF-8, which a strict parser checks.

#include "FuzzTargets.h"

#include "cli/CliErrors.h"
#include "cli/Commands.h"
#include "project/ProjectFile.h"

#include <nlohmann/json.hpp>

#include <fstream>
#include <sstream>
#include <string>
#include <unistd.h>

namespace tarnello::fuzz {

namespace {

const cli::ProgramData& Data() {
    static const cli::ProgramData data = [] {
        cli::ProgramData d;
        d.database = FuzzDatabase();
        std::vector<std::string> lines;
        for (int i = 0; i < 400; ++i)
            lines.push_back("T" + std::to_string(i));
        d.texts = LanguageTexts(lines);
        return d;
    }();
    return data;
}

// A cases file for batch in the columns of the method: a plain case and one whose name is not UTF-8.
const std::string& CasesPath(DesignMethod method) {
    static const std::string ec3 = "/tmp/tarnello-fuzz-project-ec3-" + std::to_string(getpid()) + ".csv";
    static const std::string asd = "/tmp/tarnello-fuzz-project-asd-" + std::to_string(getpid()) + ".csv";
    static const bool written = [] {
        std::ofstream(ec3, std::ios::binary) << "name,M,V,N\nplain,10,5,0\nbad \xE9\xFF name,20,0,0\n";
        std::ofstream(asd, std::ios::binary) << "name,M,N,e\nplain,10,0,0\nbad \xE9\xFF name,20,0,0\n";
        return true;
    }();
    (void)written;
    return method == DesignMethod::Ec3 ? ec3 : asd;
}

} // namespace

int CliProject(const std::uint8_t* data, std::size_t size) {
    ProjectLoad load;
    try {
        load = ParseProject(std::string_view(reinterpret_cast<const char*>(data), size), "fuzz.tarnello",
                            FuzzDatabase());
    } catch (const ProjectFileError&) {
        return 0;
    }
    using Command = int (*)(const cli::CliContext&, const cli::CommandOptions&);
    for (const Command command : {Command(cli::RunVerify), Command(cli::RunRank), Command(cli::RunBatch)}) {
        cli::GlobalOptions global;
        global.format = cli::OutputFormat::Json;
        global.units = load.project.units;
        std::ostringstream out;
        const cli::CliContext context{global, Data(), out, &load.project, &out};
        cli::CommandOptions options;
        if (command == cli::RunBatch) options.setValue("cases", CasesPath(load.project.inputs.method));
        try {
            command(context, options);
        } catch (const cli::UsageError&) {
            continue;
        } catch (const cli::DataFileError&) {
            continue;
        }
        if (!nlohmann::json::accept(out.str())) __builtin_trap();
    }
    return 0;
}

} // namespace tarnello::fuzz
