#pragma once
// The pass / fail marks compiled into the program.

#include <QImage>
#include <QString>

namespace tarnello::pictures {

// Resource names of the marks: "Bitmap_Ok" (white tick on a green disc) and "Bitmap_No" (white cross on
// an orange disc).
QString verdictResourcePath(bool passed);

// The mark as an image; never null once the program is linked with the pictures library.
QImage loadVerdictPicture(bool passed);

} // namespace tarnello::pictures
