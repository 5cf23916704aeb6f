#pragma once

#include <cstdint>
#include <vector>

#include "chart/TCanvas.h"

// The canvas's drawing rules written out pixel by pixel, for obviousness rather than speed, to
// hold TRasterCanvas against. Every shape is a set of points; each point on the buffer takes
// the shape's colour and each point off it is dropped. Loops run over the buffer's own rows and
// columns only, so that shapes reaching far past it cost no more than those on it.
//
// - A pen narrower than one pixel draws as a one-pixel pen; the style matters for Rectangle only.
// - Rectangle: the corners in any order; the area is the columns left to right - 1 and rows top
//   to bottom - 1. A solid pen straddles the area's edge: the area grows by Width / 2 on the top
//   and left and (Width - 1) / 2 on the bottom and right. An inside-frame pen keeps within it.
//   The outer Width pixels of what results take the pen, the rest the brush.
// - LineTo steps one pixel at a time along the longer axis (x when both are as long). At step i
//   the other coordinate moves by i * its length / the longer length, rounded to the nearest
//   whole pixel, halves away from the start. Each step draws the pen's run across the line:
//   Width / 2 pixels before the point and the rest after it. A one-pixel pen stops a step short
//   of the end point; a wider pen draws the end point's step too, and a square of its width,
//   centred the same way, on each end point.
class ReferenceCanvas : public TCanvas {
 public:
  ReferenceCanvas(int width, int height) { SetSize(width, height); }

  // White pixels; negative sizes count as 0.
  void SetSize(int width, int height);
  int Width() const { return width_; }
  int Height() const { return height_; }
  uint32_t Pixel(int x, int y) const;  // 0 for points outside the buffer

  void Rectangle(int x1, int y1, int x2, int y2) override;
  void MoveTo(int x, int y) override;
  void LineTo(int x, int y) override;

 private:
  void Plot(int64_t x, int64_t y, uint32_t pixel);
  void Square(int64_t x, int64_t y, int64_t penWidth, uint32_t pixel);

  int width_ = 0;
  int height_ = 0;
  std::vector<uint32_t> pixels_;
  int penX_ = 0;
  int penY_ = 0;
};
