#pragma once

#include <QColor>

#include "model/Color.h"

// A colour of the cycle table or the form files as Qt paints it.
inline QColor ToQColor(TColor c) {
  return QColor(c.Red, c.Green, c.Blue);
}
