#pragma once
// The program's name, version and window captions.

#include <QString>

namespace tarnello::ui {

inline const QString kApplicationTitle = QStringLiteral(" Tarnello 3.5.2 ");
inline const QString kCaptionEC3 = QStringLiteral(" Tarnello 3.5.2 | EC3-5 ");
inline const QString kCaptionASD = QStringLiteral(" Tarnello 3.5.2 | ASD ");
inline const QString kVersionText = QStringLiteral("Beta-version 3.5.2 - 07/2017");
inline const QString kVersionNumber = QStringLiteral("3.5.2");
// The note line's text until a language is loaded, which writes its own (language text 213).
inline const QString kNoteLineText = QStringLiteral(" Beta version 3.5.2. Double-check the results ");

} // namespace tarnello::ui
