#pragma once

#include <QLineF>
#include <QList>
#include <QPointF>
#include <vector>

class QPainter;
class QPen;

// Curves stroked as separate segments. QPainter strokes a polyline or a path as one outline that
// it then fills, which costs a good hundred times more on a long curve over a large image than
// the same segments drawn one by one; the round caps join the segments as round joins would.

// Through every point, as a Catmull-Rom spline, flattened to `steps` segments between two
// points: smooth, and passing through each point exactly.
std::vector<QPointF> SmoothThrough(const std::vector<QPointF>& points, int steps);

// The dashes of a polyline, continuous across its vertices: `pattern` gives the lengths of the
// dashes and gaps in turn, in the points' units.
std::vector<QLineF> DashedSegments(const std::vector<QPointF>& points, const QList<qreal>& pattern);

// The polyline in the pen's colour and width; a pen with a dash pattern gets its dashes.
void StrokeCurve(QPainter& painter, const QPen& pen, const std::vector<QPointF>& points);
