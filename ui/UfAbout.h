#pragma once

// The About box (UfAbout.ui): GIFImage1 the animated logo, Memo1 the credits, Button1 the Ok
// button.

#include <QDialog>
#include <memory>

class DialogPattern;

namespace Ui {
class frmAbout;
}

// The About box: the animated logo, the credits in a memo the user may type into, and an Ok
// button. Created once and only hidden when closed, so what was typed stays for the run.
class TfrmAbout : public QDialog {
  Q_OBJECT

 public:
  // The frame's place on the screen, in logical pixels as every window's place is.
  static constexpr QPoint kPlace{348, 286};
  static constexpr QSize kClientSize{247, 240};

  // Plays the logo from logoPath, read once here; the box is modal to its parent's windows.
  TfrmAbout(QWidget* parent, const QByteArray& logoPath);
  ~TfrmAbout() override;

  void Button1Click();
  void setVisible(bool visible) override;

 protected:
  void moveEvent(QMoveEvent* event) override;

 private:
  std::unique_ptr<Ui::frmAbout> ui_;
  DialogPattern* pattern_ = nullptr;
  bool awaitingFrame_ = false;  // shown, and not yet framed by the window manager
};

// logo.gif in the program file's folder, in the file system's own bytes.
QByteArray DefaultLogoPath();
