// tarnello-icon-render SVG OUTPUT_FOLDER SIZE...: draws the program's icon at each size as
// OUTPUT_FOLDER/SIZExSIZE/apps/NAME.png (the layout of the hicolor icon theme), NAME being the SVG's name.

#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>

#include <cstdio>

int main(int argc, char* argv[]) {
    // The application object is created first, before the arguments are checked, so the Qt GUI
    // classes used below have one.
    QGuiApplication application(argc, argv);
    if (argc < 4) {
        std::fprintf(stderr, "usage: tarnello-icon-render SVG OUTPUT_FOLDER SIZE...\n");
        return 2;
    }
    const QString svg = QString::fromLocal8Bit(argv[1]);
    const QString output = QString::fromLocal8Bit(argv[2]);
    QSvgRenderer renderer(svg);
    if (!renderer.isValid()) {
        std::fprintf(stderr, "tarnello-icon-render: cannot read %s\n", argv[1]);
        return 3;
    }
    const QString name = QFileInfo(svg).completeBaseName();
    for (int i = 3; i < argc; ++i) {
        // toInt returns 0 for text that is not a number, so both "abc" and "0" are reported as a
        // bad size.
        const int size = QString::fromLocal8Bit(argv[i]).toInt();
        if (size <= 0) {
            std::fprintf(stderr, "tarnello-icon-render: bad size %s\n", argv[i]);
            return 2;
        }
        // The image is filled transparent before painting, so areas the SVG leaves empty stay
        // clear. The renderer scales the drawing to the whole square.
        QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        renderer.render(&painter);
        painter.end();
        // For example, an output folder "icons" and size 48 give "icons/48x48/apps".
        const QString folder = QStringLiteral("%1/%2x%2/apps").arg(output).arg(size);
        // The result of mkpath is not checked here. If the folder cannot be made, the save below
        // fails and reports it.
        QDir().mkpath(folder);
        if (!image.save(folder + QLatin1Char('/') + name + QStringLiteral(".png"))) {
            std::fprintf(stderr, "tarnello-icon-render: cannot write into %s\n", qPrintable(folder));
            return 3;
        }
    }
    return 0;
}
