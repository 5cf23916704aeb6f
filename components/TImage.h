#pragma once

#include <QImage>
#include <QList>
#include <QWidget>
#include <optional>

#include "chart/TRasterCanvas.h"

// The chart control: shows a raster canvas as it is, reports clicks and pointer moves in its
// own pixels, and carries a hint and a cursor like any control. Tab gives it the focus (a click
// does not); it then reports the arrow and page keys and draws a focus mark where it is told.
class TImage : public QWidget {
  Q_OBJECT

 public:
  explicit TImage(QWidget* parent = nullptr);

  // The canvas, sized to cover the control as it is now in the screen's own pixels: on a
  // high-density screen PixelRatio() of them to each of the control's.
  TRasterCanvas& Canvas();
  double PixelRatio() const;
  // Repaints the control at once with the canvas as it stands.
  void Refresh();
  // A copy of what the control shows: the canvas, white where it does not reach, in the
  // screen's pixels (its device pixel ratio says how many make one of the control's).
  QImage Picture() const;

  // What a screen reader reads of the control as a whole. Sends no event: a screen reader
  // hears the keyboard's moves from the parts below, and reads this when asked.
  void Describe(const QString& text) { description_ = text; }
  const QString& Description() const { return description_; }

  // The parts a screen reader reads, one per column, each known by a key that stays with what it
  // shows (its day), and the one the keyboard stands on. While the control has the focus, a part
  // with a new key under the keyboard is told as the new focus, so that each step is heard once,
  // in words that are the part's own.
  struct ReadPart {
    qint64 Key = 0;
    QString Name;
    QRect Place;  // in the control's pixels
  };
  void SetReadParts(QList<ReadPart> parts, std::optional<int> keyed);
  const QList<ReadPart>& ReadParts() const { return readParts_; }
  std::optional<int> KeyedPart() const { return keyedPart_; }

  // Where the focus mark goes, in the control's pixels; drawn only while it has the focus.
  void SetFocusMark(const QRect& mark);

 signals:
  void OnClick();
  void OnMouseMove(int x, int y);
  void OnKeyDown(int key);  // Left, Right, PageUp or PageDown
  void OnFocusChange(bool focused);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;

 private:
  QSize CoveredSize() const;  // in the control's pixels
  void TellKeyedPart();

  TRasterCanvas canvas_;
  double canvasRatio_ = 1;  // the pixel ratio the canvas was sized for
  bool leftPressed_ = false;
  QRect focusMark_;
  QString description_;
  QList<ReadPart> readParts_;
  std::optional<int> keyedPart_;
  std::optional<qint64> toldKey_;  // the part last told as the focus
  bool focusArriving_ = false;     // the control's own focus is yet to be told
};
