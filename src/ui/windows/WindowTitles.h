#pragma once
// The program's name, version and window captions: the texts of design/AppState.h, whose version comes
// from the build (base/ProgramVersion.h).

#include "base/ProgramVersion.h"
#include "design/AppState.h"

#include <QString>

namespace tarnello::ui {

inline const QString kApplicationTitle = QString::fromLatin1(::tarnello::kApplicationTitle);
inline const QString kCaptionEC3 = QString::fromLatin1(::tarnello::kMainCaptionEC3);
inline const QString kCaptionASD = QString::fromLatin1(::tarnello::kMainCaptionASD);
inline const QString kVersionText = QString::fromLatin1(::tarnello::kVersionText);
inline const QString kNoteLineText =
    QStringLiteral(" Beta version " TARNELLO_VERSION ". Double check the results ");

} // namespace tarnello::ui
