#pragma once

#include <QImage>
#include <QPainter>
#include <QSize>

// The printed chart's size in printer pixels on a printable area of pageWidth × pageHeight:
// half the page's shorter side along that side, the other side in the chart's proportion, each
// rounded to the nearest pixel with halves to even. A picture that would not fit the area is
// shrunk to fit it, keeping the proportion. Empty when the chart or the area is.
QSize PrintedPictureSize(int pageWidth, int pageHeight, int chartWidth, int chartHeight);

// Draws the picture enlarged to `size` at the canvas's origin, each of its pixels a solid block:
// one filled rectangle per run of equal pixels in a row, reaching down over the rows equal to
// that row, so no printing path can smooth or recompress it.
void DrawEnlarged(QPainter& canvas, const QImage& picture, QSize size);
