#pragma once

#include <QString>
#include <functional>

class QWidget;

// Asks the user where to save a file: a path, or an empty text when the user cancels. The dialog
// opens at startPath, a folder and the name it suggests there. Filters are Qt's ("PNG picture
// (*.png);;CSV table (*.csv)"); the one chosen comes back through chosenFilter. A name typed
// without an extension takes that of the chosen filter before the dialog asks whether to replace
// a file of that name, so that no file is replaced unasked.
using SaveFileAsker =
    std::function<QString(QWidget* parent, const QString& caption, const QString& startPath,
                          const QString& filters, QString* chosenFilter)>;

QString AskSaveFileName(QWidget* parent, const QString& caption, const QString& startPath,
                        const QString& filters, QString* chosenFilter);

// The extension a filter's first pattern gives, "png" for "PNG picture (*.png)"; empty when it
// gives none.
QString FilterSuffix(const QString& filter);

// The path as it is when its name has an extension; else with the filter's, or the fallback's
// when the filter gives none: what an asker of the test seam or the system's dialog left bare.
QString WithFilterSuffix(const QString& path, const QString& filter, const QString& fallback);

// Puts another asker in place, so that tests never wait for a dialog, and returns the one it
// replaces; an empty one restores the file dialog.
SaveFileAsker SetSaveFileAsker(SaveFileAsker asker);
