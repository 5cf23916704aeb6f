#pragma once

#include <QBrush>
#include <QColor>
#include <QGradient>
#include <QPainter>
#include <QRect>
#include <cmath>

// How wide a focus mark is: the least that reads as a frame rather than a hairline.
inline constexpr int kFocusMarkWidth = 2;

// Black or white, whichever stands out more against the colour a focus mark covers: against
// any colour one of them reaches 4.5:1 or more.
inline QColor FocusInk(const QColor& covered) {
  // Relative luminance, with the sRGB curve; black stands out more above the midpoint of 0.179.
  auto linear = [](double c) {
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
  };
  const double luminance = 0.2126 * linear(covered.redF()) + 0.7152 * linear(covered.greenF()) +
                           0.0722 * linear(covered.blueF());
  return luminance > 0.179 ? QColor(Qt::black) : QColor(Qt::white);
}

// The stops of a gradient of FocusInk over a face painted with `face`'s stops, so that a mark
// drawn with it stands out all across a shaded face: it turns from black to white where the
// face turns dark.
inline QGradientStops FocusInkStops(const QGradientStops& face) {
  if (face.isEmpty()) return {};
  auto faceAt = [&face](double t) {
    if (t <= face.front().first) return face.front().second;
    for (qsizetype i = 1; i < face.size(); ++i) {
      const auto& [t0, c0] = face[i - 1];
      const auto& [t1, c1] = face[i];
      if (t > t1) continue;
      const double f = t1 > t0 ? (t - t0) / (t1 - t0) : 1;
      return QColor::fromRgbF(float(c0.redF() + f * (c1.redF() - c0.redF())),
                              float(c0.greenF() + f * (c1.greenF() - c0.greenF())),
                              float(c0.blueF() + f * (c1.blueF() - c0.blueF())));
    }
    return face.back().second;
  };
  constexpr int kSamples = 64;
  QGradientStops ink{{0.0, FocusInk(faceAt(0.0))}};
  for (int i = 1; i <= kSamples; ++i) {
    const double t = double(i) / kSamples;
    const QColor next = FocusInk(faceAt(t));
    if (next == ink.back().second) continue;
    // A sharp change halfway between the samples.
    const double edge = t - 0.5 / kSamples;
    ink.append({edge, ink.back().second});
    ink.append({edge + 1e-6, next});
  }
  ink.append({1.0, ink.back().second});
  return ink;
}

// The solid frame that shows where the keyboard is, kFocusMarkWidth pixels wide just inside
// `area`, drawn without smoothing so that it stays crisp on any face.
inline void DrawFocusMark(QPainter& painter, const QRect& area, const QColor& ink) {
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing, false);
  painter.setPen(Qt::NoPen);
  painter.setBrush(ink);
  const int w = kFocusMarkWidth;
  painter.drawRect(area.left(), area.top(), area.width(), w);
  painter.drawRect(area.left(), area.bottom() + 1 - w, area.width(), w);
  painter.drawRect(area.left(), area.top() + w, w, area.height() - 2 * w);
  painter.drawRect(area.right() + 1 - w, area.top() + w, w, area.height() - 2 * w);
  painter.restore();
}

// The same mark as a ring just inside the ellipse that `area` bounds, for a round control.
inline void DrawFocusRing(QPainter& painter, const QRectF& area, const QBrush& ink) {
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing, true);
  painter.setPen(QPen(ink, kFocusMarkWidth));
  painter.setBrush(Qt::NoBrush);
  const double half = kFocusMarkWidth / 2.0;
  painter.drawEllipse(area.adjusted(half, half, -half, -half));
  painter.restore();
}
