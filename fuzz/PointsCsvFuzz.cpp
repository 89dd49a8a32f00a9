// A points file of a wall from arbitrary bytes, read for both methods and both unit systems, by level or
// depth. A malformed file is a UsageError naming the row, never a crash; what is read passes the wall's
// checks or is refused by them, and a wall that passes them evaluates.

#include "FuzzTargets.h"

#include "cli/CliErrors.h"
#include "cli/WallInput.h"

#include <string>
#include <string_view>

namespace tarnello::fuzz {

int PointsCsv(const std::uint8_t* data, std::size_t size) {
    const SectionDatabase& db = FuzzDatabase();
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    static const LanguageTexts texts = [] {
        std::vector<std::string> lines;
        for (int i = 0; i < 400; ++i)
            lines.push_back("T" + std::to_string(i));
        return LanguageTexts(lines);
    }();
    for (const DesignMethod method : {DesignMethod::Ec3, DesignMethod::Asd})
        for (const UnitChoice units : {UnitChoice::Metric, UnitChoice::Imperial}) {
            WallInputs wall;
            try {
                wall.points = cli::ParseWallPoints(bytes, "fuzz.csv", method, db, DisplayUnits(units), 1.0,
                                                   wall.byDepth);
            } catch (const cli::UsageError&) {
                continue;
            }
            if (wall.points.empty() || wall.points.size() > cli::kWallPointsMax) __builtin_trap();
            if (db.SectionNames.empty() || db.GradeNames.empty()) continue;
            DesignInputs inputs;
            inputs.method = method;
            inputs.corrosion.state.UseTables = false;
            inputs.corrosion.state.ProjectKind = ProjectValueKind::Losses;
            WallZone zone;
            zone.top = 0;
            zone.value = 1.0;
            wall.zones[kFront] = {zone};
            const DesignContext context{db, texts, units != UnitChoice::Imperial, DisplayFormat{}};
            try {
                (void)EvaluateWall(context, inputs, wall, 0, 0);
            } catch (const DesignInputError&) {
            }
        }
    return 0;
}

} // namespace tarnello::fuzz
