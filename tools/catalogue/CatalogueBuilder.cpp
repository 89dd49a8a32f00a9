/*
 * Converts a parsed catalogue source into the SectionDatabase the program reads, then writes it to
 * disk. BuildSectionDatabase flattens every family's sections into one ordered list and fills the
 * per-loss-step property tables and the per-section columns from that list. It then copies grades,
 * annexes, lists, rho_p, limits and partial factors from the source, and refuses the result if
 * FindUnsoundValue reports a value. BuildDatabaseFile chains ReadCatalogue, BuildSectionDatabase
 * and WriteSectionDatabase, and writes the bytes through a temporary file.
 */
#include "CatalogueBuilder.h"

#include "sections/DatabaseValues.h"

#include "SectionDatabaseWriter.h"

#include <fstream>
#include <numbers>

namespace tarnello::catalogue {

// Expects a source that passed ReadCatalogue or ParseCatalogue. Their checks keep section and
// grade counts within the std::int16_t and std::int8_t fields filled below, and give each
// environment one loss per annex year.
SectionDatabase BuildSectionDatabase(const CatalogueSource& source) {
    SectionDatabase db;

    // Families and their ranges; entry 0 covers every section.
    std::int16_t first = 0;
    // Entry 0 is a placeholder until the section total is known; families follow as entries 1, 2,
    // … with inclusive section index ranges. With families of 3 and 2 sections, entry 1 is (0, 2),
    // entry 2 is (3, 4) and entry 0 becomes (0, 4).
    db.FamilyRanges.emplace_back(0, 0);
    std::vector<const SourceSection*> sections;
    for (const SourceFamily& family : source.families) {
        db.FamilyNames.push_back(family.name);
        const auto last = static_cast<std::int16_t>(first + family.sections.size() - 1);
        db.FamilyRanges.emplace_back(first, last);
        first = static_cast<std::int16_t>(last + 1);
        for (const SourceSection& s : family.sections)
            sections.push_back(&s);
    }
    db.FamilyRanges[0] = {0, static_cast<std::int16_t>(sections.size() - 1)};
    db.FamilyCount = static_cast<std::int16_t>(db.FamilyNames.size());
    db.SectionCount = static_cast<std::int16_t>(sections.size());

    // Properties at each loss step.
    db.LossSteps = source.lossStepsMm;
    db.LossStepCount = static_cast<std::int16_t>(db.LossSteps.size());
    // Each table is indexed [loss step][section]: TabA[k][n] is the area of section n with
    // LossSteps[k] mm of thickness lost.
    for (const std::int16_t loss : db.LossSteps) {
        std::vector<double> a, i, wel, wpl;
        for (const SourceSection* s : sections) {
            const WallProperties p = ComputeWallProperties(s->geometry, loss);
            a.push_back(p.areaCm2PerM);
            i.push_back(p.inertiaCm4PerM);
            wel.push_back(p.welCm3PerM);
            wpl.push_back(p.wplCm3PerM);
        }
        db.TabA.push_back(std::move(a));
        db.TabI.push_back(std::move(i));
        db.TabWel.push_back(std::move(wel));
        db.TabWpl.push_back(std::move(wpl));
    }

    // Uses the same flat order as the property tables, so index n names one section in every
    // column and lies inside its family's range.
    for (const SourceSection* s : sections) {
        const PlateGeometry& g = s->geometry;
        db.SectionNames.push_back(s->name);
        db.IsUType.push_back(g.type == PileType::U);
        db.SectionHeight.push_back(g.heightMm);
        db.PairWidth.push_back(PairWidthM(g));
        db.PairMass.push_back(PairMassKgPerM(g));
        db.FlangeThickness.push_back(g.flangeThicknessMm);
        db.WebThickness.push_back(g.webThicknessMm);
        db.FlangeWidth.push_back(g.flangeWidthMm);
        db.WebAngle.push_back(WebAngleRadians(g));
        db.SectionR0.push_back(RadiusOfGyrationMm(g));
        db.SectionSy.push_back(FirstMomentCm3PerM(g));
        db.MaxPileLength.push_back(s->maxPileLengthM);
        db.GradeAvailability.push_back(s->availability);
    }

    for (const SourceGrade& grade : source.grades) {
        db.GradeNames.push_back(grade.name);
        db.GradeFyMPa.push_back(grade.fyMPa);
        db.GradeFyKsi.push_back(grade.fyKsi);
    }
    db.GradeCount = static_cast<std::int8_t>(db.GradeNames.size());

    for (const SourceAnnex& sourceAnnex : source.annexes) {
        CorrosionAnnex annex;
        annex.AnnexName = sourceAnnex.name;
        annex.AnnexYears = sourceAnnex.years;
        for (std::size_t t = 0; t < annex.tables.size(); ++t) {
            const auto& envs = sourceAnnex.tables[t].environments;
            ExposureTable& table = annex.tables[t];
            // The source keeps losses per environment; the database table is transposed to [year
            // row][environment column]. With years 0, 25, 50 and two environments, values is 3 by
            // 2 and values[1][0] is the first environment's loss at 25 years.
            table.values.assign(annex.AnnexYears.size(), std::vector<double>(envs.size()));
            for (std::size_t c = 0; c < envs.size(); ++c) {
                table.captions.push_back(envs[c].caption);
                for (std::size_t r = 0; r < annex.AnnexYears.size(); ++r)
                    table.values[r][c] = envs[c].lossesMm[r];
            }
        }
        db.Annexes.push_back(std::move(annex));
    }
    db.AnnexCount = static_cast<std::int16_t>(db.Annexes.size());

    db.ServiceLifeYears = source.serviceLives;
    db.ServiceLifeCount = static_cast<std::int16_t>(db.ServiceLifeYears.size());
    db.ProtectionYears = source.protectionDurations;
    db.ProtectionCount = static_cast<std::int16_t>(db.ProtectionYears.size());

    // rho_p: row 0 the slenderness grid, column 0 the water-level grid.
    for (std::size_t j = 0; j < 4; ++j)
        db.Ec3Table[0][j + 1] = source.rhoPSlenderness[j];
    // CheckWhole requires exactly four rho-p rows; the i < 4 bound keeps the indices inside the
    // grid, whose cell [0][0] keeps its initial value.
    for (std::size_t i = 0; i < source.rhoPRows.size() && i < 4; ++i) {
        db.Ec3Table[i + 1][0] = source.rhoPRows[i].waterLevelM;
        for (std::size_t j = 0; j < 4; ++j)
            db.Ec3Table[i + 1][j + 1] = source.rhoPRows[i].factors[j];
    }

    // A missing name reads as 0.0; CheckWhole reports every name of kLimitNames that lacks a
    // 'limit' line.
    const auto limit = [&](std::string_view name) {
        const auto it = source.limits.find(std::string(name));
        return it == source.limits.end() ? 0.0 : it->second;
    };
    db.MaxMEd = limit("MaxMEd");
    db.MaxVEd = limit("MaxVEd");
    db.MaxNEd = limit("MaxNEd");
    db.MaxWallLength = limit("MaxWallLength");
    db.MaxProjectRate = limit("MaxProjectRate");
    db.MaxMAsd = limit("MaxMAsd");
    db.MaxNAsd = limit("MaxNAsd");
    db.MaxEccentricityAsd = limit("MaxEccentricityAsd");

    for (const SourcePartialFactors& set : source.partialFactors) {
        db.GammaAnnexNames.push_back(set.name);
        db.GammaM0.push_back(set.gammaM0);
        db.GammaM1.push_back(set.gammaM1);
    }
    db.GammaAnnexCount = static_cast<std::int16_t>(db.GammaAnnexNames.size());
    // The builder never writes a database that the program's reader would refuse.
    if (const auto unsound = FindUnsoundValue(db))
        throw CatalogueError({"the built database would be refused: " + *unsound});
    return db;
}

// Builds the whole byte image before touching the disk, so an exception from reading, building or
// serialising leaves any existing output as it was.
void BuildDatabaseFile(const std::filesystem::path& mainFile, const std::filesystem::path& output) {
    const std::vector<std::uint8_t> bytes =
        WriteSectionDatabase(BuildSectionDatabase(ReadCatalogue(mainFile)));
    // Write beside the target and rename, so that a failed run never leaves a cut file behind.
    std::filesystem::path temporary = output;
    // For output cat.db the bytes go to cat.db.part, which replaces the target only after a
    // complete write.
    temporary += ".part";
    std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    out.close();
    std::error_code error;
    // Checked after close, so a failed flush is caught too. The error_code overload keeps remove
    // from throwing over the intended message.
    if (!out) {
        std::filesystem::remove(temporary, error);
        throw std::runtime_error("cannot write " + temporary.string());
    }
    // A failed rename leaves the previous output in place and deletes the temporary file.
    std::filesystem::rename(temporary, output, error);
    if (error) {
        std::filesystem::remove(temporary, error);
        throw std::runtime_error("cannot write " + output.string());
    }
}

} // namespace tarnello::catalogue
