#pragma once
// Our own drawings of sheet pile sections: the profile of one pair of piles with its main dimensions,
// the generic family pictures, and the pass / fail marks of the checks.

#include <QColor>
#include <QImage>
#include <QString>

namespace sketches {

// Geometry of one section as the database holds it (mm and radians; pair width in m).
struct SectionShape {
    QString name;
    bool isUType = false;
    double heightMm = 0;
    double flangeWidthMm = 0;
    double flangeThicknessMm = 0;
    double webThicknessMm = 0;
    double webAngleRad = 0;
    double pairWidthM = 0;
};

enum class Units { Metric, Imperial };

// Line colours: dark lines on a light window, light lines on a dark one.
struct Palette {
    QColor outline;
    QColor fill;
    QColor dimension;
    QColor text;
};
Palette darkLines();
Palette lightLines();

// Logical size of a sketch; `scale` multiplies it (1 for the screen, larger for print).
inline constexpr int kSketchWidth = 480;
inline constexpr int kSketchHeight = 320;

QImage drawSectionSketch(const SectionShape& shape, Units units, const Palette& palette, double scale);

// A typical pair of the family, without dimensions.
QImage drawFamilySketch(bool isUType, const Palette& palette, double scale);

// "Bitmap_Ok": white tick on a green disc, 136 x 135. "Bitmap_No": white cross on an orange disc, 136 x 136.
QImage drawVerdictOk();
QImage drawVerdictNo();

} // namespace sketches
