#pragma once

#include <QString>
#include <functional>

// Every message the program shows the user goes through here, so that tests can take them.
using MessageHandler = std::function<void(const QString&)>;

// A modal box with the text and an OK button.
void ShowMessage(const QString& text);

// A modal information box with the text and a single Cancel button, owned by no window, so it
// can come while a window is still being built.
void ShowInformation(const QString& text);

// Puts another handler in place and returns the one it replaces; an empty handler restores the
// message box.
MessageHandler SetMessageHandler(MessageHandler handler);
