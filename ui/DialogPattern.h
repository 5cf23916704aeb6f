#pragma once

#include <QObject>
#include <functional>

class QWidget;
class TForm;
class TMarsCaption;

// What the program's dialogs do alike, written once: the font they are built in, how the
// frameless ones are framed, when they are placed (Showing), which window keys they map, and how
// a menu command brings one back. Each dialog keeps its own answers: where it goes and what Return
// and Esc do there.
class DialogPattern : public QObject {
 public:
  // What Return (or Enter) and Esc do when no control of the dialog took them; each says whether
  // it took the key. An empty one, or one that did not take it, leaves the key to the dialog's
  // own handling.
  struct Keys {
    std::function<bool()> Return;
    std::function<bool()> Escape;
  };

  // The dialog is placed as it is shown: the first time only, after which it stays where the
  // user left it, or every time.
  enum class Placing { FirstShow, EveryShow };

  // Places the dialog when it is due. The dialog's setVisible(true) calls it before its own base
  // class shows it: before the window system maps it and, the first time, before its window
  // exists, which is the only time a window manager takes the place for the frame's.
  void Showing();

  // A key action that always takes the key.
  static std::function<bool()> Taking(std::function<void()> action);

  // Watches the dialog, whose child it becomes.
  DialogPattern(QWidget& dialog, Keys keys, Placing placing, std::function<void()> place);

  // Before the controls exist, so that they are built and laid out in the one font they show.
  static void UseDialogFont(QWidget& dialog);

  // A frameless dialog of ours: the program's icon, the dialogs' title bar over the client area,
  // and hidden rather than ending the program when closed.
  static void FrameAsDialog(TForm& dialog, TMarsCaption& caption, QWidget& clientArea,
                            bool sizeable);

  // A non-modal dialog as its menu command shows it: brought back from the task bar (there may
  // be no task bar that lists it, and it would stay out of sight), in front and active.
  static void BringToFront(QWidget& dialog);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QWidget& dialog_;
  Keys keys_;
  Placing placing_;
  std::function<void()> place_;
  bool shownBefore_ = false;
};
