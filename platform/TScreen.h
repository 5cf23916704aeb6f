#pragma once

#include <QCursor>
#include <QRect>
#include <QString>
#include <optional>

// Numbered cursors, as the program registers them at start and its controls ask for them.
inline constexpr int crDefault = 0;
inline constexpr int crChartLeft = 100;
inline constexpr int crChartRight = 101;

// The primary screen's whole area and its work area (the whole area less the desktop's panels
// and docks), in global pixels.
struct ScreenAreas {
  QRect Whole;
  QRect WorkArea;
};

class TScreen {
 public:
  static void SetCursor(int number, const QCursor& cursor);
  // The registered cursor, or the default arrow for a number nobody registered.
  static QCursor Cursor(int number);

  // The primary screen's areas, or the ones put in place; empty without a screen.
  static ScreenAreas Areas();
  // Puts a screen of these areas in place of the primary screen and returns the ones it
  // replaces; nullopt gives the real one back.
  static std::optional<ScreenAreas> SetAreas(std::optional<ScreenAreas> areas);
};

// Loads a monochrome cursor from an X bitmap resource (":/MYLEFT"): set bits are black and
// opaque, clear bits transparent; the hot spot comes from the file's x_hot and y_hot and, when it
// lies outside the picture, moves to the nearest pixel inside. Gives the default arrow when the
// resource cannot be read.
QCursor LoadCursorResource(const QString& resourcePath);
