#pragma once

#include <QIcon>

// The program's icon for its windows, their taskbar buttons and the notification area, with a
// picture made for each size they ask for at any scale from 100 to 300 %, none enlarged or
// shrunk from another: on Linux the desktop's scalable drawing (resources/icons/ondulor.svg),
// drawn at the size asked; on Windows the program file's own icon, every size it holds.
QIcon ProgramIcon();
