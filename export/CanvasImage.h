#pragma once

#include <QImage>

#include "chart/TRasterCanvas.h"

// The canvas's pixels as an image, wrapped as they lie without a copy: valid while the canvas
// is unchanged.
QImage CanvasImage(const TRasterCanvas& canvas);
