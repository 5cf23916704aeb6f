#pragma once

#include <QCursor>
#include <QString>

// Numbered cursors, as the program registers them at start and its controls ask for them.
inline constexpr int crDefault = 0;
inline constexpr int crChartLeft = 100;
inline constexpr int crChartRight = 101;

class TScreen {
 public:
  static void SetCursor(int number, const QCursor& cursor);
  // The registered cursor, or the default arrow for a number nobody registered.
  static QCursor Cursor(int number);
};

// Loads a monochrome cursor from an X bitmap resource (":/MYLEFT"): set bits are black and
// opaque, clear bits transparent; the hot spot comes from the file's x_hot and y_hot and, when it
// lies outside the picture, moves to the nearest pixel inside. Gives the default arrow when the
// resource cannot be read.
QCursor LoadCursorResource(const QString& resourcePath);
