#pragma once

#include <QColor>
#include <QKeySequence>
#include <QPixmap>
#include <QWidget>

class QShortcut;

// A hemisphere button: a push button with an elliptical, shaded face with a lowered bevel and a
// glyph or a caption in the middle. It clicks when the left button, pressed on it, is released
// inside the ellipse. From the keyboard it is reached by Tab only (a click leaves the focus where
// it was), shows a focus mark, and clicks on Space or Return; Alt and the caption's first letter
// click it too, and while Alt is held that letter is underlined.
class THemisphereButton : public QWidget {
  Q_OBJECT
  Q_PROPERTY(QString glyph READ GlyphPath WRITE SetGlyphPath)
  Q_PROPERTY(QString caption READ Caption WRITE SetCaption)

 public:
  explicit THemisphereButton(QWidget* parent = nullptr);

  QColor FaceColor = QColor(128, 128, 128);
  int BevelWidth = 2;

  // The glyph picture, by resource path (":/REFRESH").
  QString GlyphPath() const { return glyphPath_; }
  void SetGlyphPath(const QString& path);

  QString Caption() const { return caption_; }
  void SetCaption(const QString& caption);

  // Clicks the button, as a click of the mouse inside the ellipse does.
  void Click() { emit OnClick(); }

  // Alt and the caption's first letter; empty without a caption.
  QKeySequence Accelerator() const;

  // Whether a point, in the button's own pixels, lies inside the ellipse.
  bool InsideEllipse(const QPoint& point) const;

 signals:
  void OnClick();

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void showEvent(QShowEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void UpdateAccelerator();

  QString glyphPath_;
  QPixmap glyph_;
  QPixmap glyph2x_;  // for screens of twice the density and more
  QString caption_;
  QShortcut* accelerator_ = nullptr;
  bool pressed_ = false;  // the left button went down inside the ellipse
  bool down_ = false;     // drawn pressed: held and still inside
  bool altHeld_ = false;  // in this button's window, which has the keyboard
};
