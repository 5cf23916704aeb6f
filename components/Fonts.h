#pragma once

#include <QFont>

// The forms ask for "MS Sans Serif" and "Arial" at 8 points (11 pixels at 96 dots per inch).
// Neither is on a Linux desktop, so both map to the metric-compatible fonts the system has.
void InstallFontSubstitutions();

// 8 points as the forms mean it: 11 pixels, whatever the screen's dots per inch.
QFont MsSansSerif8(bool bold = false);
QFont Arial8();
