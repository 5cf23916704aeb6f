#pragma once

#include <QLocale>
#include <QRectF>
#include <QString>
#include <array>
#include <optional>
#include <vector>

#include "export/LongViewDays.h"
#include "export/LongViewScene.h"

class QPainter;
class QPen;
struct LongViewPalette;

// The words the picture carries, in the interface's language.
struct LongViewTexts {
  std::array<QString, kCurveCount> Curves;  // the seven cycles, then the average
  QString Today;
  QString Compatibility;
  QLocale Locale;  // month names
};
LongViewTexts EnglishLongViewTexts();

// Where the plot lies in an area: one column per day, the zero line and the amplitude in the
// device's pixels, on which the levels are computed as the main chart computes them.
struct LongViewLayout {
  QRectF Area, Legend, Plot;
  qreal DayWidth = 0;
  qreal MidY = 0;
  int32_t AmplitudePixels = 0;  // device pixels
  qreal Density = 1;
};
LongViewLayout LayOutLongView(const QRectF& area, const LongViewScene& scene,
                              const LongViewTexts& texts, const QFont& font, qreal density);

// The day under an x of the area, as an index into the span; nothing off the plot.
std::optional<int> DayIndexAt(const LongViewLayout& layout, int days, qreal x);

// The chart with its legend, in the area, antialiased. `density` is the device's pixels per
// unit of the painter, so that the curves are computed at its own pixels.
void PaintLongView(QPainter& painter, const LongViewLayout& layout, const LongViewScene& scene,
                   const std::vector<LongViewDay>& days, const LongViewTexts& texts);

// A page: a title line (the name where known and the birth date), the span's dates, then the
// chart across the page's width.
void PaintLongViewPage(QPainter& painter, const QRectF& page, const LongViewScene& scene,
                       const std::vector<LongViewDay>& days, const LongViewTexts& texts,
                       const QString& birthLabel);

// The pen of a curve: the first person's solid or in the palette's dash pattern, the second's
// thinner and dashed; kCurveCount for the second person's legend sample.
QPen LongViewCurvePen(const LongViewPalette& palette, int curve, bool second);

// The curves' pixels for one person: y of each day of the span and one day either side.
std::vector<QPointF> CurvePoints(const LongViewLayout& layout, int curve, int64_t firstOffset,
                                 int days);
