// A language file from arbitrary bytes: decoding, the integrity check and the environment captions of a
// database's annexes.

#include "FuzzTargets.h"

#include "sections/LanguageCheck.h"

#include <string_view>

namespace tarnello::fuzz {

int Language(const std::uint8_t* data, std::size_t size) {
    const LanguageTexts texts =
        LanguageTexts::FromBytes(std::string_view(reinterpret_cast<const char*>(data), size));
    for (const int lastLine : {-1, 0, 313, 333, 400})
        (void)CheckLanguageIntegrity(texts, lastLine);
    SectionDatabase db;
    CorrosionAnnex annex;
    annex.AnnexName = "A";
    for (auto& table : annex.tables)
        table.captions = {"one", "two", "three"};
    db.Annexes = {annex, annex};
    db.AnnexCount = 2;
    ApplyEnvironmentTexts(db, texts);
    return 0;
}

} // namespace tarnello::fuzz
