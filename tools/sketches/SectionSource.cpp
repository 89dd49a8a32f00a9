/*
 * Loads the section database and copies each section's geometry into a SectionShape. The shapes
 * and their sketch base names go into two parallel vectors, so index i in one matches index i in
 * the other. Both vectors are appended to and not cleared.
 */
#include "SectionSource.h"

#include "base/LanguageTexts.h"
#include "sections/SectionDatabaseReader.h"
#include "sections/SectionSketchName.h"

namespace sketches {

bool loadSectionShapes(const QString& databasePath, std::vector<SectionShape>& shapes,
                       std::vector<QString>& baseNames, QString& error) {
    // Only names and geometry are read here, so default-constructed language texts are enough.
    const tarnello::DatabaseLoadResult result = tarnello::LoadSectionDatabase(
        std::filesystem::path(databasePath.toStdString()), tarnello::LanguageTexts{});
    if (!result.ok()) {
        // The message names the file and adds the reader's own detail.
        error = QStringLiteral("cannot read %1: %2").arg(databasePath, QString::fromStdString(result.detail));
        return false;
    }
    const tarnello::SectionDatabase& db = result.database;
    for (std::size_t s = 0; s < std::size_t(db.SectionCount); ++s) {
        SectionShape shape;
        shape.name = QString::fromStdString(db.SectionNames[s]);
        shape.isUType = db.IsUType[s];
        shape.heightMm = db.SectionHeight[s];
        shape.flangeWidthMm = db.FlangeWidth[s];
        shape.flangeThicknessMm = db.FlangeThickness[s];
        shape.webThicknessMm = db.WebThickness[s];
        shape.webAngleRad = db.WebAngle[s];
        shape.pairWidthM = db.PairWidth[s];
        const std::string baseName = tarnello::SectionSketchBaseName(db.SectionNames[s]);
        // A section with an empty sketch base name is skipped in both vectors, which keeps them
        // the same length.
        if (baseName.empty()) continue;
        shapes.push_back(shape);
        baseNames.push_back(QString::fromStdString(baseName));
    }
    return true;
}

} // namespace sketches
