/*
 * Maps a verdict to the Qt resource path of its mark, and loads that resource as an image.
 */
#include "VerdictPictures.h"

namespace tarnello::pictures {

QString verdictResourcePath(bool passed) {
    return passed ? QStringLiteral(":/Bitmap_Ok") : QStringLiteral(":/Bitmap_No");
}

QImage loadVerdictPicture(bool passed) {
    return QImage(verdictResourcePath(passed));
}

} // namespace tarnello::pictures
