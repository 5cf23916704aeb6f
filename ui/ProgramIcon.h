#pragma once

#include <QIcon>

// The program's icon (":/MAINICON") for its windows and the notification area. Read as the X
// pixmap it is: a QIcon built from the bare name would start the MIME database to guess the
// picture's kind, which start-up would pay for.
QIcon ProgramIcon();
