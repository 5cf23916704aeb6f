#include "ui/PrintedPicture.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <optional>

namespace {

// Rounds to the nearest whole number, halves to the even neighbour (the default rounding mode).
int RoundHalfEven(double value) {
  return static_cast<int>(std::nearbyint(value));
}

}  // namespace

QSize PrintedPictureSize(int pageWidth, int pageHeight, int chartWidth, int chartHeight) {
  if (pageWidth <= 0 || pageHeight <= 0 || chartWidth <= 0 || chartHeight <= 0) return QSize(0, 0);
  // Worked in the extended format, each result held as a double: in double alone, 285 × 150 on
  // 4000 × 2630 gives a hair over 2498.5, which would round up instead of to the even 2498.
  const long double PW = pageWidth, PH = pageHeight, W = chartWidth, H = chartHeight;
  double width, height;
  if (PW < PH) {
    width = PW * 0.5;
    height = ((PW / W) * H) * 0.5;
  } else {
    height = PH * 0.5;
    width = ((PH / H) * W) * 0.5;
  }
  if (width > PW || height > PH) {
    if (PW * H <= PH * W) {
      width = PW;
      height = (PW / W) * H;
    } else {
      height = PH;
      width = (PH / H) * W;
    }
  }
  return {RoundHalfEven(width), RoundHalfEven(height)};
}

void DrawEnlarged(QPainter& canvas, const QImage& picture, QSize size) {
  const QImage pixels = picture.convertToFormat(QImage::Format_RGB32);
  const int64_t W = pixels.width(), H = pixels.height();
  // Pixel x covers the columns from edge(x) up to edge(x + 1): neighbours meet without a gap.
  const auto edgeX = [&](int64_t x) { return static_cast<int>(x * size.width() / W); };
  const auto edgeY = [&](int64_t y) { return static_cast<int>(y * size.height() / H); };
  const auto rowAt = [&](int64_t y) {
    return reinterpret_cast<const QRgb*>(pixels.constScanLine(static_cast<int>(y)));
  };
  // Every rectangle costs the page its colour and its fill, which the printing path formats and
  // compresses: so the pen stays off throughout, the brush changes only with the colour, and a
  // row equal to the one above adds no rectangles but lengthens that row's. The order is row by
  // row and left to right either way, so a device pixel that two rectangles share goes to the
  // same one as if every row had rectangles of its own.
  canvas.save();
  canvas.setPen(Qt::NoPen);
  std::optional<QRgb> brush;
  for (int64_t y = 0; y < H;) {
    const QRgb* const row = rowAt(y);
    int64_t below = y + 1;
    while (below < H && std::equal(row, row + W, rowAt(below)))
      ++below;
    const int top = edgeY(y), bottom = edgeY(below);
    y = below;
    if (top == bottom) continue;
    for (int64_t x = 0; x < W;) {
      int64_t end = x + 1;
      while (end < W && row[end] == row[x])
        ++end;
      const int left = edgeX(x), right = edgeX(end);
      if (left < right) {
        if (brush != row[x]) {
          canvas.setBrush(QColor(row[x]));
          brush = row[x];
        }
        canvas.drawRect(left, top, right - left, bottom - top);
      }
      x = end;
    }
  }
  canvas.restore();
}
