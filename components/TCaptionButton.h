#pragma once

#include <QAbstractButton>

// One button of a title bar painted by the program (minimise, maximise, restore or close): a
// raised grey face with a black glyph that sinks by a pixel while the button is held down.
class TCaptionButton : public QAbstractButton {
  Q_OBJECT

 public:
  enum class TKind { ckMinimize, ckMaximize, ckRestore, ckClose };

  static constexpr QSize kSize{16, 14};  // a sizeable window's caption button

  explicit TCaptionButton(TKind kind, QWidget* parent = nullptr);

  TKind Kind() const { return kind_; }
  void SetKind(TKind kind);

  // The face of any caption button, raised or pressed, filling the rectangle.
  static void DrawFace(QPainter& painter, const QRect& r, bool pressed);
  // A black glyph drawn from rows of '#' (ink) and '.' (none), its top-left pixel at origin.
  static void DrawGlyph(QPainter& painter, const QPoint& origin, const char* const* rows,
                        int rowCount);

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  TKind kind_;
};
