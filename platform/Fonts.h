#pragma once

#include <QFont>

// The forms ask for "MS Sans Serif" and "Arial" at 8 points (11 pixels at 96 dots per inch).
// Where either is missing (a Linux desktop, Wine), it maps to a metric-compatible font.
void InstallFontSubstitutions();

// 8 points as the forms mean it: 11 pixels, whatever the screen's dots per inch.
QFont MsSansSerif8(bool bold = false);
QFont Arial8();
