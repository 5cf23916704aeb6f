#include "chart/TRasterCanvas.h"

#include <algorithm>
#include <utility>

#include "chart/PixelRun.h"

namespace {

constexpr uint32_t kWhitePixel = TRasterCanvas::ToPixel(clWhite);

// A pen narrower than a pixel draws as a one-pixel pen. A wide one keeps its whole width: from a
// point far off the buffer it may still reach it. Every loop over a pen's pixels is clipped to
// the buffer, and in 64 bits no coordinate plus a width overflows.
int64_t EffectivePenWidth(int width) {
  return std::max(width, 1);
}

// A line along its longer (major) axis a and its other (minor) axis b, with the buffer's
// extent and stride along each.
struct LineAxes {
  bool xMajor;
  int64_t a0, b0, a1, b1, da, db, sa, sb;
  int64_t majorExtent, minorExtent, majorStride, minorStride;
};

LineAxes AxesOf(int64_t x0, int64_t y0, int64_t x1, int64_t y1, int64_t width, int64_t height) {
  const bool xMajor = std::abs(x1 - x0) >= std::abs(y1 - y0);
  LineAxes l;
  l.xMajor = xMajor;
  l.a0 = xMajor ? x0 : y0;
  l.b0 = xMajor ? y0 : x0;
  l.a1 = xMajor ? x1 : y1;
  l.b1 = xMajor ? y1 : x1;
  l.da = std::abs(l.a1 - l.a0);
  l.db = std::abs(l.b1 - l.b0);
  l.sa = l.a1 >= l.a0 ? 1 : -1;
  l.sb = l.b1 >= l.b0 ? 1 : -1;
  l.majorExtent = xMajor ? width : height;
  l.minorExtent = xMajor ? height : width;
  l.majorStride = xMajor ? 1 : width;
  l.minorStride = xMajor ? width : 1;
  return l;
}

// The steps i of a line, from 0 to lastStep, whose major coordinate a0 + sa * i lies on the
// buffer; first > last when none does.
struct StepRange {
  int64_t first, last;
};
StepRange StepsOnBuffer(const LineAxes& l, int64_t lastStep) {
  const int64_t first = l.sa > 0 ? -l.a0 : l.a0 - (l.majorExtent - 1);
  const int64_t last = l.sa > 0 ? l.majorExtent - 1 - l.a0 : l.a0;
  return {std::max<int64_t>(first, 0), std::min(last, lastStep)};
}

}  // namespace

TRasterCanvas::TRasterCanvas(int width, int height) {
  SetSize(width, height);
}

void TRasterCanvas::SetSize(int width, int height) {
  width_ = std::max(width, 0);
  height_ = std::max(height, 0);
  pending_.Clear();
  pixels_.assign(static_cast<size_t>(width_) * static_cast<size_t>(height_), kWhitePixel);
}

uint32_t TRasterCanvas::Pixel(int x, int y) const {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return 0;
  WritePending();
  return pixels_[static_cast<size_t>(y) * width_ + x];
}

bool TRasterCanvas::ClipToBuffer(int64_t& x1, int64_t& y1, int64_t& x2, int64_t& y2) const {
  x1 = std::max<int64_t>(x1, 0);
  y1 = std::max<int64_t>(y1, 0);
  x2 = std::min<int64_t>(x2, width_);
  y2 = std::min<int64_t>(y2, height_);
  return x1 < x2 && y1 < y2;
}

void TRasterCanvas::WritePending() const {
  if (!pending_.Empty()) pending_.WriteTo(pixels_.data(), width_);
}

void TRasterCanvas::Fill(int64_t x1, int64_t y1, int64_t x2, int64_t y2, uint32_t pixel) {
  if (!ClipToBuffer(x1, y1, x2, y2)) return;
  // Writing costs a look at every kept area for every band of rows: keep only a frame's worth.
  constexpr size_t kMostKept = 64;
  if (pending_.Count() >= kMostKept) WritePending();
  pending_.Add({static_cast<int32_t>(x1), static_cast<int32_t>(y1), static_cast<int32_t>(x2),
                static_cast<int32_t>(y2), pixel});
}

void TRasterCanvas::FillAtOnce(int64_t x1, int64_t y1, int64_t x2, int64_t y2, uint32_t pixel) {
  if (!ClipToBuffer(x1, y1, x2, y2)) return;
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
  const int64_t w = EffectivePenWidth(Pen.Width);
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
  // Outline bands, then the rows between them: outline, inside, outline.
  const int64_t innerTop = std::min(top + w, bottom);
  const int64_t innerBottom = std::max(bottom - w, innerTop);
  Fill(left, top, right, innerTop, pen);
  Fill(left, innerBottom, right, bottom, pen);
  const int64_t innerLeft = std::min(left + w, right);
  const int64_t innerRight = std::max(right - w, innerLeft);
  Fill(left, innerTop, innerLeft, innerBottom, pen);
  Fill(innerLeft, innerTop, innerRight, innerBottom, brush);
  Fill(innerRight, innerTop, right, innerBottom, pen);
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
// outside costs no more than one across it. A straight line is an area, kept like the others;
// a sloped one keeps its offset's remainder from step to step.
void TRasterCanvas::DrawLine(int64_t x0, int64_t y0, int64_t x1, int64_t y1) {
  const LineAxes l = AxesOf(x0, y0, x1, y1, width_, height_);
  const auto& [xMajor, a0, b0, a1, b1, da, db, sa, sb, majorExtent, minorExtent, majorStride,
               minorStride] = l;
  const int64_t w = EffectivePenWidth(Pen.Width);
  const bool thin = w == 1;
  const uint32_t pen = ToPixel(Pen.Color);
  const int64_t before = w / 2, after = (w - 1) / 2;  // pen pixels either side of the line
  const bool straight = db == 0;
  if (!straight) WritePending();

  uint32_t* const pixels = pixels_.data();
  auto square = [&](int64_t x, int64_t y) {
    if (straight) {
      Fill(x - before, y - before, x + after + 1, y + after + 1, pen);
    } else {
      FillAtOnce(x - before, y - before, x + after + 1, y + after + 1, pen);
    }
  };

  // A one-pixel pen stops short of the end point; a wider one covers it.
  const int64_t lastStep = thin ? da - 1 : da;
  if (lastStep < 0) {
    if (!thin) square(x0, y0);
    return;
  }
  const auto [first, last] = StepsOnBuffer(l, lastStep);
  if (first <= last && straight) {
    // Along an axis, as the grid lines are: the steps' pen-wide runs make one area.
    const int64_t from = std::min(a0 + sa * first, a0 + sa * last);
    const int64_t to = std::max(a0 + sa * first, a0 + sa * last) + 1;
    if (xMajor) {
      Fill(from, b0 - before, to, b0 + after + 1, pen);
    } else {
      Fill(b0 - before, from, b0 + after + 1, to, pen);
    }
  } else if (first <= last) {
    // The minor offset at step i is floor((2 * i * db + da) / (2 * da)); keep its remainder.
    int64_t offset = 0, remainder = da;
    if (first > 0) {
      const int64_t twiceDa = 2 * da;
      const __int128 numerator = static_cast<__int128>(2 * first) * db + da;
      offset = static_cast<int64_t>(numerator / twiceDa);
      remainder = static_cast<int64_t>(numerator % twiceDa);
    }
    // Walked incrementally: the pixel index moves with the point, and only pen pixels on the
    // buffer are written.
    const int64_t majorStep = sa * majorStride, minorStep = sb * minorStride;
    int64_t b = b0 + sb * offset;
    int64_t index = (a0 + sa * first) * majorStride + b * minorStride;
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
  if (!thin) {
    square(x0, y0);
    square(x1, y1);
  }
}
