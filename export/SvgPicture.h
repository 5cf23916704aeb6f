#pragma once

#include <QByteArray>
#include <QPaintDevice>
#include <QSize>
#include <QString>
#include <memory>

class SvgPaintEngine;

// A paint device that keeps what a QPainter draws on it as an SVG 1.1 document of vectors and
// text, size pixels wide and high at 96 per inch: paths, polygons, lines, ellipses and text
// with their pens, brushes, transforms and clips. Pictures become embedded PNG images. Brushes
// other than solid ones are written in their colour alone; the long view uses no others.
// Qt's own SVG module is not on every platform the program is built for, so it writes its own.
class SvgPicture final : public QPaintDevice {
 public:
  SvgPicture(QSize size, QString title);
  ~SvgPicture() override;
  SvgPicture(const SvgPicture&) = delete;
  SvgPicture& operator=(const SvgPicture&) = delete;

  // The whole document, once the painter on it has ended.
  QByteArray Document() const;

  QPaintEngine* paintEngine() const override;

 protected:
  int metric(PaintDeviceMetric metric) const override;

 private:
  QSize size_;
  std::unique_ptr<SvgPaintEngine> engine_;
};
