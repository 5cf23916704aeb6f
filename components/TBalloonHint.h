#pragma once

#include <QObject>
#include <QPoint>
#include <QPointer>

class QWidget;

// Shows every hint (tool tip) of the application as a balloon: a rounded rectangle with a pointer
// and a shadow, above and to the right of the mouse pointer where it fits on the screen, no wider
// than a quarter of the screen, in the system's tool-tip colours. Never shown while a mouse button
// is held. A hint that changes while its balloon is up (the chart's readout) updates the balloon.
// One object for the whole application: it filters the application's events.
class TBalloonHint : public QObject {
  Q_OBJECT

 public:
  explicit TBalloonHint(QObject* parent = nullptr);
  ~TBalloonHint() override;

  static constexpr int ShadowDepth = 8;

  // The balloon window while it is shown, for tests; null otherwise.
  QWidget* Balloon() const;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  class BalloonWindow;
  void ShowFor(QWidget* widget, const QPoint& globalPos);
  void Hide();
  BalloonWindow* balloon_ = nullptr;
  QPointer<QWidget> hintWidget_;
  QPoint anchor_;  // where the balloon points, in global pixels
};
