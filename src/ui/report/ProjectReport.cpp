/*
 * Turns one request into a PDF report in fixed stages: it checks the paths and the language, loads
 * the program data, reads the project file, refuses a design that fails the design check, then
 * fills a ReportSource, evaluates it and hands it to WriteReportPdf. Each stage that fails returns
 * at once with its exit code and one line in `message`. Notices of the project file are appended
 * before the design check, so they reach the caller even when the check then refuses. The
 * evaluation writes into `source.evaluation`, so it must follow the lines that set inputs and
 * units.
 */
#include "report/ProjectReport.h"

#include "base/TextIds.h"
#include "design/Evaluation.h"
#include "program/ProgramData.h"
#include "program/ProgramInputs.h"
#include "project/ProjectFile.h"
#include "report/ReportOutput.h"
#include "report/ReportSource.h"

#include <QFileInfo>

namespace tarnello::ui {

int ExportProjectReport(const ProjectReportRequest& request, QString& message) {
    // Either path missing is a usage error (code 2), found before any file is read.
    if (request.projectPath.isEmpty() || request.pdfPath.isEmpty()) {
        message = QStringLiteral("usage: tarnello --export-pdf OUT.pdf FILE.tarnello");
        return 2;
    }
    // The language is checked before the program data is loaded, so an unknown code costs no
    // reading; the refusal text is the one LanguageCodeRefusal builds for that code.
    const std::optional<std::string> language = ProgramLanguageCode(request.languageCode.toStdString());
    if (!language) {
        message = QString::fromStdString(LanguageCodeRefusal(request.languageCode.toStdString()));
        return 2;
    }
    ProgramData data;
    try {
        // Any std::exception while loading counts as a program-data fault (3), not a fault of the
        // request.
        data = LoadProgramData(*language);
    } catch (const std::exception& error) {
        message = QString::fromStdString(error.what());
        return 3;
    }
    ProjectLoad load;
    try {
        // Only ProjectFileError is turned into code 2 here; any other exception leaves this
        // function.
        load = ReadProjectFile(std::filesystem::path(request.projectPath.toStdString()), data.database);
    } catch (const ProjectFileError& error) {
        message = QString::fromStdString(error.what());
        return 2;
    }
    // From here `message` grows with +=, so the file's notices stand first and any later error
    // line follows them.
    for (const std::string& notice : load.notices)
        message += QString::fromStdString(notice) + QLatin1Char('\n');
    // What `tarnello-cli verify --project` refuses (a section or grade the database lacks, no actions) is
    // refused here with the same message: a report of a design that does not exist would be signed.
    try {
        CheckProjectDesign(load.project);
    } catch (const DesignInputError& error) {
        message += QString::fromStdString(error.what());
        return 2;
    }

    ReportSource source;
    source.database = &data.database;
    source.texts = &data.texts;
    source.inputs = load.project.inputs;
    source.units = load.project.units;
    source.printFormulas = request.printFormulas;
    source.projectFile = QFileInfo(request.projectPath).fileName();
    source.partialFactorSet = load.project.partialFactorSet;
    // The trailing empty element makes the path end with a separator, so the report model can
    // append the section name and the extension to it directly.
    source.printSketchFolder =
        QString::fromStdString((data.programFolder / "data" / "300" / "").generic_string());
    // The evaluation the window's design controller runs for the same inputs.
    const DesignContext context{data.database, data.texts, source.units != UnitChoice::Imperial,
                                source.format};
    EvaluateDesign(context, source.inputs, source.evaluation);
    // The notes the data-input tab shows with the losses: the environment of each face from the annex
    // tables, and the divisor of the front loss.
    const CorrosionState& corrosion = source.inputs.corrosion.state;
    const auto& annexes = data.database.Annexes;
    // Annex captions are read only with tables in use, a positive service life and an annex index
    // inside the table list; a detail index out of range gives an empty note.
    if (corrosion.UseTables && corrosion.ServiceLife > 0 && corrosion.AnnexIndex >= 0 &&
        corrosion.AnnexIndex < int(annexes.size())) {
        const auto caption = [&](Exposure exposure, int detail) {
            const auto& captions =
                annexes[std::size_t(corrosion.AnnexIndex)].tables[std::size_t(exposure)].captions;
            return detail >= 0 && detail < int(captions.size())
                       ? QString::fromStdString(captions[std::size_t(detail)])
                       : QString();
        };
        source.frontLossNote = caption(corrosion.ExposureFront, corrosion.DetailFront);
        source.backLossNote = caption(corrosion.ExposureBack, corrosion.DetailBack);
    }
    // With project values instead of tables, the notes are the typed descriptions of each face,
    // and only when some loss is present.
    if (!corrosion.UseTables && corrosion.LossTotal > 0) {
        source.frontLossNote = QString::fromStdString(source.inputs.corrosion.descriptions[kFront]);
        source.backLossNote = QString::fromStdString(source.inputs.corrosion.descriptions[kBack]);
    }
    // The divisor note names the case's text and the factor as QString::number writes it.
    if (corrosion.ReductionActive)
        source.lossNote = QString::fromStdString(data.texts.Text(corrosion.Case == ReductionCase::A690
                                                                     ? kTextA690FrontLossDivisor
                                                                     : kTextTessivarFrontLossDivisor)) +
                          QStringLiteral(": ") + QString::number(corrosion.ReductionFactor);
    const int section = source.inputs.choice.section;
    // An index outside the database makes the model an empty report rather than reading past the
    // section tables.
    source.sectionListed = section >= 0 && section < data.database.SectionCount;

    QString error;
    bool refused = false;
    // The project file, the database and the language file are passed so the writer can refuse a
    // target that is one of the run's own inputs.
    const std::vector<std::filesystem::path> inputs = {
        std::filesystem::path(request.projectPath.toStdString()), data.databasePath, data.languagePath};
    if (!WriteReportPdf(source, request.pdfPath, &error, inputs, &refused)) {
        message += error;
        // `refused` separates a target that may not be replaced (2) from a write that failed (3).
        return refused ? 2 : 3;
    }
    return 0;
}

} // namespace tarnello::ui
