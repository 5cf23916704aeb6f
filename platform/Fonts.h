#pragma once

#include <QFont>

// The forms ask for "MS Sans Serif" and "Arial" at 8 points (11 pixels at 96 dots per inch).
// Where either is missing (a Linux desktop, Wine), it maps to a metric-compatible font. On
// Windows the faces the system names for its menus, message boxes and lists map to a sans-serif
// one too, where they are missing (SubstituteMissingUiFaces).
void InstallFontSubstitutions();

// Qt draws menus, message boxes, lists and the calendar in the faces of Windows' non-client
// metrics. Wine without its own fonts names "MS Shell Dlg" there, which stands for a Tahoma it
// lacks, and Qt would draw it in the first face it knows, often a serif one: such a face maps to
// what Windows substitutes for it, then to the first sans-serif face the system has. A face that
// is there is drawn as it is. Other systems' desktops give faces they have: nothing to do.
void SubstituteMissingUiFaces();

// 8 points as the forms mean it: 11 pixels, whatever the screen's dots per inch.
QFont MsSansSerif8(bool bold = false);
QFont Arial8();
