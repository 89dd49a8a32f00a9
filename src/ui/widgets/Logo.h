#pragma once
// The program's logo, drawn at any size: a sheet pile wall in profile inside a ring.

#include <QPixmap>

namespace tarnello::ui {
QPixmap MakeLogo(int size, const QColor& colour);
}
