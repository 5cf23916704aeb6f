#pragma once

#include <QString>

// The text fit to show in one line of a terminal: line ends, tabs and other control characters,
// line and paragraph separators and the bidirectional controls written as escapes ("\n",
// "\x1b", "\u202e"), so that no value given by a user can break the line or change how the rest
// of it reads. A byte of a name that is no text (a lone surrogate U+DC80 to U+DCFF, as
// ArgumentText makes them) is written as the byte, "\xff".
QString OneLine(const QString& text);
