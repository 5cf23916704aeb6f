/*
 * Reads each pixel's four direct neighbours from an ARGB copy and writes its 2 x 2 block into a
 * new image, so earlier results never feed later ones.
 */
#include "components/Scale2x.h"

QImage Scale2x(const QImage& picture) {
  const QImage source = picture.convertToFormat(QImage::Format_ARGB32);
  const int w = source.width(), h = source.height();
  QImage doubled(2 * w, 2 * h, QImage::Format_ARGB32);
  // A neighbour beyond the edge counts as the pixel itself.
  auto at = [&](int x, int y, QRgb self) {
    return x < 0 || y < 0 || x >= w || y >= h ? self : source.pixel(x, y);
  };
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      const QRgb p = source.pixel(x, y);
      const QRgb up = at(x, y - 1, p), down = at(x, y + 1, p);
      const QRgb left = at(x - 1, y, p), right = at(x + 1, y, p);
      // With up and left black and the pixel, down and right white, the upper left corner alone
      // turns black. A neighbour equal to its opposite leaves the whole block plain.
      const bool across = up != down && left != right;
      doubled.setPixel(2 * x, 2 * y, across && left == up ? left : p);
      doubled.setPixel(2 * x + 1, 2 * y, across && up == right ? right : p);
      doubled.setPixel(2 * x, 2 * y + 1, across && left == down ? left : p);
      doubled.setPixel(2 * x + 1, 2 * y + 1, across && down == right ? right : p);
    }
  }
  return doubled;
}
