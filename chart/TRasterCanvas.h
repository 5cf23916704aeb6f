#pragma once

#include <cstdint>
#include <vector>

#include "chart/PendingAreas.h"
#include "chart/TCanvas.h"

// A canvas over a buffer of 32-bit pixels (0xAARRGGBB, alpha always opaque), row after row with
// no padding. Everything drawn is clipped to the buffer, whatever the coordinates.
class TRasterCanvas : public TCanvas {
 public:
  TRasterCanvas(int width = 0, int height = 0);

  // Gives the buffer a new size; the pixels become white. Negative sizes count as 0.
  void SetSize(int width, int height);

  int Width() const { return width_; }
  int Height() const { return height_; }
  const uint32_t* Bits() const {
    WritePending();
    return pixels_.data();
  }
  uint32_t Pixel(int x, int y) const;  // 0 for points outside the buffer

  void Rectangle(int x1, int y1, int x2, int y2) override;
  void MoveTo(int x, int y) override;
  void LineTo(int x, int y) override;

  static constexpr uint32_t ToPixel(TColor c) {
    return 0xFF000000u | (uint32_t{c.Red} << 16) | (uint32_t{c.Green} << 8) | c.Blue;
  }

 private:
  // The columns x1 to x2 - 1 and rows y1 to y2 - 1, clipped; 64-bit so no sum overflows. Fill
  // keeps the area with those before it until the pixels are needed; FillAtOnce writes it.
  void Fill(int64_t x1, int64_t y1, int64_t x2, int64_t y2, uint32_t pixel);
  void FillAtOnce(int64_t x1, int64_t y1, int64_t x2, int64_t y2, uint32_t pixel);
  // Narrows an area to the buffer; false when nothing of it is left.
  bool ClipToBuffer(int64_t& x1, int64_t& y1, int64_t& x2, int64_t& y2) const;
  // Writes the kept areas; whatever reads or writes pixels directly comes after this.
  void WritePending() const;
  void DrawLine(int64_t x0, int64_t y0, int64_t x1, int64_t y1);

  int width_ = 0;
  int height_ = 0;
  // Reading the pixels writes the kept areas first: both change together, even for a reader.
  mutable std::vector<uint32_t> pixels_;
  mutable PendingAreas pending_;
  int penX_ = 0;
  int penY_ = 0;
};
