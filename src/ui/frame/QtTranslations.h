#pragma once
// Qt's own texts (the buttons of message boxes, the file dialogs, the context menus of fields) in the
// language of the program: Qt's translation catalogues, from the program folder's "translations" folder
// when one is there, otherwise from the folder the Qt installation names for them.

#include <QString>

namespace tarnello::ui {

// The locale of Qt's catalogue for a language code of the program ("PT" -> "pt_PT"); empty for English
// and unknown codes.
QString QtLocaleName(const QString& languageCode);

// Replaces Qt's translation in force by that of `languageCode`. English, an unknown code or a missing
// catalogue leave Qt's own English texts; false then, unless the language is English.
bool InstallQtTranslation(const QString& languageCode, const QString& programFolder);

} // namespace tarnello::ui
