/*
 * Shows a text in a modal message box titled with the application's name, or hands it to a handler
 * instead while one is set.
 */
#include "components/Dialogs.h"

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
  QMessageBox box(QMessageBox::NoIcon, QApplication::applicationName(), text, QMessageBox::Ok,
                  QApplication::activeWindow());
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

// Returns the handler it replaces, so that the caller can restore it later.
MessageHandler SetMessageHandler(MessageHandler handler) {
  return std::exchange(CurrentHandler(), std::move(handler));
}
