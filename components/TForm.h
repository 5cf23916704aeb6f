#pragma once

#include <QWidget>

class QMenuBar;
class TMarsCaption;

// Where a control sits in its parent's client area: placed by hand, or stacked against the top
// or the bottom edge at full width, or filling what the stacked controls leave.
enum class TAlign { alNone, alTop, alBottom, alClient };

// A top-level window that draws its own frame around a title bar, a menu bar and a client area,
// so that its size is its outer size, frame included, on every platform. A sizeable window is
// resized by dragging its frame, through the window system.
class TForm : public QWidget {
  Q_OBJECT

 public:
  static constexpr int kFrameWidth = 4;
  static constexpr int kMenuBarHeight = 20;

  explicit TForm(QWidget* parent = nullptr);

  // The parts the frame surrounds, top to bottom; any may be left out.
  void SetCaptionBar(TMarsCaption* captionBar);
  void SetMenuBar(QMenuBar* menuBar);
  void SetClientArea(QWidget* clientArea);
  QWidget* ClientArea() const { return clientArea_; }

  void SetSizeable(bool sizeable) { sizeable_ = sizeable; }

  // Outer size, frame, title bar and menu bar included; the parts are laid out at once, shown or
  // not.
  void SetOuterHeight(int height);
  void SetOuterWidth(int width);

  // Centres the window on the whole primary screen, task bars and panels included.
  void CenterOnScreen();

  // Aligns a control of the client area and lays the client area out again. Showing or hiding an
  // aligned control lays it out again too.
  void SetAlign(QWidget* control, TAlign align);
  TAlign Align(QWidget* control) const;

 protected:
  void resizeEvent(QResizeEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void Realign();
  Qt::Edges EdgesAt(const QPoint& point) const;

  TMarsCaption* captionBar_ = nullptr;
  QMenuBar* menuBar_ = nullptr;
  QWidget* clientArea_ = nullptr;
  bool sizeable_ = true;
};
