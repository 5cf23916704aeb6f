#pragma once

#include <QStringList>
#include <optional>

// The program's arguments as the system holds them when that is text of its own: Windows keeps
// a program's command line in UTF-16, which the argv of main gives only in the ANSI code page,
// losing what that cannot spell. Nothing on systems whose arguments are bytes.
std::optional<QStringList> WideArguments();
