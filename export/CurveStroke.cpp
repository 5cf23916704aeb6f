/*
 * Prepares curves as lists of short straight lines and draws them. SmoothThrough adds points
 * between the given ones, DashedSegments cuts a polyline into its visible dashes, and StrokeCurve
 * draws either the plain segments or those dashes. SmoothThrough is a separate step: StrokeCurve
 * joins the points it gets by straight lines, so a caller who wants a smooth curve smooths first.
 */
#include "export/CurveStroke.h"

#include <QPainter>
#include <QPen>
#include <cmath>

std::vector<QPointF> SmoothThrough(const std::vector<QPointF>& points, int steps) {
  if (points.size() < 3 || steps < 2) return points;
  std::vector<QPointF> smooth;
  // Each span gives its start and steps - 1 points inside it, and the last point is added once at
  // the end: 4 points at 8 steps make 25.
  smooth.reserve((points.size() - 1) * size_t(steps) + 1);
  for (size_t i = 0; i + 1 < points.size(); ++i) {
    // The first and last spans lack a neighbour on one side, so the end point stands in for it.
    const QPointF& p0 = points[i == 0 ? 0 : i - 1];
    const QPointF& p1 = points[i];
    const QPointF& p2 = points[i + 1];
    const QPointF& p3 = points[std::min(i + 2, points.size() - 1)];
    // The Bezier segment of the spline from p1 to p2, sampled.
    const QPointF c1 = p1 + (p2 - p0) / 6;
    // A sixth of the distance between the neighbours is a third of the spline's tangent, which is
    // what a cubic Bezier needs.
    const QPointF c2 = p2 - (p3 - p1) / 6;
    smooth.push_back(p1);
    for (int s = 1; s < steps; ++s) {
      const qreal t = qreal(s) / steps;
      const qreal u = 1 - t;
      smooth.push_back(u * u * u * p1 + 3 * u * u * t * c1 + 3 * u * t * t * c2 + t * t * t * p2);
    }
  }
  smooth.push_back(points.back());
  return smooth;
}

std::vector<QLineF> DashedSegments(const std::vector<QPointF>& points,
                                   const QList<qreal>& pattern) {
  std::vector<QLineF> dashes;
  qreal total = 0;
  for (qreal length : pattern)
    total += length;
  // A pattern whose lengths add up to nothing would never move the walk forward.
  if (points.size() < 2 || pattern.isEmpty() || !(total > 0)) return dashes;
  qsizetype piece = 0;      // the dash or gap we are in
  qreal left = pattern[0];  // of its length
  // piece and left live outside this loop, which carries a dash round a vertex. With pattern 3, 2
  // and x running 0, 4, 10, the dashes are 0 to 3 and 5 to 8.
  for (size_t i = 0; i + 1 < points.size(); ++i) {
    const QPointF from = points[i];
    const QPointF step = points[i + 1] - from;
    const qreal length = std::hypot(step.x(), step.y());
    qreal at = 0;
    while (at < length) {
      const qreal end = std::min(length, at + left);
      if (piece % 2 == 0 && end > at)
        dashes.emplace_back(from + step * (at / length), from + step * (end / length));
      // What rounding leaves of a piece too small to move on by ends it, so that the walk
      // always moves on.
      const bool ended = end < length || end <= at;
      left -= end - at;
      at = end;
      if (ended || left <= 0) {
        piece = (piece + 1) % pattern.size();
        left = pattern[piece];
      }
    }
  }
  return dashes;
}

void StrokeCurve(QPainter& painter, const QPen& pen, const std::vector<QPointF>& points) {
  QPen solid = pen;
  // The dashes are already cut, so the pen must not dash them again.
  solid.setStyle(Qt::SolidLine);
  std::vector<QLineF> lines;
  if (pen.style() == Qt::SolidLine) {
    solid.setCapStyle(Qt::FlatCap);
    lines.reserve(points.size());
    for (size_t i = 0; i + 1 < points.size(); ++i)
      lines.emplace_back(points[i], points[i + 1]);
  } else {
    solid.setCapStyle(Qt::FlatCap);
    // Qt gives dash lengths in pen widths: 3, 2 with a pen 2 wide becomes 6, 4 in the points'
    // units.
    QList<qreal> pattern = pen.dashPattern();
    for (qreal& length : pattern)
      length *= pen.widthF();
    lines = DashedSegments(points, pattern);
  }
  painter.setPen(solid);
  painter.drawLines(lines.data(), int(lines.size()));
}
