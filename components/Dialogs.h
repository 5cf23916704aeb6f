#pragma once

#include <QString>
#include <functional>

// Every message the program shows the user goes through here, so that tests can take them.
using MessageHandler = std::function<void(const QString&)>;

// A modal box with the text and an OK button.
void ShowMessage(const QString& text);

// Puts another handler in place and returns the one it replaces; an empty handler restores the
// message box.
MessageHandler SetMessageHandler(MessageHandler handler);
