#pragma once

#include <QString>
#include <QWidget>
#include <optional>
#include <vector>

#include "export/LongViewDays.h"
#include "export/LongViewPainter.h"
#include "export/LongViewScene.h"

// The long view's chart: drawn at the screen's own density, read with the pointer and the
// keyboard. Left and Right move the day pointer, Page Up and Page Down by a span, Home back to
// the viewed day; + and - and Ctrl with the wheel zoom the span; the wheel and dragging scroll.
class TLongViewChart : public QWidget {
  Q_OBJECT

 public:
  explicit TLongViewChart(QWidget* parent = nullptr);

  const LongViewScene& Scene() const { return scene_; }
  void SetScene(const LongViewScene& scene);
  void SetTexts(const LongViewTexts& texts);
  const std::vector<LongViewDay>& Days() const { return days_; }

  // The pointed day, when it lies in the span.
  const LongViewDay* PointedDay() const;

  void SetDays(int days);
  void Zoom(int direction);  // 1 fewer days, -1 more
  void MovePointer(int days);
  void Scroll(int days);
  void GoToViewedDay();

 signals:
  // The span or the pointed day changed through the chart itself; byKeyboard for a key's step,
  // which a screen reader is told.
  void SpanChanged(int days);
  void PointerChanged(bool byKeyboard);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void wheelEvent(QWheelEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void leaveEvent(QEvent* event) override;

 private:
  LongViewLayout Layout() const;
  void Changed();
  void SetPointer(std::optional<int> pointer);
  void KeepPointerInSpan();

  LongViewScene scene_;
  LongViewTexts texts_ = EnglishLongViewTexts();
  std::vector<LongViewDay> days_;
  std::optional<qreal> dragFrom_;  // x where a drag last moved the span
  int wheelAngle_ = 0;             // wheel turns short of a notch
  bool byKeyboard_ = false;        // while a key is handled
};
