// A catalogue source from arbitrary bytes: parsing, building and writing the database. A source the builder
// accepts must give a file that the program's reader loads.

#include "FuzzTargets.h"

#include "CatalogueBuilder.h"
#include "CatalogueSource.h"
#include "SectionDatabaseWriter.h"
#include "sections/SectionDatabaseReader.h"

#include <span>
#include <string>
#include <string_view>

namespace tarnello::fuzz {

int CatalogueSourceText(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    try {
        const catalogue::CatalogueSource source = catalogue::ParseCatalogue(text, "fuzz.txt");
        const SectionDatabase db = catalogue::BuildSectionDatabase(source);
        const std::vector<std::uint8_t> bytes = WriteSectionDatabase(db);
        if (!LoadSectionDatabase(std::span<const std::uint8_t>(bytes), LanguageTexts()).ok())
            __builtin_trap();
    } catch (const catalogue::CatalogueError&) {
    } catch (const std::exception&) {
        // The writer refuses what it cannot store (a name too long for its field); that is a refusal too.
    }
    return 0;
}

} // namespace tarnello::fuzz
