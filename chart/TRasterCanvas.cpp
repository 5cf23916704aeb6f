#include "chart/TRasterCanvas.h"

#include <algorithm>
#include <cstring>
#include <utility>

namespace {

constexpr uint32_t kWhitePixel = TRasterCanvas::ToPixel(clWhite);

// Four pixels in one store: the chart's areas are most of a draw's cost.
using PixelQuad = uint32_t __attribute__((vector_size(16)));

// Fills a run of pixels with aligned 16-byte stores, single pixels only at its ends.
void FillRun(uint32_t* run, int64_t count, uint32_t pixel) {
  for (; count > 0 && reinterpret_cast<uintptr_t>(run) % sizeof(PixelQuad) != 0; --count)
    *run++ = pixel;
  const PixelQuad quad = {pixel, pixel, pixel, pixel};
  for (; count >= 8; count -= 8, run += 8) {
    std::memcpy(run, &quad, sizeof quad);
    std::memcpy(run + 4, &quad, sizeof quad);
  }
  if (count >= 4) {
    std::memcpy(run, &quad, sizeof quad);
    run += 4;
    count -= 4;
  }
  for (; count > 0; --count)
    *run++ = pixel;
}

// Pens wider than this cover the whole buffer from any point on it, so nothing wider is needed.
int64_t EffectivePenWidth(int width, int bufferWidth, int bufferHeight) {
  const int64_t widest = 2 * (int64_t{bufferWidth} + bufferHeight) + 1;
  return std::clamp<int64_t>(width, 1, widest);
}

// A line's walk from one step to the next: the first pixel of the pen's run across the major
// axis, and the remainder that tells when the minor coordinate moves.
struct LineWalk {
  uint32_t* run;
  int64_t remainder, twiceMajor, twiceMinor;  // remainder < twiceMajor; twice |da| and |db|
  int64_t majorStep, minorStep, minorStride;
};

// The steps of a line whose pen stays on the buffer. A width of 0 takes the pen's own; the
// chart's widths are fixed so that the run unrolls.
template <int kWidth>
void WalkOnBuffer(LineWalk walk, int64_t steps, int64_t penWidth, uint32_t pen) {
  const int64_t width = kWidth > 0 ? kWidth : penWidth;
  for (; steps > 0; --steps) {
    for (int64_t m = 0; m < width; ++m)
      walk.run[m * walk.minorStride] = pen;
    // Without branches: where the minor coordinate moves follows the slope, not a pattern.
    walk.remainder += walk.twiceMinor;
    const bool moves = walk.remainder >= walk.twiceMajor;
    walk.remainder -= moves ? walk.twiceMajor : 0;
    walk.run += walk.majorStep + (moves ? walk.minorStep : 0);
  }
}

}  // namespace

TRasterCanvas::TRasterCanvas(int width, int height) {
  SetSize(width, height);
}

void TRasterCanvas::SetSize(int width, int height) {
  width_ = std::max(width, 0);
  height_ = std::max(height, 0);
  pixels_.assign(static_cast<size_t>(width_) * static_cast<size_t>(height_), kWhitePixel);
}

uint32_t TRasterCanvas::Pixel(int x, int y) const {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return 0;
  return pixels_[static_cast<size_t>(y) * width_ + x];
}

void TRasterCanvas::Fill(int64_t x1, int64_t y1, int64_t x2, int64_t y2, uint32_t pixel) {
  x1 = std::max<int64_t>(x1, 0);
  y1 = std::max<int64_t>(y1, 0);
  x2 = std::min<int64_t>(x2, width_);
  y2 = std::min<int64_t>(y2, height_);
  if (x1 >= x2 || y1 >= y2) return;
  if (x2 - x1 == width_) {  // whole rows lie back to back: one run
    FillRun(pixels_.data() + y1 * width_, (y2 - y1) * width_, pixel);
    return;
  }
  for (int64_t y = y1; y < y2; ++y) {
    FillRun(pixels_.data() + y * width_ + x1, x2 - x1, pixel);
  }
}

void TRasterCanvas::Rectangle(int x1, int y1, int x2, int y2) {
  int64_t left = std::min(x1, x2), right = std::max(x1, x2);
  int64_t top = std::min(y1, y2), bottom = std::max(y1, y2);
  const int64_t w = EffectivePenWidth(Pen.Width, width_, height_);
  if (Pen.Style == TPenStyle::psSolid) {
    // A solid pen straddles the area's edge; an inside-frame pen keeps within it.
    left -= w / 2;
    top -= w / 2;
    right += (w - 1) / 2;
    bottom += (w - 1) / 2;
  }
  const uint32_t pen = ToPixel(Pen.Color);
  const uint32_t brush = ToPixel(Brush.Color);
  if (pen == brush) {  // as the viewed-day band is: one area
    Fill(left, top, right, bottom, pen);
    return;
  }
  // Outline bands first, then the inside, so that no pixel is written twice.
  const int64_t innerTop = std::min(top + w, bottom);
  const int64_t innerBottom = std::max(bottom - w, innerTop);
  Fill(left, top, right, innerTop, pen);
  Fill(left, innerBottom, right, bottom, pen);
  const int64_t innerLeft = std::min(left + w, right);
  const int64_t innerRight = std::max(right - w, innerLeft);
  // The rows between the bands: outline, inside, outline, each clipped to the buffer once.
  auto clipX = [this](int64_t x) { return std::clamp<int64_t>(x, 0, width_); };
  const int64_t a = clipX(left), b = clipX(innerLeft), c = clipX(innerRight), d = clipX(right);
  const int64_t firstRow = std::max<int64_t>(innerTop, 0);
  const int64_t endRow = std::min<int64_t>(innerBottom, height_);
  for (int64_t y = firstRow; y < endRow; ++y) {
    uint32_t* row = pixels_.data() + y * width_;
    FillRun(row + a, b - a, pen);
    FillRun(row + b, c - b, brush);
    FillRun(row + c, d - c, pen);
  }
}

void TRasterCanvas::MoveTo(int x, int y) {
  penX_ = x;
  penY_ = y;
}

void TRasterCanvas::LineTo(int x, int y) {
  DrawLine(penX_, penY_, x, y);
  penX_ = x;
  penY_ = y;
}

// Steps along the longer axis one pixel at a time and picks on the other axis the pixel nearest
// the ideal line. Only the steps that can touch the buffer are visited, so a line from far
// outside costs no more than one across it.
void TRasterCanvas::DrawLine(int64_t x0, int64_t y0, int64_t x1, int64_t y1) {
  const int64_t w = EffectivePenWidth(Pen.Width, width_, height_);
  const bool thin = w == 1;
  const uint32_t pen = ToPixel(Pen.Color);
  const bool xMajor = std::abs(x1 - x0) >= std::abs(y1 - y0);

  // Major axis a, minor axis b; the buffer's extent along each.
  const int64_t a0 = xMajor ? x0 : y0, b0 = xMajor ? y0 : x0;
  const int64_t a1 = xMajor ? x1 : y1, b1 = xMajor ? y1 : x1;
  const int64_t majorExtent = xMajor ? width_ : height_;
  const int64_t da = std::abs(a1 - a0), db = std::abs(b1 - b0);
  const int64_t sa = a1 >= a0 ? 1 : -1, sb = b1 >= b0 ? 1 : -1;
  const int64_t before = w / 2, after = (w - 1) / 2;  // pen pixels either side of the line

  const int64_t minorExtent = xMajor ? height_ : width_;
  const int64_t majorStride = xMajor ? 1 : width_, minorStride = xMajor ? width_ : 1;
  uint32_t* const pixels = pixels_.data();
  auto square = [&](int64_t x, int64_t y) {
    if (x - before >= 0 && y - before >= 0 && x + after < width_ && y + after < height_) {
      uint32_t* corner = pixels + (y - before) * width_ + (x - before);
      for (int64_t row = 0; row < w; ++row, corner += width_)
        for (int64_t column = 0; column < w; ++column)
          corner[column] = pen;
    } else {
      Fill(x - before, y - before, x + after + 1, y + after + 1, pen);
    }
  };

  // A one-pixel pen stops short of the end point; a wider one covers it.
  const int64_t lastStep = thin ? da - 1 : da;
  if (lastStep < 0) {
    if (!thin) square(x0, y0);
    return;
  }
  // Steps i whose major coordinate a0 + sa * i lies within the buffer.
  int64_t first = sa > 0 ? -a0 : a0 - (majorExtent - 1);
  int64_t last = sa > 0 ? majorExtent - 1 - a0 : a0;
  first = std::max<int64_t>(first, 0);
  last = std::min(last, lastStep);
  if (first <= last) {
    // The minor offset at step i is floor((2 * i * db + da) / (2 * da)); keep its remainder.
    // From the first step, which most lines start at, that is 0 remainder da.
    int64_t offset = 0, remainder = da;
    if (first > 0) {
      const __int128 numerator = static_cast<__int128>(2 * first) * db + da;
      offset = static_cast<int64_t>(numerator / (2 * da));
      remainder = static_cast<int64_t>(numerator % (2 * da));
    }
    // Walked incrementally: the pixel index moves with the point, and only pen pixels on the
    // buffer are written.
    int64_t b = b0 + sb * offset;
    int64_t index = (a0 + sa * first) * majorStride + b * minorStride;
    const int64_t majorStep = sa * majorStride, minorStep = sb * minorStride;
    // Whether the pen stays on the buffer across the minor axis for the whole line.
    const bool onBuffer = std::min(b0, b1) - before >= 0 && std::max(b0, b1) + after < minorExtent;
    const int64_t runStart = -before * minorStride;
    const int64_t steps = last - first + 1;
    if (db == 0 && onBuffer) {
      // Straight along an axis, as the grid lines are: pen-wide parallel runs, any order.
      const int64_t lowest = index + runStart + (sa > 0 ? 0 : (steps - 1) * majorStep);
      for (int64_t m = 0; m < w; ++m) {
        uint32_t* run = pixels + lowest + m * minorStride;
        if (xMajor) {
          FillRun(run, steps, pen);
        } else {
          for (int64_t k = 0; k < steps; ++k)
            run[k * majorStride] = pen;
        }
      }
    } else if (onBuffer) {
      const LineWalk walk{
          pixels + index + runStart, remainder, 2 * da, 2 * db, majorStep, minorStep, minorStride};
      switch (w) {
        case 1:
          WalkOnBuffer<1>(walk, steps, w, pen);
          break;
        case 2:
          WalkOnBuffer<2>(walk, steps, w, pen);
          break;
        case 3:
          WalkOnBuffer<3>(walk, steps, w, pen);
          break;
        default:
          WalkOnBuffer<0>(walk, steps, w, pen);
      }
    } else {
      for (int64_t i = first; i <= last; ++i) {
        if (thin) {
          if (b >= 0 && b < minorExtent) pixels[index] = pen;
        } else {
          // One pen-wide run across the major axis, clipped on the minor one.
          const int64_t from = std::max<int64_t>(b - before, 0);
          const int64_t to = std::min<int64_t>(b + after, minorExtent - 1);
          for (int64_t m = from; m <= to; ++m)
            pixels[index + (m - b) * minorStride] = pen;
        }
        remainder += 2 * db;
        if (remainder >= 2 * da) {
          remainder -= 2 * da;
          b += sb;
          index += minorStep;
        }
        index += majorStep;
      }
    }
  }
  if (!thin) {
    square(x0, y0);
    square(x1, y1);
  }
}
