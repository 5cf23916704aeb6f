/*
 * Fills a palette in two steps: the frame colours depend on light or dark alone, the curve colours
 * on the kind as well. Both kinds address a curve by its index, so the order of the colour tables
 * is the order of the curves. The contrast calculation uses none of this and works on two colours'
 * red, green and blue, leaving alpha aside.
 */
#include "export/LongViewPalette.h"

#include <cmath>

#include "model/Cycle.h"

namespace {

QColor FromTColor(TColor color) {
  return QColor(color.Red, color.Green, color.Blue);
}

// The secondary cycles and the average in the main chart's manner: plain, saturated colours.
constexpr std::array<QRgb, 3> kStandardSecondary{0xff8000, 0x008080, 0x800080};

// Okabe and Ito's eight colours: vermillion, blue, bluish green, reddish purple, orange, sky
// blue, yellow; black (white on dark) for the average.
constexpr std::array<QRgb, 7> kOkabeIto{0xd55e00, 0x0072b2, 0x009e73, 0xcc79a7,
                                        0xe69f00, 0x56b4e9, 0xf0e442};

void SetFrame(LongViewPalette& palette, bool dark) {
  if (dark) {
    palette.Background = QColor(0x1e, 0x1e, 0x1e);
    palette.Text = QColor(0xe8, 0xe8, 0xe8);
    palette.Grid = QColor(0x8c, 0x8c, 0x8c);
    palette.Weekend = QColor(0x2a, 0x2a, 0x2a);
    palette.Band = QColor(0x00, 0x4d, 0x4d);
    palette.Today = QColor(0xff, 0x80, 0x80);
    palette.Critical = QColor(0x3a, 0x2a, 0x10);
    palette.Pointer = QColor(0xff, 0xff, 0xff, 0x30);
  } else {
    palette.Background = Qt::white;
    palette.Text = Qt::black;
    palette.Grid = QColor(0x76, 0x76, 0x76);
    palette.Weekend = QColor(0xf2, 0xf2, 0xf2);
    palette.Band = QColor(0xc8, 0xff, 0xff);  // the main chart's aqua, lightened
    palette.Today = QColor(0xc0, 0x00, 0x00);
    palette.Critical = QColor(0xff, 0xec, 0xc8);
    palette.Pointer = QColor(0x00, 0x00, 0x00, 0x20);
  }
}

// Undoes the sRGB curve for a channel from 0 to 255, giving 0 to 1. Channel 10 (0.039) still lies
// on the straight part, 11 (0.043) on the power curve.
double Linear(int channel) {
  const double c = channel / 255.0;
  return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

double Luminance(const QColor& color) {
  return 0.2126 * Linear(color.red()) + 0.7152 * Linear(color.green()) +
         0.0722 * Linear(color.blue());
}

}  // namespace

LongViewPalette PaletteOf(LongViewPaletteKind kind, bool dark) {
  LongViewPalette palette;
  SetFrame(palette, dark);
  if (kind == LongViewPaletteKind::Standard) {
    for (size_t i = 0; i < kCycles.size(); ++i)
      palette.Curves[i] = FromTColor(CycleTable(kCycles[i]).Color);
    // These follow directly after the primary cycles. Together the two runs have to end just below
    // kAverageCurve, or a curve is left without a colour.
    for (size_t i = 0; i < kStandardSecondary.size(); ++i)
      palette.Curves[kCycles.size() + i] = QColor::fromRgb(kStandardSecondary[i]);
    palette.Curves[kAverageCurve] = FromTColor(kAverageInfo.Color);
    return palette;
  }
  for (size_t i = 0; i < kOkabeIto.size(); ++i)
    palette.Curves[i] = QColor::fromRgb(kOkabeIto[i]);
  palette.Curves[kAverageCurve] = dark ? Qt::white : Qt::black;
  // One pattern per curve index, dash and gap lengths in turn; the first curve stays solid.
  palette.Dashes = {QList<qreal>{},     {6, 3},  {1, 2}, {6, 2, 1, 2},
                    {6, 2, 1, 2, 1, 2}, {10, 4}, {3, 3}, {12, 2, 2, 2}};
  return palette;
}

double ContrastRatio(const QColor& a, const QColor& b) {
  // The added 0.05 keeps black from dividing by zero: white on black gives 1.05 / 0.05 = 21.
  const double la = Luminance(a) + 0.05;
  const double lb = Luminance(b) + 0.05;
  return la > lb ? la / lb : lb / la;
}
