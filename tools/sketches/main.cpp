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

#include <cstdio>
#include <cstdlib>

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
    for (const Variant& v : variants) {
        if (!QDir().mkpath(v.folder)) {
            std::fprintf(stderr, "tarnello_sketches: cannot create %s\n", qPrintable(v.folder));
            return EXIT_FAILURE;
        }
        if (!save(sketches::drawFamilySketch(true, v.palette, v.scale), v.folder + "/U.png") ||
            !save(sketches::drawFamilySketch(false, v.palette, v.scale), v.folder + "/Z.png"))
            return EXIT_FAILURE;
        for (std::size_t i = 0; i < shapes.size(); ++i) {
            const QString base = v.folder + "/" + baseNames[i];
            if (!save(sketches::drawSectionSketch(shapes[i], sketches::Units::Metric, v.palette, v.scale),
                      base + ".png") ||
                !save(sketches::drawSectionSketch(shapes[i], sketches::Units::Imperial, v.palette, v.scale),
                      base + "-imp.png"))
                return EXIT_FAILURE;
        }
    }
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
