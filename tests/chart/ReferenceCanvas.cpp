/*
 * Paints rectangles and lines into a row-by-row buffer of 32-bit pixels by testing each candidate
 * point against the shape's rule, giving a plain result to compare another canvas with. Rectangle
 * and LineTo read the current Pen at each call, and both write through Plot, which drops points
 * off the buffer. MoveTo and LineTo share the pen position, so a line starts where the last of
 * either call ended.
 */
#include "ReferenceCanvas.h"

#include <algorithm>
#include <cstdlib>

namespace {

uint32_t ToPixel(TColor c) {
  // The top byte is always FF, so no stored pixel can equal the 0 that Pixel returns outside the
  // buffer.
  return 0xFF000000u | (uint32_t{c.Red} << 16) | (uint32_t{c.Green} << 8) | c.Blue;
}

int64_t PenWidth(const TPen& pen) {
  return std::max(pen.Width, 1);
}

// i * rise / length rounded to the nearest whole number, halves up; 0 for a line of no length.
// The product needs more than 64 bits for lines across the whole coordinate range.
int64_t NearestOffset(int64_t i, int64_t rise, int64_t length) {
  if (length == 0) return 0;
  return static_cast<int64_t>((__int128{2} * i * rise + length) / (__int128{2} * length));
}

}  // namespace

void ReferenceCanvas::SetSize(int width, int height) {
  width_ = std::max(width, 0);
  height_ = std::max(height, 0);
  // Every old pixel is discarded, even at an unchanged size, but the pen position stays.
  pixels_.assign(static_cast<size_t>(width_) * static_cast<size_t>(height_), ToPixel(clWhite));
}

uint32_t ReferenceCanvas::Pixel(int x, int y) const {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return 0;
  return pixels_[static_cast<size_t>(y) * static_cast<size_t>(width_) + static_cast<size_t>(x)];
}

void ReferenceCanvas::Plot(int64_t x, int64_t y, uint32_t pixel) {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
  pixels_[static_cast<size_t>(y) * static_cast<size_t>(width_) + static_cast<size_t>(x)] = pixel;
}

void ReferenceCanvas::Square(int64_t x, int64_t y, int64_t penWidth, uint32_t pixel) {
  // A width of 4 at y = 10 covers rows 8 to 11.
  for (int64_t py = std::max<int64_t>(y - penWidth / 2, 0);
       py <= std::min<int64_t>(y + (penWidth - 1) / 2, height_ - 1); ++py) {
    for (int64_t px = std::max<int64_t>(x - penWidth / 2, 0);
         px <= std::min<int64_t>(x + (penWidth - 1) / 2, width_ - 1); ++px)
      Plot(px, py, pixel);
  }
}

void ReferenceCanvas::Rectangle(int x1, int y1, int x2, int y2) {
  const int64_t w = PenWidth(Pen);
  int64_t left = std::min(x1, x2), right = std::max(x1, x2);
  int64_t top = std::min(y1, y2), bottom = std::max(y1, y2);
  if (Pen.Style == TPenStyle::psSolid) {
    left -= w / 2;
    top -= w / 2;
    right += (w - 1) / 2;
    bottom += (w - 1) / 2;
  }
  for (int64_t y = std::max<int64_t>(top, 0); y < std::min<int64_t>(bottom, height_); ++y) {
    for (int64_t x = std::max<int64_t>(left, 0); x < std::min<int64_t>(right, width_); ++x) {
      // With width 3, corners 10 and 20 become 9 and 21, so columns 9 to 11 and 18 to 20 are
      // outline.
      const bool outline = x < left + w || x >= right - w || y < top + w || y >= bottom - w;
      Plot(x, y, ToPixel(outline ? Pen.Color : Brush.Color));
    }
  }
}

void ReferenceCanvas::MoveTo(int x, int y) {
  penX_ = x;
  penY_ = y;
}

void ReferenceCanvas::LineTo(int x, int y) {
  const int64_t x0 = penX_, y0 = penY_, x1 = x, y1 = y;
  penX_ = x;
  penY_ = y;
  const int64_t w = PenWidth(Pen);
  const uint32_t pen = ToPixel(Pen.Color);
  // a along the longer axis, b along the other.
  const bool xMajor = std::abs(x1 - x0) >= std::abs(y1 - y0);
  const int64_t a0 = xMajor ? x0 : y0, a1 = xMajor ? x1 : y1;
  const int64_t b0 = xMajor ? y0 : x0, b1 = xMajor ? y1 : x1;
  const int64_t length = std::abs(a1 - a0), rise = std::abs(b1 - b0);
  // A one-pixel line of no length gets -1 here and draws nothing.
  const int64_t lastStep = w == 1 ? length - 1 : length;
  const int64_t majorExtent = xMajor ? width_ : height_;
  const int64_t minorExtent = xMajor ? height_ : width_;
  // Only a step whose a lies on the buffer can put its run across the line there.
  for (int64_t a = 0; a < majorExtent; ++a) {
    const int64_t step = a1 >= a0 ? a - a0 : a0 - a;
    if (step < 0 || step > lastStep) continue;
    // The distance is rounded before its sign is applied, so lines rising and falling round alike.
    const int64_t b = b0 + (b1 >= b0 ? 1 : -1) * NearestOffset(step, rise, length);
    for (int64_t m = std::max<int64_t>(b - w / 2, 0);
         m <= std::min<int64_t>(b + (w - 1) / 2, minorExtent - 1); ++m)
      Plot(xMajor ? a : m, xMajor ? m : a, pen);
  }
  if (w > 1) {
    Square(x0, y0, w, pen);
    Square(x1, y1, w, pen);
  }
}
