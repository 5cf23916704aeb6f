/*
 * Presents a canvas's pixel memory to Qt, four bytes a pixel with unpadded rows.
 */
#include "export/CanvasImage.h"

QImage CanvasImage(const TRasterCanvas& canvas) {
  return QImage(reinterpret_cast<const uchar*>(canvas.Bits()), canvas.Width(), canvas.Height(),
                qsizetype{canvas.Width()} * 4, QImage::Format_RGB32);
}
