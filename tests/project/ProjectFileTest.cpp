// Project files: every input survives a save and an open, a bad file is refused with a message naming the
// file, the key and the problem, a name the database lacks is reported while the rest is read, and a save
// that cannot complete leaves the old file as it was.

#include "project/ProjectFile.h"

#include "support/Files.h"
#include "support/FixtureDatabase.h"

#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <string>
#include <vector>

#include <sys/resource.h>
#include <unistd.h>

namespace tarnello {
namespace {

namespace fs = std::filesystem;

// A design with every input away from its default (fixture database: sections "Z 10", "Z 20", "U 10",
// grades S235, S355, annex "Annex A" with atmospheric {Rural, Marine}, soil {Soil}, water {Fresh, Sea}).
ProjectData EveryInputSet(const SectionDatabase& db) {
    // Each value differs from what a new ProjectData holds, so a field the file drops, or reads
    // into the wrong member, fails ExpectSameInputs, which compares most members with exact
    // equality.
    ProjectData p;
    p.units = UnitChoice::MetricNmm2;
    p.partialFactorSet = 1; // "Annex B" 1.05 / 1.15
    DesignInputs& in = p.inputs;
    in.method = DesignMethod::Asd;
    // Section 2 and grade 0 are the fixture's "U 10" and "S235", the names the stored-text test
    // expects the file to hold in place of indices.
    in.choice = SectionChoice{2, 3, true, 2, 0, true};
    in.ec3.GammaM0Used = 1.05;
    in.ec3.GammaM1Used = 1.15;
    in.ec3.GammaM0Typed = 1.2;
    in.ec3.GammaM1Typed = 1.3;
    in.ec3.BetaBInput = 0.7;
    in.ec3.BetaDInput = kBetaFallback;
    in.ec3.WaterPressure = 6.5;
    in.ec3.InterlocksWelded = true;
    in.ec3.VerifyBuckling = false;
    in.ec3.BucklingLength = 12.25;
    in.ec3.ReduceClass4Fy = false;
    in.ec3Actions = {250.5, 120.25, 80.125};
    in.asdActions = {310.75, 45.5, 12.5};
    in.asd.options.ExcludeClass4 = true;
    in.asd.options.SfMin = 1.5;
    in.asd.sfMax = 3.25;
    // UseTables off and ProjectKind Losses both differ from a new design, and rates and losses are
    // set for both faces, so all four project pairs must be written and read.
    CorrosionState& s = in.corrosion.state;
    s.UseTables = false;
    s.ServiceLife = 40;
    s.ProtectionFront = 10;
    s.ProtectionBack = 5;
    // Front water environment 1 is "Sea" of the fixture annex's {Fresh, Sea}, the caption the
    // stored-text test looks for; the soil list has one entry, so the back face takes 0.
    s.ExposureFront = Exposure::Water;
    s.DetailFront = 1;
    s.ExposureBack = Exposure::Soil;
    s.DetailBack = 0;
    s.ProjectKind = ProjectValueKind::Losses;
    // Each pair holds mm and mils with mils = mm / kMmPerMil; ExpectSameInputs compares mm exactly
    // but mils only to within a few units in the last place, so mils may be recomputed from mm on
    // reading.
    s.ProjectRate[kFront] = {0.012, 0.012 / kMmPerMil};
    s.ProjectRate[kBack] = {0.0075, 0.0075 / kMmPerMil};
    s.ProjectLoss[kFront] = {1.25, 1.25 / kMmPerMil};
    s.ProjectLoss[kBack] = {0.5, 0.5 / kMmPerMil};
    in.corrosion.reductionFactor = 5;
    // A sign outside ASCII, parentheses and embedded double quotes exercise the escaping of texts;
    // both stay under the 71-character limit a bad-file case enforces.
    in.corrosion.descriptions = {"Quay face, measured 2024 (\u00b1 0.1 mm)", "Backfill \"sand\""};
    in.summaryTable = {2, 3, true};
    in.chart.lossMm = 1.5;
    in.quantities = {120.5, 14.25};
    // An em dash in UTF-8, double quotes and a newline must be escaped in the JSON and come back
    // byte for byte, the newline included.
    in.comments = "Quay wall, berth 3 \xE2\x80\x94 \"revised\"\nsecond line";
    (void)db;
    return p;
}

// Compares member by member so a failure names the field; doubles must match exactly, except the
// mils halves of rates and losses, which use EXPECT_DOUBLE_EQ.
void ExpectSameInputs(const ProjectData& a, const ProjectData& b) {
    EXPECT_EQ(a.units, b.units);
    EXPECT_EQ(a.partialFactorSet, b.partialFactorSet);
    const DesignInputs& x = a.inputs;
    const DesignInputs& y = b.inputs;
    EXPECT_EQ(x.method, y.method);
    EXPECT_EQ(x.choice.family, y.choice.family);
    EXPECT_EQ(x.choice.sort, y.choice.sort);
    EXPECT_EQ(x.choice.filterByResults, y.choice.filterByResults);
    EXPECT_EQ(x.choice.section, y.choice.section);
    EXPECT_EQ(x.choice.grade, y.choice.grade);
    EXPECT_EQ(x.choice.showAllGrades, y.choice.showAllGrades);
    EXPECT_EQ(x.ec3.GammaM0Used, y.ec3.GammaM0Used);
    EXPECT_EQ(x.ec3.GammaM1Used, y.ec3.GammaM1Used);
    EXPECT_EQ(x.ec3.GammaM0Typed, y.ec3.GammaM0Typed);
    EXPECT_EQ(x.ec3.GammaM1Typed, y.ec3.GammaM1Typed);
    EXPECT_EQ(x.ec3.BetaBInput, y.ec3.BetaBInput);
    EXPECT_EQ(x.ec3.BetaDInput, y.ec3.BetaDInput);
    EXPECT_EQ(x.ec3.WaterPressure, y.ec3.WaterPressure);
    EXPECT_EQ(x.ec3.InterlocksWelded, y.ec3.InterlocksWelded);
    EXPECT_EQ(x.ec3.VerifyBuckling, y.ec3.VerifyBuckling);
    EXPECT_EQ(x.ec3.BucklingLength, y.ec3.BucklingLength);
    EXPECT_EQ(x.ec3.ReduceClass4Fy, y.ec3.ReduceClass4Fy);
    EXPECT_EQ(x.ec3Actions.MEd, y.ec3Actions.MEd);
    EXPECT_EQ(x.ec3Actions.VEd, y.ec3Actions.VEd);
    EXPECT_EQ(x.ec3Actions.NEd, y.ec3Actions.NEd);
    EXPECT_EQ(x.asdActions.MAsd, y.asdActions.MAsd);
    EXPECT_EQ(x.asdActions.NAsd, y.asdActions.NAsd);
    EXPECT_EQ(x.asdActions.EAsd, y.asdActions.EAsd);
    EXPECT_EQ(x.asd.options.ExcludeClass4, y.asd.options.ExcludeClass4);
    EXPECT_EQ(x.asd.options.SfMin, y.asd.options.SfMin);
    EXPECT_EQ(x.asd.sfMax, y.asd.sfMax);
    const CorrosionState& s = x.corrosion.state;
    const CorrosionState& t = y.corrosion.state;
    EXPECT_EQ(s.UseTables, t.UseTables);
    // Neither test input sets AnnexIndex, so this checks that its default is written and read back
    // as the same index.
    EXPECT_EQ(s.AnnexIndex, t.AnnexIndex);
    EXPECT_EQ(s.ServiceLife, t.ServiceLife);
    EXPECT_EQ(s.ProtectionFront, t.ProtectionFront);
    EXPECT_EQ(s.ProtectionBack, t.ProtectionBack);
    EXPECT_EQ(s.ExposureFront, t.ExposureFront);
    EXPECT_EQ(s.DetailFront, t.DetailFront);
    EXPECT_EQ(s.ExposureBack, t.ExposureBack);
    EXPECT_EQ(s.DetailBack, t.DetailBack);
    EXPECT_EQ(s.ProjectKind, t.ProjectKind);
    // The face constants are int and are converted to std::size_t to index the per-face arrays.
    for (int face : {kFront, kBack}) {
        EXPECT_EQ(s.ProjectRate[std::size_t(face)].mm, t.ProjectRate[std::size_t(face)].mm);
        EXPECT_DOUBLE_EQ(s.ProjectRate[std::size_t(face)].mils, t.ProjectRate[std::size_t(face)].mils);
        EXPECT_EQ(s.ProjectLoss[std::size_t(face)].mm, t.ProjectLoss[std::size_t(face)].mm);
        EXPECT_DOUBLE_EQ(s.ProjectLoss[std::size_t(face)].mils, t.ProjectLoss[std::size_t(face)].mils);
    }
    EXPECT_EQ(x.corrosion.reductionFactor, y.corrosion.reductionFactor);
    EXPECT_EQ(x.corrosion.descriptions, y.corrosion.descriptions);
    EXPECT_EQ(x.summaryTable.ReductionChoiceA690, y.summaryTable.ReductionChoiceA690);
    EXPECT_EQ(x.summaryTable.ReductionChoiceTessivar, y.summaryTable.ReductionChoiceTessivar);
    EXPECT_EQ(x.summaryTable.ReducedMode, y.summaryTable.ReducedMode);
    EXPECT_EQ(x.chart.lossMm, y.chart.lossMm);
    EXPECT_EQ(x.quantities.WallLength, y.quantities.WallLength);
    EXPECT_EQ(x.quantities.PileLength, y.quantities.PileLength);
    EXPECT_EQ(x.comments, y.comments);
}

TEST(ProjectFile, EveryInputSurvivesSaveAndOpen) {
    const SectionDatabase db = test::MakeFixtureDatabase();
    const fs::path path = test::FreshTestFolder() / "quay.tarnello";
    const ProjectData saved = EveryInputSet(db);
    WriteProjectFile(path, saved, db);
    const ProjectLoad load = ReadProjectFile(path, db);
    // Every name the file holds is in the fixture database, so reading gives no notice.
    EXPECT_TRUE(load.notices.empty());
    ExpectSameInputs(saved, load.project);

    // The defaults of a new design too, with tables mode and the EN 1993-5 method.
    ProjectData fresh;
    // 50 years is the longest service life the fixture annex accepts (75 is refused among the bad
    // files), and back water environment 1 is "Sea".
    fresh.inputs.corrosion.state.ServiceLife = 50;
    fresh.inputs.corrosion.state.ExposureBack = Exposure::Water;
    fresh.inputs.corrosion.state.DetailBack = 1;
    fresh.units = UnitChoice::Imperial;
    // The second write goes to the same path, so this also reads a file that replaced an earlier
    // one.
    WriteProjectFile(path, fresh, db);
    ExpectSameInputs(fresh, ReadProjectFile(path, db).project);
}

// Section, grade, partial-factor set, annex and environment caption are stored by name, and
// exposure, method and units as words, so the file does not rest on database indices; MEd appears
// as the 250.5 held in the inputs.
TEST(ProjectFile, NamesAndMetricValuesAreWhatTheFileStores) {
    const SectionDatabase db = test::MakeFixtureDatabase();
    const std::string text = ProjectText(EveryInputSet(db), db);
    for (const char* expected : {"\"format\": \"tarnello-project\"", "\"version\": 1", "\"method\": \"asd\"",
                                 "\"units\": \"metric-nmm2\"", "\"section\": \"U 10\"", "\"grade\": \"S235\"",
                                 "\"partialFactorSet\": \"Annex B\"", "\"annex\": \"Annex A\"",
                                 "\"caption\": \"Sea\"", "\"exposure\": \"water\"", "\"MEd\": 250.5"})
        EXPECT_NE(text.find(expected), std::string::npos) << expected << "\n" << text;
}

// One refused input: what labels the case in failure output, text is the whole file, and message
// need only occur somewhere in the error text.
struct BadFile {
    const char* what;
    std::string text;
    const char* message; // the part of the message after "bad.tarnello: "
};

// Puts the smallest header the reader accepts before the given members: Minimal("") gives
// {"format": "tarnello-project", "version": 1}, and any other argument is appended after ", "
// before the closing brace.
std::string Minimal(const std::string& members) {
    return R"({"format": "tarnello-project", "version": 1)" + (members.empty() ? "" : ", " + members) + "}";
}

TEST(ProjectFile, BadFilesAreRefusedWithTheirKeyAndProblem) {
    const SectionDatabase db = test::MakeFixtureDatabase(); // MaxMEd 1000 kNm/m, MaxProjectRate 0.1 mm/year
    // Messages are matched as substrings, so a case may give only their start. The truncated case
    // keeps 60 characters, ending right after "MEd": with no value; 1e999 parses as JSON but is
    // refused as not finite, while the NaN literal is not JSON at all; 18446744073709551615, the
    // largest unsigned 64-bit value, must be reported as written rather than wrapped.
    const std::vector<BadFile> cases = {
        {"empty", "", "is not valid JSON"},
        {"truncated", Minimal(R"("ec3": {"MEd": 100)").substr(0, 60), "is not valid JSON"},
        {"not an object", "[1, 2]", "is not a project file (not a JSON object)"},
        {"other format", R"({"format": "something-else", "version": 1})", "format: is not a project file"},
        {"no version", R"({"format": "tarnello-project"})", "version: must be a whole number from 1"},
        {"newer version", R"({"format": "tarnello-project", "version": 2})",
         "version: the file was written by a newer version of the program (format 2)"},
        {"wrong type", Minimal(R"("ec3": {"MEd": "250"})"), "ec3.MEd: must be a number"},
        {"object expected", Minimal(R"("ec3": [250])"), "ec3: must be an object"},
        {"flag as number", Minimal(R"("asd": {"excludeClass4": 1})"),
         "asd.excludeClass4: must be true or false"},
        {"above the field bound", Minimal(R"("ec3": {"MEd": 1000.5})"),
         "ec3.MEd: 1000.5 is above its bound of 1000"},
        {"negative", Minimal(R"("asd": {"M": -1})"), "asd.M: -1 is outside 0 to"},
        {"gamma below 1", Minimal(R"("ec3": {"gammaM0": 0.9})"), "ec3.gammaM0: 0.9 is outside 1 to 2"},
        {"sfMax below its bound", Minimal(R"("asd": {"sfMin": 1.5, "sfMax": 1.6})"),
         "asd.sfMax: 1.6 is outside 1.65 to 10"},
        {"infinite", Minimal(R"("ec3": {"VEd": 1e999})"), "ec3.VEd: 1e999 is not a finite number"},
        {"NaN literal", Minimal(R"("ec3": {"VEd": NaN})"), "is not valid JSON"},
        {"fraction for a whole number", Minimal(R"("corrosion": {"serviceLife": 25.5})"),
         "corrosion.serviceLife: must be a whole number"},
        {"service life above the annex", Minimal(R"("corrosion": {"serviceLife": 75})"),
         "corrosion.serviceLife: 75 is outside 0 to 50"},
        {"huge whole number", Minimal(R"("selection": {"family": 18446744073709551615})"),
         "selection.family: 18446744073709551615 is outside 0 to 2"},
        {"environment outside the annex",
         Minimal(R"("corrosion": {"front": {"exposure": "soil", "environment": 1}})"),
         "corrosion.front.environment: 1 is outside 0 to 0 (the soil environments of annex 'Annex A')"},
        {"description too long",
         Minimal(R"("corrosion": {"descriptions": {"back": ")" + std::string(72, 'x') + R"("}})"),
         "corrosion.descriptions.back: 72 characters: at most 71 are kept"},
        {"description not a text", Minimal(R"("corrosion": {"descriptions": {"front": 3}})"),
         "corrosion.descriptions.front: must be a text"},
        {"unknown exposure", Minimal(R"("corrosion": {"back": {"exposure": "lava"}})"),
         "corrosion.back.exposure: 'lava' is not \"atmospheric\", \"soil\" or \"water\""},
        {"project rate above its bound",
         Minimal(R"("corrosion": {"rateSource": "project", "projectRates": {"front": 0.2}})"),
         "corrosion.projectRates.front: 0.2 is above its bound of 0.1"},
        {"reduction factor", Minimal(R"("corrosion": {"reductionFactor": 4})"),
         "corrosion.reductionFactor: 4 is not one of 1, 2, 3, 5"},
        {"unknown method", Minimal(R"("method": "lrfd")"), "method: 'lrfd' is not \"ec3\" or \"asd\""},
        {"comments not text", Minimal(R"("comments": 12)"), "comments: must be a text"},
        {"not UTF-8", Minimal("\"comments\": \"\xC3\x28\""), "is not valid JSON"},
        {"nested too deep", Minimal("\"x\": " + std::string(100, '[') + std::string(100, ']')),
         "is not a project file (nested more than 32 deep)"},
    };
    // SCOPED_TRACE adds the case's label to every failure inside this iteration, since all cases
    // share the same assertions.
    for (const BadFile& c : cases) {
        SCOPED_TRACE(c.what);
        try {
            (void)ParseProject(c.text, "bad.tarnello", db);
            // Reached only when ParseProject returned; an exception other than ProjectFileError
            // leaves the loop and fails the test.
            ADD_FAILURE() << "read without an error";
        } catch (const ProjectFileError& error) {
            const std::string message = error.what();
            // rfind from position 0 can only match at the start, so this checks the message begins
            // with the file name; the check after it requires a single line.
            EXPECT_EQ(message.rfind("bad.tarnello: ", 0), 0u) << message;
            EXPECT_NE(message.find(c.message), std::string::npos) << message;
            EXPECT_EQ(message.find('\n'), std::string::npos) << message;
        }
    }
}

TEST(ProjectFile, NamesTheDatabaseLacksAreReportedAndTheRestIsRead) {
    const SectionDatabase db = test::MakeFixtureDatabase();
    // The file names a section, set and annex the database lacks, an environment index past the
    // annex's water list, a caption unlike the database's, a grade in lower case and a key the
    // reader does not know.
    const ProjectLoad load = ParseProject(Minimal(R"(
        "selection": {"section": "Z 99", "grade": "s355"},
        "ec3": {"partialFactorSet": "Annex Q", "gammaM0": 1.05, "MEd": 300},
        "corrosion": {"annex": "Annex Z", "serviceLife": 25, "front": {"exposure": "water", "environment": 4},
                      "back": {"exposure": "atmospheric", "environment": 1, "caption": "Coastal"}},
        "someFutureKey": {"ignored": true})"),
                                          "old.tarnello", db);
    // A missing section reads as -1, no section chosen, while the values beside it are still read.
    EXPECT_EQ(load.project.inputs.choice.section, -1);
    EXPECT_EQ(load.project.inputs.choice.grade, 1) << "grade names compare without letter case";
    EXPECT_EQ(load.project.inputs.ec3Actions.MEd, 300);
    EXPECT_EQ(load.project.inputs.ec3.GammaM0Used, 1.05);
    // An unknown set leaves partialFactorSet at 0, which the changed-set case below shows is how
    // freely typed factors are held; the file's gammaM0 stays in use.
    EXPECT_FALSE(load.project.partialFactorSet);
    EXPECT_EQ(load.project.inputs.corrosion.state.ServiceLife, 25);
    // Water environment 4 is beyond the two water environments of the only annex, so environment 0
    // is taken, as the notice says.
    EXPECT_EQ(load.project.inputs.corrosion.state.DetailFront, 0);
    const std::vector<std::string> expected = {
        "the section 'Z 99' is not in the database",
        "the partial-factor set 'Annex Q' is not in the database",
        "the corrosion annex 'Annex Z' is not in the database; annex 'Annex A' is taken",
        "the front face's water environment 4 is not in annex 'Annex A'; environment 0 is taken",
        "the back face's atmospheric environment 1 is 'Marine' in the database, the file names it 'Coastal'"};
    // Exact vector equality: the notices must come in this order and wording, and someFutureKey
    // adds none.
    EXPECT_EQ(load.notices, expected);

    // A set whose factors changed in the database: the file's factors stay, as freely typed ones.
    const ProjectLoad changed = ParseProject(
        Minimal(R"("ec3": {"partialFactorSet": "Annex B", "gammaM0": 1.1, "gammaM1": 1.15})"), "f", db);
    // Annex B holds 1.05 / 1.15 in the fixture, so a file gammaM0 of 1.1 no longer matches: the
    // set drops to 0, the file's 1.1 stays in use, and one notice is given.
    EXPECT_FALSE(changed.project.partialFactorSet);
    EXPECT_EQ(changed.project.inputs.ec3.GammaM0Used, 1.1);
    ASSERT_EQ(changed.notices.size(), 1u);
    const ProjectLoad same = ParseProject(
        Minimal(R"("ec3": {"partialFactorSet": "Annex B", "gammaM0": 1.05, "gammaM1": 1.15})"), "f", db);
    // Factors equal to the set's own keep the set selected by its index.
    EXPECT_EQ(same.project.partialFactorSet, 1);
}

// A protection longer than the service life leaves no exposure time: it reads as the service life, which
// the window's protection lists offer and whose exposure time is 0 years (never a negative one).
TEST(ProjectFile, AProtectionLongerThanTheServiceLifeReadsAsTheServiceLife) {
    const SectionDatabase db = test::MakeFixtureDatabase();
    const ProjectLoad load = ParseProject(
        Minimal(R"("corrosion": {"serviceLife": 25, "protectionFront": 50, "protectionBack": 10})"), "f", db);
    const CorrosionState& s = load.project.inputs.corrosion.state;
    // Protection of 50 years with a service life of 25 is lowered to 25 without a notice; 10 lies
    // within the life and stays.
    EXPECT_EQ(s.ProtectionFront, 25);
    EXPECT_EQ(s.ProtectionBack, 10);
    EXPECT_TRUE(load.notices.empty());
}

// A design written where the environments carry one language's captions reads without a notice where they
// carry another's: the file names the database's own caption.
TEST(ProjectFile, AFileWrittenInOneLanguageReadsInAnotherWithoutNotices) {
    SectionDatabase english = test::MakeFixtureDatabase();
    ProjectData saved = EveryInputSet(english);
    // The text is written with the fixture's captions; the copy below differs from it only in its
    // captions.
    const std::string text = ProjectText(saved, english);
    SectionDatabase russian = english;
    for (auto& annex : russian.Annexes)
        for (auto& table : annex.tables)
            for (std::string& caption : table.captions)
                caption = "\u0421\u0440\u0435\u0434\u0430 " + caption; // as the language's texts replace them
    const ProjectLoad load = ParseProject(text, "shared.tarnello", russian);
    // The streamed message is evaluated only when the check fails, so front() is never called on
    // an empty vector.
    EXPECT_TRUE(load.notices.empty()) << load.notices.front();
    // The back environment still resolves to the same index although its caption differs.
    EXPECT_EQ(load.project.inputs.corrosion.state.DetailBack, saved.inputs.corrosion.state.DetailBack);
}

TEST(ProjectFile, ImperialValuesAreCheckedAgainstTheImperialBoundsAsTheWindowDoes) {
    const SectionDatabase db = test::MakeFixtureDatabase();
    // A project rate typed in mils/year is held unrounded and checked rounded to 0.001 mm.
    ProjectData p;
    p.units = UnitChoice::Imperial;
    p.inputs.corrosion.state.UseTables = false;
    p.inputs.corrosion.state.ProjectRate[kFront].mm = 3.937 * kMmPerMil; // 0.09999 mm
    const ProjectLoad load = ParseProject(ProjectText(p, db), "imperial.tarnello", db);
    // Exact equality: the reader checks the rate after rounding to 0.001 mm, 0.09999 giving 0.100,
    // within the fixture's 0.1 mm bound, but keeps the unrounded value.
    EXPECT_EQ(load.project.inputs.corrosion.state.ProjectRate[kFront].mm, 3.937 * kMmPerMil);
    // The largest moment the imperial field takes, converted to metric, reads back.
    const FieldFormat moment = InputFieldFormat(InputField::MEd, false, db);
    p.inputs.ec3Actions.MEd = moment.maximum * moment.factor;
    EXPECT_EQ(ParseProject(ProjectText(p, db), "imperial.tarnello", db).project.inputs.ec3Actions.MEd,
              moment.maximum * moment.factor);
}

// Saves of `second` over a file holding `first` while `obstruct` is in force; returns the message.
template <typename Obstruct, typename Restore>
std::string FailedSave(const fs::path& folder, Obstruct obstruct, Restore restore) {
    const SectionDatabase db = test::MakeFixtureDatabase();
    const fs::path path = folder / "wall.tarnello";
    ProjectData first;
    first.inputs.ec3Actions.MEd = 111;
    // The first save runs before obstruct, so an intact old file exists to compare against.
    WriteProjectFile(path, first, db);
    const std::string before = test::ReadFile(path);
    ProjectData second;
    second.inputs.ec3Actions.MEd = 222;
    // A 4000-character comment makes the new file larger than the 1000-byte limit the first caller
    // sets, so writing stops part-way.
    second.inputs.comments = std::string(4000, 'x');
    std::string message;
    obstruct();
    try {
        WriteProjectFile(path, second, db);
    } catch (const FileWriteError& error) {
        message = error.what();
    }
    // Restore runs before the checks so the reads below are not themselves obstructed.
    restore();
    EXPECT_EQ(test::ReadFile(path), before);
    // Only the target may remain in the folder: whatever the failed save created must be gone.
    EXPECT_EQ(std::distance(fs::directory_iterator(folder), fs::directory_iterator()), 1)
        << "no temporary left";
    EXPECT_EQ(ReadProjectFile(path, db).project.inputs.ec3Actions.MEd, 111);
    // The message stays empty when no FileWriteError was thrown; each caller checks its text.
    return message;
}

TEST(ProjectFile, AFailedSaveLeavesTheOldFileAsItWas) {
    // The disk refuses the content half-way (a file-size limit, which binds every user, root too).
    rlimit saved{};
    // The current limits are kept so the restore lambda can put them back exactly.
    getrlimit(RLIMIT_FSIZE, &saved);
    const std::string full = FailedSave(
        test::FreshTestFolder(),
        [&] {
            // Exceeding RLIMIT_FSIZE raises SIGXFSZ, whose default action ends the process;
            // ignored, the write instead fails with an error the save must report.
            std::signal(SIGXFSZ, SIG_IGN);
            rlimit small = saved;
            small.rlim_cur = 1000;
            // Only the soft limit is lowered, so restoring it needs no privilege.
            setrlimit(RLIMIT_FSIZE, &small);
        },
        [&] { setrlimit(RLIMIT_FSIZE, &saved); });
    // The text after "writing failed: " is the system's reason, so only the part before it is
    // checked.
    EXPECT_NE(full.find("wall.tarnello: cannot save: writing failed: "), std::string::npos) << full;

    // A read-only folder, for a user the folder's permissions bind (root writes there all the same).
    if (geteuid() != 0) {
        const fs::path folder = test::FreshTestFolder();
        const std::string readOnly = FailedSave(
            folder, [&] { fs::permissions(folder, fs::perms::owner_read | fs::perms::owner_exec); },
            [&] { fs::permissions(folder, fs::perms::owner_all); });
        EXPECT_NE(readOnly.find("wall.tarnello: cannot save: "), std::string::npos) << readOnly;
    }
}

TEST(ProjectFile, ASaveReplacesTheFileAndLeavesNoTemporary) {
    const SectionDatabase db = test::MakeFixtureDatabase();
    const fs::path folder = test::FreshTestFolder();
    const fs::path path = folder / "wall.tarnello";
    // Two saves to one path: the second must replace the first, shown by reading 200 back.
    for (double med : {100.0, 200.0}) {
        ProjectData p;
        p.inputs.ec3Actions.MEd = med;
        WriteProjectFile(path, p, db);
        EXPECT_EQ(ReadProjectFile(path, db).project.inputs.ec3Actions.MEd, med);
    }
    // One entry after two saves: neither left a temporary beside the file.
    EXPECT_EQ(std::distance(fs::directory_iterator(folder), fs::directory_iterator()), 1);
    // A folder in the way and a missing folder are refused with the reason.
    EXPECT_THROW(WriteProjectFile(folder, ProjectData{}, db), FileWriteError);
    EXPECT_THROW(WriteProjectFile(folder / "missing" / "x.tarnello", ProjectData{}, db), FileWriteError);
    // A missing file on reading is a ProjectFileError, not a write error.
    EXPECT_THROW((void)ReadProjectFile(folder / "absent.tarnello", db), ProjectFileError);
}

} // namespace
} // namespace tarnello
