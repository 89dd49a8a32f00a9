// The pictures the window shows: the verdict marks compiled into the program, and a sketch of every section
// of the shipped database in both unit systems for the light and dark styles and for print.

#include "GuiHelpers.h"

#include "base/LanguageTexts.h"
#include "sections/SectionDatabaseReader.h"
#include "sections/SectionSketchName.h"
#include "verification/WidgetWriter.h"

#include <QFileInfo>
#include <QImage>

namespace tarnello::ui::test {

TEST(Pictures, VerdictMarksAreTransparentDiscsOfTheirSize) {
    struct Case {
        bool passed;
        QSize size;
        bool greenish;
    };
    for (const Case& c : {Case{true, QSize(136, 135), true}, Case{false, QSize(136, 136), false}}) {
        const QImage image = WidgetWriter::verdictPixmap(c.passed).toImage();
        EXPECT_EQ(image.size(), c.size);
        EXPECT_TRUE(image.hasAlphaChannel());
        EXPECT_EQ(qAlpha(image.pixel(0, 0)), 0);          // transparent corner
        const QColor disc = image.pixelColor(20, 68);     // on the disc, left of the mark
        EXPECT_EQ(disc.green() > disc.red(), c.greenish); // green tick disc, orange cross disc
        EXPECT_EQ(image.pixelColor(68, 68).lightness() > 200, !c.passed); // the cross crosses the centre
    }
}

TEST(Pictures, EverySectionHasItsSketches) {
    const QString folder = QStringLiteral(TARNELLO_PROGRAM_DIR "/data/");
    const DatabaseLoadResult db = LoadSectionDatabase(
        std::filesystem::path(TARNELLO_PROGRAM_DIR) / kSectionDatabaseFileName, LanguageTexts{});
    ASSERT_TRUE(db.ok()) << db.detail;
    ASSERT_GT(db.database.SectionCount, 0);
    for (const QString& sub :
         {QStringLiteral("72/Preto/"), QStringLiteral("72/Branco/"), QStringLiteral("300/")}) {
        for (const char* family : {"U.png", "Z.png"})
            EXPECT_TRUE(QFileInfo::exists(folder + sub + QLatin1String(family)))
                << (sub + family).toStdString();
        for (const std::string& name : db.database.SectionNames) {
            const QString base = folder + sub + QString::fromStdString(SectionSketchBaseName(name));
            EXPECT_TRUE(QFileInfo::exists(base + QStringLiteral(".png"))) << base.toStdString();
            EXPECT_TRUE(QFileInfo::exists(base + QStringLiteral("-imp.png"))) << base.toStdString();
        }
    }
    // The print sketch is the larger one.
    const QString first = QString::fromStdString(SectionSketchBaseName(db.database.SectionNames[0]));
    EXPECT_GT(QImage(folder + QStringLiteral("300/") + first + QStringLiteral(".png")).width(),
              2 * QImage(folder + QStringLiteral("72/Preto/") + first + QStringLiteral(".png")).width());
}

} // namespace tarnello::ui::test
