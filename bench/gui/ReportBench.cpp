// Writing the PDF report of the longest design: a Z section of the shipped catalogue with water pressure
// above 5 m, shear with shear buckling of the web, axial force with flexural buckling and the
// interactions, a service life with losses, steel quantities and comments; without a window (offscreen).

#include "base/LanguageTexts.h"
#include "design/Evaluation.h"
#include "report/ReportOutput.h"
#include "report/ReportSource.h"
#include "sections/SectionDatabaseReader.h"

#include <QFile>
#include <QGuiApplication>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <cstdlib>

namespace {

using namespace tarnello;
using tarnello::ui::ReportSource;

struct Design {
    LanguageTexts texts;
    SectionDatabase database;
    ReportSource source;
    bool ok = false;

    Design() {
        const QString program = QStringLiteral(TARNELLO_PROGRAM_DIR "/");
        texts =
            LanguageTexts::LoadFile((program + QStringLiteral("idioma/TarnelloLangEN.txt")).toStdString());
        DatabaseLoadResult read =
            LoadSectionDatabase((program + QStringLiteral("SSP Tarnello.daa")).toStdString(), texts);
        if (!read.ok()) return;
        database = std::move(read.database);
        // The Z section with the most slender web: shear buckling is checked.
        int section = -1;
        double slender = 0;
        for (int s = 0; s < database.SectionCount; ++s) {
            const std::size_t i = std::size_t(s);
            if (database.IsUType[i] || database.WebThickness[i] <= 0) continue;
            const double ratio = database.SectionHeight[i] / database.WebThickness[i];
            if (ratio > slender) slender = ratio, section = s;
        }
        if (section < 0) return;
        source.database = &database;
        source.texts = &texts;
        source.inputs.ec3Actions = {300, 400, 500};
        source.inputs.ec3.GammaM0Used = 1.0;
        source.inputs.ec3.GammaM1Used = 1.1;
        source.inputs.ec3.BucklingLength = 15;
        source.inputs.ec3.WaterPressure = 6;
        source.inputs.corrosion.state.ServiceLife = 50;
        source.inputs.corrosion.state.ExposureFront = Exposure::Water;
        source.inputs.corrosion.state.ExposureBack = Exposure::Soil;
        source.inputs.quantities = {100, 15};
        source.inputs.comments = "Quay wall, section 3.\nLongest report of the benchmark.";
        source.printSketchFolder = program + QStringLiteral("data/300/");
        const DesignContext context{database, texts, true, source.format};
        ComputeGradeLosses(context, source.inputs.corrosion, 0);
        Evaluate(context, source.inputs, section, 0, source.evaluation, true);
        ok = true;
    }
};

void BM_WriteLongestReportPdf(benchmark::State& state) {
    static Design design;
    if (!design.ok) {
        state.SkipWithError("the shipped database could not be read");
        return;
    }
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("report.pdf"));
    for (auto _ : state) {
        QString error;
        if (!tarnello::ui::WriteReportPdf(design.source, path, &error)) {
            state.SkipWithError(error.toStdString().c_str());
            return;
        }
    }
    state.counters["bytes"] = double(QFile(path).size());
    // TARNELLO_REPORT_BENCH_PDF=file keeps the report for looking at its pages.
    if (const char* keep = std::getenv("TARNELLO_REPORT_BENCH_PDF")) {
        QFile::remove(QString::fromLocal8Bit(keep));
        QFile::copy(path, QString::fromLocal8Bit(keep));
    }
}
BENCHMARK(BM_WriteLongestReportPdf)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(10)
    ->ReportAggregatesOnly(true);

} // namespace

int main(int argc, char** argv) {
    if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
