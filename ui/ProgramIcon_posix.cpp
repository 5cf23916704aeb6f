#include <QFile>
#include <QIconEngine>
#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <QSharedPointer>
#include <QSvgRenderer>

#include "ui/ProgramIcon.h"

namespace {

// The sizes offered to the desktop, which picks among them for the window's icon
// (_NET_WM_ICON) and a StatusNotifierItem's: those of the Windows icon up to 128, and the tray's
// 22. Each goes into the window's property at the screen's scale, so none is larger than a
// window switcher shows. A size asked directly is drawn as asked.
const QList<QSize> kOfferedSizes{{16, 16}, {20, 20}, {22, 22}, {24, 24}, {32, 32},  {40, 40},
                                 {48, 48}, {64, 64}, {80, 80}, {96, 96}, {128, 128}};

// Draws the program's picture afresh at every size asked, with no icon engine plugin: Qt's
// own for SVG is a plugin that an installed or unpacked program might not find. The drawing is
// read when it is first drawn, which a start without a desktop never pays for.
class DrawnIconEngine final : public QIconEngine {
 public:
  explicit DrawnIconEngine(QString file) : file_(std::move(file)) {}

  void paint(QPainter* painter, const QRect& rect, QIcon::Mode, QIcon::State) override {
    const int side = qMin(rect.width(), rect.height());
    QRect square(0, 0, side, side);
    square.moveCenter(rect.center());
    Drawing().render(painter, square);
  }

  QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    paint(&painter, image.rect(), mode, state);
    painter.end();
    return QPixmap::fromImage(std::move(image));
  }

  QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override { return kOfferedSizes; }
  QIconEngine* clone() const override { return new DrawnIconEngine(*this); }
  QString key() const override { return QStringLiteral("DrawnIconEngine"); }
  bool isNull() override { return !QFile::exists(file_); }

 private:
  QSvgRenderer& Drawing() {
    if (!drawing_) drawing_ = QSharedPointer<QSvgRenderer>::create(file_);
    return *drawing_;
  }

  QString file_;
  QSharedPointer<QSvgRenderer> drawing_;  // shared with the copies made after it was read
};

}  // namespace

QIcon ProgramIcon() {
  return QIcon(new DrawnIconEngine(QStringLiteral(":/ondulor.svg")));
}
