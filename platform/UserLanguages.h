#pragma once

#include <QStringList>

// The languages the user reads, the most wanted first, as locale names ("de_DE.UTF-8", "pt-BR").
// On Linux and the other POSIX systems, the list in LANGUAGE, then the locale of messages: the
// first of LC_ALL, LC_MESSAGES and LANG that is set. On Windows, the user's display languages.
// Read afresh on every call.
QStringList UserLanguages();
