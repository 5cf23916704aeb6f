#include "chart/TRasterCanvas.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>

namespace {

constexpr uint32_t kWhite = TRasterCanvas::ToPixel(clWhite);
constexpr uint32_t kRed = TRasterCanvas::ToPixel(clRed);
constexpr uint32_t kBlue = TRasterCanvas::ToPixel(clBlue);

// The canvas as rows of characters: '.' white, 'R' red, 'B' blue, '?' anything else.
std::string Picture(const TRasterCanvas& c) {
  std::string s;
  for (int y = 0; y < c.Height(); ++y) {
    for (int x = 0; x < c.Width(); ++x) {
      const uint32_t p = c.Pixel(x, y);
      s += p == kWhite ? '.' : p == kRed ? 'R' : p == kBlue ? 'B' : '?';
    }
    s += '\n';
  }
  return s;
}

TRasterCanvas RedPenOnBlueBrush(int width, int height, int penWidth, TPenStyle style) {
  TRasterCanvas c(width, height);
  c.Pen.Color = clRed;
  c.Pen.Width = penWidth;
  c.Pen.Style = style;
  c.Brush.Color = clBlue;
  return c;
}

TEST(TRasterCanvas, RectangleExcludesRightAndBottomEdgesAndKeepsAnInsideFrameWithin) {
  TRasterCanvas c = RedPenOnBlueBrush(8, 7, 2, TPenStyle::psInsideFrame);
  c.Rectangle(1, 1, 7, 7);
  EXPECT_EQ(Picture(c),
            "........\n"
            ".RRRRRR.\n"
            ".RRRRRR.\n"
            ".RRBBRR.\n"
            ".RRBBRR.\n"
            ".RRRRRR.\n"
            ".RRRRRR.\n");
}

TEST(TRasterCanvas, RectangleWithAThinPenAndSwappedCornersFillsTheSameArea) {
  TRasterCanvas c = RedPenOnBlueBrush(6, 5, 1, TPenStyle::psSolid);
  c.Rectangle(5, 4, 1, 0);
  EXPECT_EQ(Picture(c),
            ".RRRR.\n"
            ".RBBR.\n"
            ".RBBR.\n"
            ".RRRR.\n"
            "......\n");
}

TEST(TRasterCanvas, ThinLineLeavesItsEndPointAndAWideLineCoversIt) {
  TRasterCanvas thin = RedPenOnBlueBrush(7, 3, 1, TPenStyle::psSolid);
  thin.MoveTo(1, 1);
  thin.LineTo(5, 1);
  thin.LineTo(5, 1);  // zero length: nothing
  EXPECT_EQ(Picture(thin),
            ".......\n"
            ".RRRR..\n"
            ".......\n");

  TRasterCanvas wide = RedPenOnBlueBrush(7, 5, 3, TPenStyle::psSolid);
  wide.MoveTo(2, 2);
  wide.LineTo(4, 2);
  EXPECT_EQ(Picture(wide),
            ".......\n"
            ".RRRRR.\n"
            ".RRRRR.\n"
            ".RRRRR.\n"
            ".......\n");

  // Sloped, along either axis: the squares reach before the first step and past the last.
  TRasterCanvas sloped = RedPenOnBlueBrush(9, 6, 3, TPenStyle::psSolid);
  sloped.MoveTo(2, 2);
  sloped.LineTo(6, 3);
  sloped.Pen.Color = clBlue;
  sloped.Pen.Width = 2;
  sloped.MoveTo(7, 1);
  sloped.LineTo(8, 4);
  EXPECT_EQ(Picture(sloped),
            "......BB.\n"
            ".RRR..BB.\n"
            ".RRRRRBB.\n"
            ".RRRRRRBB\n"
            "....RRRBB\n"
            ".........\n");
}

TEST(TRasterCanvas, SlopedLinesStepOnePixelAlongTheLongerAxis) {
  TRasterCanvas c = RedPenOnBlueBrush(6, 6, 1, TPenStyle::psSolid);
  c.MoveTo(0, 0);
  c.LineTo(5, 2);
  c.MoveTo(0, 5);
  c.LineTo(2, 1);
  EXPECT_EQ(Picture(c),
            "RR....\n"
            "..RR..\n"
            "..R.R.\n"
            ".R....\n"
            ".R....\n"
            "R.....\n");
}

// Pen-wide runs that reach past a side are cut there, never carried over to the next row.
TEST(TRasterCanvas, WideSlopedLinesAlongTheEdgesAreCutAtTheEdge) {
  TRasterCanvas c = RedPenOnBlueBrush(8, 6, 3, TPenStyle::psSolid);
  c.MoveTo(0, 0);
  c.LineTo(1, 5);
  c.Pen.Color = clBlue;
  c.MoveTo(7, 5);
  c.LineTo(6, 0);
  c.Pen.Width = 2;
  c.Pen.Color = clRed;
  c.MoveTo(2, 5);
  c.LineTo(5, 5);
  c.MoveTo(2, 0);
  c.LineTo(6, 1);
  EXPECT_EQ(Picture(c),
            "RRRRRRRB\n"
            "RR..RRRB\n"
            "RR...BBB\n"
            "RRR...BB\n"
            "RRRRRRBB\n"
            "RRRRRRBB\n");
}

// As the chart's first and last day steps are: wide sloped lines that run off the buffer along
// their length, with their end squares off it or cut by the edge.
TEST(TRasterCanvas, WideSlopedLinesPastTheEndsAreCutAtTheEdge) {
  TRasterCanvas c = RedPenOnBlueBrush(8, 6, 2, TPenStyle::psSolid);
  c.MoveTo(-2, 1);
  c.LineTo(9, 3);
  c.Pen.Color = clBlue;
  c.Pen.Width = 3;
  c.MoveTo(5, -2);
  c.LineTo(3, 8);
  EXPECT_EQ(Picture(c),
            "R...BBB.\n"
            "RRRBBBR.\n"
            ".RRBBBRR\n"
            "...BBB.R\n"
            "...BBB..\n"
            "...BBB..\n");
}

// Areas and straight lines are written only when the pixels are needed, band of rows by band of
// rows: they must still land in drawing order among sloped lines, and a band copied down must
// leave each row's other pixels as they were.
TEST(TRasterCanvas, AreasStraightAndSlopedLinesLandInDrawingOrder) {
  TRasterCanvas c = RedPenOnBlueBrush(8, 6, 1, TPenStyle::psInsideFrame);
  c.MoveTo(0, 0);
  c.LineTo(7, 5);
  c.Pen.Color = clBlue;
  c.Rectangle(2, 1, 6, 5);
  c.Pen.Color = clRed;
  c.MoveTo(3, 0);
  c.LineTo(3, 6);
  c.Pen.Color = clBlue;
  c.MoveTo(7, 0);
  c.LineTo(0, 3);
  c.Pen.Color = clRed;
  c.Brush.Color = clWhite;
  c.Rectangle(5, 2, 8, 6);
  EXPECT_EQ(Picture(c),
            "R..R..BB\n"
            ".RBRBB..\n"
            "..BBBRRR\n"
            ".BBRBR.R\n"
            "..BRBR.R\n"
            "...R.RRR\n");
}

// A pen keeps its whole width wherever it stands: from off the buffer it still reaches in.
TEST(TRasterCanvas, AWidePenOffTheBufferReachesIntoIt) {
  TRasterCanvas c = RedPenOnBlueBrush(6, 3, 21, TPenStyle::psSolid);
  c.MoveTo(14, -5);
  c.LineTo(14, 10);
  c.Pen.Color = clBlue;
  c.Rectangle(-30, 1, -8, 2);
  EXPECT_EQ(Picture(c),
            "BB..RR\n"
            "BB..RR\n"
            "BB..RR\n");
}

TEST(TRasterCanvas, ClipsLinesFromFarOutsideToTheBuffer) {
  TRasterCanvas c = RedPenOnBlueBrush(5, 3, 1, TPenStyle::psSolid);
  c.MoveTo(INT_MIN, 1);
  c.LineTo(INT_MAX, 1);
  c.MoveTo(3, INT_MAX);
  c.LineTo(3, INT_MIN);
  c.MoveTo(INT_MIN, INT_MIN);
  c.LineTo(INT_MAX, INT_MIN + 5);
  EXPECT_EQ(Picture(c),
            "...R.\n"
            "RRRRR\n"
            "...R.\n");
}

TEST(TRasterCanvas, NeverWritesOutsideItsBuffer) {
  struct Size {
    int w, h;
  };
  for (Size size : {Size{0, 0}, Size{1, 1}, Size{14, 1}, Size{3, 2}, Size{-4, 9}}) {
    for (int penWidth : {INT_MIN, 0, 1, 2, 3, 7, INT_MAX}) {
      TRasterCanvas c(size.w, size.h);
      c.Pen.Width = penWidth;
      for (TPenStyle style : {TPenStyle::psSolid, TPenStyle::psInsideFrame}) {
        c.Pen.Style = style;
        c.Rectangle(INT_MIN, INT_MIN, INT_MAX, INT_MAX);
        c.Rectangle(-3, -3, 2, 2);
        c.MoveTo(INT_MIN, INT_MAX);
        c.LineTo(INT_MAX, INT_MIN);
        c.LineTo(0, 0);
        c.LineTo(1, 100);
      }
      EXPECT_EQ(c.Pixel(-1, 0), 0u);
      EXPECT_EQ(c.Pixel(size.w, size.h), 0u);
    }
  }
}

}  // namespace
