/*
 * Gives a dialog its key handling, placing and framing. A DialogPattern installs itself as an
 * event filter on the dialog, so Return, Enter and Esc reach keys_ before the dialog's own
 * handler. Placing happens only when the dialog calls Showing; the static helpers need no
 * instance.
 */
#include "ui/DialogPattern.h"

#include <QKeyEvent>
#include <QWidget>

#include "components/TForm.h"
#include "platform/Fonts.h"
#include "ui/DialogCaption.h"
#include "ui/ProgramIcon.h"

DialogPattern::DialogPattern(QWidget& dialog, Keys keys, Placing placing,
                             std::function<void()> place)
    : QObject(&dialog),
      dialog_(dialog),
      keys_(std::move(keys)),
      placing_(placing),
      place_(std::move(place)) {
  dialog.installEventFilter(this);
}

// The action must not be empty: the function returned here never is, so eventFilter would go on to
// call it.
std::function<bool()> DialogPattern::Taking(std::function<void()> action) {
  return [action = std::move(action)] {
    action();
    return true;
  };
}

void DialogPattern::UseDialogFont(QWidget& dialog) {
  dialog.setFont(MsSansSerif8());
}

void DialogPattern::FrameAsDialog(TForm& dialog, TMarsCaption& caption, QWidget& clientArea,
                                  bool sizeable) {
  dialog.setWindowIcon(ProgramIcon());
  // The program ends with the main window; hiding this one must not end it.
  dialog.setAttribute(Qt::WA_QuitOnClose, false);
  dialog.SetSizeable(sizeable);
  PaintAsDialogCaption(caption);
  dialog.SetCaptionBar(&caption);
  dialog.SetClientArea(&clientArea);
}

void DialogPattern::BringToFront(QWidget& dialog) {
  // Clears only the minimized bit, so a maximized dialog comes back maximized.
  dialog.setWindowState(dialog.windowState() & ~Qt::WindowMinimized);
  dialog.show();
  dialog.raise();
  dialog.activateWindow();
}

void DialogPattern::Showing() {
  if (!place_ || (placing_ == Placing::FirstShow && shownBefore_)) return;
  // Set before place_ runs, so that under FirstShow a nested call from it does not place the
  // dialog twice.
  shownBefore_ = true;
  place_();
}

// Seen before the dialog's own keyPressEvent: a key that no control took.
bool DialogPattern::eventFilter(QObject* watched, QEvent* event) {
  if (watched != &dialog_) return false;
  if (event->type() == QEvent::KeyPress) {
    const std::function<bool()>* action = nullptr;
    switch (static_cast<QKeyEvent*>(event)->key()) {
      case Qt::Key_Return:
      case Qt::Key_Enter:
        action = &keys_.Return;
        break;
      case Qt::Key_Escape:
        action = &keys_.Escape;
        break;
      default:
        break;
    }
    // The pointer is null for other keys, and an empty std::function throws when called, so both
    // are tested first.
    if (action && *action && (*action)()) {
      event->accept();
      return true;
    }
  }
  return false;
}
