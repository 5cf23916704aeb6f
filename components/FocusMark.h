#pragma once

#include <QColor>
#include <QPainter>
#include <QRect>

// The dotted rectangle that shows where the keyboard is, drawn just inside `area` without
// smoothing, so that it stays one crisp pixel wide on any face.
inline void DrawFocusMark(QPainter& painter, const QRect& area, const QColor& ink) {
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing, false);
  painter.setPen(QPen(ink, 1, Qt::DotLine));
  painter.setBrush(Qt::NoBrush);
  painter.drawRect(area.adjusted(0, 0, -1, -1));
  painter.restore();
}
