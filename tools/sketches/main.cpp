// Build-time program that draws the pictures of the window: the sketch of every section of the
// database in both unit systems for the light and dark styles and for print, the family pictures, and
// the pass / fail marks of the checks.
//
//   tarnello_sketches verdicts OUT_DIR
//   tarnello_sketches sketches DATABASE DATA_DIR      (DATA_DIR receives 72/Preto, 72/Branco and 300)

#include "SectionSource.h"
#include "SketchDrawing.h"

#include <QDir>
#include <QGuiApplication>
#include <QImageWriter>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <thread>
#include <vector>

namespace {

bool save(const QImage& image, const QString& path) {
    QImageWriter writer(path, "png");
    writer.setQuality(70); // light zlib compression: small files, fast to write
    if (writer.write(image)) return true;
    std::fprintf(stderr, "tarnello_sketches: cannot write %s: %s\n", qPrintable(path),
                 qPrintable(writer.errorString()));
    return false;
}

struct Variant {
    QString folder;
    sketches::Palette palette;
    double scale;
};

int writeVerdicts(const QString& outDir) {
    if (!QDir().mkpath(outDir)) return EXIT_FAILURE;
    const bool ok = save(sketches::drawVerdictOk(), outDir + "/Bitmap_Ok.png") &&
                    save(sketches::drawVerdictNo(), outDir + "/Bitmap_No.png");
    return ok ? EXIT_SUCCESS : EXIT_FAILURE;
}

int writeSketches(const QString& databasePath, const QString& dataDir) {
    std::vector<sketches::SectionShape> shapes;
    std::vector<QString> baseNames;
    QString error;
    if (!sketches::loadSectionShapes(databasePath, shapes, baseNames, error)) {
        std::fprintf(stderr, "tarnello_sketches: %s\n", qPrintable(error));
        return EXIT_FAILURE;
    }
    const Variant variants[] = {{dataDir + "/72/Preto", sketches::darkLines(), 1.0},
                                {dataDir + "/72/Branco", sketches::lightLines(), 1.0},
                                {dataDir + "/300", sketches::darkLines(), 3.0}};
    // One job per picture: index < 0 draws a family picture, otherwise a section.
    struct Job {
        const Variant* variant;
        int section;
        bool imperial;
    };
    std::vector<Job> jobs;
    for (const Variant& v : variants) {
        if (!QDir().mkpath(v.folder)) {
            std::fprintf(stderr, "tarnello_sketches: cannot create %s\n", qPrintable(v.folder));
            return EXIT_FAILURE;
        }
        jobs.push_back({&v, -1, false});
        jobs.push_back({&v, -2, false});
        for (int i = 0; i < int(shapes.size()); ++i) {
            jobs.push_back({&v, i, false});
            jobs.push_back({&v, i, true});
        }
    }
    std::atomic<std::size_t> next{0};
    std::atomic<bool> failed{false};
    auto work = [&] {
        for (std::size_t k = next++; k < jobs.size() && !failed; k = next++) {
            const Job& job = jobs[k];
            const Variant& v = *job.variant;
            bool ok;
            if (job.section < 0) {
                const bool uType = job.section == -1;
                ok = save(sketches::drawFamilySketch(uType, v.palette, v.scale),
                          v.folder + (uType ? "/U.png" : "/Z.png"));
            } else {
                const auto units = job.imperial ? sketches::Units::Imperial : sketches::Units::Metric;
                ok = save(
                    sketches::drawSectionSketch(shapes[std::size_t(job.section)], units, v.palette, v.scale),
                    v.folder + "/" + baseNames[std::size_t(job.section)] +
                        (job.imperial ? "-imp.png" : ".png"));
            }
            if (!ok) failed = true;
        }
    };
    // Drawing and compressing are independent per picture: use the cores there are.
    const unsigned threads = std::max(1u, std::min(4u, std::thread::hardware_concurrency()));
    std::vector<std::thread> pool;
    for (unsigned t = 1; t < threads; ++t)
        pool.emplace_back(work);
    work();
    for (std::thread& t : pool)
        t.join();
    if (failed) return EXIT_FAILURE;
    return EXIT_SUCCESS;
}

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() == 3 && args[1] == "verdicts") return writeVerdicts(args[2]);
    if (args.size() == 4 && args[1] == "sketches") return writeSketches(args[2], args[3]);
    std::fprintf(stderr, "usage: tarnello_sketches verdicts OUT_DIR\n"
                         "       tarnello_sketches sketches DATABASE DATA_DIR\n");
    return EXIT_FAILURE;
}
