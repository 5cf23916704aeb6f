#pragma once

#include <QColor>
#include <QPointer>
#include <QWidget>
#include <optional>

class TCaptionButton;

// The title bar of a frameless window, painted by the program: a horizontal gradient in a
// number of colour bands from a begin colour at the left to an end colour at the right (one pair
// while the window is active, another while it is not), the window's title in its own colour, and
// the caption buttons: a small close button as a tool window has, or the minimise, maximise and
// close buttons of a sizeable window on a bar of normal height. Dragging the bar moves the window
// through the window system; a double click on a sizeable window's bar maximises or restores it.
// The text is the top-level window's windowTitle(); changing the title repaints the bar.
class TMarsCaption : public QWidget {
  Q_OBJECT
  Q_PROPERTY(bool toolWindow READ ToolWindow WRITE SetToolWindow)

 public:
  static constexpr int kHeight = 16;        // a tool window's small title bar, in pixels
  static constexpr int kNormalHeight = 19;  // a sizeable window's title bar

  explicit TMarsCaption(QWidget* parent = nullptr);

  // Chosen before the form lays out its parts: the bar takes its height from it.
  bool ToolWindow() const { return toolWindow_; }
  void SetToolWindow(bool toolWindow);

  QColor ActiveBeginColor = Qt::red;
  QColor ActiveEndColor = Qt::blue;
  QColor ActiveTextColor = Qt::white;
  QColor InactiveBeginColor = QColor(128, 128, 128);
  QColor InactiveEndColor = QColor(192, 192, 192);
  QColor InactiveTextColor = QColor(192, 192, 192);
  int NumColors = 64;
  // What a screen reader calls a tool window's close button, in the window's language.
  QString CloseName = QStringLiteral("Close");

  // The colour of band i of NumColors, for the window's present activation state.
  QColor BandColor(int band, bool active) const;

  // Where a tool window's small close button is painted, in the bar's pixels.
  QRect CloseButtonRect() const;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;
  void showEvent(QShowEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  // Hands the drag to the window system, which moves the window until the button is released.
  virtual void StartMove();

 private:
  void WatchWindow();
  void PlaceButtons();
  void MaximizeOrRestore();
  bool toolWindow_ = true;
  TCaptionButton* minimizeButton_ = nullptr;  // these three only on a sizeable window's bar
  TCaptionButton* maximizeButton_ = nullptr;
  TCaptionButton* closeButton_ = nullptr;
  bool closePressed_ = false;
  std::optional<QPoint> dragFrom_;   // where the button went down on the bar, until it moves
  QPointer<QWidget> watchedWindow_;  // the top-level window whose title and activation we show
};
