#include "platform/Dialogs.h"

#include <QApplication>
#include <QMessageBox>

namespace {

MessageHandler& CurrentHandler() {
  static MessageHandler handler;
  return handler;
}

}  // namespace

void ShowMessage(const QString& text) {
  if (CurrentHandler()) {
    CurrentHandler()(text);
    return;
  }
  QWidget* owner = QApplication::activeWindow();
  QMessageBox box(QMessageBox::NoIcon, QApplication::applicationName(), text, QMessageBox::Ok,
                  owner);
  // Modal to the program's windows only: the notification icon's menu, a window of its own,
  // keeps working, so Quit still ends the program while the box is open.
  if (owner) box.setWindowModality(Qt::WindowModal);
  box.exec();
}

void ShowInformation(const QString& text) {
  if (CurrentHandler()) {
    CurrentHandler()(text);
    return;
  }
  QMessageBox box(QMessageBox::Information, QApplication::applicationName(), text,
                  QMessageBox::Cancel);
  box.exec();
}

MessageHandler SetMessageHandler(MessageHandler handler) {
  return std::exchange(CurrentHandler(), std::move(handler));
}
