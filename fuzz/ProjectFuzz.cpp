// A project file from arbitrary bytes. What the reader accepts must write and read back to the same file,
// and the design it holds must evaluate: the reader lets nothing through that the engine cannot take.

#include "FuzzTargets.h"

#include "design/Evaluation.h"
#include "design/Wall.h"
#include "project/ProjectFile.h"

#include <string>
#include <string_view>
#include <vector>

namespace tarnello::fuzz {

namespace {

const LanguageTexts& ProjectTexts() {
    static const LanguageTexts texts = [] {
        std::vector<std::string> lines;
        for (int i = 0; i < 400; ++i)
            lines.push_back("T" + std::to_string(i));
        return LanguageTexts(lines);
    }();
    return texts;
}

} // namespace

int Project(const std::uint8_t* data, std::size_t size) {
    const SectionDatabase& db = FuzzDatabase();
    ProjectLoad load;
    try {
        load = ParseProject(std::string_view(reinterpret_cast<const char*>(data), size), "fuzz.tarnello", db);
    } catch (const ProjectFileError&) {
        return 0;
    }
    const std::string text = ProjectText(load.project, db);
    try {
        const ProjectLoad again = ParseProject(text, "again.tarnello", db);
        if (ProjectText(again.project, db) != text) __builtin_trap();
    } catch (const ProjectFileError&) {
        __builtin_trap(); // a file the program wrote itself must read
    }
    if (db.SectionNames.empty() || db.GradeNames.empty()) return 0;
    DesignInputs inputs = load.project.inputs;
    const DesignContext context{db, ProjectTexts(), load.project.units != UnitChoice::Imperial,
                                DisplayFormat{}};
    const int section = inputs.choice.section >= 0 ? inputs.choice.section : 0;
    const int grade = inputs.choice.grade >= 0 ? inputs.choice.grade : 0;
    ComputeGradeLosses(context, inputs.corrosion, grade);
    DesignEvaluation evaluation;
    Evaluate(context, inputs, section, grade, evaluation, false);
    // A wall the reader lets through is checked, and evaluates when the checks take it.
    if (load.project.wall) {
        try {
            (void)EvaluateWall(context, load.project.inputs, *load.project.wall, section, grade);
        } catch (const DesignInputError&) {
        }
    }
    return 0;
}

} // namespace tarnello::fuzz
