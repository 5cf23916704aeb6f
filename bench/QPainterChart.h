#pragma once

#include <cstdint>

#include "model/TDateTime.h"

class QImage;

// The chart as a Qt program would paint it with QPainter on a QImage of the chart's size: the
// same frame, viewed-day band, day grid, zero line and five curves through the same samples, at
// the same pen widths and colours. Drawn at ratio 1; the dates must give a day offset.
void DrawChartWithQPainter(QImage& image, TDateTime viewDate, TDateTime birthDate,
                           int16_t curveWidth, bool antialiased);
