#pragma once

#include "model/Color.h"

enum class TPenStyle { psSolid, psInsideFrame };

struct TPen {
  int Width = 1;
  TPenStyle Style = TPenStyle::psSolid;
  TColor Color = clBlack;
};

struct TBrush {
  TColor Color = clWhite;
};

// The drawing surface the chart is painted on. Pen and brush are state of the surface and
// persist from one draw to the next.
class TCanvas {
 public:
  virtual ~TCanvas() = default;

  TPen Pen;
  TBrush Brush;

  // Outlines with the pen and fills with the brush the columns x1 to x2 - 1 and rows y1 to
  // y2 - 1: the right and bottom edges are excluded.
  virtual void Rectangle(int x1, int y1, int x2, int y2) = 0;
  virtual void MoveTo(int x, int y) = 0;
  // Draws from the current point to (x, y), which becomes the current point. A one-pixel pen
  // leaves the end point itself undrawn. A wider pen covers Width / 2 pixels before the line
  // and the rest after it, and both end points with a square of its width centred the same way.
  virtual void LineTo(int x, int y) = 0;
};
