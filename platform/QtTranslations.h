#pragma once

#include <QString>

// Qt's own texts (the file and print dialogs, the print preview, the buttons of message boxes,
// the context menus of text fields) in a language, by its code ("fr", "pt_BR"), for the dialogs
// opened from now on: Qt's catalogue from translations/ in the program's folder, where the
// Windows programs carry it, or else from Qt's own folder. English, or a language whose
// catalogue cannot be found, gives Qt's English.
void UseQtTranslations(const QString& code);
