#pragma once

#include <QColor>
#include <QList>
#include <array>

#include "export/LongViewScene.h"

// The long view's colours. Standard takes the main chart's curve colours; the colour-blind safe
// one takes the Okabe-Ito colours and gives every curve its own dash pattern, so that none is
// told by its colour alone. Each comes light or dark, for the desktop's palette, with text and
// grid at a contrast of 4.5:1 or more against the background.
struct LongViewPalette {
  QColor Background, Text, Grid, Weekend, Band, Today, Critical, Pointer;
  std::array<QColor, kCurveCount> Curves;
  // Dash patterns in pen widths; empty for a solid line.
  std::array<QList<qreal>, kCurveCount> Dashes;
};

LongViewPalette PaletteOf(LongViewPaletteKind kind, bool dark);

// The contrast ratio of two colours by their relative luminance, from 1 to 21.
double ContrastRatio(const QColor& a, const QColor& b);
