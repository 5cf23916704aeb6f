#include "export/CurveStroke.h"

#include <gtest/gtest.h>
#include <cmath>

namespace {

qreal Length(const std::vector<QLineF>& lines) {
  qreal sum = 0;
  for (const QLineF& line : lines)
    sum += line.length();
  return sum;
}

// Dashes run on across the polyline's vertices: a dash cut by a vertex goes on after it.
TEST(CurveStroke, DashesRunOnAcrossVertices) {
  const std::vector<QPointF> bent{{0, 0}, {4, 0}, {4, 6}};
  const std::vector<QLineF> dashes = DashedSegments(bent, {5, 2});
  ASSERT_EQ(dashes.size(), 3u);
  EXPECT_EQ(dashes[0], QLineF(0, 0, 4, 0));
  EXPECT_EQ(dashes[1], QLineF(4, 0, 4, 1));  // the first dash's last unit
  EXPECT_EQ(dashes[2], QLineF(4, 3, 4, 6));
}

// Rounding must never stall the walk: thousands of segments whose lengths are no multiple of
// the pattern, with the pattern's share of them dashed.
TEST(CurveStroke, LongCurvesOfShortSegmentsAreDashedInProportion) {
  std::vector<QPointF> points;
  for (int k = 0; k <= 5000; ++k)
    points.emplace_back(k * 0.37, 100 * std::sin(k * 0.01));
  qreal length = 0;
  for (size_t i = 0; i + 1 < points.size(); ++i)
    length += QLineF(points[i], points[i + 1]).length();
  const std::vector<QLineF> dashes = DashedSegments(points, {3.75, 2.5});
  EXPECT_NEAR(Length(dashes) / length, 3.75 / 6.25, 0.01);
}

TEST(CurveStroke, TheSmoothCurvePassesThroughEveryPoint) {
  const std::vector<QPointF> points{{0, 0}, {10, 5}, {20, -3}, {30, 8}};
  const std::vector<QPointF> smooth = SmoothThrough(points, 8);
  ASSERT_EQ(smooth.size(), 25u);
  for (size_t i = 0; i < points.size(); ++i)
    EXPECT_EQ(smooth[i * 8], points[i]);
}

}  // namespace
