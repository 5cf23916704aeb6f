#pragma once

#include <QString>
#include <functional>

class QWidget;

// Asks the user where to save a file: a path, or an empty text when the user cancels. The dialog
// opens at startPath, a folder and the name it suggests there. Filters are Qt's ("PNG picture
// (*.png);;CSV table (*.csv)"); the one chosen comes back through chosenFilter.
using SaveFileAsker =
    std::function<QString(QWidget* parent, const QString& caption, const QString& startPath,
                          const QString& filters, QString* chosenFilter)>;

QString AskSaveFileName(QWidget* parent, const QString& caption, const QString& startPath,
                        const QString& filters, QString* chosenFilter);

// Puts another asker in place, so that tests never wait for a dialog, and returns the one it
// replaces; an empty one restores the file dialog.
SaveFileAsker SetSaveFileAsker(SaveFileAsker asker);
