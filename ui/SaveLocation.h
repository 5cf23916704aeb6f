#pragma once

#include <QString>
#include <QStringView>

#include "model/TDateTime.h"
#include "settings/SettingsLocation.h"

// Where a save dialog opens: in the folder the last file was saved to, while it is still a folder
// that can be read, else in the user's pictures folder (PicturesFolder); with the name it suggests.
QString SaveStartPath(const SettingsPlace& settings, const QString& suggestedName);

// A file was saved there: its folder is where the next dialog opens, this run and the next.
void KeepSaveFolder(const SettingsPlace& settings, const QString& savedPath);

// The program's name and the day, "Ondulor 2027-01-04.png", or the span of days,
// "Ondulor 2027-01-04--2027-02-07.ics"; the name alone for a day beyond the calendar.
QString SuggestedFileName(TDateTime first, TDateTime last, QStringView extension);
