#include "platform/TScreen.h"

#include <QBitmap>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QScreen>
#include <algorithm>
#include <map>
#include <utility>

namespace {

std::map<int, QCursor>& Registry() {
  static std::map<int, QCursor> cursors;
  return cursors;
}

std::optional<ScreenAreas>& PutAreas() {
  static std::optional<ScreenAreas> areas;
  return areas;
}

// The number on the first "#define <name>_<suffix> N" line of an X bitmap, or 0 when the file
// has none. Read word by word: a pattern would be compiled afresh for every cursor at start.
int DefinedNumber(const QByteArray& text, const QByteArray& suffix) {
  for (const QByteArray& line : text.split('\n')) {
    const QList<QByteArray> words = line.simplified().split(' ');
    if (words.size() < 3 || words[0] != "#define" || !words[1].endsWith('_' + suffix)) continue;
    bool isNumber = false;
    const int number = words[2].toInt(&isNumber);
    if (isNumber) return number;
  }
  return 0;
}

}  // namespace

void TScreen::SetCursor(int number, const QCursor& cursor) {
  Registry()[number] = cursor;
}

QCursor TScreen::Cursor(int number) {
  const auto found = Registry().find(number);
  return found != Registry().end() ? found->second : QCursor(Qt::ArrowCursor);
}

ScreenAreas TScreen::Areas() {
  if (PutAreas()) return *PutAreas();
  const QScreen* screen = QGuiApplication::primaryScreen();
  if (!screen) return {};
  return {screen->geometry(), screen->availableGeometry()};
}

std::optional<ScreenAreas> TScreen::SetAreas(std::optional<ScreenAreas> areas) {
  return std::exchange(PutAreas(), areas);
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
  const int hotX = std::clamp(DefinedNumber(data, "x_hot"), 0, picture.width() - 1);
  const int hotY = std::clamp(DefinedNumber(data, "y_hot"), 0, picture.height() - 1);
  return QCursor(bitmap, bitmap, hotX, hotY);
}
