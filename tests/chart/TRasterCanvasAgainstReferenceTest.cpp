// The raster canvas against the plain pixel-by-pixel one: random sequences of drawing, with
// reads between them so that the kept areas are written at different moments, must leave the
// same pixels. Its fast paths (the kept areas, the copied bands, a line begun deep into its length)
// are chosen by where and how a shape lies, so the shapes reach past every edge, run long and
// short, and come in every pen width the chart uses and some it does not.
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cstdio>
#include <random>
#include <string>
#include <vector>

#include "ReferenceCanvas.h"
#include "chart/TRasterCanvas.h"

namespace {

struct Op {
  enum Kind {
    kRectangle,
    kMoveTo,
    kLineTo,
    kPenWidth,
    kPenStyle,
    kPenColor,
    kBrushColor,
    kReadPixel,  // one pixel of each, compared
    kReadAll,    // the whole buffers, compared
    kSetSize,
  };
  Kind kind;
  int a = 0, b = 0, c = 0, d = 0;
};

struct Sequence {
  int width, height;
  std::vector<Op> ops;
};

constexpr TColor kColors[] = {clWhite, clBlack, clRed, clBlue};
constexpr const char* kColorNames[] = {"clWhite", "clBlack", "clRed", "clBlue"};

// The operation as a line of C++ on a canvas c, so that a failing sequence can be pasted into
// a test of its own.
std::string Describe(const Op& op) {
  char text[96];
  switch (op.kind) {
    case Op::kRectangle:
      std::snprintf(text, sizeof text, "c.Rectangle(%d, %d, %d, %d);", op.a, op.b, op.c, op.d);
      break;
    case Op::kMoveTo:
      std::snprintf(text, sizeof text, "c.MoveTo(%d, %d);", op.a, op.b);
      break;
    case Op::kLineTo:
      std::snprintf(text, sizeof text, "c.LineTo(%d, %d);", op.a, op.b);
      break;
    case Op::kPenWidth:
      std::snprintf(text, sizeof text, "c.Pen.Width = %d;", op.a);
      break;
    case Op::kPenStyle:
      std::snprintf(text, sizeof text, "c.Pen.Style = TPenStyle::%s;",
                    op.a ? "psInsideFrame" : "psSolid");
      break;
    case Op::kPenColor:
      std::snprintf(text, sizeof text, "c.Pen.Color = %s;", kColorNames[op.a]);
      break;
    case Op::kBrushColor:
      std::snprintf(text, sizeof text, "c.Brush.Color = %s;", kColorNames[op.a]);
      break;
    case Op::kReadPixel:
      std::snprintf(text, sizeof text, "c.Pixel(%d, %d);", op.a, op.b);
      break;
    case Op::kReadAll:
      std::snprintf(text, sizeof text, "c.Bits();");
      break;
    case Op::kSetSize:
      std::snprintf(text, sizeof text, "c.SetSize(%d, %d);", op.a, op.b);
      break;
  }
  return text;
}

std::string Describe(const Sequence& s) {
  std::string text =
      "TRasterCanvas c(" + std::to_string(s.width) + ", " + std::to_string(s.height) + ");\n";
  for (const Op& op : s.ops)
    text += Describe(op) + '\n';
  return text;
}

template <typename Canvas>
void Draw(const Op& op, Canvas& c) {
  switch (op.kind) {
    case Op::kRectangle:
      c.Rectangle(op.a, op.b, op.c, op.d);
      break;
    case Op::kMoveTo:
      c.MoveTo(op.a, op.b);
      break;
    case Op::kLineTo:
      c.LineTo(op.a, op.b);
      break;
    case Op::kPenWidth:
      c.Pen.Width = op.a;
      break;
    case Op::kPenStyle:
      c.Pen.Style = op.a ? TPenStyle::psInsideFrame : TPenStyle::psSolid;
      break;
    case Op::kPenColor:
      c.Pen.Color = kColors[op.a];
      break;
    case Op::kBrushColor:
      c.Brush.Color = kColors[op.a];
      break;
    case Op::kSetSize:
      c.SetSize(op.a, op.b);
      break;
    case Op::kReadPixel:
    case Op::kReadAll:
      break;
  }
}

std::string PixelDifference(int x, int y, uint32_t fast, uint32_t plain) {
  char text[96];
  std::snprintf(text, sizeof text, "pixel (%d, %d) is %08X on the canvas but %08X on the reference",
                x, y, fast, plain);
  return text;
}

// The first pixel, row by row, where the two differ; empty when they agree.
std::string FirstDifference(const TRasterCanvas& fast, const ReferenceCanvas& plain) {
  if (fast.Width() != plain.Width() || fast.Height() != plain.Height()) return "sizes differ";
  const uint32_t* bits = fast.Bits();
  for (int y = 0; y < plain.Height(); ++y) {
    for (int x = 0; x < plain.Width(); ++x) {
      const uint32_t p = bits[static_cast<size_t>(y) * static_cast<size_t>(plain.Width()) +
                              static_cast<size_t>(x)];
      if (p != plain.Pixel(x, y)) return PixelDifference(x, y, p, plain.Pixel(x, y));
    }
  }
  return {};
}

// Runs the sequence on both canvases, comparing at every read and at the end. Empty when they
// agree; otherwise the first difference and the operation after which it was seen.
std::string Difference(const Sequence& s) {
  TRasterCanvas fast(s.width, s.height);
  ReferenceCanvas plain(s.width, s.height);
  for (size_t i = 0; i < s.ops.size(); ++i) {
    const Op& op = s.ops[i];
    Draw(op, fast);
    Draw(op, plain);
    std::string difference;
    if (op.kind == Op::kReadPixel && fast.Pixel(op.a, op.b) != plain.Pixel(op.a, op.b))
      difference = PixelDifference(op.a, op.b, fast.Pixel(op.a, op.b), plain.Pixel(op.a, op.b));
    if (op.kind == Op::kReadAll) difference = FirstDifference(fast, plain);
    if (!difference.empty()) return difference + ", read by operation " + std::to_string(i + 1);
  }
  const std::string difference = FirstDifference(fast, plain);
  return difference.empty() ? difference : difference + ", at the end";
}

// The sequence with every operation left out whose absence keeps a difference, so that a
// report shows only what it takes.
Sequence Shortened(Sequence s) {
  for (bool shorter = true; shorter;) {
    shorter = false;
    for (size_t i = s.ops.size(); i-- > 0;) {
      Sequence without = s;
      without.ops.erase(without.ops.begin() + static_cast<std::ptrdiff_t>(i));
      if (Difference(without).empty()) continue;
      s = std::move(without);
      shorter = true;
    }
  }
  return s;
}

// One random sequence per seed, the same on every machine: mt19937's output is fixed by the
// standard, and only its raw numbers are used.
class SequenceMaker {
 public:
  explicit SequenceMaker(uint32_t seed) : random_(seed) {}

  Sequence Make() {
    Sequence s{0, 0, {}};
    MakeSize(s.width, s.height);
    Sized(s.width, s.height);
    // Long sequences keep more areas than the canvas holds back at once.
    const int count = Below(8) == 0 ? Between(60, 160) : Between(1, 30);
    while (static_cast<int>(s.ops.size()) < count) {
      if (Below(40) == 0) {
        LongLineAcross(s.ops);
      } else {
        s.ops.push_back(MakeOp());
      }
    }
    return s;
  }

 private:
  int Below(int n) { return static_cast<int>(random_() % static_cast<uint32_t>(n)); }
  int Between(int low, int high) { return low + Below(high - low + 1); }

  void MakeSize(int& width, int& height) {
    switch (Below(10)) {
      case 0:  // nothing, a line, a point, or a negative size that counts as nothing
        width = Between(-2, 3);
        height = Between(-2, 3);
        break;
      case 1:  // wide enough for the long runs of whole rows
        width = Between(25, 130);
        height = Between(1, 40);
        break;
      case 2:  // a strip that holds thousands of steps of a long line, along either axis
        width = Between(1500, 2500);
        height = Between(1, 5);
        if (Below(2)) std::swap(width, height);
        break;
      default:
        width = Between(4, 24);
        height = Between(4, 24);
    }
  }

  // Mostly on the buffer or just past its edges; some far off, some at the ends of the range.
  int Coordinate(int extent) {
    switch (Below(20)) {
      case 0: {
        constexpr int kEnds[] = {INT_MIN, INT_MIN + 1, INT_MAX - 1, INT_MAX};
        return kEnds[Below(4)];
      }
      case 1:
      case 2:
        return Between(-100000, 100000);
      case 3:
      case 4:
      case 5:
        return Between(-2 * extent - 8, 3 * extent + 8);
      default:
        return Between(-3, extent + 3);
    }
  }

  // Straight lines, one-pixel steps and diagonals are the cases the canvas treats apart.
  int Toward(int from, int extent) {
    switch (Below(6)) {
      case 0:
        return from;
      case 1:
        return from == INT_MAX ? from - 1 : from + Below(2);
      case 2:
        return from == INT_MIN ? from + 1 : from - Below(2);
      default:
        return Coordinate(extent);
    }
  }

  int PenWidth() {
    constexpr int kWidths[] = {INT_MIN, 0, 1, 1, 1, 1, 2, 2, 3, 3, 4, 5, 6, 9, 40, INT_MAX};
    const int pick = Below(static_cast<int>(std::size(kWidths)) + 2);
    return pick < static_cast<int>(std::size(kWidths)) ? kWidths[pick] : Between(10, 80);
  }

  Op MakeOp() {
    const int roll = Below(100);
    if (roll < 28)
      return {Op::kRectangle, Coordinate(width_), Coordinate(height_), Coordinate(width_),
              Coordinate(height_)};
    if (roll < 38) return Moved(Op::kMoveTo, Coordinate(width_), Coordinate(height_));
    if (roll < 70) {
      // One line in ten a diagonal, which either axis could count as the longer.
      if (Below(10) == 0 && penX_ > INT_MIN + 50 && penX_ < INT_MAX - 50 && penY_ > INT_MIN + 50 &&
          penY_ < INT_MAX - 50) {
        const int run = Between(-40, 40);
        return Moved(Op::kLineTo, penX_ + run, penY_ + (Below(2) ? run : -run));
      }
      return Moved(Op::kLineTo, Toward(penX_, width_), Toward(penY_, height_));
    }
    if (roll < 77) return {Op::kPenWidth, PenWidth()};
    if (roll < 81) return {Op::kPenStyle, Below(2)};
    if (roll < 87) return {Op::kPenColor, Below(4)};
    if (roll < 92) return {Op::kBrushColor, Below(4)};
    if (roll < 97) return {Op::kReadPixel, Between(-1, width_), Between(-1, height_)};
    if (roll < 99) return {Op::kReadAll};
    int width, height;
    MakeSize(width, height);
    Sized(width, height);
    return {Op::kSetSize, width, height};
  }

  void Sized(int width, int height) {
    width_ = std::max(width, 0);
    height_ = std::max(height, 0);
  }

  // From far before the buffer to far past it along one axis, within it or nearly along the
  // other: the steps on the buffer lie thousands of steps into the line. Half of them make the
  // closest call a line of their length can make on the buffer: rise * i / length a hair (1 / (2 *
  // length)) below a half at a step i there.
  void LongLineAcross(std::vector<Op>& ops) {
    const bool xMajor = Below(2) == 0;
    const int along = std::max(xMajor ? width_ : height_, 1);
    const int across = xMajor ? height_ : width_;
    const int sa = Below(2) ? 1 : -1, sb = Below(2) ? 1 : -1;
    int from, to, side0, side1;
    if (Below(2)) {
      const int before = Between(1000, 120000), past = Between(1000, 120000);
      from = sa > 0 ? -before : along - 1 + before;
      to = sa > 0 ? along - 1 + past : -past;
      side0 = Between(-1, across);
      side1 = Between(-1, across);
    } else {
      // At step i = (length - 1) / (2 * rise), rise * i / length = 1/2 - 1 / (2 * length).
      const int rise = Between(1, std::clamp(across - 1, 1, 200));
      const int i = Between(500, 100000 / rise);
      const int length = 2 * i * rise + 1;
      from = Between(0, along - 1) - sa * i;
      to = from + sa * length;
      side0 = sb > 0 ? Between(-1, across - rise) : Between(rise - 1, across);
      side1 = side0 + sb * rise;
    }
    ops.push_back(xMajor ? Moved(Op::kMoveTo, from, side0) : Moved(Op::kMoveTo, side0, from));
    ops.push_back(xMajor ? Moved(Op::kLineTo, to, side1) : Moved(Op::kLineTo, side1, to));
  }

  Op Moved(Op::Kind kind, int x, int y) {
    penX_ = x;
    penY_ = y;
    return {kind, x, y};
  }

  std::mt19937 random_;
  int width_ = 0, height_ = 0;
  int penX_ = 0, penY_ = 0;
};

TEST(TRasterCanvasAgainstReference, RandomSequencesLeaveTheSamePixels) {
  constexpr uint32_t kFirstSeed = 1, kSequences = 3000;
  for (uint32_t seed = kFirstSeed; seed < kFirstSeed + kSequences; ++seed) {
    const Sequence s = SequenceMaker(seed).Make();
    if (Difference(s).empty()) continue;
    const Sequence shortest = Shortened(s);
    ADD_FAILURE() << "The sequence of seed " << seed << " (SequenceMaker(" << seed
                  << ").Make()), shortened to what still differs: " << Difference(shortest) << "\n"
                  << Describe(shortest);
    return;  // one report is enough to start from
  }
}

}  // namespace
