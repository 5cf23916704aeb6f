#include "components/TScreen.h"

#include <QBitmap>
#include <QFile>
#include <QImage>
#include <QRegularExpression>
#include <algorithm>
#include <map>

namespace {

std::map<int, QCursor>& Registry() {
  static std::map<int, QCursor> cursors;
  return cursors;
}

// The number on a "#define <name>_<suffix> N" line of an X bitmap, or 0 when the file has none.
int DefinedNumber(const QString& text, const QString& suffix) {
  const QRegularExpression line(QStringLiteral("^#define\\s+\\S*_%1\\s+(-?\\d+)").arg(suffix),
                                QRegularExpression::MultilineOption);
  const QRegularExpressionMatch match = line.match(text);
  return match.hasMatch() ? match.captured(1).toInt() : 0;
}

}  // namespace

void TScreen::SetCursor(int number, const QCursor& cursor) {
  Registry()[number] = cursor;
}

QCursor TScreen::Cursor(int number) {
  const auto found = Registry().find(number);
  return found != Registry().end() ? found->second : QCursor(Qt::ArrowCursor);
}

QCursor LoadCursorResource(const QString& resourcePath) {
  QFile file(resourcePath);
  if (!file.open(QIODevice::ReadOnly)) return QCursor(Qt::ArrowCursor);
  const QByteArray data = file.readAll();
  const QImage picture = QImage::fromData(data, "XBM");
  if (picture.isNull()) return QCursor(Qt::ArrowCursor);

  // Set bits read as black; the bitmap makes black its set bits again, so the picture serves as
  // both the cursor's shape and its mask.
  const QBitmap bitmap = QBitmap::fromImage(picture, Qt::ThresholdDither);
  const QString text = QString::fromLatin1(data);
  const int hotX = std::clamp(DefinedNumber(text, QStringLiteral("x_hot")), 0, picture.width() - 1);
  const int hotY =
      std::clamp(DefinedNumber(text, QStringLiteral("y_hot")), 0, picture.height() - 1);
  return QCursor(bitmap, bitmap, hotX, hotY);
}
