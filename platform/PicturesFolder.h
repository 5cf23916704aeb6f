#pragma once

#include <QString>

// Where the user keeps pictures, for a first save: on Windows the known folder Pictures, on Linux
// XDG_PICTURES_DIR of the user's user-dirs.dirs (~/Pictures when it names none); the home folder
// when that folder is not there.
QString PicturesFolder();
