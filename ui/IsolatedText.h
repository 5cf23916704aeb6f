#pragma once

#include <QString>

// A text from outside, a name read from the settings file, fit to stand in a line of our own:
// set apart as a first-strong isolate (U+2068 ... U+2069), with its own isolates closed and
// closing marks of ours dropped, so that no bidirectional control in it can reorder the text
// around it, and its control characters, line and paragraph separators shown as U+FFFD.
QString IsolatedText(const QString& text);

// The same text as a screen reader is to say it: without bidirectional controls, which a voice
// has no use for, and its control characters, line and paragraph separators as spaces.
QString SpokenText(const QString& text);
